/*
 * Captures the call stack as an exception is constructed.
 */
#include "framework/core/RuntimeException.h"

#include "framework/core/StackTrace.h"

RuntimeException::RuntimeException(const QString& message, int errorNumber)
    : Message(message), Stack(CaptureStackTrace(1)), ErrorNumber(errorNumber)
{
}

const char* RuntimeException::what() const noexcept
{
    // Kept in a member so the returned pointer outlives this call.
    if (whatText.isEmpty())
        whatText = (TypeName() + QStringLiteral(": ") + Message).toUtf8();
    return whatText.constData();
}
