// The formatting bar's small controls: the colour swatch, the drawn
// button and the number-only combo box, driven by real events.
#include "../windows/WindowsTestSupport.h"

#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"
#include "letter/CanvasButton.h"
#include "letter/ColorCanvas.h"
#include "letter/cPMNumbersOnly.h"

#include <QWidget>

namespace {

// Puts three of the letter bar's controls on one bare window and drives them with real mouse and
// key events, then compares what they report and draw. The window's constructor ties the controls'
// events to two lists, so a test reads what was raised, and in what order, from those lists rather
// than from the controls. Tests call Open first, because the fixture's host pointer is null until
// then. Drawing is checked on a grabbed image of the control, and the ellipsis on an offscreen
// picture.
class WidgetHost : public Window
{
public:
    WidgetHost()
    {
        SetWidth(400);
        SetHeight(200);
        swatch = new ColorCanvas(this, QStringLiteral("swatch"));
        swatch->SetBounds(10, 10, 22, 20);
        // The handler reads the colour from the swatch itself, so an entry in the list also shows
        // that c already held the new colour when the event was raised.
        swatch->OnColorChange = [this] { changes << swatch->c; };
        button = new CanvasButton(this, QStringLiteral("button"));
        button->SetBounds(10, 50, 219, 20);
        button->OnButtonDown = [this] { log << QStringLiteral("MouseDown"); };
        button->OnButtonUp = [this] { log << QStringLiteral("MouseUp"); };
        button->OnAction = [this] { log << QStringLiteral("Action"); };
        box = new cPMNumbersOnly(this, QStringLiteral("box"));
        box->SetBounds(10, 90, 80, 22);
        box->DisableAutoComplete();
    }
    ColorCanvas* swatch = nullptr;
    CanvasButton* button = nullptr;
    cPMNumbersOnly* box = nullptr;
    QList<Color> changes;
    QStringList log;
};

class LetterWidgetsTest : public WindowsTest
{
protected:
    WidgetHost* Open()
    {
        host = Window::Create<WidgetHost>();
        ShowActive(*host);
        return host;
    }
    // Types the keys into the box as a user would, after emptying it.
    QString TypeInto(const QString& keys, const QString& start = QString())
    {
        // The start text is set by code and so passes the key filter. That is how a case can begin
        // with a comma while the comma's flag is off.
        host->box->SetText(start);
        host->box->SetFocus();
        QTest::keyClicks(Native::Widget(*host->box), keys);
        return host->box->Text();
    }
    WidgetHost* host = nullptr;
};

TEST_F(LetterWidgetsTest, TheSwatchTakesAChosenColourAndIgnoresACancelledPicker)
{
    Open();
    // The scripted picker gives its answers in order, one for each click: first a cancel, then a
    // colour.
    dialogs->colors = {std::nullopt, Color::RGB(0x12, 0x34, 0x56)};
    Click(host->swatch);
    EXPECT_TRUE(host->changes.isEmpty()) << "a cancelled picker raises nothing";
    EXPECT_EQ(host->swatch->c, Color::RGB(0, 0, 0));
    Click(host->swatch);
    // This has to be an ASSERT, since the next line indexes the list and an empty one would be
    // read out of bounds.
    ASSERT_EQ(host->changes.size(), 1);
    EXPECT_EQ(host->changes[0], Color::RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(host->swatch->c, Color::RGB(0x12, 0x34, 0x56));
}

TEST_F(LetterWidgetsTest, TheButtonEndsACaptionTooLongForItsRoomWithAnEllipsis)
{
    Open();
    // ShownCaption and the width check below use the same graphics, so the text is fitted and
    // measured with the same metrics.
    Picture surface(219, 20);
    Graphics& g = surface.Graphics();
    g.SetTextFont(QStringLiteral("System"));
    g.SetTextSize(12);
    host->button->SetCaption(QStringLiteral("Arial"));
    EXPECT_EQ(host->button->ShownCaption(g), "Arial");
    const QString name = QStringLiteral("Liberation Sans Narrow Bold Italic");
    host->button->SetCaption(name);
    const QString shown = host->button->ShownCaption(g);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // The ellipsis is a single character, so chopping one leaves just the part taken from the
    // name.
    EXPECT_TRUE(name.startsWith(shown.chopped(1))) << "whole characters of the name";
    // The caption starts at x 6 and is cut at 115, which leaves 109 pixels for text and ellipsis
    // together.
    EXPECT_LE(g.StringWidth(shown), 115 - 6) << "within the caption's room";
    EXPECT_EQ(host->button->Caption(), name) << "the caption itself is kept";
}

TEST_F(LetterWidgetsTest, SettingTheSwatchRaisesItsEventEvenForTheSameColour)
{
    Open();
    // The swatch starts out black, so even this first call changes nothing, yet both calls must be
    // counted.
    host->swatch->SetColor(Color::RGB(0, 0, 0));
    host->swatch->SetColor(Color::RGB(0, 0, 0));
    EXPECT_EQ(host->changes.size(), 2);
}

TEST_F(LetterWidgetsTest, TheSwatchShowsItsColourInABlackFrame)
{
    Open();
    host->swatch->SetColor(Color::RGB(0xFF, 0, 0));
    const QImage image = Native::Widget(*host->swatch)->grab().toImage();
    // The swatch is 22 by 20 pixels. Columns 0 and 1 belong to the frame, and column 2 is the
    // first to show the colour.
    EXPECT_EQ(image.pixelColor(11, 10), QColor(0xFF, 0, 0)) << "the middle";
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0)) << "the frame, two pixels wide";
    EXPECT_EQ(image.pixelColor(1, 10), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(2, 10), QColor(0xFF, 0, 0));
}

