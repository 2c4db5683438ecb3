// The register window at every size it can take (800 x 290 and up, any
// shape; sized smaller with no window manager to stop it, it takes its
// minimum again), in English and in French: no heading, date, cell text,
// button caption or picture is cut.
#include "framework/Native.h"
#include "RecordsTestSupport.h"
#include "support/Ink.h"

#include "app/Translations.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/PushButton.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>

using namespace RegisterRow;

namespace {

// The dark ink of a caption drawn whole, with the widget's font, on a
// white page with room to spare.
Ink::Box CaptionInk(const QString& caption, const QFont& font)
{
    const QFontMetricsF metrics(font);
    QImage page(int(metrics.horizontalAdvance(caption)) + 40, int(metrics.height()) + 40, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(20, 20 + metrics.ascent()), caption);
    painter.end();
    return Ink::Dark(page);
}

class RecordsFit : public RecordsTest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        Translations::SetLanguage(QString::fromLatin1(GetParam()));
        RecordsTest::SetUp();
    }
    void TearDown() override
    {
        RecordsTest::TearDown();
        Translations::SetLanguage(QString());
    }

    // What is cut at the window's present size, one line each.
    QStringList Cuts() const
    {
        QStringList cuts;
        const QString at = QStringLiteral(" at %1 x %2").arg(records->Width()).arg(records->Height());
        // A button's caption shows as high and as wide as when drawn whole.
        for (RectControl* button : std::initializer_list<RectControl*>{records->BvlInsertRow, records->BvlRemoveRow,
                                                                       records->PbOK}) {
            QWidget* widget = Native::Widget(*button);
            const QString caption = button == records->PbOK ? records->PbOK->Caption()
                                                            : static_cast<QToolButton*>(widget)->text();
            const Ink::Box whole = CaptionInk(caption, widget->font());
            const Ink::Box shown = Ink::Dark(widget->grab().toImage());
            if (shown.w < whole.w - 1 || shown.h < whole.h - 1)
                cuts << QStringLiteral("%1: caption ink %2 x %3 of %4 x %5")
                            .arg(button->Name())
                            .arg(shown.w).arg(shown.h).arg(whole.w).arg(whole.h) + at;
        }
        // The print button's picture lies inside its canvas.
        const std::shared_ptr<Picture> printer = records->CvsPrint->Backdrop();
        if (printer && (printer->Width() > records->CvsPrint->Width() || printer->Height() > records->CvsPrint->Height()))
            cuts << QStringLiteral("CvsPrint: picture %1 x %2 in %3 x %4")
                        .arg(printer->Width()).arg(printer->Height())
                        .arg(records->CvsPrint->Width()).arg(records->CvsPrint->Height()) + at;
        // The headings' letters touch neither the band's top or bottom edge
        // nor the column line that ends their column; each column has one.
        const QImage heading = Native::Widget(*records->CvsHeading)->grab().toImage();
        int left = 0;
        for (int c = 0; c <= CellBalance; ++c) {
            const int right = c == CellBalance ? heading.width() : left + table->Column(c).WidthActual;
            const Ink::Box ink = Ink::Dark(heading, QRect(left + 1, 0, right - left - 1, heading.height()));
            if (ink.w == 0)
                cuts << QStringLiteral("heading %1 missing").arg(c) + at;
            else if (ink.y == 0 || ink.y + ink.h >= heading.height() || ink.x + ink.w >= right - 1)
                cuts << QStringLiteral("heading %1: ink (%2, %3, %4 x %5) in band %6..%7 x %8")
                            .arg(c).arg(ink.x).arg(ink.y).arg(ink.w).arg(ink.h).arg(left).arg(right).arg(heading.height()) + at;
            left = right;
        }
        // Each cell's text, and the date's picker mark, fit their column.
        const QFontMetricsF metrics(Viewport()->font());
        const double mark = 0.8 * table->RowHeight();
        for (int row = 0; row < table->ListCount(); ++row)
            for (int c : {CellDate, CellNumber, CellPayee, CellMemo}) {
                const double needed = 3 + metrics.horizontalAdvance(table->Cell(row, c)) + (c == CellDate ? mark : 0);
                if (needed > table->Column(c).WidthActual)
                    cuts << QStringLiteral("cell %1, %2 \"%3\": %4 wide in %5")
                                .arg(row).arg(c).arg(table->Cell(row, c)).arg(needed).arg(table->Column(c).WidthActual) + at;
            }
        return cuts;
    }
};

TEST_P(RecordsFit, NothingIsCutAtAnySize)
{
    // The longest texts that fit their columns at the designed size.
    Fill({"03/01/17\t\t\tBeginning balance\t\t0.00\t-1234.56\t",
          "12/28/17\t100234\tGreat Northern Utilities Co.\tElectricity, January and February\t\t-1,234.56\t\t",
          "03/03/17\t9\tZ\tM\t\t+10.00\t\t"});
    ShowWindow();
    QWidget* frame = Native::FrameWidget(*records);
    ASSERT_TRUE(Cuts().isEmpty()) << "at the designed size: " << Cuts().join('\n').toStdString();

    QStringList cuts;
    const auto walk = [&](const QSize& content) {
        records->SetWidth(content.width());
        records->SetHeight(content.height());
        Flush();
        cuts << Cuts();
    };
    // With a window manager: the minimum and up, narrow, flat and large.
    for (const int width : {800, 936, 1100, 1300, 1600, 2400, 4000})
        for (const int height : {290, 432, 600, 900, 1200})
            walk(QSize(width, height));
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join('\n').toStdString();

    // Without one, nothing but the window keeps it to its minimum.
    const QSize chrome = frame->size() - QSize(records->Width(), records->Height());
    for (const QSize size : {QSize(400, 600), QSize(1600, 150), QSize(300, 300)}) {
        frame->windowHandle()->resize(size + chrome);
        Flush();
        EXPECT_EQ(records->Width(), std::max(size.width(), 800)) << size.width() << " x " << size.height();
        EXPECT_EQ(records->Height(), std::max(size.height(), 290)) << size.width() << " x " << size.height();
        EXPECT_TRUE(Cuts().isEmpty()) << Cuts().join('\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RecordsFit, ::testing::Values("en", "fr"));

} // namespace
