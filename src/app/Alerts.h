#pragma once
// Ordinary failures the user must see: the framework's message box with
// one OK button. Tests may install a presenter that collects the messages
// instead.
#include "framework/core/RuntimeException.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Graphics;

namespace Alerts {

// The message shown for every file that cannot be read or written.
inline const QString ErrorAccessingFile = QStringLiteral("Error accessing file.");

// While no one is there to answer (DialogService::Unattended: the program
// ends because of a signal or the end of the desktop session), the message
// goes to the standard error output instead.
void Show(const QString& message);
// The same shown beside the work (DialogService::ShowAside): a warning a
// typed key raises, which takes none of the keys typed after it.
void ShowAside(const QString& message);

// A file that could not be read or written: the message, then on a line of
// its own what went wrong and with which file (the exception's text names
// the file).
void ShowFileError(const QString& message, const IOException& error);
// The same text, for a failure said later (once, by a save that retries).
QString FileErrorText(const QString& message, const QString& failure);

// Says, in one message, each link that a write replaced by a file of its
// own since this was last called (ReplacedLinks): the link and the file
// it led to, which is no longer updated. Each link is said once.
void SayLinksReplaced();

// Ends a print job (Graphics::EndJob); when its document did not reach the
// printer or file, says so once, with what the job failed on (the printer
// and what it said, or the file). True when the job printed.
bool EndPrintJob(Graphics& job);

// Items as a message names them: "a, b, c", the first ten of many and
// then an ellipsis; line numbers alike ("3, 7, 12").
QString FirstOf(const QStringList& items);
QString LineNumbers(const QList<int>& lines);

// Runs a save; an IOException it throws is shown as ErrorAccessingFile
// with the file's name. Returns whether the save succeeded.
bool SaveOrShowError(const std::function<void()>& save);

// While one lives, messages are kept instead of shown: a save that runs by
// itself and retries says its failure once, through its owner.
class Collected
{
public:
    Collected();
    ~Collected();
    Collected(const Collected&) = delete;
    Collected& operator=(const Collected&) = delete;
    const QStringList& Messages() const { return messages; }

private:
    friend bool Diverted(const QString& message);
// The same shown beside the work (DialogService::ShowAside): a warning a
// typed key raises, which takes none of the keys typed after it.
void ShowAside(const QString& message);
    QStringList messages;
    Collected* outer = nullptr;
};

// Replaces the presenter; an empty function restores the message box.
void SetPresenter(std::function<void(const QString&)> presenter);

} // namespace Alerts