TEST_F(LetterWidgetsTest, AReleaseAnywhereAfterAPressOnTheButtonIsAnAction)
{
    Open();
    QWidget* widget = Native::Widget(*host->button);
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(20, 10));
    // Coordinates are relative to the button, which is 219 by 20, so the release lands well
    // outside it. The action must still follow, and only after the button-up event.
    QTest::mouseMove(widget, QPoint(300, 150));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(300, 150));
    EXPECT_EQ(host->log, QStringList({"MouseDown", "MouseUp", "Action"}));
}

TEST_F(LetterWidgetsTest, TheButtonCaptionIsCutOffAfter115Pixels)
{
    Open();
    host->button->SetTextSize(14);
    // Sixty solid blocks are far wider than the room and leave no gaps between strokes, so ink
    // would show wherever the caption is not cut.
    host->button->SetCaption(QString(60, QChar(0x2588)));
    const QImage image = Native::Widget(*host->button)->grab().toImage();
    // Looks for one dark pixel in the columns from "from" up to but not including "to". Faint edge
    // pixels, with a lightness of 128 or more, do not count as ink.
    auto inkInColumns = [&image](int from, int to) {
        for (int x = from; x < to; ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y).lightness() < 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(inkInColumns(6, 115)) << "the caption starts at x 6";
    // Column 115 is in neither range, so a pixel right on the cut does not decide the test.
    EXPECT_FALSE(inkInColumns(116, image.width())) << "nothing beyond 115";
}

TEST_F(LetterWidgetsTest, TheNumberBoxTakesOnlyTheKeysOfANumber)
{
    Open();
    // With only the comma allowed, "3,2,1" keeps its first comma and drops the second, giving
    // "3,21". Signs, blanks and letters are dropped whatever the flags say.
    const struct {
        bool dot;
        bool comma;
        const char* start;
        const char* keys;
        const char* expected;
    } cases[] = {
        {true, false, "", "1.5", "1.5"},
        {true, false, "", "1.5.", "1.5"},   // one separator only
        {true, false, "", "1,5", "15"},     // the comma's flag is off
        {true, false, "2,", ".5", "2,5"},   // a comma already there counts
        {false, false, "", "1.5,x -", "15"}, // digits only
        {false, true, "", "3,2,1", "3,21"},
        {true, true, "", "ab7 +", "7"},
    };
    for (const auto& c : cases) {
        // One box serves all the cases and keeps its flags, so both are set anew each time before
        // the keys are typed.
        host->box->bSeparatorIsDot = c.dot;
        host->box->bSeparatorIsComma = c.comma;
        EXPECT_EQ(TypeInto(QString::fromLatin1(c.keys), QString::fromLatin1(c.start)),
                  QString::fromLatin1(c.expected))
            << c.keys;
    }
}

TEST_F(LetterWidgetsTest, TheOwnerSeesEveryKeyFirstAndMayConsumeIt)
{
    Open();
    QStringList seen;
    // Returning true consumes the key. "5" is therefore seen but never entered, while "a" is
    // passed on and then dropped by the box's own filter.
    host->box->OnKeyDown = [&seen](const QString& key) {
        seen << key;
        return key == "5";
    };
    EXPECT_EQ(TypeInto("a45"), "4");
    EXPECT_EQ(seen, QStringList({"a", "4", "5"}));
    QTest::keyClick(Native::Widget(*host->box), Qt::Key_Backspace);
    EXPECT_EQ(host->box->Text(), "") << "control keys reach the field";
}

TEST_F(LetterWidgetsTest, TextSetByCodeIsNotFiltered)
{
    Open();
    // Filtering happens on keys alone. CheckIfTwice judges the text as it stands, however it got
    // there: three separators give true, none gives false.
    host->box->SetText("abc.,.");
    EXPECT_EQ(host->box->Text(), "abc.,.");
    EXPECT_TRUE(host->box->CheckIfTwice());
    host->box->SetText("12");
    EXPECT_FALSE(host->box->CheckIfTwice());
}

} // namespace
