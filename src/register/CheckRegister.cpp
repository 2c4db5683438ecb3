#include "register/CheckRegister.h"

#include "app/ModuleGlobals.h"

#include "register/ColumnSuggestions.h"
#include "register/QueueRecordMatch.h"
#include "register/RegisterModule.h"
#include "register/RegisterRow.h"
#include "register/RegisterServices.h"

CheckRegister& CheckRegister::Current()
{
    static CheckRegister current;
    return current;
}

namespace {

// Where a row named at `named` stands once a row came at `row` (inserted)
// or went from it (removed); `count` is the row count after the change. A
// name at or past the old count is a new check, which stays one; a removed
// row's own name becomes a new check.
int Followed(int named, ListboxModel::Change change, int row, int count)
{
    if (change == ListboxModel::Change::RowInserted) {
        if (named >= count - 1)
            return count;
        return row <= named ? named + 1 : named;
    }
    if (named > count || named == row)
        return count;
    return row < named ? named - 1 : named;
}

} // namespace

CheckRegister::CheckRegister() : rows(RegisterRow::CellCount)
{
    rows.Watch([this](ListboxModel::Change change, int row, int column) {
        Follow(change, row);
        KeepSuggestions(change, row, column);
        if (change == ListboxModel::Change::Cell)
            FollowInQueue(row, column);
    });
}

void CheckRegister::FollowInQueue(int row, int column)
{
    const std::optional<QString>& before = rows.ReplacedText();
    if (!before || ModuleGlobals::PrintQueue.isEmpty())
        return;
    if (QueueRecordMatch::FollowCellChange(ModuleGlobals::PrintQueue, rows, row, column, *before))
        RegisterServices::PrintQueueChanged();
}

void CheckRegister::Follow(ListboxModel::Change change, int row)
{
    if (change != ListboxModel::Change::RowInserted && change != ListboxModel::Change::RowRemoved)
        return;
    const int count = rows.ListCount();
    ModuleGlobals::CurrentCheckRow = Followed(ModuleGlobals::CurrentCheckRow, change, row, count);
    // Row 0, the opening row, is never queued: 0 names no row there.
    if (ModuleGlobals::LastQueuedRow > 0)
        ModuleGlobals::LastQueuedRow = Followed(ModuleGlobals::LastQueuedRow, change, row, count);
}

ListboxModel& CheckRegister::Settled()
{
    if (FinishEditing)
        FinishEditing();
    RegisterModule::FinishBalanceWalk();
    return rows;
}

const DistinctTexts& CheckRegister::Suggestions(int column)
{
    if (size_t(column) >= suggestions.size())
        suggestions.resize(size_t(rows.ColumnCount()));
    Kept& kept = suggestions[size_t(column)];
    if (!kept.valid) {
        kept.texts = RegisterModule::ColumnSuggestions(rows, column);
        kept.valid = true;
    } else {
        for (int row = kept.rows; row < rows.ListCount(); ++row)
            RegisterModule::AddSuggestions(kept.texts, rows, row, column);
    }
    kept.rows = rows.ListCount();
    return kept.texts;
}

void CheckRegister::OfferSuggestions(int column)
{
    ModuleGlobals::SuggestionList.clear();
    ModuleGlobals::SuggestionList = Suggestions(column);
}

void CheckRegister::KeepSuggestions(ListboxModel::Change change, int row, int column)
{
    using Change = ListboxModel::Change;
    if (change == Change::Selection || change == Change::Columns)
        return;
    for (size_t c = 0; c < suggestions.size(); ++c) {
        Kept& kept = suggestions[c];
        // A committed check is a row appended last: its texts join in later.
        const bool appended = change == Change::RowInserted && row == rows.ListCount() - 1;
        // A change of a row not yet taken in changes nothing taken in.
        const bool later = change == Change::Cell && row >= kept.rows;
        if (!appended && !later && (change != Change::Cell || column == -1 || size_t(column) == c))
            kept.valid = false;
    }
}
