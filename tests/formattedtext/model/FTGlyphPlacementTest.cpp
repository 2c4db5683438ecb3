// Text measured by the model is drawn where composition put it: with the
// real fonts, the ink of a long run ends where the next run's background
// begins, on screen at several zooms and on a 300 dpi printer, and no
// line of many runs reaches past the right margin guide at any zoom.
#include "FTDrawingSupport.h"

#include "framework/Native.h"
#include "framework/print/OpenPrinter.h"
#include "support/print/PicturePrintBackend.h"
#include "framework/print/PrinterSetup.h"
#include "support/Ink.h"

#include <QImage>

namespace {

const QString Text = QStringLiteral("Pay to the order of Jane Doe the sum of two hundred, mm");
const QString Tail = QStringLiteral("XX");

struct Edges
{
    int fillStart = -1; // first column of the tail's yellow background
    int inkEnd = -1;    // last column of black ink in the rows of the fill, left of its end
};

Edges findEdges(const QImage& image)
{
    const Ink::Box fill = Ink::Inked(image, QRect(), [](QRgb p) { return p == qRgb(0xFF, 0xFF, 0x00); });
    if (fill.w == 0)
        return {};
    const Ink::Box text = Ink::Inked(image, QRect(0, fill.y, fill.x + fill.w, fill.h),
                                     [](QRgb p) { return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100; });
    return {fill.x, text.x + text.w - 1};
}

} // namespace

class FTGlyphPlacementTest : public FTDrawingTest
{
protected:
    void SetUp() override
    {
        FTDrawingTest::SetUp();
        FTUtilities::setMeasurer(nullptr);
        setText(Text + Tail);
        const int n = int(Text.size());
        doc->changeTextColor(doc->newInsertionOffset(0, n), doc->newInsertionOffset(0, n + 2),
                             Color::RGB(0xFF, 0x00, 0x00));
        doc->changeBackgroundColor(doc->newInsertionOffset(0, n), doc->newInsertionOffset(0, n + 2),
                                   Color::RGB(0xFF, 0xFF, 0x00));
        doc->compose();
    }
    void TearDown() override
    {
        if (previousBackend)
            PrintBackend::Install(std::move(previousBackend));
        FTDrawingTest::TearDown();
    }

    // The last "m" ends a little before its advance (its right bearing,
    // under a point); a drawing that measured otherwise drifts over the
    // run's fifty-odd characters by several points.
    static void expectTouching(const Edges& e, double dotsPerPoint, const char* where)
    {
        ASSERT_GE(e.fillStart, 0) << where;
        EXPECT_LE(e.inkEnd, e.fillStart) << where;
        EXPECT_GE(e.inkEnd, e.fillStart - 1.5 * dotsPerPoint - 1) << where;
    }

    std::unique_ptr<PrintBackend> previousBackend;
};

TEST_F(FTGlyphPlacementTest, OnScreenAtEveryZoom)
{
    for (double zoom : {1.0, 1.4, 2.0}) {
        host.setScale(zoom, false);
        doc->compose();
        drawDisplay();
        const Edges e = findEdges(Native::Image(host.display));
        expectTouching(e, zoom, QString::number(zoom).toUtf8().constData());
    }
}

TEST_F(FTGlyphPlacementTest, OnAPrinter)
{
    previousBackend = PrintBackend::Install(std::make_unique<PicturePrintBackend>(300));
    auto setup = std::make_shared<PrinterSetup>();
    setup->SetMaxHorizontalResolution(-1);
    setup->SetMaxVerticalResolution(-1);
    {
        auto g = OpenPrinter(setup);
        ASSERT_TRUE(g);
        ASSERT_DOUBLE_EQ(g->DotsPerPoint(), 300 / 72.0);
        doc->print(*g, *setup, 0, 0);
    }
    auto& backend = static_cast<PicturePrintBackend&>(PrintBackend::Current());
    ASSERT_EQ(backend.JobPages(0).size(), 1u);
    expectTouching(findEdges(Native::Image(*backend.JobPages(0)[0])), 300 / 72.0, "printer");
}

// Lines of many short runs, filled to the margin word by word: what is
// drawn at a zoom is as wide as what composition measured, scaled (no size
// rounded to whole pixels, no run's width to whole points), so no ink
// stands right of the margin guide.
TEST_F(FTGlyphPlacementTest, NoLineOfManyRunsReachesPastTheRightMarginAtAnyZoom)
{
    const struct
    {
        const char* what;
        int size;
        int runLength; // a run of its own every so many characters, bold and plain in turn
    } cases[] = {{"one run at 14 points", 14, 0}, {"runs of two characters", 12, 2}, {"runs of three", 11, 3}};
    host.ShowMarginGuides = true;
    for (const auto& c : cases) {
        setText(QStringLiteral("i ").repeated(600));
        const int length = doc->getParagraph(0)->getLength();
        doc->changeSize(c.size, doc->newInsertionOffset(0, 0), doc->newInsertionOffset(0, length));
        for (int at = 0; c.runLength > 0 && at < length; at += 2 * c.runLength)
            doc->changeBoldStyle(doc->newInsertionOffset(0, at),
                                 doc->newInsertionOffset(0, std::min(length, at + c.runLength)), true);
        for (double zoom : {1.0, 1.4, 1.7}) {
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(QLatin1String(c.what)).arg(zoom).toStdString());
            host.setScale(zoom, false);
            doc->markAllParagraphsDirty();
            doc->compose();
            ASSERT_GT(doc->getParagraph(0)->getLineCount(), 4);
            drawDisplay();
            const QImage image = Native::Image(host.display);
            const Ink::Box guide = Ink::Inked(image, QRect(), [](QRgb p) { return p == qRgb(0xCA, 0xCA, 0xCA); });
            ASSERT_GT(guide.w, 0);
            const int guideRight = guide.x + guide.w - 1;
            // Up to the page's shadow, an inch right of the guide.
            const Ink::Box text = Ink::Inked(image, QRect(guide.x, guide.y, guide.w + int(60 * zoom), guide.h),
                                             [](QRgb p) { return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100; });
            ASSERT_GT(text.w, 0);
            EXPECT_LE(text.x + text.w - 1, guideRight) << "ink right of the margin guide";
            EXPECT_GT(text.x + text.w - 1, guideRight - 12 * zoom) << "the lines are full";
        }
    }
}
