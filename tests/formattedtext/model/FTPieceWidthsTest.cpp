// The table of remembered piece widths gives back exactly the width each
// piece of each face was remembered with, whatever form it is kept in, as
// it grows, starts over and takes in another measurer's pieces.
#include "formattedtext/model/FTPieceWidths.h"

#include <QString>
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace {

// Pieces whose kept forms could meet: a byte a character or UTF-16 units,
// in the cell or apart (12 and 13 Latin-1 characters, and longer), a
// character of each form that shares a byte with another, a piece and its
// beginning.
const QString Pieces[] = {
    QStringLiteral("ab"),
    QString(QChar(0x6261)),
    QStringLiteral("\u0001ab"),
    QStringLiteral("\u00ff"),
    QStringLiteral("\u00ff\u0100"),
    QStringLiteral("\u0100"),
    QStringLiteral("a\tb ab "),
    QStringLiteral("\u00e9t\u00e9 "),
    QStringLiteral("e\u0301t\u00e9 "),
    QStringLiteral("twelve chars"),
    QStringLiteral("twelve chars "),
    QStringLiteral("sixteen letters "),
    QStringLiteral("seventeen letters"),
    QStringLiteral("seventeen letter"),
    QStringLiteral("\U0001F600 "),
};

double widthOf(size_t piece, uint32_t face)
{
    return double(piece) + face / 64.0;
}

void remember(FTPieceWidths& table, uint32_t face)
{
    for (size_t i = 0; i < std::size(Pieces); ++i)
        table.add(FTPieceWidths::hashOf(Pieces[i]), face, Pieces[i], widthOf(i, face));
}

void expectRemembered(const FTPieceWidths& table, uint32_t face)
{
    for (size_t i = 0; i < std::size(Pieces); ++i) {
        SCOPED_TRACE(qPrintable(Pieces[i]));
        const auto width = table.find(FTPieceWidths::hashOf(Pieces[i]), face, Pieces[i]);
        ASSERT_TRUE(width.has_value());
        EXPECT_EQ(*width, widthOf(i, face));
    }
}

bool holds(const FTPieceWidths& table, uint32_t face, const QString& piece)
{
    return table.find(FTPieceWidths::hashOf(piece), face, piece).has_value();
}

TEST(FTPieceWidths, TellsApartPiecesAndFacesInEveryForm)
{
    FTPieceWidths table;
    for (uint32_t face : {0u, 1u, 7u})
        remember(table, face);
    for (uint32_t face : {0u, 1u, 7u}) {
        SCOPED_TRACE(face);
        expectRemembered(table, face);
    }
    EXPECT_FALSE(holds(table, 2, Pieces[0]));
    EXPECT_FALSE(holds(table, 0, QStringLiteral("a")));
    EXPECT_FALSE(holds(table, 0, QStringLiteral("abc")));
    EXPECT_EQ(table.size(), 3 * std::size(Pieces));
    // A piece held keeps its width.
    table.add(FTPieceWidths::hashOf(Pieces[0]), 0, Pieces[0], 99);
    EXPECT_EQ(*table.find(FTPieceWidths::hashOf(Pieces[0]), 0, Pieces[0]), widthOf(0, 0));
    EXPECT_EQ(table.size(), 3 * std::size(Pieces));
}

QString numberPiece(int n)
{
    return QString::number(n) + (n % 3 == 0 ? QStringLiteral(" \u20ac ") : QStringLiteral(", "));
}

// Thousands of pieces: the table grows many times and keeps them all.
TEST(FTPieceWidths, KeepsEveryPieceAsItGrowsAndForgetsThemPastItsLimit)
{
    FTPieceWidths table;
    remember(table, 3);
    for (int n = 0; n < 20000; ++n)
        table.add(FTPieceWidths::hashOf(numberPiece(n)), uint32_t(n % 5), numberPiece(n), n);
    expectRemembered(table, 3);
    for (int n = 0; n < 20000; n += 7) {
        const QString number = numberPiece(n);
        const auto width = table.find(FTPieceWidths::hashOf(number), uint32_t(n % 5), number);
        ASSERT_TRUE(width.has_value()) << n;
        EXPECT_EQ(*width, n);
        EXPECT_FALSE(holds(table, uint32_t(n % 5 + 1), number));
    }
    EXPECT_EQ(table.size(), 20000 + std::size(Pieces));

    // Under a limit, a part that holds its share starts over: the table
    // never holds more, and what was added last is always held.
    FTPieceWidths limited;
    const size_t limit = 4 * FTPieceWidths::Parts;
    for (int n = 0; n < 5000; ++n) {
        limited.add(FTPieceWidths::hashOf(numberPiece(n)), 0, numberPiece(n), n, limit);
        ASSERT_LE(limited.size(), limit);
        ASSERT_TRUE(holds(limited, 0, numberPiece(n))) << n;
    }
    EXPECT_FALSE(holds(limited, 0, numberPiece(0)));
    remember(limited, 3);
    expectRemembered(limited, 3);
}

// Pieces too long to keep are measured again each time, never mistaken.
TEST(FTPieceWidths, RemembersNoPieceBeyondItsLimits)
{
    FTPieceWidths table;
    const QString longest = QString(16383, QLatin1Char('a')), tooLong = longest + QLatin1Char('a');
    table.add(FTPieceWidths::hashOf(longest), 0, longest, 1);
    table.add(FTPieceWidths::hashOf(tooLong), 0, tooLong, 2);
    table.add(FTPieceWidths::hashOf(Pieces[0]), 1u << 16, Pieces[0], 3);
    // Widths are held in whole units of 1/64, as Qt measures: any other is
    // measured again rather than held rounded.
    const double widths[] = {1 / 128.0, 0.1, 1 << 25, -(1 << 25) - 1 / 64.0,
                             std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (size_t i = 0; i < std::size(widths); ++i)
        table.add(FTPieceWidths::hashOf(Pieces[i]), 2, Pieces[i], widths[i]);
    table.add(FTPieceWidths::hashOf(Pieces[0]), 3, Pieces[0], (1 << 25) - 1 / 64.0);
    table.add(FTPieceWidths::hashOf(Pieces[1]), 3, Pieces[1], -(1 << 25));
    EXPECT_TRUE(holds(table, 0, longest));
    EXPECT_FALSE(holds(table, 0, tooLong));
    EXPECT_FALSE(holds(table, 0, Pieces[0]));
    for (size_t i = 0; i < std::size(widths); ++i)
        EXPECT_FALSE(holds(table, 2, Pieces[i])) << i;
    EXPECT_EQ(*table.find(FTPieceWidths::hashOf(Pieces[0]), 3, Pieces[0]), (1 << 25) - 1 / 64.0);
    EXPECT_EQ(*table.find(FTPieceWidths::hashOf(Pieces[1]), 3, Pieces[1]), -(1 << 25));
    EXPECT_EQ(table.size(), 3u);
}

// Another table's pieces come in, up to a limit, without changing the
// widths already held; a part that holds none takes the other's over.
TEST(FTPieceWidths, TakesInAnotherTablesPieces)
{
    FTPieceWidths other;
    remember(other, 0);
    remember(other, 1);
    const FTPieceWidths same = other;
    // One part here holds a piece already; the others are empty and take
    // over the other's memory.
    FTPieceWidths own;
    own.add(FTPieceWidths::hashOf(Pieces[2]), 0, Pieces[2], 42);
    own.add(FTPieceWidths::hashOf(Pieces[3]), 5, Pieces[3], 43);
    own.take(std::move(other), 1000 * FTPieceWidths::Parts);
    EXPECT_EQ(*own.find(FTPieceWidths::hashOf(Pieces[3]), 5, Pieces[3]), 43);
    for (size_t i = 0; i < std::size(Pieces); ++i) {
        SCOPED_TRACE(qPrintable(Pieces[i]));
        EXPECT_EQ(*own.find(FTPieceWidths::hashOf(Pieces[i]), 0, Pieces[i]), i == 2 ? 42 : widthOf(i, 0));
        EXPECT_EQ(*own.find(FTPieceWidths::hashOf(Pieces[i]), 1, Pieces[i]), widthOf(i, 1));
        EXPECT_EQ(holds(own, 5, Pieces[i]), i == 3);
    }
    EXPECT_EQ(own.size(), 2 * std::size(Pieces) + 1);
    EXPECT_EQ(other.size(), 0u);

    // Up to one piece a part: a part the other holds more in takes one.
    std::set<size_t> parts;
    for (const QString& piece : Pieces)
        parts.insert(FTPieceWidths::partOf(FTPieceWidths::hashOf(piece)));
    FTPieceWidths limited;
    limited.take(FTPieceWidths(same), FTPieceWidths::Parts);
    EXPECT_EQ(limited.size(), parts.size());
}

} // namespace
