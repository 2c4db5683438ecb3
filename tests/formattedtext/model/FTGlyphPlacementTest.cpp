// Text measured by the model is drawn where composition put it: with the
// real fonts, the ink of a long run ends where the next run's background
// begins, on screen at several zooms and on a 300 dpi printer.
#include "FTDrawingSupport.h"

#include "framework/Native.h"
#include "framework/print/OpenPrinter.h"
#include "framework/print/PicturePrintBackend.h"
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
