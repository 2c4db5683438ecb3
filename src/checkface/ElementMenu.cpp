#include "checkface/ElementMenu.h"

#include "app/Messages.h"
#include "framework/app/MenuItem.h"
#include "framework/core/TextFunctions.h"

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

} // namespace ElementMenu
