#pragma once
// The reader's current character state: the formatting that applies to the
// next text it delivers. The reader saves it at every "{" and restores it at
// the matching "}", so a value copy is all a state ever needs.
//
// RTF gives a run two sets of bold, italic and size: its own (\b, \i, \fs)
// and the associated ones (\ab, \ai, \afs) that right-to-left text takes.
// bold, italic and fontSize hold what the run shows: in a right-to-left run
// (\rtlch) the associated ones where given, else its own.
#include "rtf/RTFFont.h"
#include "framework/core/Color.h"

#include <QString>

#include <cstdint>
#include <optional>

struct RTFStyleAttributes
{
    Color backgroundColor;      // applies only while useBackgroundColor
    bool bold = false;
    int32_t characterStyle = 0; // \cs number, 0 for none
    RTFFont font;
    int32_t fontSize = 0;       // whole points, 0 when none was given
    bool hidden = false;        // \v: text not shown or printed, so not read
    QString hyperlink;          // link target of the text, empty for none
    bool italic = false;
    int32_t scriptLevel = 0;    // 1 superscript, -1 subscript
    bool strikeThrough = false;
    Color textColor;            // applies only while useForegroundColor
    bool underline = false;
    int32_t unicodeSkipCount = 1; // fallback units after each \u (\uc)
    bool useBackgroundColor = false;
    bool useForegroundColor = false;
    bool rightToLeft = false;   // \rtlch, until \ltrch
    // As the words gave them since the last \plain.
    struct Looks
    {
        std::optional<bool> bold, italic;
        std::optional<int32_t> fontSize;
        friend bool operator==(const Looks&, const Looks&) = default;
    };
    Looks own, associated;

    // bold, italic and fontSize as the run shows them.
    void showLooks();

    // Back to plain text (\plain): every attribute off, the background white;
    // the \uc count is kept.
    void reset();

    friend bool operator==(const RTFStyleAttributes&, const RTFStyleAttributes&) = default;
};
