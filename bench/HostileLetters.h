#pragma once
// Two letters a hostile or careless writer can make, of varied words
// (VariedLetter.h): one paragraph of 5,000 tab stops and 20,000 tabs, and a
// table nested 10,000 levels deep, each level a cell of its own in the form
// Word writes nested tables (\itap, \nestcell, \nestrow).
#include "VariedLetter.h"

namespace HostileLetters {

inline QByteArray header()
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Helvetica;}}\r\n"
           "\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt1440\\margb1440\r\n";
}

// One paragraph with `stops` tab stops a tenth of an inch (144 twips) apart
// and `tabs` tabs, a word or two between each two.
inline QByteArray ManyTabStops(int stops = 5000, int tabs = 20000, uint32_t seed = 2027)
{
    VariedLetter::Writer writer(seed);
    VariedLetter::Random random(seed);
    QByteArray rtf = header() + "\\pard\\plain\\f0\\fs24";
    for (int i = 1; i <= stops; ++i)
        rtf += "\\tx" + QByteArray::number(i * 144);
    rtf += ' ';
    for (int i = 0; i < tabs; ++i) {
        rtf += writer.word(false);
        if (random.chance(30))
            rtf += ' ' + writer.word(false);
        rtf += "\\tab ";
    }
    return rtf + "\\par}";
}

// A table nested `levels` deep: each level's cell opens with a few words,
// holds the next level's table, and is closed by its own row on the way out.
inline QByteArray NestedTables(int levels = 10000, uint32_t seed = 2028)
{
    VariedLetter::Writer writer(seed);
    QByteArray rtf = header() + "\\trowd\\cellx9000\r\n";
    for (int level = 1; level <= levels; ++level)
        rtf += "\\pard\\intbl\\itap" + QByteArray::number(level) + ' ' + writer.word(true) + ' '
            + writer.word(false) + "\r\n";
    for (int level = levels; level > 1; --level)
        rtf += "\\nestcell{\\*\\nesttableprops\\trowd\\cellx" + QByteArray::number(1000 + level % 8000)
            + "\\nestrow}{\\nonesttables\\par}\r\n\\pard\\intbl\\itap" + QByteArray::number(level - 1) + ' '
            + writer.word(false) + "\r\n";
    return rtf + "\\cell\\row\\pard\\par}";
}

} // namespace HostileLetters
