/*
 * Builds the main window's toolbar from one table that pairs each member pointer with a newly made
 * button. MakeItem sets up the button, and the constructor then stores it in its member and
 * appends it, in table order. Code elsewhere can therefore reach an item by member or by position,
 * and both lead to the same object. Captions and help tags are fetched once, while the toolbar is
 * built.
 */
#include "mainwindow/ToolbarLayoutEditor.h"

#include "app/BundlePictures.h"
#include "app/Messages.h"

namespace {

ToolButton* MakeItem(const QString& name, int style, const QString& caption, const QString& helpTag,
                     const std::shared_ptr<Picture>& icon)
{
    auto* item = new ToolButton;
    item->Name = name;
    item->SetStyle(style);
    item->SetEnabled(true);
    item->SetCaption(caption);
    item->SetHelpTag(helpTag);
    // The two spacers pass a null icon, and for them SetIcon is not called at all.
    if (icon)
        item->SetIcon(icon);
    return item;
}

} // namespace

ToolbarLayoutEditor::ToolbarLayoutEditor(::Window* host, const QString& name) : Toolbar(host, name)
{
    using namespace BundlePictures;
    const QString none;
    const int push = ToolButton::StylePushButton;
    const int dropDown = ToolButton::StyleDropDown;
    const int space = ToolButton::StyleFlexibleSpace;
    // The starting caption of both spacers. It counts in the width that PadToolbarCaptions
    // measures, and that function then lengthens or shortens it.
    const QString untitled = QStringLiteral("Untitled");

    // The row order is the toolbar order, counted from 0: ToolItem1 lands at 4,
    // ToolItemFlexibleSpace at 10 and ToolItemPrintLater at 12. A row put in or taken out ahead of
    // these shifts them, and the position constants in ToolbarCaptions.cpp have to change with it.
    const std::pair<ToolButton**, ToolButton*> items[] = {
        {&ToolItemFirst, MakeItem(QStringLiteral("ToolItemFirst"), push, none, none, Resultset_first())},
        {&ToolItemBack, MakeItem(QStringLiteral("ToolItemBack"), push, none, none, Resultset_previous())},
        {&ToolItemForward, MakeItem(QStringLiteral("ToolItemForward"), push, none, none, Resultset_next())},
        {&ToolItemLast, MakeItem(QStringLiteral("ToolItemLast"), push, none, none, Resultset_last())},
        {&ToolItem1, MakeItem(QStringLiteral("ToolItem1"), space, untitled, none, nullptr)},
        {&ToolItemInfo, MakeItem(QStringLiteral("ToolItemInfo"), push, Messages::ToolBarHelp(),
                                 Messages::ToolBarHelpHelp(), i())},
        {&ToolItemBank, MakeItem(QStringLiteral("ToolItemBank"), dropDown, Messages::ToolBarBankDefault(),
                                 Messages::ToolBarBankHelp(), bank())},
        {&ToolItemPosition, MakeItem(QStringLiteral("ToolItemPosition"), dropDown, Messages::BlankTypeOfPaper(),
                                     Messages::ToolBarPositionHelp(), chequePositionTop())},
        {&ToolItemBorders, MakeItem(QStringLiteral("ToolItemBorders"), push, Messages::ToolBarBorders(),
                                    Messages::ToolBarBordersHelp(), chequeBorder1x())},
        {&ToolItemPersonal, MakeItem(QStringLiteral("ToolItemPersonal"), push, Messages::ToolBarSizeStandard(),
                                     Messages::ToolBarSizeHelp(), chequeTypeStandard())},
        {&ToolItemFlexibleSpace, MakeItem(QStringLiteral("ToolItemFlexibleSpace"), space, untitled, none, nullptr)},
        {&ToolItemRegister, MakeItem(QStringLiteral("ToolItemRegister"), push, Messages::ToolBarRegister(),
                                     Messages::ToolBarRegisterHelp(), RegisterIcon())},
        {&ToolItemPrintLater, MakeItem(QStringLiteral("ToolItemPrintLater"), push, Messages::ToolBarPrintLater(),
                                       Messages::ToolBarPrintLaterHelp(), PrintLaterPic())},
        {&ToolItemPrintBlankChecks, MakeItem(QStringLiteral("ToolItemPrintBlankChecks"), push,
                                             Messages::ToolBarPrintBlankChecks(), none, chequeMultiple())},
        {&ToolItemPrint, MakeItem(QStringLiteral("ToolItemPrint"), push, Messages::ToolBarPrint(),
                                  Messages::ToolBarPrintHelp(), printer())},
    };
    // Each pair holds the address of a member and its button. Both steps are needed: without the
    // store the member stays null, and without Append the button is in no toolbar position.
    for (const auto& [property, item] : items) {
        *property = item;
        Append(item);
    }
}
