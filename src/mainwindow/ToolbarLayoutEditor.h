#pragma once
// The main window's toolbar: the four row buttons, the manual, account,
// check-position, borders and face items, then the register, Print Later,
// blank-checks and Print items, the groups parted by two flexible spaces.
// Other code reaches items by position: 4 and 10 are the spacers whose
// captions are fitted, 6 the account item, 7 the check position, 9 the
// face switch and 12 Print Later, whose icon carries the queue badge.
#include "framework/ui/Toolbar.h"

class ToolbarLayoutEditor : public Toolbar
{
public:
    ToolbarLayoutEditor(::Window* host, const QString& name);
    QString typeName() const override { return QStringLiteral("ToolbarLayoutEditor"); }

    ToolButton* ToolItemFirst = nullptr;
    ToolButton* ToolItemBack = nullptr;
    ToolButton* ToolItemForward = nullptr;
    ToolButton* ToolItemLast = nullptr;
    ToolButton* ToolItem1 = nullptr;
    ToolButton* ToolItemInfo = nullptr;
    ToolButton* ToolItemBank = nullptr;
    ToolButton* ToolItemPosition = nullptr;
    ToolButton* ToolItemBorders = nullptr;
    ToolButton* ToolItemPersonal = nullptr;
    ToolButton* ToolItemFlexibleSpace = nullptr;
    ToolButton* ToolItemRegister = nullptr;
    ToolButton* ToolItemPrintLater = nullptr;
    ToolButton* ToolItemPrintBlankChecks = nullptr;
    ToolButton* ToolItemPrint = nullptr;
};
