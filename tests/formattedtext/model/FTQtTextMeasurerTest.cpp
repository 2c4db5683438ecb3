// What the formatted text measures is what Graphics draws: the model's
// measurer and Graphics go through one text-metrics path, on screen, in a
// picture and, scaled by the dots per point, on a printer.
#include "formattedtext/model/FTQtTextMeasurer.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "support/PicturePrinter.h"

#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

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

} // namespace
