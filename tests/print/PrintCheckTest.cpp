// The print engine on the standard check: where each element lands on a
// PDF page at 300 and 600 dots per inch, read back with poppler.
#include "PrintTestSupport.h"

#include "checkface/MICRText.h"
#include "framework/Native.h"
#include "framework/gfx/Picture.h"
#include "checkface/TextMetrics.h"
#include "print/PrintCheck.h"
#include "framework/styled/StyledText.h"
#include "framework/ui/TextArea.h"

#include <algorithm>

namespace {

using PdfText::Word;

// The words of a text, top to bottom.
QList<Word> Find(const QList<Word>& words, const QString& text)
{
    QList<Word> found;
    for (const Word& w : words)
        if (w.text == text)
            found << w;
    std::sort(found.begin(), found.end(), [](const Word& a, const Word& b) { return a.yMin < b.yMin; });
    return found;
}

// The descent below the baseline of a font at a size in dots, as drawn.
double Descent(const QString& font, double size)
{
    Picture p(1, 1);
    Graphics& g = p.Graphics();
    g.SetTextFont(font);
    g.SetTextSize(size);
    return g.TextHeight() - g.TextAscent();
}

class PrintCheckTest : public PrintTest
{
};

TEST_F(PrintCheckTest, ElementsLandWhereTheLayoutPutsThemAtEveryResolution)
{
    for (const int dpi : {300, 600}) {
        SCOPED_TRACE(dpi);
        UsePdf(dpi);
        ModuleGlobals::PageSetup.reset();
        SetUpPage();
        if (!face)
            MakeStandardFace();
        const double LS = ModuleGlobals::LayoutScale;
        const double PS = ModuleGlobals::PrintScale;
        EXPECT_DOUBLE_EQ(PS, dpi == 300 ? 4.17 : 600 / 72.0);
        // Three checks on one page, as the queue prints three to a page.
        int tops[3];
        {
            std::shared_ptr<Graphics> g = OpenJob();
            for (int i = 0; i < 3; ++i) {
                tops[i] = int(i * 252 * PS);
                PrintModule::PrintCheck(g.get(), *checkFace, tops[i]);
            }
            ASSERT_TRUE(g->EndJob());
        }
        const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
        ASSERT_EQ(PdfText::PageCount(pdf), 1);
        const QList<Word> words = PdfText::Words(pdf);
        const double pt = 72.0 / dpi; // points per dot

        struct Expected
        {
            QString word;
            MovingTextField* field;
        };
        for (const Expected& e : {Expected{"Jane", s.TfPayee}, Expected{"1,234.50", s.TfAmount},
                                  Expected{"03/14/2026", s.TfDate}, Expected{"1045", s.TfCheckNo}}) {
            SCOPED_TRACE(e.word.toStdString());
            const QList<Word> found = Find(words, e.word);
            ASSERT_EQ(found.size(), 3);
            const double size = e.field->TextSize() * LS;
            for (int i = 0; i < 3; ++i) {
                const double x = int(e.field->textLeft() * LS) * pt;
                const double baseline = int(e.field->textTop() * LS + tops[i]) * pt;
                EXPECT_NEAR(found[i].xMin, x, 1.5);
                EXPECT_NEAR(found[i].yMax - Descent(e.field->TextFont(), size) * pt, baseline, 0.6);
                EXPECT_NEAR(found[i].yMax - found[i].yMin, TextMetrics::Ascent(QStringLiteral("System"), size) * pt
                                                               + Descent(e.field->TextFont(), size) * pt, 1.0);
            }
        }

        // The MICR line: its fields in our E-13B font at 12 points, on
        // their positions: transit from position 43, on-us ending at 14.
        // Account and number fill the on-us field, so it joins the transit
        // field in one word.
        using CheckFaceModule::MICRText;
        const QString fields = MICRText(QStringLiteral("A123456789A123456789012C"));
        const QString number = MICRText(QStringLiteral("1045"));
        const double emHeight = 12 * PS * pt; // the font's ascent and descent fill the em
        const double micrDescent = 410.0 / 2048 * emHeight;
        // Positions count from the check's right edge, as the face prints it.
        const double right = 918 * LS * pt;
        const double inch = 108 * LS * pt;
        const QList<Word> first = Find(words, fields);
        const QList<Word> last = Find(words, number);
        ASSERT_EQ(first.size(), 3);
        ASSERT_EQ(last.size(), 3);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(right - first[i].xMin, (5 + 11.0 / 16) * inch, 0.5) << "position 43";
            EXPECT_NEAR(right - last[i].xMax, (1 + 15.0 / 16) * inch, 0.5) << "position 14";
            // 8 characters to the inch, without drift along the line.
            EXPECT_NEAR(first[i].xMax - first[i].xMin, fields.size() * inch / 8, 0.5);
            EXPECT_NEAR(first[i].yMax - first[i].yMin, emHeight, 0.05);
            const double baseline = first[i].yMax - micrDescent;
            EXPECT_NEAR(baseline, int(s.MICRLineBox1->textTop() * LS + tops[i]) * pt, 0.3);
            // In the E-13B band: 3/16 inch (± 1/32) above the check's foot.
            const double foot = (tops[i] + 252 * PS) * pt;
            EXPECT_NEAR(foot - baseline, 72 * 3.0 / 16, 72 / 32.0);
        }
    }
    // Vector text in embedded fonts, our MICR font among them, and no
    // picture of the page.
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    const QStringList fonts = PdfText::Run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n')).mid(2);
    EXPECT_TRUE(fonts.filter(QStringLiteral("zZxkcq")).size() == 1) << qPrintable(fonts.join('\n'));
    for (const QString& font : fonts)
        if (!font.isEmpty()) {
            EXPECT_TRUE(font.contains(QStringLiteral(" yes "))) << "embedded: " << qPrintable(font);
        }
    const QStringList images = PdfText::Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(images.size(), 2) << "only the list's heading: " << qPrintable(images.join('\n'));
}

