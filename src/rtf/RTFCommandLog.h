#pragma once
// Diagnostics for finding the control words the reader does not handle: the
// list of words it knows, a log of every unhandled word missing from that
// list ("RTF Missing Commands.txt") and a dump of every token of a text
// ("RTF Command Log.txt"), both in the desktop folder. The reader reports to
// it only when the program is built with QM_RTF_COMMAND_LOG; otherwise the
// reports compile to nothing and no file is ever touched.
#include <QString>
#include <QStringList>

#include <string_view>

namespace RTFCommandLog {

#ifdef QM_RTF_COMMAND_LOG
constexpr bool Enabled = true;
#else
constexpr bool Enabled = false;
#endif

// The control words, each with its backslash, that the reader knows of.
const QStringList& KnownCommands();

// The folder the two logs go to: the desktop unless a test names another.
QString LogFolder();
void SetLogFolder(const QString& folder);

// Appends "<context>: <command>" to the missing-commands log when the
// command is not a known one. IOException when the file cannot be written.
void ReportUnknownCommand(const QString& command, const QString& context);

// Replaces the command log with one line per token of the text.
void LogAllCommands(const QByteArray& rtf);

} // namespace RTFCommandLog
