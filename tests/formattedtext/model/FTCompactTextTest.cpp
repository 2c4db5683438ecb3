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

// Short texts keep their characters in place and longer ones on the heap:
// a copy, a move, an assignment over either kind, a part cut out and a
// splice read back the same on both sides of that border, narrow or wide.
TEST(FTCompactText, CopiesMovesAndPartsKeepTheTextOnBothSidesOfTheInPlaceBorder)
{
    const QString narrow = QStringLiteral("abcdefghijklmnopq");
    for (int length = 0; length <= 17; ++length) {
        for (const QString& text : {narrow.left(length), QString(narrow.left(length)).replace(QLatin1Char('a'), QChar(0x0100))}) {
            const FTCompactText original(text);
            FTCompactText copy(original);
            EXPECT_EQ(copy.toQString(), text);
            FTCompactText moved(std::move(copy));
            EXPECT_EQ(moved.toQString(), text);
            EXPECT_TRUE(copy.empty());
            for (const QString& before : {QStringLiteral("x"), narrow, QString(QChar(0x0101))}) {
                FTCompactText assigned(before);
                assigned = original;
                EXPECT_EQ(assigned.toQString(), text) << before.size();
                FTCompactText movedOver(before);
                movedOver = FTCompactText(original);
                EXPECT_EQ(movedOver.toQString(), text) << before.size();
            }
            for (int from = 0; from <= length; ++from) {
                EXPECT_EQ(original.substr(size_t(from), 9).toQString(), text.mid(from, 9)) << length << " " << from;
                // Spliced: characters taken out and others put in their place.
                for (const QString& with : {QString(), QStringLiteral("xy"), QStringLiteral("\u00e9\u0102")})
                    EXPECT_EQ(original.spliced(size_t(from), 3, FTCompactText(with)).toQString(),
                              QString(text).replace(from, 3, with))
                        << length << " " << from << " " << with.size();
            }
            EXPECT_EQ(original.toText(), FTCodePoints::fromQString(text));
        }
    }
}

// A surrogate pair is one character and a lone surrogate is one too, for
// counting and for finding alike: a find's position counts what length
// counts before it.
TEST(FTCodePoints, CountsAndFindsByCharactersWhateverTheSurrogates)
{
    const QChar high(0xD83D);
    const QString pair = QStringLiteral("😀");
    const struct
    {
        QString text;
        int length;
        int foundFromStart; // the 1-based position of "b"
        int foundFromThird;
    } cases[] = {
        {QStringLiteral("a") + pair + QStringLiteral("b"), 3, 3, 3},
        {QStringLiteral("a") + high + QStringLiteral("b"), 3, 3, 3},
        {pair + high + QStringLiteral("xb"), 4, 4, 4},
        {QStringLiteral("ab") + pair + QStringLiteral("b"), 4, 2, 4},
        {QStringLiteral("a") + high + QStringLiteral("bcb"), 5, 3, 3},
        {high + pair + QStringLiteral("cb"), 4, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(FTCodePoints::length(c.text), c.length);
        EXPECT_EQ(FTCodePoints::find(c.text, 1, QStringLiteral("b")), c.foundFromStart);
        EXPECT_EQ(FTCodePoints::find(c.text, 3, QStringLiteral("b")), c.foundFromThird);
    }
}
