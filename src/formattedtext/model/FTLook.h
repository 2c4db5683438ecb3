#pragma once
// The look of an inline item: its font, size, style flags and colours. A
// long letter holds tens of thousands of items in a handful of looks, so an
// item keeps no look of its own: it points at the kept record of its look
// (FTKeptRecord.h).
#include "framework/core/Color.h"

#include <QString>
#include <cstdint>

struct FTLook
{
    double colorOpacity = 0;
    // The size a run had before it became a superscript or subscript.
    double originalFontSize = 0;
    // A kept font name; null until a run first asks for the control's default.
    const QString* font = nullptr;
    // The look a run had before a character style was applied, restored
    // when the style is taken off; null when none was applied.
    const FTLook* beforeCharacterStyle = nullptr;
    Color markColor;
    Color textColor;
    Color backgroundColor = Color::RGB(0xFF, 0xFF, 0xFF);
    // Below 1 until a run first asks for the control's default.
    int32_t fontSize = 0;
    int32_t characterStyle = 0;
    bool bold = false;
    bool italic = false;
    // -1 subscript, 0 none, 1 superscript.
    int8_t scriptLevel = 0;
    bool marked = false;
    bool strikeThrough = false;
    bool underline = false;
    bool useBackgroundColor = false;

    friend bool operator==(const FTLook&, const FTLook&) = default;

    // The kept record equal to look, made when first asked for. Records are
    // few and small and live as long as the program: an item may point at
    // one from any thread.
    static const FTLook* kept(const FTLook& look);
    // The look of a new item.
    static const FTLook* plain();
};
