// The print-queue file "<account>.pq": UTF-8 (MacRoman when the bytes are
// no valid UTF-8), one record a line. Bytes that read as a queue (no NUL,
// blank or a line of seven fields at least) load without an alert, every
// non-empty line one record; any other bytes give one alert, an empty
// queue, and a file remembered as unread, which the save leaves alone.
// The file stays in place. Matching the records against register rows
// never fails, and a record of fewer than seven fields never belongs to a
// row. Writing the queue as the program does (a group of the check files)
// and reading it back gives the same records, and an empty queue removes
// the file.
#include "FileFuzzSupport.h"
#include "FuzzCheck.h"

#include "app/ModuleGlobals.h"
#include "framework/core/TextCodec.h"
#include "framework/io/FileGroup.h"
#include "framework/io/TextFile.h"
#include "framework/io/UnreadFiles.h"

#include <algorithm>
#include "framework/ui/ListboxModel.h"
#include "print/PrintQueueFile.h"
#include "register/QueueRecordMatch.h"
#include "register/RegisterRow.h"

namespace {

using namespace RegisterRow;

// Whether the file read as a queue.
bool Load(const FolderItem& file)
{
    FileFuzz::CaughtAlerts().clear();
    ModuleGlobals::PrintQueue = {QueueRecord::FromLine(QStringLiteral("left from before"))};
    PrintModule::LoadPrintQueue(file);
    const bool read = !UnreadFiles::Contains(file);
    FUZZ_CHECK(FileFuzz::CaughtAlerts().size() == (read ? 0 : 1));
    FUZZ_CHECK(file.Exists());
    if (!read)
        FUZZ_CHECK(ModuleGlobals::PrintQueue.isEmpty());
    for (const QueueRecord& record : ModuleGlobals::PrintQueue) {
        const QString line = record.Line();
        FUZZ_CHECK(!line.isEmpty() && !line.contains(u'\n') && !line.contains(u'\r'));
        FUZZ_CHECK(QueueRecord::FromLine(line) == record);
    }
    return read;
}

void Save(const FolderItem& file)
{
    const QString failure = FileGroup::Write(file.Parent(), QStringLiteral("Checks.journal"),
                                             {{file.Name(), PrintModule::PrintQueueContents()}});
    FUZZ_CHECK(failure.isEmpty());
}

// A register row for each record, made of the record's own check number,
// date, payee and amount (as a check, a negative amount).
void CheckMatching(const QList<QueueRecord>& queue)
{
    ListboxModel table(CellCount);
    for (const QueueRecord& record : queue) {
        const Check& c = record.check;
        table.AddRow(QStringList{c.date, c.number, c.payee, c.memo, QString(), QLatin1Char('-') + c.AmountText(),
                                 QString(), QString()});
    }
    for (int r = 0; r < table.ListCount(); ++r) {
        const int found = QueueRecordMatch::RecordOfRow(queue, table, r);
        FUZZ_CHECK(found >= -1 && found < queue.size());
        if (!queue[r].IsCheck() || queue[r].check.cents <= 0)
            FUZZ_CHECK(!QueueRecordMatch::Belongs(queue[r], table, r));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const FolderItem file = FileFuzz::Scratch(QStringLiteral("Default.pq"));
    FileFuzz::PutBytes(file, bytes);
    if (!Load(file)) {
        const QString text = TextCodec::DecodeUTF8Else(bytes, TextEncoding::MacRoman);
        const QStringList lines = TextFile::SplitLines(text);
        FUZZ_CHECK(UnreadFiles::HoldsBinary(text)
                   || std::none_of(lines.begin(), lines.end(), [](const QString& line) { return line.count(u'\t') >= 6; }));
        Save(file);
        FUZZ_CHECK(FileFuzz::GetBytes(file) == bytes);
        // The next input writes this file afresh.
        UnreadFiles::Forget(file);
        return 0;
    }

    QStringList lines = TextFile::SplitLines(TextCodec::DecodeUTF8Else(bytes, TextEncoding::MacRoman));
    lines.removeAll(QString());
    FUZZ_CHECK(ModuleGlobals::PrintQueue.size() == lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        FUZZ_CHECK(ModuleGlobals::PrintQueue[i] == QueueRecord::FromLine(lines[i]));
    const QList<QueueRecord> queue = ModuleGlobals::PrintQueue;
    CheckMatching(queue);

    Save(file);
    if (queue.isEmpty()) {
        FUZZ_CHECK(!file.Exists());
        return 0;
    }
    QString written;
    for (const QueueRecord& record : queue)
        written += record.Line() + u'\n';
    FUZZ_CHECK(FileFuzz::GetBytes(file) == TextCodec::Encode(written, TextEncoding::UTF8));
    FUZZ_CHECK(Load(file));
    FUZZ_CHECK(ModuleGlobals::PrintQueue == queue);
    return 0;
}
