#include "shell/CrashReport.h"

#include "app/DataFolder.h"
#include "app/ModuleGlobals.h"
#include "framework/io/SpecialFolder.h"
#include "framework/net/EmailMessage.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace CrashReport {

namespace {

// Whether the character may be part of a name: a text found beside one is
// part of a longer name ("/home/anna" holds "/home/ann", "Homes" "Home").
bool PartOfAName(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-');
}

// Replaces every occurrence of `what` that is not part of a longer name.
void ReplaceWhole(QString& text, const QString& what, const QString& with)
{
    if (what.isEmpty())
        return;
    for (qsizetype at = text.indexOf(what); at >= 0; at = text.indexOf(what, at)) {
        const qsizetype end = at + what.size();
        if ((at > 0 && PartOfAName(text[at - 1])) || (end < text.size() && PartOfAName(text[end]))) {
            at = end;
            continue;
        }
        text.replace(at, what.size(), with);
        at += with.size();
    }
}

// The folder's path as the program names it and as the file system does.
QStringList PathsOf(const FolderItem& folder)
{
    QStringList paths;
    if (folder.IsNull())
        return paths;
    paths << folder.ShellPath();
    const QString real = QFileInfo(folder.ShellPath()).canonicalFilePath();
    if (!real.isEmpty() && real != folder.ShellPath())
        paths << real;
    // The root, or a path that short, would take every path with it.
    paths.removeIf([](const QString& path) { return path.size() < 2; });
    return paths;
}

} // namespace

bool Consented()
{
    const auto& prefs = ModuleGlobals::Prefs;
    return prefs && prefs->HasKey(QStringLiteral("ReportCrashes"))
           && prefs->Value(QStringLiteral("ReportCrashes")).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

QString WithoutPersonalDetails(const QString& text)
{
    QString result = text;
    // The data folder first: it usually lies in the home folder.
    for (const QString& path : PathsOf(ModuleGlobals::DataFolder()))
        ReplaceWhole(result, path, QStringLiteral("<data>"));
    for (const QString& path : PathsOf(SpecialFolder::UserHome()))
        ReplaceWhole(result, path, QStringLiteral("~"));

    QStringList accounts = ModuleGlobals::AccountNames;
    if (ModuleGlobals::Prefs)
        accounts << ModuleGlobals::CurrentAccount();
    // The longest first: "Home" must not cut "Home Office" in two.
    std::sort(accounts.begin(), accounts.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& account : accounts)
        ReplaceWhole(result, account, QStringLiteral("<account>"));
    return result;
}

std::shared_ptr<EmailMessage> Compose(const RuntimeException& error, const CrashReportSettings& settings)
{
    const QString endOfLine = QStringLiteral("\n");
    QStringList stack = error.Stack.split(QLatin1Char('\n'));
    while (!stack.isEmpty() && stack.last().isEmpty())
        stack.removeLast();

    auto mail = std::make_shared<EmailMessage>();
    mail->FromAddress = settings.Sender;
    mail->Subject = QStringLiteral("Exception report");
    mail->BodyPlainText = WithoutPersonalDetails(error.Message + endOfLine + stack.join(endOfLine));
    mail->Headers.AppendHeader(QStringLiteral("X-Mailer"), QStringLiteral("Example SMTP Demo"));
    mail->AddRecipient(settings.UserName);
    return mail;
}

} // namespace CrashReport
