#include "checkface/ElementMenu.h"

#include "app/Messages.h"
#include "framework/app/MenuItem.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/Control.h"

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

bool Is(const MenuItem* hitItem, const QString& text)
{
    return hitItem && TextEquals(hitItem->Text(), text);
}

bool ApplyPrintItem(const MenuItem* hitItem, bool& invisible, RectControl& shown)
{
    if (Is(hitItem, Messages::WillNotPrint()))
        invisible = true;
    else if (Is(hitItem, Messages::WillPrint()))
        invisible = false;
    else
        return false;
    shown.Invalidate(true);
    return true;
}

} // namespace ElementMenu
