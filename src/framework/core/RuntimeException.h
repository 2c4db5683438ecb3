#pragma once
// The framework's exception hierarchy. Every error the framework layer
// raises derives from RuntimeException; it records the call stack where it
// was constructed so that a crash report can show where things went wrong.
#include <QByteArray>
#include <QString>
#include <exception>

class RuntimeException : public std::exception
{
public:
    explicit RuntimeException(const QString& message = QString(), int errorNumber = 0);
    ~RuntimeException() override = default;

    QString Message;
    QString Stack;
    int ErrorNumber = 0;

    // The class name as the framework reports it ("NilObjectException" ...).
    virtual QString TypeName() const { return QStringLiteral("RuntimeException"); }
    const char* what() const noexcept override;

private:
    mutable QByteArray whatText;
};

// A class name cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define QM_DECLARE_EXCEPTION(Name)                                            \
    class Name : public RuntimeException                                      \
    {                                                                         \
    public:                                                                   \
        using RuntimeException::RuntimeException;                             \
        QString TypeName() const override { return QStringLiteral(#Name); }   \
    };
// NOLINTEND(bugprone-macro-parentheses)

QM_DECLARE_EXCEPTION(NilObjectException)
QM_DECLARE_EXCEPTION(OutOfBoundsException)
QM_DECLARE_EXCEPTION(IOException)
QM_DECLARE_EXCEPTION(KeyNotFoundException)
QM_DECLARE_EXCEPTION(UnsupportedFormatException)
QM_DECLARE_EXCEPTION(TypeMismatchException)
QM_DECLARE_EXCEPTION(IllegalCastException)

#undef QM_DECLARE_EXCEPTION
