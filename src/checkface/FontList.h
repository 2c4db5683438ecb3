#pragma once
// The font lists of the text blocks and of the letter's formatting bar:
// one row per installed font, sorted by name, each row tagged with its
// font name, rows twice as high as the list's text.
class Listbox;

namespace FontList {

void Fill(Listbox& list);

} // namespace FontList
