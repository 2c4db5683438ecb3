/*
 * Captures the current call stack as text, demangling C++ names where it can and keeping a frame's
 * raw line otherwise.
 */
#include "framework/core/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace {

// backtrace_symbols gives "binary(mangled+0x12) [0xaddr]": demangle the name.
QString DemangledFrame(const char* symbol)
{
    QString line = QString::fromLocal8Bit(symbol);
    const qsizetype open = line.indexOf(QLatin1Char('('));
    const qsizetype plus = line.indexOf(QLatin1Char('+'), open + 1);
    // Also catches "(+0x12)", a frame without a name.
    if (open < 0 || plus <= open + 1)
        return line;
    const QByteArray mangled = line.mid(open + 1, plus - open - 1).toLocal8Bit();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !name)
        return line;
    return line.left(open + 1) + QString::fromLocal8Bit(name.get()) + line.mid(plus);
}

} // namespace

QString CaptureStackTrace(int skipFrames)
{
    constexpr int maxFrames = 64;
    void* frames[maxFrames];
    const int count = backtrace(frames, maxFrames);
    // The strings live in the same allocation as the array, so one free releases both.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    if (!symbols)
        return QString();
    QString stack;
    // Frame 0 is this function; the 1 passed by RuntimeException's constructor starts the loop at
    // 2.
    for (int i = 1 + skipFrames; i < count; ++i) {
        stack += DemangledFrame(symbols.get()[i]);
        stack += QLatin1Char('\n');
    }
    return stack;
}