// The page offsets print as the user gave them, fractions of a point
// included, to within a printer dot.
TEST_F(PrintCheckTest, APageOffsetPrintsWithItsFraction)
{
    constexpr int dpi = 600;
    PdfPrintBackend& pdf = UsePdf(dpi);
    SetUpPage();
    MakeStandardFace();
    const auto printedAt = [&](const char* left, const char* top) {
        ModuleGlobals::Prefs->Value(QStringLiteral("LeftPage"), QLatin1String(left));
        ModuleGlobals::Prefs->Value(QStringLiteral("TopPage"), QLatin1String(top));
        {
            std::shared_ptr<Graphics> g = OpenJob();
            PrintModule::PrintCheck(g.get(), *checkFace, 0);
            EXPECT_TRUE(g->EndJob());
        }
        const QList<Word> found = Find(PdfText::Words(pdf.Files().last()), "Jane");
        EXPECT_EQ(found.size(), 1);
        return found.value(0);
    };
    const Word still = printedAt("0", "0");
    struct Case
    {
        const char* left;
        const char* top;
        double right, down; // points
    };
    for (const Case& c : {Case{"7.9", "0.9", 7.9, 0.9}, Case{"7.2", "7.2", 7.2, 7.2}, Case{"-2.5", "10.25", -2.5, 10.25}}) {
        SCOPED_TRACE(std::string(c.left) + " " + c.top);
        const Word moved = printedAt(c.left, c.top);
        EXPECT_NEAR(moved.xMin - still.xMin, c.right, 72.0 / dpi);
        EXPECT_NEAR(moved.yMin - still.yMin, c.down, 72.0 / dpi);
        EXPECT_DOUBLE_EQ(PrintModule::PageLeft, c.right);
        EXPECT_DOUBLE_EQ(PrintModule::PageTop, c.down);
    }
}

