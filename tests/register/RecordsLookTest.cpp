// What the register window looks like with a few rows: the heading band,
// even rows shaded, cleared marks and balances. With QM_REGISTER_SCREENSHOT
// set, the window is also saved there as a PNG (run it under Xvfb with
// QT_QPA_PLATFORM=xcb to see the real window frame).
#include "framework/Native.h"
#include "RecordsTestSupport.h"

#include "framework/ui/Canvas.h"
#include "register/RunningBalance.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QPixmap>

#include <cmath>
#include <vector>

using namespace RegisterRow;

namespace {

TEST_F(RecordsTest, TheWindowShowsHeadingsShadedRowsMarksAndBalances)
{
    Fill({"03/01/17\t\t\tBeginning balance\t\t0.00\t1000\t",
          "03/02/17\t101\tACME Property\tRent for March\t\t-850.00\t\t",
          "03/03/17\t\tEmployer Inc.\tSalary\t\t+2400.00\t\t",
          "03/06/17\t102\tCity Power\tElectricity\t\t-74.35\t\t",
          "03/09/17\t103\tSmith, John\tLawn care\t\t-40.00\t\t",
          "03/12/17\t104\tGrocer's\tFood\t\t-126.80\t\t"});
    table->SetCellCheck(1, CellCleared, true);
    table->SetCellCheck(2, CellCleared, true);
    records->SetLeft(40);
    records->SetTop(40);
    ShowWindow();
    Wait(100);

    const QImage window = Native::ContentWidget(*records)->grab().toImage();
    if (const QByteArray path = qgetenv("QM_REGISTER_SCREENSHOT"); !path.isEmpty())
        Native::FrameWidget(*records)->grab().save(QString::fromLocal8Bit(path));

    const auto at = [&](int x, int y) { return window.pixelColor(x, y).rgb() & 0xFFFFFF; };
    const int top = table->Top() + 2;
    const int rowHeight = table->RowHeight();
    const int x = table->Left() + table->ColumnLeft(CellMemo) + table->Column(CellMemo).WidthActual - 6;
    EXPECT_EQ(at(records->CvsHeading->Left() + 2, records->CvsHeading->Top() + 2), 0x66CCFFu);
    EXPECT_EQ(at(x, top + rowHeight / 2), 0xF3F6FAu);                 // row 0
    EXPECT_EQ(at(x, top + rowHeight + rowHeight / 2), 0xFFFFFFu);     // row 1
    EXPECT_EQ(at(x, top + 2 * rowHeight + rowHeight / 2), 0xF3F6FAu); // row 2

    // A cleared mark draws dark pixels in its box; an open one does not.
    const auto darkIn = [&](int row) {
        int dark = 0;
        const int left = table->Left() + table->ColumnLeft(CellCleared);
        for (int px = left + 2; px < left + table->Column(CellCleared).WidthActual - 2; ++px)
            for (int py = top + row * rowHeight + 4; py < top + (row + 1) * rowHeight - 4; ++py)
                dark += window.pixelColor(px, py).lightness() < 60;
        return dark;
    };
    EXPECT_GT(darkIn(1), 4);
    EXPECT_EQ(darkIn(3), 0);

    EXPECT_EQ(table->Cell(0, CellBalance), "+1000.00");
    EXPECT_EQ(table->Cell(1, CellBalance), "+150.00");
    EXPECT_EQ(table->Cell(2, CellBalance), "+2550.00");
    EXPECT_EQ(table->Cell(5, CellBalance), "+2308.85");
}

// Counts the paint events that reach one window's widgets.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* window) : window(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window)
            ++paints;
        return false;
    }
    int paints = 0;

private:
    QWidget* window;
};

