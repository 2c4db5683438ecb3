#pragma once
// The current account's register: its rows, row 0 the opening row. The
// register window's table shows them but does not own them, so the
// register lives apart from any window: the commits of the check face,
// the register's files, its running balance and the print queue's match
// read and write it whether the window was ever opened or not.
//
// The check face names one of its rows (ModuleGlobals::CurrentCheckRow,
// the row count for a new check) and so does Print Later (the row it
// queued last, LastQueuedRow). When a row comes or goes before them, by
// whatever road (Insert Row, a load, the opening row a removal leaves),
// they move with their entries, and a face on a new check stays on a new
// check after the last row: the face never writes into a row it does not
// show.
//
// A queued check prints from what its row says: a new date, number, payee,
// amount or memo in a row, by whatever road (a cell edited, the date
// picker, the face writing through), reaches the row's queued check
// (QueueRecordMatch::FollowCellChange).
#include "framework/ui/ListboxModel.h"
#include "text/DistinctTexts.h"

#include <functional>
#include <vector>

class CheckRegister
{
public:
    // The register of the current account, for the life of the process.
    static CheckRegister& Current();

    ListboxModel& Rows() { return rows; }
    const ListboxModel& Rows() const { return rows; }
    int RowCount() const { return rows.ListCount(); }

    // The rows as they are once an edit still open in the window's table
    // is stored (as Return stores it) and a balance walk under way has run
    // to its end: what everything that reads or writes the register as a
    // whole works on.
    ListboxModel& Settled();
    // Set by the window that shows the rows: stores its open edit.
    std::function<void()> FinishEditing;

    // The suggestions a column offers while an entry is typed
    // (ColumnSuggestions), kept and brought up to date as checks are
    // committed, so that a long register does not sort its texts again each
    // time a field takes the focus.
    const DistinctTexts& Suggestions(int column);
    // ModuleGlobals::SuggestionList becomes the column's suggestions, which
    // are brought up to date in place: the list a field filters lets go of
    // them first, so that a commit does not copy them.
    void OfferSuggestions(int column);

    CheckRegister(const CheckRegister&) = delete;
    CheckRegister& operator=(const CheckRegister&) = delete;

private:
    CheckRegister();
    // The rows named from outside follow a row inserted or removed.
    void Follow(ListboxModel::Change change, int row);
    // The row's queued check follows a new text in one of its cells.
    void FollowInQueue(int row, int column);
    // The kept suggestions follow a change of the rows.
    void KeepSuggestions(ListboxModel::Change change, int row, int column);

    ListboxModel rows;
    // A column's suggestions as of its first `rows` rows: rows appended
    // since join in when the column is next asked for.
    struct Kept {
        bool valid = false;
        int rows = 0;
        DistinctTexts texts;
    };
    std::vector<Kept> suggestions;
};
