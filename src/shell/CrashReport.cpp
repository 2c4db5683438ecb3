#include "shell/CrashReport.h"

#include "app/ModuleGlobals.h"
#include "framework/net/EmailMessage.h"

namespace CrashReport {

bool Consented()
{
    const auto& prefs = ModuleGlobals::Prefs;
    return prefs && prefs->HasKey(QStringLiteral("ReportCrashes"))
           && prefs->Value(QStringLiteral("ReportCrashes")).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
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
    mail->BodyPlainText = error.Message + endOfLine + stack.join(endOfLine);
    mail->Headers.AppendHeader(QStringLiteral("X-Mailer"), QStringLiteral("Example SMTP Demo"));
    mail->AddRecipient(settings.UserName);
    return mail;
}

} // namespace CrashReport
