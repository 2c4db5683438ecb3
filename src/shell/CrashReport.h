#pragma once
// The mail that reports an unhandled exception, when the user agreed to
// it (preference "ReportCrashes").
#include "shell/CrashReportSettings.h"
#include "framework/core/RuntimeException.h"

#include <QString>

#include <memory>

class EmailMessage;

namespace CrashReport {

// Whether the preferences hold "ReportCrashes" = "True" (any letter case).
bool Consented();

// The report: from the report mailbox, to the account's user name,
// subject "Exception report", header "X-Mailer: Example SMTP Demo", and
// as body the exception's message, a line ending and its call stack, one
// frame a line, with no line ending after the last; the body without the
// user's personal details.
std::shared_ptr<EmailMessage> Compose(const RuntimeException& error, const CrashReportSettings& settings);

// The text as the user agreed to send it, "without any personal details":
// the data folder becomes "<data>", the home folder "~" (each also as its
// real path, links resolved), and the name of each account "<account>"
// where it stands as a word of its own.
QString WithoutPersonalDetails(const QString& text);

} // namespace CrashReport
