// The back picture on the printed page: where it lands at the page offsets
// and the slot, its offset in the box, its print flag and its veil; and the
// MICR line's text.
#include "framework/Native.h"
#include "PrintTestSupport.h"

#include "checkface/MICRText.h"
#include "framework/gfx/Picture.h"
#include "print/BackPicture.h"
#include "print/PrintCheck.h"

#include <QImage>

namespace {

class BackPictureTest : public PrintTest
{
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        pages = &UsePictures(144); // PrintScale 2
        SetUpPage();
        ModuleGlobals::LayoutScale = 2.0;
        MakeFace();
        box = new BackBox(face, QStringLiteral("BackBox1"));
        box->SetBounds(30, 60, 100, 80);
        box->Win = face;
        face->OpenLateControl(box);
        // Red above, green below: shows which part of the picture prints.
        box->Image = std::make_shared<Picture>(100, 100, 32);
        box->Image->Graphics().SetForeColor(Color::RGB(255, 0, 0));
        box->Image->Graphics().FillRect(0, 0, 100, 50);
        box->Image->Graphics().SetForeColor(Color::RGB(0, 160, 0));
        box->Image->Graphics().FillRect(0, 50, 100, 50);
    }
    const QImage& Print(int y = 0)
    {
        std::shared_ptr<Graphics> g = OpenJob();
        PrintModule::PrintBackPicture(g.get(), *face, y);
        g->EndJob();
        return Native::Image(*pages->JobPages(pages->JobCount() - 1).front());
    }

    PicturePrintBackend* pages = nullptr;
    BackBox* box = nullptr;
};

TEST_F(BackPictureTest, LandsAtTheBoxTimesTheLayoutScaleAsTheBoxShowsIt)
{
    const QImage& page = Print();
    // The box at 30, 60 and 100 x 80 layout pixels: 60, 120 and 200 x 160 dots.
    EXPECT_EQ(page.pixel(60, 120), qRgb(255, 0, 0));
    EXPECT_EQ(page.pixel(259, 215), qRgb(255, 0, 0));
    EXPECT_EQ(page.pixel(259, 225), qRgb(0, 160, 0)); // the picture's middle at 220
    EXPECT_EQ(page.pixel(259, 279), qRgb(0, 160, 0));
    EXPECT_EQ(page.pixel(259, 281), qRgb(255, 255, 255)) << "cut at the box's foot";
    EXPECT_EQ(page.pixel(59, 120), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(261, 200), qRgb(255, 255, 255));

    // Moved up in its box by the user: the lower half shows.
    box->SetTopImage(-40);
    const QImage& moved = Print();
    EXPECT_EQ(moved.pixel(60, 120), qRgb(255, 0, 0));
    EXPECT_EQ(moved.pixel(60, 145), qRgb(0, 160, 0)); // the middle moved up to 140
    EXPECT_EQ(moved.pixel(60, 119), qRgb(255, 255, 255)) << "nothing above the box";
}

TEST_F(BackPictureTest, PageOffsetsAndTheSlotMoveIt)
{
    // Fractions of a point print, as they do for the check's elements.
    ModuleGlobals::Prefs->Value(QStringLiteral("LeftPage"), QStringLiteral("36.5"));
    ModuleGlobals::Prefs->Value(QStringLiteral("TopPage"), QStringLiteral("10.5"));
    const QImage& page = Print(100);
    EXPECT_DOUBLE_EQ(PrintModule::PageLeft, 36.5);
    EXPECT_DOUBLE_EQ(PrintModule::PageTop, 10.5);
    EXPECT_EQ(page.pixel(60 + 73, 120 + 21 + 100), qRgb(255, 0, 0));
    EXPECT_EQ(page.pixel(60 + 72, 120 + 21 + 100), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(60 + 73, 120 + 20 + 100), qRgb(255, 255, 255));
}

TEST_F(BackPictureTest, DoNotPrintAndFainterAreHonoured)
{
    box->Invisible = true;
    EXPECT_EQ(Print().pixel(100, 150), qRgb(255, 255, 255));
    box->Invisible = false;
    ModuleGlobals::Prefs->Value(QStringLiteral("FainterBackPicture"), QStringLiteral("true"));
    const QRgb faint = Print().pixel(100, 150);
    EXPECT_EQ(qRed(faint), 255);
    EXPECT_GT(qGreen(faint), 60) << "lighter, once, as the face shows it";
    EXPECT_LT(qGreen(faint), 160);
}

} // namespace
