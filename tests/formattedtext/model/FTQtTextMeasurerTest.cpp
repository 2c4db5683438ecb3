// What the formatted text measures is what Graphics draws: the model's
// measurer and Graphics go through one text-metrics path, on screen, in a
// picture and, scaled by the dots per point, on a printer.
#include "formattedtext/model/FTCodePoints.h"
#include "formattedtext/model/FTQtTextMeasurer.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/SurfaceFont.h"
#include "support/PicturePrinter.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

namespace {

struct MeasureCase
{
    const char* family;
    double size;
    bool bold;
    bool italic;
};

const MeasureCase Cases[] = {
    {"DejaVu Sans", 12, false, false},
    {"Arial", 12, false, false},          // an alias
    {"Times New Roman", 18, true, false}, // an alias, bold
    {"Liberation Serif", 13.5, false, true},
    {"System", 11, false, false},
    {"zZxkcq", 16, false, false}, // the MICR font
};

const QString Text = QStringLiteral("Pay to the order of Quillmark, 1,234.56");

void UseFont(Graphics& g, const MeasureCase& c, double scale)
{
    g.SetTextFont(QString::fromLatin1(c.family));
    g.SetTextSize(c.size * scale);
    g.SetBold(c.bold);
    g.SetItalic(c.italic);
}

// Runs `measure` inside a real paint event of a widget on the screen.
class ScreenSurface : public QWidget
{
public:
    explicit ScreenSurface(std::function<void(Graphics&)> measure) : measure(std::move(measure))
    {
        resize(50, 50);
    }
    bool painted = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        Graphics g(painter, width(), height());
        measure(g);
        painted = true;
    }

private:
    std::function<void(Graphics&)> measure;
};

TEST(FTQtTextMeasurer, MeasuresWhatGraphicsDrawsOnScreenInAPictureAndOnAPrinter)
{
    FTQtTextMeasurer measurer;
    PicturePrinter printer(300);
    const double dotsPerPoint = 300 / 72.0;
    for (const MeasureCase& c : Cases) {
        SCOPED_TRACE(c.family);
        const FTTextFont font{QString::fromLatin1(c.family), c.size, c.bold, c.italic};
        const double measured = measurer.width(font, Text);
        ASSERT_GT(measured, 0);

        double onScreen = -1;
        ScreenSurface screen([&](Graphics& g) {
            UseFont(g, c, 1);
            onScreen = g.StringWidth(Text);
        });
        screen.show();
        screen.update();
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen.painted; }, 10000));
        EXPECT_DOUBLE_EQ(measured, onScreen);

        Picture picture(1, 1, 32);
        UseFont(picture.Graphics(), c, 1);
        EXPECT_DOUBLE_EQ(measured, picture.Graphics().StringWidth(Text));
        EXPECT_DOUBLE_EQ(measurer.height(font), picture.Graphics().TextHeight());
        EXPECT_DOUBLE_EQ(measurer.ascent(font), picture.Graphics().TextAscent());

        UseFont(printer.g(), c, dotsPerPoint);
        EXPECT_NEAR(measured, printer.g().StringWidth(Text) / dotsPerPoint, 1e-6 * measured);
        EXPECT_NEAR(measurer.height(font), printer.g().TextHeight() / dotsPerPoint, 1e-6);
    }
}

TEST(FTQtTextMeasurer, WidthsAreProportionalToTheSize)
{
    // The model composes a page for the printer at the printer's scale: a
    // run measured at 50 points is exactly 50 / 12 times the run at 12.
    FTQtTextMeasurer measurer;
    const double at12 = measurer.width(FTTextFont{QStringLiteral("DejaVu Sans"), 12}, Text);
    const double at50 = measurer.width(FTTextFont{QStringLiteral("DejaVu Sans"), 50}, Text);
    EXPECT_NEAR(at50 / at12, 50 / 12.0, 1e-9);
}

// Texts where shaping joins characters: kerning of a blank and the letter
// after it, ligatures, accents written as marks, emoji and their joiners,
// several blanks, leading and trailing blanks, tabs, digits and signs.
const char16_t* const ShapedTexts[] = {
    u"AVAVA To Ty. Yo WA. A Tyler, 'Tis \"Yes\" V. T. Y.",
    u" leading  and   several blanks ",
    u"office affluent difficult fjord ffl",
    u"cafe\u0301 nai\u0308ve e\u0301le\u0300ve \u00e9l\u00e8ve Stra\u00dfe",
    u"\U0001F600 \U0001F469\u200D\U0001F4BB family \U0001F44D\U0001F3FD ok",
    u"Pay\tto the order of $1,234.56 - 12/05/2026 (No. 4471)",
    u"\u0645\u0631\u062d\u0628\u0627 \u0628\u0643 hello \u05e9\u05dc\u05d5\u05dd",
    u"\u00a0no\u00a0break\u00a0here and there",
};

