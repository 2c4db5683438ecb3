// The print-queue file "<account>.pq": UTF-8 (MacRoman when the bytes are
// no valid UTF-8), one record a line. Bytes that read as a queue (no NUL,
// blank or a line of seven fields at least) load without an alert, every
// non-empty line one record; any other bytes give one alert, an empty
// queue, and a file remembered as unread, which the save leaves alone.
// The file stays in place. Matching the records against register rows
// never fails, and a record of fewer than seven fields never belongs to a
// row. Writing the queue and reading it back gives the same records, and
// an empty queue removes the file.
#include "FileFuzzSupport.h"
#include "FuzzCheck.h"

#include "app/ModuleGlobals.h"
#include "framework/core/TextCodec.h"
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
    ModuleGlobals::PrintQueue = {QStringLiteral("left from before")};
    ModuleGlobals::LoadPrintQueue(file);
    const bool read = !UnreadFiles::Contains(file);
    FUZZ_CHECK(FileFuzz::CaughtAlerts().size() == (read ? 0 : 1));
    FUZZ_CHECK(file.Exists());
    if (!read)
        FUZZ_CHECK(ModuleGlobals::PrintQueue.isEmpty());
    for (const QString& record : ModuleGlobals::PrintQueue)
        FUZZ_CHECK(!record.isEmpty() && !record.contains(u'\n') && !record.contains(u'\r'));
    return read;
}

// A register row for each record, made of the record's own check number,
// date, payee and amount (as a check, a negative amount).
void CheckMatching(const QStringList& queue)
{
    ListboxModel table(CellCount);
    for (const QString& record : queue) {
        const QStringList fields = record.split(QLatin1Char('\t'));
        const auto field = [&fields](int i) { return i < fields.size() ? fields[i] : QString(); };
        table.AddRow(QStringList{field(3), field(2), field(4), field(6), QString(), QLatin1Char('-') + field(5),
                                 QString(), QString()});
    }
    for (int r = 0; r < table.ListCount(); ++r) {
        const int found = QueueRecordMatch::RecordOfRow(queue, table, r);
        FUZZ_CHECK(found >= -1 && found < queue.size());
        if (queue[r].count(QLatin1Char('\t')) < 6)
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
        ModuleGlobals::SavePrintQueue(file);
        FUZZ_CHECK(FileFuzz::GetBytes(file) == bytes);
        // The next input writes this file afresh.
        UnreadFiles::Forget(file);
        return 0;
    }

    QStringList lines = TextFile::SplitLines(TextCodec::DecodeUTF8Else(bytes, TextEncoding::MacRoman));
    lines.removeAll(QString());
    FUZZ_CHECK(ModuleGlobals::PrintQueue == lines);
    const QStringList queue = ModuleGlobals::PrintQueue;
    CheckMatching(queue);

    ModuleGlobals::SavePrintQueue(file);
    if (queue.isEmpty()) {
        FUZZ_CHECK(!file.Exists());
        return 0;
    }
    FUZZ_CHECK(FileFuzz::GetBytes(file) == TextCodec::Encode(queue.join(u'\n') + u'\n', TextEncoding::UTF8));
    FUZZ_CHECK(Load(file));
    FUZZ_CHECK(ModuleGlobals::PrintQueue == queue);
    return 0;
}
