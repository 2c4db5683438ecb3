#pragma once
// Files of one folder that must change together: after a kill at any
// moment, or a write that fails, the folder holds either every file of the
// group as it was or every file as it became, never a mixture.
//
// A group of more than one change is written in this order: each new
// content whole on the disk under a name of its own beside the journal
// ("<journal>.1", "<journal>.2" ...), then the journal, which names them
// (replacing the old journal only once it is whole on the disk), then each
// of them renamed into its file's place in turn, then the journal is
// removed. Every byte is thus written and synced once, and the journal
// holds a few lines however large the files. Once the journal is in place
// the group counts as written: Recover, at the next start, completes a
// group whose writing was cut off. A group of one change needs no journal:
// the file's own replacement is already whole or not at all.
#include "framework/io/FolderItem.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace FileGroup {

struct Change
{
    // A plain file name inside the group's folder.
    QString name;
    // The new content; none removes the file (unless it is staged).
    std::optional<QByteArray> bytes;
    // What the file was when the journal was written (Write fills it in):
    // "none" when it did not exist, "unread" for a file this run could not
    // read, else its identity, size and times; empty when not known (a
    // journal of an earlier version).
    QByteArray before{};
    // In a journal Write wrote: the file of the folder that holds the new
    // content (instead of bytes), and its identity, size and time then,
    // which it keeps when it is renamed into its place.
    QString staged{};
    QByteArray stagedAs{};

    friend bool operator==(const Change&, const Change&) = default;
};
using Changes = std::vector<Change>;

// The journal's form, and back; none for bytes that are no whole journal
// or that name a file outside its folder.
QByteArray EncodeJournal(const Changes& changes);
std::optional<Changes> DecodeJournal(const QByteArray& bytes);

// Writes the group into the folder; the failure's text, empty when the
// group is written. A failure before the journal is in place leaves every
// file as it was; one after it leaves the journal for Recover. goOn, asked
// after each step (journal, each file, the removal of the journal), ends the
// writing where it answers false, as a kill would (tests).
QString Write(const FolderItem& folder, const QString& journalName, const Changes& changes,
              const std::function<bool()>& goOn = {});

// The most a journal may take: the largest register with the preferences
// and the queue.
inline constexpr qint64 JournalReadLimit = qint64{320} * 1024 * 1024;

enum class Recovery { NoJournal, Completed, Failed, Unreadable };
struct Recovered
{
    Recovery recovery = Recovery::NoJournal;
    // Why a completion failed; the journal then stays for the next start.
    QString error;
    // The files kept aside (a journal that could not be read, a file that
    // had changed since the journal was written), and where each went.
    QList<std::pair<FolderItem, FolderItem>> keptAside;
};
// Completes a group whose writing was cut off, when the folder holds its
// journal. The journal is read as every file is (a regular file within
// JournalReadLimit, never waiting on a pipe); one that cannot be read or is
// not whole is kept aside as "<journal>.bak" (Unreadable) and changes
// nothing else. A file that changed since the journal was written, or that
// the run which wrote it could not read, is kept aside as "<name>.bak"
// before its new content takes its place (unless it holds that already). A
// staged file takes its place only while it is the file the journal names
// (one written later under its name is refused: Failed). Staged files
// that no journal names (a group cut off before its journal) are removed.
Recovered Recover(const FolderItem& folder, const QString& journalName);

} // namespace FileGroup
