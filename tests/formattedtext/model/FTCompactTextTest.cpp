#include "formattedtext/model/FTCodePoints.h"

#include <gtest/gtest.h>

// A run's text is kept a byte a character when every character fits in
// one, else as code points; it reads back as it went in either way,
// whatever its length and wherever a wider character stands.
TEST(FTCompactText, ReadsBackTheTextItWasGiven)
{
    const QString narrow = QStringLiteral("Caf\u00e9 au lait, \u00bd");
    for (int length = 0; length <= 9; ++length) {
        const QString plain = narrow.left(length);
        EXPECT_EQ(FTCompactText(plain).toQString(), plain);
        EXPECT_EQ(FTCompactText(plain).size(), size_t(length));
        for (int at = 0; at < length; ++at) {
            QString wide = plain;
            wide[at] = QChar(0x0100 + at);
            EXPECT_EQ(FTCompactText(wide).toQString(), wide) << length << " " << at;
        }
    }
    const QString astral = QStringLiteral("ab") + QString::fromUcs4(U"\U0001F600", 1) + QStringLiteral("cd");
    EXPECT_EQ(FTCompactText(astral).toQString(), astral);
    EXPECT_EQ(FTCompactText(astral).size(), 5u);
}
