// A kept piece is found by its face, its text and its lead alone, with the
// glyphs, places, advance and plainness it was kept with; a piece kept
// again is found as kept last; once full the store starts over and goes on
// keeping and finding pieces. Asking memory for pieces ahead changes none.
#include "framework/gfx/KeptPieces.h"

#include <QString>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct Shaped
{
    std::vector<quint32> glyphs;
    std::vector<qint32> places;
    qint64 advance;
    bool plain;
};

KeptPiece keep(KeptPieces& pieces, const KeptPieces::Key& key, const Shaped& shaped)
{
    return pieces.Keep(key, shaped.glyphs, shaped.places, shaped.advance, shaped.plain);
}

void expectRead(const std::optional<KeptPiece>& piece, const Shaped& shaped)
{
    ASSERT_TRUE(piece);
    EXPECT_EQ(std::vector<quint32>(piece->glyphs, piece->glyphs + piece->count), shaped.glyphs);
    EXPECT_EQ(std::vector<qint32>(piece->places, piece->places + 2 * piece->count), shaped.places);
    EXPECT_EQ(piece->advance, shaped.advance);
    EXPECT_EQ(piece->plain, shaped.plain);
}

TEST(KeptPieces, APieceIsFoundByItsFaceTextAndLeadAlone)
{
    KeptPieces pieces;
    const QString text = QStringLiteral("order "), odd = QStringLiteral("of");
    const Shaped order{{41, 52, 3, 3, 7, 1}, {0, 0, 640, 0, 1280, -64, 1900, 0, 2500, 0, 3100, 0}, 3700, true};
    const Shaped ofLed{{9, 10}, {-3, 5, 600, 5}, 1234567890123, true};
    const Shaped none{{}, {}, 0, false};
    // Asking memory for pieces, kept or not, changes nothing found.
    const KeptPieces::Key asked[] = {{7, false, text}, {7, true, odd}, {9, false, text}};
    pieces.Prefetch(asked);
    keep(pieces, {7, false, text}, order);
    keep(pieces, {7, true, odd}, ofLed);
    keep(pieces, {8, false, text}, none);
    pieces.Prefetch(asked);
    expectRead(pieces.Find({7, false, QStringLiteral("order ")}), order);
    expectRead(pieces.Find({7, true, odd}), ofLed);
    expectRead(pieces.Find({8, false, text}), none);
    const KeptPieces::Key others[] = {
        {7, true, text}, {9, false, text}, {7, false, QStringLiteral("order")}, {7, false, odd}, {7, false, u""}};
    for (const KeptPieces::Key& key : others)
        EXPECT_FALSE(pieces.Find(key)) << key.face << key.lead << key.text.toString().toStdString();

    const Shaped again{{4}, {64, 0}, 64, true};
    expectRead(keep(pieces, {7, false, text}, again), again);
    expectRead(pieces.Find({7, false, text}), again);
    expectRead(pieces.Find({7, true, odd}), ofLed);
}

TEST(KeptPieces, AFullStoreStartsOverAndGoesOnKeeping)
{
    KeptPieces pieces;
    const Shaped shaped{{1, 2, 3}, {0, 0, 10, 0, 20, 0}, 30, true};
    std::vector<QString> texts;
    for (int i = 0; i < 200000; ++i)
        texts.push_back(QString::number(i) + u' ');
    int found = 0;
    for (int i = 0; i < int(texts.size()); ++i) {
        keep(pieces, {1, false, texts[size_t(i)]}, Shaped{{quint32(i)}, {i, -i}, i, true});
        expectRead(pieces.Find({1, false, texts[size_t(i)]}), Shaped{{quint32(i)}, {i, -i}, i, true});
    }
    for (const QString& text : texts)
        found += pieces.Find({1, false, text}).has_value();
    // The last ones kept are there, not all of them.
    EXPECT_GT(found, 0);
    EXPECT_LT(found, int(texts.size()));
    expectRead(pieces.Find({1, false, texts.back()}), Shaped{{quint32(texts.size() - 1)},
                                                              {int(texts.size() - 1), -int(texts.size() - 1)},
                                                              qint64(texts.size() - 1), true});
    pieces.Clear();
    EXPECT_FALSE(pieces.Find({1, false, texts.back()}));
    expectRead(keep(pieces, {1, false, texts.front()}, shaped), shaped);
}

} // namespace
