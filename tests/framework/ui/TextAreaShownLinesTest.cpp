// A hidden text area drawn into a picture: it draws as it would itself,
// through a copy of the lines it shows, and its own text is never laid out.
#include "framework/Native.h"
#include "framework/app/TestApplication.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/styled/StyledText.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/Window.h"

#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace {

using TextAreaShownLinesTest = ApplicationTest;

// The outer brace stays open here, so whoever appends to this text must close it with "}". Fonts
// are picked as \f0 and \f1. The colour table's first entry is left blank, which makes \cf1 black
// and \cf2 the green.
const QString Header = "{\\rtf1 \\ansi {\\fonttbl {\\f0\\fnil DejaVu Sans;}{\\f1\\fnil DejaVu Serif;}}"
                       "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green128\\blue0;}";

// Font and size change from one paragraph to the next, so the line heights differ as well. For i =
// 4 the font is \f0 and the size 18 + 4 * 1 = 22 half-points, or 11 pt. Both %3 markers take the
// same number.
QString Paragraphs(int count)
{
    QString rtf = Header;
    for (int i = 0; i < count; ++i)
        rtf += QStringLiteral("{\\pard \\ql {\\f%1 \\fs%2 line %3 of the block}{\\f0 \\fs20 \\b  bold %3}\\par}")
                   .arg(i % 2)
                   .arg(18 + 4 * (i % 3))
                   .arg(i);
    return rtf + "}";
}

struct ContentCase
{
    // Serves as the failure message and, with its spaces replaced, as the test's name, so two
    // cases may not share it.
    const char* name;
    QString rtf;
};

// GoogleTest finds this by argument lookup and prints the case by its name; without it the
// parameter would show as raw bytes.
void PrintTo(const ContentCase& c, std::ostream* os)
{
    *os << c.name;
}

// A hidden styled area shaped as a check's text block (no scroll bars).
TextArea* HiddenArea(Window* window)
{
    auto* area = new TextArea(window, QStringLiteral("TextArea1"));
    area->SetBounds(0, 0, 224, 100);
    area->SetStyled(true);
    area->SetTextSize(10);
    area->SetScrollbarVertical(false);
    area->SetScrollbarHorizontal(false);
    // Hidden before any text arrives, so that a layout found later can only come from drawing.
    area->SetVisible(false);
    return area;
}

// The path under test: the area draws itself into a picture of its own size. The result ends in
// the same pixel format as in DrawnItself, because images of different formats do not compare
// equal.
QImage Drawn(TextArea& area)
{
    Picture picture(area.Width(), area.Height(), 32);
    picture.SetTransparent(1);
    area.DrawInto(picture.Graphics(), 0, 0);
    return Native::Image(picture).convertToFormat(QImage::Format_ARGB32);
}

// The area drawn by its own widget, which lays its text out.
QImage DrawnItself(TextArea& area)
{
    QWidget* widget = Native::Widget(area);
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the render below leaves out the window background,
    // so uncovered places must start transparent.
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    Picture picture(area.Width(), area.Height(), 32);
    picture.SetTransparent(1);
    // Passing the image through a Picture takes it through the same drawing and conversion steps
    // as the other side of the comparison.
    picture.Graphics().DrawPicture(Picture(image), 0, 0, area.Width(), area.Height());
    return Native::Image(picture).convertToFormat(QImage::Format_ARGB32);
}

// A block's layout has no lines until the document lays it out. layout() is null for an invalid
// block, hence the first test.
bool LaidOut(const QTextBlock& block)
{
    return block.layout() && block.layout()->lineCount() > 0;
}

class HiddenAreaDrawsAsItself : public TextAreaShownLinesTest, public ::testing::WithParamInterface<ContentCase>
{
};