// Every family the letters use (aliases resolved as drawn), plain and styled.
const FTTextFont Faces[] = {
    {QStringLiteral("DejaVu Sans"), 12, false, false},   {QStringLiteral("Arial"), 13, true, false},
    {QStringLiteral("Times New Roman"), 18, false, true}, {QStringLiteral("Liberation Serif"), 11, true, true},
    {QStringLiteral("Courier New"), 10, false, false},   {QStringLiteral("Georgia"), 24, false, false},
    {QStringLiteral("Helvetica"), 12, false, false},     {QStringLiteral("System"), 14, false, false},
};

// A text measured in pieces measures exactly what the framework measures
// of the whole text: line breaks depend on it to the last unit.
TEST(FTQtTextMeasurer, MeasuresATextInPiecesExactlyAsAWhole)
{
    QRandomGenerator random(5);
    QStringList texts;
    for (const char16_t* text : ShapedTexts)
        texts << QString::fromUtf16(text);
    // Words of made-up letters after blanks, as a letter's lines have them;
    // from a few words to a paragraph's worth.
    for (int t = 0; t < 40; ++t) {
        QString line;
        for (int w = 0, words = 4 + 2 * t; w < words; ++w) {
            for (int c = 0, n = 1 + int(random.bounded(9)); c < n; ++c)
                line += QChar(QLatin1Char("AVTWYLPFaeiouyvwtfkrnsl.,'"[random.bounded(26)]));
            line += random.bounded(5) == 0 ? QStringLiteral("  ") : QStringLiteral(" ");
        }
        texts << line;
    }
    for (const FTTextFont& font : Faces) {
        FTQtTextMeasurer measurer;
        const SurfaceFont whole(font.family, font.size, font.bold, font.italic);
        for (const QString& text : texts) {
            SCOPED_TRACE(qPrintable(font.family + QLatin1String(": ") + text));
            EXPECT_EQ(measurer.width(font, text), whole.Width(text));
            // Again, the pieces now remembered.
            EXPECT_EQ(measurer.width(font, text), whole.Width(text));
        }
    }
}

// The line-break search asks for the beginnings of a stretch, one after
// another and back again: each is exactly what the whole beginning
// measures, wherever it ends (inside a word, on a joint, inside a pair of
// UTF-16 units' character, past a long word's cut), asked in any order.
TEST(FTQtTextMeasurer, MeasuresEachBeginningOfATextAsAWhole)
{
    QStringList texts;
    for (const char16_t* text : ShapedTexts)
        texts << QString::fromUtf16(text);
    texts << QStringLiteral("AV To Wa ") + QStringLiteral("Ye\u0301").repeated(80) + QStringLiteral(" LT") << QString();
    for (const FTTextFont& font : Faces) {
        FTQtTextMeasurer measurer;
        const SurfaceFont whole(font.family, font.size, font.bold, font.italic);
        for (const QString& text : texts) {
            SCOPED_TRACE(qPrintable(font.family + QLatin1String(": ") + text));
            std::vector<qsizetype> ends{0}; // where each beginning ends, in UTF-16 units
            for (qsizetype i = 0; i < text.size(); ++i)
                if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
                    ends.push_back(i + 1 + (text[i].isHighSurrogate() && i + 1 < text.size() ? 1 : 0));
            const int n = int(ends.size()) - 1;
            const FTCompactText compact(text);
            const auto beginnings = measurer.beginnings(font, compact, 0);
            auto expectWhole = [&](int k) {
                SCOPED_TRACE(k);
                EXPECT_EQ(beginnings->width(0, k), whole.Width(text.left(ends[size_t(std::clamp(k, 0, n))])));
            };
            for (int k = n / 2; k <= n + 1; ++k)
                expectWhole(k);
            for (int k = n; k >= 0; --k)
                expectWhole(k);
            // Walked from where a piece starts, after a blank: the stretches
            // from there on, and those from before it, are what measuring
            // them whole gives; a stretch as far as a room is at least as
            // wide as the room unless it reaches the end.
            const int origin = int(std::find(ends.begin(), ends.end(), text.indexOf(QLatin1Char(' ')) + 1) - ends.begin());
            if (origin <= 0 || origin >= n)
                continue;
            const auto later = measurer.beginnings(font, compact, origin);
            for (int from : {origin - 1, origin, origin + 1, n - 1})
                for (int k = from; k <= n; k += std::max(1, n / 7)) {
                    SCOPED_TRACE(QStringLiteral("from %1 to %2").arg(from).arg(k).toStdString());
                    const QString stretch = text.mid(ends[size_t(from)], ends[size_t(k)] - ends[size_t(from)]);
                    EXPECT_EQ(later->width(from, k), whole.Width(stretch));
                    const double room = whole.Width(stretch) * 0.5;
                    const auto extent = later->extentWithin(from, room);
                    EXPECT_EQ(extent.width, whole.Width(text.mid(ends[size_t(from)], ends[size_t(extent.end)] - ends[size_t(from)])));
                    EXPECT_TRUE(extent.width >= room || extent.end == n);
                }
        }
    }
    // A measurer that knows no cheaper way measures each beginning whole.
    class Counting : public FTTextMeasurer
    {
    public:
        double ascent(const FTTextFont&) override { return 1; }
        double height(const FTTextFont&) override { return 1; }
        double width(const FTTextFont&, const QString& text) override { return double(text.size()); }
    } counting;
    const FTCompactText units(QString::fromUtf16(u"a\U0001F600b"));
    const auto beginnings = counting.beginnings(Faces[0], units, 0);
    EXPECT_EQ(beginnings->width(0, 1), 1);
    EXPECT_EQ(beginnings->width(0, 2), 3);
    EXPECT_EQ(beginnings->width(1, 3), 3);
    EXPECT_EQ(beginnings->width(0, 9), 4);
}