// Once drawn and its balances walked, an open register window paints no
// more until something changes: drawing the first row in view used to
// redraw the heading, whose two bottom pixels lie over the table, which
// redrew the table under them and so its first row again, for as long as
// the window stayed open (a core kept busy, even with one row).
TEST_F(RecordsTest, AnOpenRegisterWindowIsIdleOnceDrawn)
{
    for (const int rows : {1, 40}) {
        QStringList lines = FiveRows;
        while (lines.size() < rows)
            lines << QStringLiteral("03/06/17\t%1\tPayee\tMemo\t\t-1.00\t\t").arg(lines.size());
        Fill(lines.mid(0, rows));
        ShowWindow();
        ASSERT_TRUE(WaitForWalk());
        Wait(200);
        PaintCounter counter(Native::FrameWidget(*records));
        Wait(1000);
        EXPECT_EQ(counter.paints, 0) << rows << " rows";
        records->Hide();
    }
}

// The heading stands over the table's columns, which narrow when the
// scroll bar comes with a register longer than the window.
TEST_F(RecordsTest, TheHeadingFollowsTheColumnsWhenTheScrollBarComes)
{
    Fill(FiveRows);
    ShowWindow();
    const auto linesAt = [&] {
        // The heading's column lines, black on its blue band, as the screen
        // shows them (a grab would draw the heading anew).
        QWidget* canvas = Native::Widget(*records->CvsHeading);
        const QPoint at = canvas->mapTo(canvas->window(), QPoint(0, 0));
        const QImage heading = QGuiApplication::primaryScreen()
                                   ->grabWindow(canvas->window()->winId(), at.x(), at.y(), canvas->width(), canvas->height())
                                   .toImage();
        std::vector<int> xs;
        for (int x = 0; x < heading.width(); ++x)
            if (heading.pixelColor(x, 2).lightness() < 40)
                xs.push_back(x);
        return xs;
    };
    const auto columnEdges = [&] {
        std::vector<int> xs;
        int x = 0;
        for (int c = 0; c < CellBalance; ++c)
            xs.push_back(x += table->Column(c).WidthActual);
        return xs;
    };
    EXPECT_EQ(linesAt(), columnEdges());
    const int before = table->Column(CellPayee).WidthActual;
    QStringList lines = FiveRows;
    for (int r = 0; r < 60; ++r)
        lines << QStringLiteral("03/06/17\t%1\tPayee\tMemo\t\t-1.00\t\t").arg(200 + r);
    Fill(lines);
    Wait(100);
    ASSERT_LT(table->Column(CellPayee).WidthActual, before) << "the scroll bar narrows the columns";
    EXPECT_EQ(linesAt(), columnEdges());
}

// With its minimum lifted the register can be made smaller than designed:
// every amount keeps its sign, the cents keep room in proportion, and each
// heading stays in its column at the table's scale.
TEST_F(RecordsTest, AShrunkRegisterKeepsSignsAndHeadingsInTheirColumns)
{
    Fill({"03/01/17\t\t\tBeginning balance\t\t0.00\t-1234.56\t",
          "03/02/17\t101\tGreat Northern Utilities Company\tElectricity\t\t-1,234.56\t\t"});
    ShowWindow();
    for (const QSize size : {QSize(700, 350), QSize(500, 260)}) {
        Native::FrameWidget(*records)->setMinimumSize(0, 0);
        Native::FrameWidget(*records)->resize(size);
        Wait(100);
        ASSERT_LT(records->Width(), 800) << "shrunk below its designed minimum";
        const double scale = table->TextSize() / 12;
        ASSERT_LT(scale, 1.0);
        EXPECT_EQ(table->ColumnAlignmentOffset(CellAmount), -int(std::lround(40 * scale)));

        const QImage heading = Native::Widget(*records->CvsHeading)->grab().toImage();
        // No heading's letters reach past its column into the next heading's
        // inset (the column line itself is drawn dark on purpose).
        int x = 0;
        for (int c = 0; c < CellBalance; ++c) {
            x += table->Column(c).WidthActual;
            int dark = 0;
            for (int px = x + 1; px < x + 3 && px < heading.width(); ++px)
                for (int py = 0; py < heading.height(); ++py)
                    dark += heading.pixelColor(px, py).lightness() < 80;
            EXPECT_EQ(dark, 0) << "heading " << c << " runs into the next at " << size.width() << " wide";
        }
    }
}

} // namespace