TEST_F(PrintCheckTest, TextBlocksAndTheBankNumberPrintTheirRunsAtTheLayoutScale)
{
    UsePdf(300);
    SetUpPage();
    MakeStandardFace();
    s.TfAmount->SetText(QString()); // no letter, nothing else in the way
    TextArea& block = *s.TextBox2->TextArea1;
    block.SetText(QStringLiteral("Small\nLarge"));
    StyledText styled(Native::Document(block));
    styled.SetSize(0, 5, 12);
    styled.SetSize(6, 5, 18);
    s.TfBxBankNo->TextArea1->SetText(QStringLiteral("Bank"));
    StyledText(Native::Document(*s.TfBxBankNo->TextArea1)).SetSize(0, 4, 12);
    {
        std::shared_ptr<Graphics> g = OpenJob();
        PrintModule::PrintCheck(g.get(), *checkFace, 0);
        ASSERT_TRUE(g->EndJob());
    }
    const QList<Word> words = PdfText::Words(dir.filePath(QStringLiteral("job.pdf")));
    const double pt = 72.0 / 300;
    auto size = [&](const char* text) {
        const QList<Word> found = Find(words, QString::fromLatin1(text));
        return found.size() == 1 ? found[0].yMax - found[0].yMin : -1.0;
    };
    // A word's box is its font's ascent and descent: the same multiple of
    // the size for each word of one font.
    const double small = size("Small");
    const double large = size("Large");
    ASSERT_GT(small, 0);
    EXPECT_NEAR(large / small, 18.0 / 12, 0.01) << "the runs keep their proportions";
    EXPECT_NEAR(size("Bank") / small, 1, 0.01) << "the bank number as large as the block's text of its size";
    // And the block's first line where its preview shows it, inside the
    // editor's frame and margin.
    const Word first = Find(words, QStringLiteral("Small")).value(0);
    const QPoint origin = block.TextOrigin();
    ASSERT_GT(origin.x(), 0);
    EXPECT_NEAR(first.xMin, int((s.TextBox2->Left() + block.Left() + origin.x()) * 2.78) * pt, 1.5);
    EXPECT_GT(first.yMin, int((s.TextBox2->Top() + block.Top() + origin.y()) * 2.78) * pt - 0.5);
    EXPECT_NEAR(small, 12 * 2.78 * pt * 1.16, 12 * 2.78 * pt * 0.1) << "12 layout pixels: 8 points on paper";
}

// Each print takes the block's text as it stands then, and leaves the
// block's editor as it was.
TEST_F(PrintCheckTest, ABlockPrintsItsTextAsItStandsAndKeepsItsOwnSizes)
{
    const PdfPrintBackend& pdf = UsePdf(300);
    SetUpPage();
    MakeStandardFace();
    s.TfAmount->SetText(QString());
    TextArea& block = *s.TextBox2->TextArea1;
    block.SetText(QStringLiteral("Small\nLarge"));
    StyledText styled(Native::Document(block));
    styled.SetSize(0, 5, 12);
    styled.SetSize(6, 5, 18);
    auto height = [&](const char* text) {
        {
            std::shared_ptr<Graphics> g = OpenJob();
            PrintModule::PrintCheck(g.get(), *checkFace, 0);
            EXPECT_TRUE(g->EndJob());
        }
        const QList<Word> found = Find(PdfText::Words(pdf.Files().constLast()), QString::fromLatin1(text));
        return found.size() == 1 ? found[0].yMax - found[0].yMin : -1.0;
    };
    const double small = height("Small");
    ASSERT_GT(small, 0);
    EXPECT_EQ(block.Text(), "Small\nLarge") << "the editor is untouched";
    EXPECT_DOUBLE_EQ(styled.Size(0, 5), 12);
    EXPECT_DOUBLE_EQ(styled.Size(6, 5), 18);
    EXPECT_NEAR(height("Small") / small, 1, 0.01) << "printed again at the same size";

    styled.SetSize(0, 5, 18);
    EXPECT_NEAR(height("Small") / small, 18.0 / 12, 0.01) << "a size changed since prints as it stands";
    block.SetText(QStringLiteral("Replaced"));
    EXPECT_GT(height("Replaced"), 0) << "and so does a text changed since";
}

} // namespace
