#include "register/CheckRegister.h"

#include "register/RegisterModule.h"
#include "register/RegisterRow.h"

CheckRegister& CheckRegister::Current()
{
    static CheckRegister current;
    return current;
}

CheckRegister::CheckRegister() : rows(RegisterRow::CellCount)
{
}

ListboxModel& CheckRegister::Settled()
{
    if (FinishEditing)
        FinishEditing();
    ModuleGlobals::FinishBalanceWalk();
    return rows;
}