// Pieces are remembered in a compact form (a byte a character for
// Latin-1 text): texts whose forms could meet are still told apart.
TEST(FTQtTextMeasurer, TellsApartPiecesRememberedInCompactForm)
{
    const QString texts[] = {
        QStringLiteral("ab"),         QString(QChar(0x6261)),       QStringLiteral("\u0001ab"),
        QStringLiteral("\u0001\u6261"), QStringLiteral("\u00ff"),     QStringLiteral("\u00ff\u0100"),
        QStringLiteral("a\tb ab "),   QStringLiteral("\u00e9t\u00e9 "), QStringLiteral("e\u0301t\u00e9 "),
    };
    const FTTextFont font{QStringLiteral("DejaVu Sans"), 12};
    const SurfaceFont whole(font.family, font.size, font.bold, font.italic);
    FTQtTextMeasurer measurer;
    for (const QString& text : texts)
        measurer.width(font, text);
    for (const QString& text : texts) {
        SCOPED_TRACE(qPrintable(text));
        EXPECT_EQ(measurer.width(font, text), whole.Width(text));
    }
}

// Measurers made for threads meet faces in their own orders, some known to
// the measurer that made them and some new; what they measured is then
// remembered by that measurer under its faces, and a face it meets after
// is told apart from theirs.
TEST(FTQtTextMeasurer, RemembersWhatThreadsMeasuredUnderEachFace)
{
    const QString text = QStringLiteral("AVTW Lay wavy type: 1,234.56 ");
    auto expectWhole = [&](FTQtTextMeasurer& measurer, const FTTextFont& font) {
        SCOPED_TRACE(qPrintable(font.family));
        const SurfaceFont whole(font.family, font.size, font.bold, font.italic);
        EXPECT_EQ(measurer.width(font, text), whole.Width(text));
    };
    FTQtTextMeasurer maker;
    expectWhole(maker, Faces[0]);
    expectWhole(maker, Faces[1]);
    const std::vector<std::vector<size_t>> orders = {{1, 2, 3, 4}, {4, 3, 0, 5}, {5, 2, 6}};
    std::vector<std::shared_ptr<FTTextMeasurer>> measurers;
    for (size_t t = 0; t < orders.size(); ++t)
        measurers.push_back(maker.forAnotherThread());
    std::vector<std::thread> threads;
    for (size_t t = 0; t < orders.size(); ++t)
        threads.emplace_back([&, t] {
            auto& own = static_cast<FTQtTextMeasurer&>(*measurers[t]);
            for (size_t face : orders[t])
                own.width(Faces[face], text);
            own.threadDone();
        });
    for (auto& thread : threads)
        thread.join();
    for (const auto& own : measurers)
        maker.rememberWidthsOf(*own);
    expectWhole(maker, Faces[7]);
    for (const FTTextFont& font : Faces)
        expectWhole(maker, font);
}

