#pragma once
// The contextual-menu items every check-face element offers, and the test
// by which a chosen item is recognised (its text, without regard to case).
#include <QString>

#include <optional>

class CountedFlag;
class RectControl;
class MenuItem;

namespace ElementMenu {

// Appends an item with the given text.
void Append(MenuItem& base, const QString& text);
// Appends "Do not print" and "Will print".
void AppendPrintItems(MenuItem& base);
// Appends the print items and "Remove picture" (picture elements).
void AppendPictureItems(MenuItem& base);
// Whether the chosen item carries the text.
bool Is(const MenuItem* hitItem, const QString& text);
// For "Do not print" true, for "Will print" false, else nothing: whether the
// chosen item marks the element invisible.
std::optional<bool> PrintChoice(const MenuItem* hitItem);
// When the chosen item is "Do not print" or "Will print": sets `invisible`
// to match, repaints `shown` and answers true; otherwise changes nothing.
bool ApplyPrintItem(const MenuItem* hitItem, CountedFlag& invisible, RectControl& shown);

} // namespace ElementMenu
