/*
 * Puts messages before the user, or elsewhere when they should not be shown. Show and ShowAside
 * first ask Diverted, which gives the message to the innermost living Collected or, when
 * unattended, to the standard error output. Only what it declines reaches the presenter or a
 * dialog. The other functions build a text and pass it to Show, so they follow the same path.
 */
#include "app/Alerts.h"

#include "app/Messages.h"
#include "framework/app/Dialogs.h"
#include "framework/core/RuntimeException.h"
#include "framework/gfx/Graphics.h"
#include "framework/io/ReplacedLinks.h"

namespace Alerts {

namespace {

std::function<void(const QString&)>& Presenter()
{
    static std::function<void(const QString&)> presenter;
    return presenter;
}

Collected* collecting = nullptr;

} // namespace

// Each object remembers the one that was collecting before it and its destructor puts that one
// back, so nested objects must end in the reverse order of their creation.
Collected::Collected() : outer(collecting)
{
    collecting = this;
}

Collected::~Collected()
{
    collecting = outer;
}

// A message kept or sent to the standard error output instead of shown.
bool Diverted(const QString& message)
{
    // Collecting comes before the unattended case, so an owner still gets its messages while the
    // program is ending.
    if (collecting)
        collecting->messages << message;
    else if (DialogService::Unattended())
        qWarning("Quillmark: %s", qPrintable(QString(message).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    else
        return false;
    return true;
}

void Show(const QString& message)
{
    if (Diverted(message))
        return;
    if (Presenter())
        Presenter()(message);
    else
        MsgBox(message);
}

void ShowAside(const QString& message)
{
    if (Diverted(message))
        return;
    MessageRequest request;
    request.message = message;
    DialogService::Current().ShowAside(request);
}

void ShowFileError(const QString& message, const IOException& error)
{
    Show(FileErrorText(message, error.Message));
}

QString FileErrorText(const QString& message, const QString& failure)
{
    return failure.isEmpty() ? message : message + QLatin1Char('\n') + failure;
}

void SayLinksReplaced()
{
    QStringList said;
    for (const ReplacedLinks::Replaced& replaced : ReplacedLinks::Take())
        said << Messages::LinkReplacedByFile().arg(replaced.link.ShellPath(), replaced.target.ShellPath());
    if (!said.isEmpty())
        Show(said.join(QLatin1Char('\n')));
}

bool EndPrintJob(Graphics& job)
{
    if (job.EndJob())
        return true;
    Show(QStringLiteral("Printing failed.\n") + job.JobFailure());
    return false;
}

QString FirstOf(const QStringList& items)
{
    // A file torn by a long run of NULs may have thousands: the first say enough.
    constexpr int Named = 10;
    // Eleven items give the first ten and an ellipsis; exactly ten are named without one.
    QStringList named = items.mid(0, Named);
    if (items.size() > Named)
        named << QString(QChar(0x2026));
    return named.join(QStringLiteral(", "));
}

QString LineNumbers(const QList<int>& lines)
{
    QStringList numbers;
    for (const int line : lines)
        numbers << QString::number(line);
    return FirstOf(numbers);
}

bool SaveOrShowError(const std::function<void()>& save)
{
    // Only an IOException becomes a message and false; any other exception passes on to the
    // caller.
    try {
        save();
        return true;
    } catch (const IOException& error) {
        ShowFileError(ErrorAccessingFile, error);
        return false;
    }
}

void SetPresenter(std::function<void(const QString&)> presenter)
{
    Presenter() = std::move(presenter);
}

} // namespace Alerts
