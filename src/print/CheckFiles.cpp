#include "print/CheckFiles.h"

#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "app/KeyValueFile.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "app/Preferences.h"
#include "framework/core/RuntimeException.h"
#include "framework/io/FileGroup.h"
#include "framework/io/UnreadFiles.h"
#include "print/PrintQueueFile.h"
#include "print/PrintQueueRun.h"
#include "register/CheckRegister.h"
#include "register/RegisterFile.h"
#include "app/AccountFiles.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace CheckFiles {

namespace {

// What the files hold, as far as this run knows: the preferences'
// revision, the register's (with the account it belongs to) and the queue.
struct Written
{
    std::optional<quint64> preferences;
    std::optional<quint64> registerRevision;
    QString registerAccount;
    std::optional<QList<QueueRecord>> queue;
};

// The last failure a save of the quit said, so that a group that fails in
// both saves of the quit is said once.
QString& SaidAtQuit()
{
    static QString said;
    return said;
}

std::function<bool()>& Interruption()
{
    static std::function<bool()> goOn;
    return goOn;
}

Written& Last()
{
    static Written last;
    return last;
}

quint64 PreferencesRevision()
{
    return ModuleGlobals::Prefs ? ModuleGlobals::Prefs->Revision() : 0;
}

} // namespace

int Changed()
{
    const Written& last = Last();
    int parts = 0;
    if (ModuleGlobals::Prefs && last.preferences != PreferencesRevision())
        parts |= Preferences;
    const ListboxModel& table = CheckRegister::Current().Rows();
    if (last.registerRevision != table.Revision() || last.registerAccount != ModuleGlobals::CurrentAccount())
        parts |= Register;
    if (last.queue != PrintModule::QueueToKeep())
        parts |= Queue;
    return parts;
}

void TakeAsWritten(int parts)
{
    Written& last = Last();
    if (parts & Preferences)
        last.preferences = PreferencesRevision();
    if (parts & Register) {
        last.registerRevision = CheckRegister::Current().Rows().Revision();
        last.registerAccount = ModuleGlobals::CurrentAccount();
    }
    if (parts & Queue)
        last.queue = PrintModule::QueueToKeep();
}

void Forget()
{
    Last() = Written();
    SaidAtQuit().clear();
}

void Write(int parts, bool wait)
{
    const int changed = Changed();
    parts |= changed;
    const FolderItem folder = ModuleGlobals::DataFolder();
    const FolderItem registerFile = AccountFiles::File(QStringLiteral(".csv"));
    const FolderItem queueFile = AccountFiles::File(QStringLiteral(".pq"));
    if (registerFile.IsNull())
        parts &= ~Register;
    if (queueFile.IsNull())
        parts &= ~Queue;
    // A file this run could not read is written over (and set aside first)
    // only for what changed since: the defaults, or an opening row alone,
    // never take the place of what the program failed to read.
    const std::pair<Part, FolderItem> files[] = {
        {Preferences, ModuleGlobals::PreferencesFile()}, {Register, registerFile}, {Queue, queueFile}};
    for (const auto& [part, file] : files)
        if (!(changed & part) && UnreadFiles::Contains(file))
            parts &= ~part;
    if (!ModuleGlobals::Prefs || folder.IsNull() || !ModuleGlobals::EnsureDataFolder())
        parts = 0;

    if (parts != 0) {
        // Everything is taken now, on the event loop (the preferences
        // copied, the rows as a snapshot, which copies none); the job
        // encodes and writes.
        FileGroup::Changes changes;
        std::vector<std::pair<size_t, std::function<QByteArray()>>> encodedLater;
        if (parts & Preferences) {
            encodedLater.emplace_back(changes.size(), [prefs = *ModuleGlobals::Prefs] { return KeyValueFile::Contents(prefs); });
            changes.push_back({ModuleGlobals::PreferencesFile().Name(), std::nullopt, {}});
        }
        if (parts & Register) {
            encodedLater.emplace_back(changes.size(), RegisterFile::Contents(CheckRegister::Current().Rows()));
            changes.push_back({registerFile.Name(), std::nullopt, {}});
        }
        if (parts & Queue)
            changes.push_back({queueFile.Name(), PrintModule::PrintQueueContents(), {}});
        TakeAsWritten(parts);
        Writer().Submit([folder, changes = std::move(changes), encodedLater = std::move(encodedLater),
                         goOn = Interruption()]() mutable {
            for (const auto& [index, encode] : encodedLater)
                changes[index].bytes = encode();
            return FileGroup::Write(folder, JournalName, changes, goOn);
        });
    }
    if (!wait)
        return;
    // Groups written before this one count too: all must be on the disk.
    Writer().Wait();
    const BackgroundWriter::Outcome outcome = Writer().TakeOutcome();
    if (!outcome.failures.isEmpty())
        throw IOException(outcome.failures.first());
}

bool SaveAtQuitOrSay(const std::function<void()>& save)
{
    QString& said = SaidAtQuit();
    try {
        save();
        return true;
    } catch (const IOException& failure) {
        if (failure.Message != said)
            Alerts::ShowFileError(Alerts::ErrorAccessingFile, failure);
        said = failure.Message;
        return false;
    }
}

void Recover()
{
    const FolderItem folder = ModuleGlobals::DataFolder();
    if (folder.IsNull() || !folder.Exists())
        return;
    const FileGroup::Recovered recovered = FileGroup::Recover(folder, JournalName);
    QStringList said;
    // Once: the journal is gone now.
    if (recovered.recovery == FileGroup::Recovery::Completed)
        said << Messages::ChecksCompletedAtStart();
    const bool journalUnread = recovered.recovery == FileGroup::Recovery::Unreadable;
    for (const auto& [file, keptAs] : recovered.keptAside)
        said << (journalUnread ? Messages::JournalKeptAside() : Messages::ChangedFileKeptAside())
                    .arg(file.ShellPath(), keptAs.Name());
    if (recovered.recovery == FileGroup::Recovery::Failed)
        said << Alerts::FileErrorText(Alerts::ErrorAccessingFile, recovered.error);
    if (!said.isEmpty())
        Alerts::Show(said.join(QLatin1Char('\n')));
}

void SetInterruption(std::function<bool()> goOn)
{
    Interruption() = std::move(goOn);
}

BackgroundWriter& Writer()
{
    static BackgroundWriter writer;
    return writer;
}

} // namespace CheckFiles
