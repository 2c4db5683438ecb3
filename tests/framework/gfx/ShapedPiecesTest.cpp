// A line put together from its pieces has the glyphs, places and fonts of
// the line shaped whole, in every family and style a letter uses: kerning
// across blanks, ligatures at a word's start, digits in a line of letters
// and in a line of none, blanks leading, doubled and trailing; as met, and
// shaped ahead together. Text that could shape otherwise in pieces is left
// to be shaped whole.
#include "support/SameShaping.h"

#include <QRawFont>

#include <thread>

namespace {

const char* const Families[] = {"Helvetica", "Times New Roman", "Courier New", "Georgia", "Arial"};

// Whether the pieces' road must be taken: a word that starts with a
// ligature may kern with the blank before it otherwise than its first
// letter does, and is shaped whole where the face has the ligature.
const struct
{
    const char16_t* text;
    bool byPieces;
} Texts[] = {
        {u"Pay to the order of Jane Doe", true},
        {u"AVA To Ye. Wa Ty, LT AY \u201CYes\u201D", true},
        {u"fi ffl office fjord affluent, of fit", false},
        {u"Invoice 12345 of 17/11/2004: $1,234.56 \u2014 paid", true},
        {u"12345 67 8.9", true},
        {u"$ 1,000 \u00A3 2 \u20AC 3", true},
        {u"   leading blanks", true},
        {u"doubled  blanks   and trailing   ", true},
        {u"Été, çà — «noël» Œuvre ŁÓDŹ Straße", true},
    {u"x", true},
    {u"    ", true},
    {u"(fee) 25.00", true},
};

// Each line shaped from its pieces against the line shaped whole, twice: the
// pieces shaped or shaped ahead the first time, found the second.
void expectTextsSame(const SurfaceFont& font)
{
    for (const auto& t : Texts) {
        const QString text = QString::fromUtf16(t.text);
        for (int pass = 0; pass < 2; ++pass) {
            const bool byPieces = SameShaping::expectSame(font, text);
            if (t.byPieces) {
                EXPECT_TRUE(byPieces) << text.toStdString();
            }
        }
    }
}

TEST(ShapedPieces, PiecesPlaceGlyphsAsTheWholeLine)
{
    for (const char* family : Families)
        for (int style = 0; style < 4; ++style) {
            SCOPED_TRACE(family + std::string(" style ") + std::to_string(style));
            expectTextsSame(SurfaceFont(QString::fromLatin1(family), 12, style & 1, style & 2));
        }
}

// Shaped ahead, the lines' new pieces of a face and script are shaped in one
// layout: all the lines at once (a Latin line's pieces of digits after a
// word's), and each line alone (a line's pieces with none that starts with a
// Latin letter). On fresh threads, whose kept pieces are their own.
TEST(ShapedPieces, PiecesShapedAheadPlaceGlyphsAsTheWholeLine)
{
    QStringList lines;
    for (const auto& t : Texts)
        lines << QString::fromUtf16(t.text);
    for (const char* family : Families)
        for (int style = 0; style < 4; ++style)
            for (bool together : {true, false}) {
                SCOPED_TRACE(family + std::string(" style ") + std::to_string(style) + (together ? " together" : " alone"));
                std::thread([&] {
                    const SurfaceFont font(QString::fromLatin1(family), 12, style & 1, style & 2);
                    if (together)
                        ShapedPieces::ShapeAhead(font, lines);
                    else
                        for (const QString& line : lines)
                            ShapedPieces::ShapeAhead(font, {line});
                    expectTextsSame(font);
                }).join();
            }
}

TEST(ShapedPieces, TextThatMayShapeOtherwiseInPiecesIsShapedWhole)
{
    const SurfaceFont plain(QStringLiteral("Helvetica"), 12);
    const struct
    {
        const char* name;
        const char16_t* text;
    } cases[] = {
        {"tab", u"Amount\tdue"},
        {"soft hyphen", u"pay\u00ADment due"},
        {"joiner", u"pay\u200Dment due"},
        {"bidi mark", u"pay \u200Fment"},
        {"combining mark", u"cafe\u0301 au lait"},
        {"fraction slash", u"1\u20442 cup"},
        {"Hebrew", u"shalom \u05E9\u05DC\u05D5\u05DD"},
        {"Greek beside Latin", u"alpha \u03B1\u03B2"},
        {"line separator", u"one\u2028two"},
        {"emoji", u"yes \U0001F600"},
        {"a word longer than a piece", u"Unbroken Unbroken\u00A0Unbroken\u00A0Unbroken\u00A0Unbroken\u00A0Unbroken\u00A0"
                                       u"Unbroken\u00A0Unbroken\u00A0Unbroken"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ShapedPieces::Shape(plain, QString::fromUtf16(c.text))) << c.name;
    const QString words = QStringLiteral("Pay to the order");
    EXPECT_FALSE(ShapedPieces::Shape(SurfaceFont(QStringLiteral("Helvetica"), 12, false, false, true), words))
        << "underlined";
    EXPECT_FALSE(ShapedPieces::Shape(SurfaceFont(QStringLiteral("Wingdings"), 12), words)) << "symbol font";
}

// A Latin letter the face lacks is drawn from a fallback font, which
// makes the line's ascent its own: shaped whole.
// Words measured together in one batch, one of them starting with a
// ligature where the face has one: every other word is measured together
// still, and each measured as wide as shaped alone.
TEST(ShapedPieces, AWordStartingWithALigatureLeavesTheOthersMeasuredTogether)
{
    const QStringList words = QStringLiteral("Pay to the order of Jane Doe the sum of one hundred dollars and "
                                             "fifty cents flowing from account number seven at the bank by "
                                             "noon")
                                  .split(u' ');
    std::vector<QString> pieces;
    for (const QString& word : words)
        pieces.push_back(word + u' ');
    for (const char* family : Families)
        for (bool bold : {false, true}) {
            SCOPED_TRACE(std::string(family) + (bold ? " bold" : ""));
            const SurfaceFont font(QString::fromLatin1(family), 12, bold);
            const std::vector<QStringView> views(pieces.begin(), pieces.end());
            const std::vector<std::optional<qint64>> advances = ShapedPieces::Advances(font, views);
            size_t together = 0;
            for (size_t i = 0; i < pieces.size(); ++i) {
                if (!advances[i])
                    continue;
                ++together;
                EXPECT_EQ(double(*advances[i]) / 64, font.Advance(pieces[i])) << pieces[i].toStdString();
            }
            // "fifty" and "flowing" may start with a ligature.
            EXPECT_GE(together, pieces.size() - 2);
        }
}

TEST(ShapedPieces, ALetterFromAFallbackFontIsShapedWhole)
{
    const SurfaceFont font(QStringLiteral("Courier New"), 12);
    const QRawFont raw = QRawFont::fromFont(font.LayoutFont());
    char16_t missing = 0;
    for (char16_t c = 0x100; c < 0x250 && !missing; ++c)
        if (QChar(c).isLetter() && !raw.supportsCharacter(QChar(c)))
            missing = c;
    if (!missing)
        GTEST_SKIP() << "the face has every Latin letter";
    EXPECT_FALSE(ShapedPieces::Shape(font, QStringLiteral("word ") + QChar(missing) + QStringLiteral(" word")))
        << "U+" << std::hex << int(missing);
}

} // namespace