// A measurer made for a thread that goes on measuring after what it
// measured was taken in numbers its new faces apart from the measurer that
// made it: taken in again, it never lends one face's widths to another.
TEST(FTQtTextMeasurer, NeverTakesAFacesWidthsForAnothers)
{
    const QString text = QStringLiteral("AVTW Lay wavy type: 1,234.56 ");
    FTQtTextMeasurer maker;
    maker.width(Faces[0], text);
    const auto made = maker.forAnotherThread();
    made->width(Faces[1], text);
    maker.rememberWidthsOf(*made);
    made->width(Faces[2], text);
    maker.ascent(Faces[3]);
    maker.rememberWidthsOf(*made);
    for (const FTTextFont& font : {Faces[2], Faces[3]}) {
        SCOPED_TRACE(qPrintable(font.family));
        const SurfaceFont whole(font.family, font.size, font.bold, font.italic);
        EXPECT_EQ(maker.width(font, text), whole.Width(text));
    }
}

// A letter is worth composing on threads when it holds many words not
// measured yet, or when nearly all are known; one whose new words are few
// beside its length (a letter that repeats itself, met for the first time)
// composes on the calling thread alone, which shapes each word once as it
// meets it. Whatever it decides, every word then measures as it did.
TEST(FTQtTextMeasurer, FindsALetterOfFewNewWordsNotWorthTheThreads)
{
    QRandomGenerator random(11);
    auto word = [&] {
        QString w;
        for (int n = 3 + int(random.bounded(6)); n > 0; --n)
            w += QChar(u'a' + char16_t(random.bounded(26)));
        return w;
    };
    QStringList few;
    for (int i = 0; i < 40; ++i)
        few << word();
    // 2,000 paragraphs of 30 words each: new words drawn afresh, or drawn
    // from the forty.
    auto letter = [&](bool varied) {
        std::vector<FTCompactText> paragraphs;
        for (int p = 0; p < 2000; ++p) {
            QString text;
            for (int w = 0; w < 30; ++w)
                text += (varied ? word() : few[int(random.bounded(few.size()))]) + u' ';
            paragraphs.emplace_back(text);
        }
        return paragraphs;
    };
    const struct
    {
        const char* name;
        bool varied;
        bool knownBefore;
        unsigned threads;
    } cases[] = {
        {"new varied words", true, false, 4},
        {"a few new words repeated", false, false, 1},
        {"varied words all known", true, true, 4},
        {"a few words repeated, all known", false, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<FTCompactText> paragraphs = letter(c.varied);
        const FTTextMeasurer::Texts texts = [&](const FTTextMeasurer::EachText& each) {
            for (const FTCompactText& text : paragraphs)
                each(Faces[0], text);
        };
        FTQtTextMeasurer measurer;
        if (c.knownBefore)
            for (const FTCompactText& text : paragraphs)
                measurer.width(Faces[0], text.toQString());
        EXPECT_EQ(measurer.measureAhead(texts, 4), c.threads);
        EXPECT_EQ(measurer.measureAhead(texts, 1), 1u);
        const SurfaceFont whole(Faces[0].family, Faces[0].size, Faces[0].bold, Faces[0].italic);
        for (size_t i = 0; i < paragraphs.size(); i += 97)
            EXPECT_EQ(measurer.width(Faces[0], paragraphs[i].toQString()), whole.Width(paragraphs[i].toQString())) << i;
    }
}

// A paragraph of any length has a width: measured whole, a text of some
// hundred thousand characters runs out of the framework's range.
TEST(FTQtTextMeasurer, MeasuresAParagraphOfAnyLength)
{
    FTQtTextMeasurer measurer;
    const FTTextFont font{QStringLiteral("DejaVu Sans"), 12};
    const QString sentence = QStringLiteral("Dear customer, we confirm the payment of the amount. ");
    const double one = measurer.width(font, sentence);
    for (int times : {1000, 10000, 40000}) {
        SCOPED_TRACE(times);
        // Each repetition adds the sentence and the joint of its last blank and first letter.
        const double joint = measurer.width(font, sentence + sentence) - 2 * one;
        EXPECT_NEAR(measurer.width(font, sentence.repeated(times)), times * one + (times - 1) * joint, 1e-6 * times * one);
    }
}

} // namespace