// The order matters: the layout check has to come between the two drawings, since DrawnItself lays
// the text out. Even an empty document has a first block to ask.
TEST_P(HiddenAreaDrawsAsItself, PixelForPixel)
{
    auto* window = Window::Create<Window>();
    TextArea* area = HiddenArea(window);
    area->SetRTFData(GetParam().rtf);
    const QImage shown = Drawn(*area);
    EXPECT_FALSE(LaidOut(Native::Document(*area)->firstBlock())) << "drawing laid the area's own text out";
    EXPECT_EQ(shown, DrawnItself(*area)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Contents, HiddenAreaDrawsAsItself,
    ::testing::Values(
        ContentCase{"empty", Header + "}"},
        ContentCase{"styled and aligned", Header + "{\\pard \\ql {\\f0 \\fs24 Dear }{\\f0 \\fs24 \\b Sir}\\par}"
                                                   "{\\pard \\qc {\\f1 \\fs36 \\i \\cf2 centred caf\\'E9}\\par}"
                                                   "{\\pard \\qr {\\f0 \\fs20 \\ul right}\\par}}"},
        ContentCase{"empty paragraphs of their own size",
                    Header + "{\\pard \\ql \\f1 \\fs60 \\par}{\\pard \\ql {\\f0 \\fs20 after}\\par}"
                             "{\\pard \\qc \\f0 \\fs48 \\par}{\\pard \\ql {\\f0 \\fs20 last}\\par}}"},
        ContentCase{"one paragraph longer than the view",
                    Header + "{\\pard \\qc {\\f1 \\fs22 " + QString("wrapped words ").repeated(120) + "}\\par}}"},
        ContentCase{"more paragraphs than the first copy", Paragraphs(40)},
        ContentCase{"many more paragraphs", Paragraphs(3000)}),
    [](const ::testing::TestParamInfo<ContentCase>& info) {
        // GoogleTest accepts letters, digits and underscores in a test name: "many more
        // paragraphs" becomes "many_more_paragraphs".
        QString name = QString::fromLatin1(info.param.name);
        name.replace(' ', '_');
        return name.toStdString();
    });

TEST_F(TextAreaShownLinesTest, FollowsTheAreaAsItChangesAndScrolls)
{
    auto* window = Window::Create<Window>();
    TextArea* area = HiddenArea(window);
    area->SetRTFData(Paragraphs(30));
    // Drawn once with the result dropped, so the changes below meet an area that has already been
    // drawn.
    Drawn(*area);
    area->SetSelStart(5);
    area->SetSelLength(30);
    EXPECT_EQ(Drawn(*area), DrawnItself(*area)) << "the selection shows";

    // Changes the format and leaves the characters as they are, so comparing the text alone would
    // not reveal it.
    StyledText(Native::Document(*area)).SetBold(0, 4, true);
    EXPECT_EQ(Drawn(*area), DrawnItself(*area)) << "a format changed";
    area->SetText(QStringLiteral("Replaced\nby two lines"));
    EXPECT_EQ(Drawn(*area), DrawnItself(*area)) << "the text replaced";
    area->SetTextSize(16);
    EXPECT_EQ(Drawn(*area), DrawnItself(*area)) << "the area's font changed";
    area->SetWidth(150);
    EXPECT_EQ(Drawn(*area), DrawnItself(*area)) << "narrower";

    // Scrolled while it showed (the area laid out, as a shown one is).
    area->SetRTFData(Paragraphs(200));
    DrawnItself(*area);
    area->SetScrollPosition(700);
    // Stops the test if the position did not take; two drawings of the top would also match and
    // prove nothing about scrolling.
    ASSERT_EQ(area->ScrollPosition(), 700);
    EXPECT_EQ(Drawn(*area), DrawnItself(*area)) << "scrolled down";
}

// A long hidden text is never laid out whole, not even later in the
// background (Qt lays out a shown editor's text a step at a time).
TEST_F(TextAreaShownLinesTest, ALongHiddenTextIsNotLaidOutByDrawingIt)
{
    auto* window = Window::Create<Window>();
    TextArea* area = HiddenArea(window);
    window->Show();
    area->SetRTFData(Paragraphs(3000));
    for (int i = 0; i < 3; ++i) {
        Drawn(*area);
        // Runs the event loop between drawings, giving any layout work queued in the background
        // its chance to happen before the blocks are counted.
        QTest::qWait(30);
    }
    const QTextDocument& text = *Native::Document(*area);
    int laidOut = 0;
    // Walks the whole document rather than its first block, since a background layout could have
    // reached any of the 3000 paragraphs.
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
        laidOut += LaidOut(block) ? 1 : 0;
    EXPECT_EQ(laidOut, 0);

    area->SetVisible(true);
    // Shown, the area lays its text out.
    QTRY_VERIFY(LaidOut(text.firstBlock()));
    for (const QTextEdit* copy : Native::Widget(*area)->findChildren<QTextEdit*>())
        EXPECT_FALSE(copy->isVisible()) << "the copy stays hidden";
}

} // namespace
