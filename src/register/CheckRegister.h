#pragma once
// The current account's register: its rows, row 0 the opening row. The
// register window's table shows them but does not own them, so the
// register lives apart from any window: the commits of the check face,
// the register's files, its running balance and the print queue's match
// read and write it whether the window was ever opened or not.
#include "framework/ui/ListboxModel.h"

#include <functional>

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

    CheckRegister(const CheckRegister&) = delete;
    CheckRegister& operator=(const CheckRegister&) = delete;

private:
    CheckRegister();

    ListboxModel rows;
};
