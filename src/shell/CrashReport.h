#pragma once
// The mail that reports an unhandled exception, when the user agreed to
// it (preference "ReportCrashes").
#include "shell/CrashReportSettings.h"
#include "framework/core/RuntimeException.h"

#include <memory>

class EmailMessage;

namespace CrashReport {

// Whether the preferences hold "ReportCrashes" = "True" (any letter case).
bool Consented();

// The report: from the report mailbox, to the account's user name,
// subject "Exception report", header "X-Mailer: Example SMTP Demo", and
// as body the exception's message, a line ending and its call stack, one
// frame a line, with no line ending after the last.
std::shared_ptr<EmailMessage> Compose(const RuntimeException& error, const CrashReportSettings& settings);

} // namespace CrashReport
