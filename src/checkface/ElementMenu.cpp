/*
 * Builds the shared menu items and later recognises the chosen one by its text alone. Appending
 * and testing must therefore take the text from the same Messages function.
 */
#include "checkface/ElementMenu.h"

#include "app/Messages.h"
#include "framework/app/MenuItem.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/Control.h"
#include "framework/ui/ControlChanges.h"

namespace ElementMenu {

void Append(MenuItem& base, const QString& text)
{
    base.Append(new MenuItem(text));
}

void AppendPrintItems(MenuItem& base)
{
    Append(base, Messages::WillNotPrint());
    Append(base, Messages::WillPrint());
}

void AppendPictureItems(MenuItem& base)
{
    AppendPrintItems(base);
    Append(base, Messages::WillRemovePicture());
}

bool Is(const MenuItem* hitItem, const QString& text)
{
    return hitItem && TextEquals(hitItem->Text(), text);
}

std::optional<bool> PrintChoice(const MenuItem* hitItem)
{
    if (Is(hitItem, Messages::WillNotPrint()))
        return true;
    if (Is(hitItem, Messages::WillPrint()))
        return false;
    // No value means some other item, or none; false would wrongly read as "Will print".
    return std::nullopt;
}

bool ApplyPrintItem(const MenuItem* hitItem, CountedFlag& invisible, RectControl& shown)
{
    const std::optional<bool> choice = PrintChoice(hitItem);
    if (!choice)
        return false;
    // The choice is already in terms of invisible: "Do not print" gives true. It is stored before
    // the repaint is asked for.
    invisible = *choice;
    shown.Invalidate(true);
    return true;
}

} // namespace ElementMenu
