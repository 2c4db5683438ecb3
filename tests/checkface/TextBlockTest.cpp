/*
 * Exercises the text blocks, in which a picture of the text (ShowMe) and an editor (TextArea1)
 * take turns in the same place. A double click or the Edit menu item arms one timer that waits for
 * the mouse button to come up, and a release over the picture opens the editor. A second timer
 * then watches for a press outside the block or Escape, closes the editor and has its text stored
 * as RTF in the preferences. The tests steer the pointer and button through the fixture's `input`
 * and wait for a timer tick after each change, because the blocks act on ticks. The geometry rules
 * behind these decisions are tested first, as plain functions without a window.
 */
#include "framework/Native.h"
#include "CheckFaceTestSupport.h"
#include "support/Paints.h"

#include "app/Messages.h"
#include "checkface/CustomPopupMenu.h"
#include "checkface/ElementColors.h"
#include "checkface/TextBlockGeometry.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "framework/app/MenuItem.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/Timer.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"
#include "framework/styled/StyledText.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/ControlGeometry.h"
#include "framework/ui/Label.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/TextArea.h"

#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <functional>

namespace {

using TextBlockGeometry::Intersects;
using TextBlockGeometry::OutsideBand;
using TextBlockGeometry::OverPicture;

// The picture spans 100 to 324 across and 100 to 200 down. A point must be strictly past the left
// and top edges but may lie on the right and bottom ones: x 100 is out, 101 and 324 are in, 325 is
// out.
TEST(TextBlockGeometryTest, ReleaseOverThePictureExcludesLeftAndTopEdges)
{
    EXPECT_FALSE(OverPicture({100, 150}, 100, 100, 224, 100)) << "left edge";
    EXPECT_FALSE(OverPicture({150, 100}, 100, 100, 224, 100)) << "top edge";
    EXPECT_TRUE(OverPicture({324, 200}, 100, 100, 224, 100)) << "right and bottom edges";
    EXPECT_TRUE(OverPicture({101, 101}, 100, 100, 224, 100));
    EXPECT_FALSE(OverPicture({325, 150}, 100, 100, 224, 100));
}

// A pointer position and whether it counts as outside the block, which is what closes an open
// editor.
struct BandCase
{
    int x, y;
    bool outside;
};

class ClickOutsideBand : public ::testing::TestWithParam<BandCase>
{
};

// The sides reach from 100 - 20 = 80 to 100 + 224 + 20 = 344, the height only from 100 to 228. All
// four bounds still belong to the block, so each is tested together with the pixel beyond it.
TEST_P(ClickOutsideBand, ReachesTwentyPixelsSidewaysAndNeitherUpNorDown)
{
    // A block at 100, 100, 224 wide, band 128 deep.
    EXPECT_EQ(OutsideBand({GetParam().x, GetParam().y}, 100, 100, 224, 128), GetParam().outside)
        << GetParam().x << "," << GetParam().y;
}

INSTANTIATE_TEST_SUITE_P(Table, ClickOutsideBand,
                         ::testing::Values(BandCase{80, 150, false}, BandCase{79, 150, true},
                                           BandCase{344, 150, false}, BandCase{345, 150, true},
                                           BandCase{200, 100, false}, BandCase{200, 99, true},
                                           BandCase{200, 228, false}, BandCase{200, 229, true}));

// A control's bounds and whether opening the editor over the zone hides that control.
struct ZoneCase
{
    const char* name;
    QRect control;
    bool hidden;
};

class EditingZone : public ::testing::TestWithParam<ZoneCase>
{
};

// Edges that only touch do not count: a control from 50 to 100 ends where the zone begins and
// stays. This is not a plain overlap test either: a control that crosses the right edge and
// reaches past both ends stays shown, so replacing the rule with QRect::intersects would change
// the result.
TEST_P(EditingZone, HidesByTheSevenCases)
{
    const QRect zone(100, 100, 200, 200); // 100..300 both ways
    EXPECT_EQ(Intersects(zone, GetParam().control), GetParam().hidden) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EditingZone,
    ::testing::Values(ZoneCase{"inside", QRect(150, 150, 20, 20), true},
                      ZoneCase{"top-left corner in", QRect(250, 250, 100, 100), true},
                      ZoneCase{"bottom-left corner in", QRect(250, 50, 100, 100), true},
                      ZoneCase{"top-right corner in", QRect(50, 250, 100, 100), true},
                      ZoneCase{"wider with top inside", QRect(50, 150, 400, 300), true},
                      ZoneCase{"taller between the sides", QRect(150, 50, 20, 400), true},
                      ZoneCase{"covers the top-left corner", QRect(50, 50, 400, 400), true},
                      ZoneCase{"shares the left edge", QRect(50, 150, 50, 20), false},
                      ZoneCase{"shares the top edge", QRect(150, 80, 20, 20), false},
                      ZoneCase{"crosses the right edge reaching above and below", QRect(250, 50, 100, 400), false},
                      ZoneCase{"past both sides, top inside, crossing the bottom", QRect(50, 250, 400, 100), true},
                      ZoneCase{"past both sides and both ends", QRect(50, 50, 400, 400), true},
                      ZoneCase{"crosses the top edge past both sides", QRect(50, 50, 400, 100), true},
                      ZoneCase{"far away", QRect(400, 400, 10, 10), false}));

// Builds blocks on the face and plays the mouse for them. The helpers work through the real
// timers, so a test reads the block's state only after the tick that acts on the input.
class TextBlockTest : public CheckFaceTest
{
protected:
    // Creates the face only if the test has not, so a test can put other controls on it first. The
    // open handler is set before EmbedWithin, and it captures `block` by value because this local
    // is gone once the helper returns.
    TextBox* MakeTextBox(int left, int top, int width = 224, int height = 197)
    {
        if (!face)
            MakeFace();
        auto* block = new TextBox();
        block->SetName(QStringLiteral("TextBox3"));
        block->OnOpen = [this, block] {
            block->ratio = 1.5;
            block->TextArea1->SetTextSize(15);
            block->Win = face;
            block->CueText = Messages::DoubleClickToChangeText();
        };
        block->EmbedWithin(face, left, top, width, height);
        return block;
    }
    // The ratio and the cue are set directly before embedding, without an open handler. The width
    // of 84 and height of 35 are those of a small field, and the ratio is 2 where the text block
    // has 1.5.
    TextFieldBox* MakeBankNumber()
    {
        if (!face)
            MakeFace();
        auto* block = new TextFieldBox();
        block->SetName(QStringLiteral("TfBxBankNo"));
        block->ratio = 2;
        block->CueText = QStringLiteral("Enter\rBank #");
        block->EmbedWithin(face, 324, 24, 84, 35);
        return block;
    }
    // Tests that depend on focus or real key events need the window active, not just shown. The
    // ASSERT leaves only this helper, so after a failure the calling test still runs on.
    void ShowFaceActive()
    {
        ShowFace();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*face)));
    }
    // A double click on the preview and the release at a screen point.
    void DoubleClickReleasedAt(TextBlock* block, QPoint screen)
    {
        // The button stays down over one tick, so that the watch sees it held, and only then comes
        // up at the wanted point. The position is set before the release because the next tick
        // judges the two together.
        input->button = true;
        block->ShowMe->Event_DoubleClick(5, 5);
        WaitForTick(*block->TimerShowMeMouseUp);
        input->mouse = screen;
        input->button = false;
        WaitForTick(*block->TimerShowMeMouseUp);
    }
    // Measured from the preview, not from the block, whose top is 28 higher: y -28 is the block's
    // first row. Negative values reach points to the left of or above the preview.
    QPoint PreviewPoint(TextBlock* block, int x, int y)
    {
        return ControlGeometry::ScreenOrigin(*block->ShowMe) + QPoint(x, y);
    }
    // A quick click at a screen point while the editor is open.
    void PressAt(TextBlock* block, QPoint screen)
    {
        // The press itself closes nothing; the editor reacts on a tick of TimerHideEditor, so one
        // is awaited before the caller looks.
        TapAt(screen);
        WaitForTick(*block->TimerHideEditor);
    }
    static std::vector<double> RunSizes(TextArea* area)
    {
        StyledText text(Native::Document(*area));
        std::vector<double> sizes;
        for (int i = 0; i < text.StyleRunCount(); ++i) {
            const StyledText::Range run = text.StyleRunRange(i);
            if (run.Length > 0 && !text.Text().mid(run.StartPos, run.Length).trimmed().isEmpty())
                sizes.push_back(text.Size(run.StartPos, run.Length));
        }
        return sizes;
    }
    static void SetRuns(TextArea* area, const std::vector<std::pair<QString, double>>& runs)
    {
        QString all;
        for (const auto& run : runs)
            all += run.first;
        area->SetText(all);
        StyledText text(Native::Document(*area));
        int at = 0;
        for (const auto& run : runs) {
            text.SetSize(at, int(run.first.size()), run.second);
            at += int(run.first.size());
        }
    }
};

// myTop is the block's Top plus the 28 pixels above the editor: 100 gives 128, and writing 50
// moves the block to 22. Writing 0 is ignored, so the editor cannot be moved to the very top of
// the face this way.
TEST_F(TextBlockTest, MyTopIsTheEditorsTopOnTheFace)
{
    TextBox* block = MakeTextBox(30, 100, 259, 381);
    EXPECT_EQ(block->TextArea1->Width(), 259) << "the editor keeps to the block's right edge";
    EXPECT_EQ(block->ShowMe->Width(), 259);
    EXPECT_EQ(block->PopupMenu1->Width(), 52);
    EXPECT_EQ(block->myTop(), 128);
    block->SetMyTop(0);
    EXPECT_EQ(block->Top(), 100) << "writing 0 changes nothing";
    block->SetMyTop(50);
    EXPECT_EQ(block->Top(), 22);
}

TEST_F(TextBlockTest, DoubleClickOpensTheEditorAndAClickOutsideClosesItAndStoresItsRTF)
{
    TextBox* block = MakeTextBox(30, 181);
    ShowFaceActive();
    // A real double click on the preview, the button still down at the
    // next tick of the release watch.
    input->button = true;
    // Sent through Qt, so this also covers the path from the widget's event to the block, which
    // DoubleClickReleasedAt skips by calling the handler directly.
    QTest::mouseDClick(Native::Widget(*block->ShowMe), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    WaitForTick(*block->TimerShowMeMouseUp);
    ASSERT_EQ(block->TimerShowMeMouseUp->Mode(), Timer::ModeMultiple) << "the double click armed the watch";
    EXPECT_FALSE(block->TextArea1->Visible()) << "nothing opens while the button is down";
    input->mouse = PreviewPoint(block, 10, 10);
    input->button = false;
    WaitForTick(*block->TimerShowMeMouseUp);
    ASSERT_TRUE(block->TextArea1->Visible()) << "released over the preview";
    EXPECT_FALSE(block->ShowMe->Visible());
    EXPECT_TRUE(block->PopupMenu1->Visible());
    EXPECT_TRUE(block->TextArea1->HasFocus());

    block->TextArea1->SetText(QStringLiteral("First Bank of Testing"));
    // 21 pixels left of the block is the first column beyond the 20 that still belong to it.
    PressAt(block, PreviewPoint(block, -21, 10));
    EXPECT_FALSE(block->TextArea1->Visible());
    EXPECT_TRUE(block->ShowMe->Visible());
    // The block's name is the last part of the key, so renaming a block makes it lose sight of the
    // text stored under its old name.
    const QString key = QStringLiteral("_WindowLayoutEditor._wrapper_TextBox3");
    EXPECT_EQ(block->Title(), key);
    ASSERT_TRUE(ModuleGlobals::Prefs->HasKey(key));
    // The stored value is RTF, so it is read into a document of its own and only the plain text is
    // compared; the markup may change without failing the test.
    QTextDocument read;
    StyledText stored(&read);
    stored.SetRTFData(ModuleGlobals::Prefs->Value(key));
    EXPECT_EQ(stored.Text(), QStringLiteral("First Bank of Testing"));
}

// A block long enough that Qt lays it out in the background for a while
// after the editor shows: the editor still opens on its caret.
TEST_F(TextBlockTest, LongBlockOpensWithItsCaretInView)
{
    TextBox* block = MakeTextBox(30, 181);
    QStringList lines;
    for (int i = 0; i < 40000; ++i)
        lines.append(QStringLiteral("Paragraph %1 of the long block").arg(i));
    block->TextArea1->SetText(lines.join(QLatin1Char('\n')));
    ShowFaceActive();
    DoubleClickReleasedAt(block, PreviewPoint(block, 10, 10));
    ASSERT_TRUE(block->TextArea1->Visible());
    auto* edit = static_cast<QTextEdit*>(Native::Widget(*block->TextArea1));
    const QTextBlock last = edit->document()->lastBlock();
    // The last paragraph has no lines until the background layout reaches it, so this waits for
    // the whole text to be laid out. The short wait that follows lets any scrolling still pending
    // take place before the caret is measured.
    ASSERT_TRUE(QTest::qWaitFor([&] { return last.layout()->lineCount() > 0; }, 20000)) << "laid out to its end";
    QTest::qWait(50);
    const QRect caret = edit->cursorRect();
    EXPECT_TRUE(edit->viewport()->rect().contains(caret))
        << "caret at " << caret.y() << " in a viewport " << edit->viewport()->height() << " high, caret position "
        << edit->textCursor().position();
}

TEST_F(TextBlockTest, ShortBlockGivenNewTextWhileClosedOpensWhereQtLeavesItsView)
{
    TextBox* block = MakeTextBox(30, 181);
    ShowFaceActive();
    // The block is opened and closed once beforehand, so that the opening under test is a later
    // one, which leaves the scroll position alone.
    DoubleClickReleasedAt(block, PreviewPoint(block, 10, 10));
    PressAt(block, PreviewPoint(block, -21, 10));
    ASSERT_FALSE(block->TextArea1->Visible());
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines.append(QStringLiteral("Line %1").arg(i));
    block->TextArea1->SetText(lines.join(QLatin1Char('\n')));
    DoubleClickReleasedAt(block, PreviewPoint(block, 10, 10));
    ASSERT_TRUE(block->TextArea1->Visible());
    QTest::qWait(100);
    auto* edit = static_cast<QTextEdit*>(Native::Widget(*block->TextArea1));
    // Without this check the next one would prove nothing, as a text that fits has its scroll bar
    // at 0 in any case.
    ASSERT_GT(edit->verticalScrollBar()->maximum(), 0) << "more lines than the editor shows";
    EXPECT_EQ(edit->verticalScrollBar()->value(), 0) << "a later opening does not scroll to the caret";
}

// The release is on the preview's left edge, which does not count as over it: the same rule as in
// the geometry test, now through the timer. The watch still ends, so a later release elsewhere
// opens nothing.
TEST_F(TextBlockTest, DoubleClickReleasedOutsideThePreviewOpensNothing)
{
    TextBox* block = MakeTextBox(30, 181);
    ShowFaceActive();
    DoubleClickReleasedAt(block, PreviewPoint(block, 0, 10));
    EXPECT_FALSE(block->TextArea1->Visible());
    EXPECT_EQ(block->TimerShowMeMouseUp->Mode(), Timer::ModeOff) << "the release ends the watch";
}

// Walks from places that belong to the block to one that does not, with the same editor open
// throughout. The preview starts 28 below the block's top, so y -29 is the first row above the
// block.
TEST_F(TextBlockTest, PressesTwentyPixelsBesideOrOnTheEditorOrItsFontListKeepItOpen)
{
    TextBox* block = MakeTextBox(30, 181);
    ShowFaceActive();
    DoubleClickReleasedAt(block, PreviewPoint(block, 10, 10));
    ASSERT_TRUE(block->TextArea1->Visible());
    PressAt(block, PreviewPoint(block, -20, 10));
    EXPECT_TRUE(block->TextArea1->Visible()) << "20 pixels left of the block";
    PressAt(block, PreviewPoint(block, 50, block->TextArea1->Height() - 3));
    EXPECT_TRUE(block->TextArea1->Visible()) << "the lowest strip of the editor belongs to it";
    block->FontButton_Action();
    ASSERT_TRUE(block->Listbox1->Visible());
    PressAt(block, PreviewPoint(block, 50, block->TextArea1->Height() + 20));
    EXPECT_TRUE(block->TextArea1->Visible()) << "a press on the open font list";
    // The list is hidden before the last press, so that press is judged against the block alone.
    block->Listbox1->SetVisible(false);
    PressAt(block, PreviewPoint(block, 50, -29));
    EXPECT_FALSE(block->TextArea1->Visible()) << "one pixel above the block";
}

// The key must be swallowed before it reaches the text, and the closing comes only with the
// timer's next tick, hence the two separate checks.
TEST_F(TextBlockTest, EscapeClosesTheEditorWithoutTypingIt)
{
    TextBox* block = MakeTextBox(30, 181);
    ShowFaceActive();
    DoubleClickReleasedAt(block, PreviewPoint(block, 10, 10));
    QTest::keyClick(Native::Widget(*block->TextArea1), Qt::Key_Escape);
    EXPECT_TRUE(block->TextArea1->Text().isEmpty()) << "nothing typed";
    WaitForTick(*block->TimerHideEditor);
    EXPECT_FALSE(block->TextArea1->Visible()) << "a press and release between two looks is still seen";
}

// The zone starts at x 30, where the label "LblPayTo" ends, so that one only touches it and stays.
// "LblFor" lies inside but is already hidden; the block must remember just what it hid itself, or
// closing would bring up a control that someone else had hidden.
TEST_F(TextBlockTest, EditingHidesOnlyWhatItCoversAndShowsOnlyThatAgain)
{
    MakeFace();
    auto* covered = new Label(face, QStringLiteral("LblOrder"));
    covered->SetBounds(60, 220, 80, 20);
    auto* hiddenBefore = new Label(face, QStringLiteral("LblFor"));
    hiddenBefore->SetBounds(60, 260, 80, 20);
    hiddenBefore->SetVisible(false);
    auto* touching = new Label(face, QStringLiteral("LblPayTo"));
    touching->SetBounds(0, 220, 30, 20); // ends on the zone's left edge
    TextBox* block = MakeTextBox(30, 181);
    block->ShowEditor();
    EXPECT_FALSE(covered->Visible());
    EXPECT_TRUE(touching->Visible());
    block->TimerHideEditor_Action();
    EXPECT_TRUE(covered->Visible());
    EXPECT_FALSE(hiddenBefore->Visible()) << "what the editor did not hide stays hidden";
}

// A block at -40 would have its buttons above the window, so it moves to 0 while editing and keeps
// the 40 in `offset`. Closing moves it back by that amount and clears `offset`; a value left over
// would shift the block on the next closing.
TEST_F(TextBlockTest, BlockAboveTheWindowIsPulledDownWhileEditing)
{
    TextBox* block = MakeTextBox(30, -40, 259, 381);
    block->ShowEditor();
    EXPECT_EQ(block->Top(), 0);
    EXPECT_EQ(block->offset, 40);
    EXPECT_EQ(block->Listbox1->Height(), face->Height() - 27 - 3);
    block->TimerHideEditor_Action();
    EXPECT_EQ(block->Top(), -40);
    EXPECT_EQ(block->offset, 0);
}

TEST_F(TextBlockTest, KeptEditorStoresItsTextWhenItLosesTheFocus)
{
    // Written before the block is made, because the block reads it when it opens and then starts
    // with the editor showing.
    ModuleGlobals::Prefs->Value(QStringLiteral("_WindowLayoutEditor._wrapper_TextBox3KeepTextAreaVisible"),
                                QStringLiteral("true"));
    TextBox* block = MakeTextBox(30, 181);
    EXPECT_TRUE(block->keepTextAreaVisible);
    EXPECT_TRUE(block->TextArea1->Visible());
    EXPECT_FALSE(block->ShowMe->Visible());
    block->TextArea1->SetText(QStringLiteral("Typed while kept"));
    // A kept editor does not close, so losing the focus is the moment its text goes to the
    // preferences.
    block->TextArea1_LostFocus();
    QTextDocument read;
    StyledText stored(&read);
    stored.SetRTFData(ModuleGlobals::Prefs->Value(QStringLiteral("_WindowLayoutEditor._wrapper_TextBox3")));
    EXPECT_EQ(stored.Text(), QStringLiteral("Typed while kept"));

    MenuItem hide(Messages::HideEditor());
    block->TextArea1_ContextualMenuAction(&hide);
    EXPECT_FALSE(block->keepTextAreaVisible);
    // The setting is written back when the window closes. It is read as "true" but written as
    // "False", so the comparison depends on the capital letter.
    face->CloseNow();
    EXPECT_EQ(ModuleGlobals::Prefs->Value(QStringLiteral("_WindowLayoutEditor._wrapper_TextBox3KeepTextAreaVisible")),
              "False");
}

// The list also changes its index when it follows the selection, and acting on that would rewrite
// the text's size. MouseIn tells the user's choice from such a change. Entry "12" would have given
// 18, so a size still at 15 shows it was ignored; "20" under the pointer gives 20 * 1.5 = 30.
TEST_F(TextBlockTest, SizeListAppliesOnlyAChoiceMadeUnderThePointer)
{
    TextBox* block = MakeTextBox(30, 181);
    block->TextArea1->SetText(QStringLiteral("Size me"));
    block->TextArea1->SelectAll();
    ShowFace();
    const double before = block->TextArea1->SelTextSize();
    EXPECT_DOUBLE_EQ(before, 15) << "text set by code takes the editor's size";
    block->PopupMenu1->MouseIn = false;
    block->PopupMenu1->SetListIndex(5); // "12" by code or keyboard
    block->TextArea1->SelectAll();
    EXPECT_DOUBLE_EQ(block->TextArea1->SelTextSize(), before);
    block->PopupMenu1->MouseIn = true;
    block->PopupMenu1->SetListIndex(9); // "20" with the mouse
    block->TextArea1->SelectAll();
    EXPECT_DOUBLE_EQ(block->TextArea1->SelTextSize(), 30);
}

// A click on the size list takes the focus from the editor; the list hands
// it back before reading the choice, and the editor's focus handler moves
// the list to the selection's old size.
TEST_F(TextBlockTest, SizeListChosenAfterTheEditorLostTheFocusSetsTheSelectedText)
{
    TextBox* block = MakeTextBox(30, 181);
    ShowFace();
    block->ShowEditor();
    block->TextArea1->SetFocus();
    QTRY_VERIFY(Native::Widget(*block->TextArea1)->hasFocus());
    QTest::keyClicks(Native::Widget(*block->TextArea1), "first");
    QTest::keyClick(Native::Widget(*block->TextArea1), Qt::Key_Return);
    QTest::keyClicks(Native::Widget(*block->TextArea1), "second");
    block->TextArea1->SelectAll();
    // The list shows the size divided by the ratio, so its entry times 1.5 must give the editor's
    // size; this is the state that the focus handler brings back.
    ASSERT_EQ(Val(block->PopupMenu1->Text()) * 1.5, block->TextArea1->SelTextSize()) << "the list follows the selection";

    struct Choice
    {
        int index;
        const char* entry;
        double size;
    };
    // The entries go up, down and up again, so a size left from the round before cannot pass for
    // the new one: 14 * 1.5 = 21, 8 * 1.5 = 12, 20 * 1.5 = 30.
    for (const Choice& choice : {Choice{6, "14", 21}, Choice{1, "8", 12}, Choice{9, "20", 30}}) {
        Native::Widget(*block->PopupMenu1)->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(Native::Widget(*block->PopupMenu1)->hasFocus());
        // Set only around the choice, as if the pointer were over the list just for the click;
        // SetListIndex then runs the list's handler as a mouse choice would.
        block->PopupMenu1->MouseIn = true;
        block->PopupMenu1->SetListIndex(choice.index);
        block->PopupMenu1->MouseIn = false;
        EXPECT_TRUE(Native::Widget(*block->TextArea1)->hasFocus()) << choice.entry;
        EXPECT_EQ(block->PopupMenu1->Text(), choice.entry) << "the list keeps the choice";
        block->TextArea1->SelectAll();
        EXPECT_DOUBLE_EQ(block->TextArea1->SelTextSize(), choice.size) << choice.entry;
        // The selection spans both lines while the size changes, so this makes sure that the
        // choice restyles the text and does not replace it.
        EXPECT_EQ(block->TextArea1->Text(), "first\nsecond") << choice.entry;
    }
}

// Each push has to change the selected text and the button's colour together; the second push
// shows that the button reads the current style instead of only switching it on.
TEST_F(TextBlockTest, StyleButtonsToggleTheSelectionAndTheirColour)
{
    TextBox* block = MakeTextBox(30, 181);
    block->TextArea1->SetText(QStringLiteral("Bold me"));
    block->TextArea1->SelectAll();
    block->BevelButtonBold->Push();
    EXPECT_TRUE(block->TextArea1->SelBold());
    EXPECT_TRUE(block->BevelButtonBold->HasBackColor());
    block->BevelButtonBold->Push();
    EXPECT_FALSE(block->TextArea1->SelBold());
    EXPECT_FALSE(block->BevelButtonBold->HasBackColor());
}

// A pixel is either fully transparent or exactly the NoPrint colour, so text smoothed into other
// shades, or a painted background, would fail. The count then rules out an empty picture, which
// would pass the loop unseen.
TEST_F(TextBlockTest, NotPrintingPreviewShowsOnlyTheNoPrintColourOverTransparency)
{
    TextBox* block = MakeTextBox(30, 181);
    block->TextArea1->SetText(QStringLiteral("Do not print me"));
    block->Invisible = true;
    Picture shown(block->ShowMe->Width(), block->ShowMe->Height());
    block->ShowMe->Event_Paint(shown.Graphics());
    int tinted = 0;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x) {
            const Color c = shown.RGBSurface().Pixel(x, y);
            if (c.Alpha == 255)
                continue;
            ASSERT_EQ(c, ElementColors::NoPrint()) << x << "," << y;
            ++tinted;
        }
    EXPECT_GT(tinted, 20) << "the text shows";
}

// A preview is painted when what it shows changes, the text or a format
// of it alone, and not while nothing changes.
TEST_F(TextBlockTest, PreviewPaintsOnlyWhenItsTextOrAFormatChanges)
{
    TextBox* block = MakeTextBox(30, 181);
    block->TextArea1->SetText(QStringLiteral("First Bank of Quillmark"));
    ShowFace();
    Paints paints(Native::Widget(*block->ShowMe));
    QTest::qWait(100); // the first paints
    paints.Clear();
    QTest::qWait(1600); // a few of a blink's periods, and more than a second
    EXPECT_EQ(paints.Count(), 0) << "nothing changed";

    // Making five letters bold leaves the characters as they were, so a block that compared only
    // the text would miss it. The count is cleared before each change, so that its paints are not
    // mixed with those of the one before.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a format alone", [&] { StyledText(Native::Document(*block->TextArea1)).SetBold(0, 5, true); }},
        {"the text", [&] { block->TextArea1->SetText(QStringLiteral("Second Bank")); }},
    };
    for (const auto& [what, change] : changes) {
        paints.Clear();
        change();
        QTRY_VERIFY2(paints.Count() > 0, what);
    }
}

// The editor is left empty, so the preview has only its cue to draw. One fully opaque pixel in the
// upper left, where the text begins, is enough to show it.
TEST_F(TextBlockTest, EmptyBlockShowsItsCueInGrey)
{
    TextBox* block = MakeTextBox(30, 181);
    Picture shown(block->ShowMe->Width(), block->ShowMe->Height());
    block->ShowMe->Event_Paint(shown.Graphics());
    bool grey = false;
    for (int x = 3; x < 60 && !grey; ++x)
        for (int y = 2; y < 18 && !grey; ++y)
            grey = shown.RGBSurface().Pixel(x, y).Alpha == 0;
    EXPECT_TRUE(grey) << "the cue text is drawn";
}

// A single line gets no underline; the second line is what brings it. In "12-34\n5678" characters
// 0 to 4 are the first line, 5 is the break and 6 to 9 the second, so the underline must stop
// before the break.
TEST_F(TextBlockTest, BankNumberUnderlinesOnlyItsFirstLine)
{
    TextFieldBox* block = MakeBankNumber();
    TextArea* editor = block->TextArea1;
    editor->SetText(QStringLiteral("12-34"));
    editor->SetSelStart(0);
    editor->SetSelLength(5);
    EXPECT_FALSE(editor->SelUnderline());
    editor->SetText(QStringLiteral("12-34\n5678"));
    auto underlined = [&](int at) {
        StyledText text(Native::Document(*editor));
        return text.Underline(at, 1);
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(underlined(i)) << i;
    for (int i = 5; i < 10; ++i)
        EXPECT_FALSE(underlined(i)) << "the whole second line, its last character included: " << i;
}

// The menu sets `triggeredbymenu`, and with it a release at any place opens the editor, here at
// (1, 1), far from the preview. Closing must clear the flag again, or the next double click would
// open the editor wherever it was released.
TEST_F(TextBlockTest, BankNumberEditTextOpensWherEverThePointerIs)
{
    TextFieldBox* block = MakeBankNumber();
    ShowFaceActive();
    MenuItem edit(Messages::EditText());
    block->ShowMe_ContextualMenuAction(&edit);
    EXPECT_TRUE(block->triggeredbymenu);
    input->mouse = QPoint(1, 1);
    input->button = false;
    WaitForTick(*block->TimerShowMeMouseUp);
    EXPECT_TRUE(block->TextArea1->Visible());
    PressAt(block, QPoint(2, 2));
    EXPECT_FALSE(block->TextArea1->Visible());
    EXPECT_FALSE(block->triggeredbymenu);
}

// One character still counts as empty here. The pixel near the lower right corner lies away from
// the text, so it shows the grey fill that comes with the cue.
TEST_F(TextBlockTest, BankNumberCueShowsForFewerThanTwoCharacters)
{
    TextFieldBox* block = MakeBankNumber();
    block->TextArea1->SetText(QStringLiteral("7"));
    Picture shown(84, 35);
    block->ShowMe->Event_Paint(shown.Graphics());
    EXPECT_EQ(shown.RGBSurface().Pixel(80, 30), Color::RGB(0xCC, 0xCC, 0xCC));
}

// The text block has no exception for the menu, unlike the bank number: x 300 is past the
// preview's 224, so nothing opens. That release also ends the watch, so the menu item has to be
// chosen again for the second try.
TEST_F(TextBlockTest, EditTextOpensOnlyWhenReleasedOverThePreview)
{
    TextBox* block = MakeTextBox(30, 181);
    ShowFaceActive();
    MenuItem edit(Messages::EditText());
    input->mouse = PreviewPoint(block, 300, 10); // away from the preview
    input->button = false;
    block->ShowMe_ContextualMenuAction(&edit);
    WaitForTick(*block->TimerShowMeMouseUp);
    EXPECT_FALSE(block->TextArea1->Visible());
    block->ShowMe_ContextualMenuAction(&edit);
    input->mouse = PreviewPoint(block, 30, 30);
    WaitForTick(*block->TimerShowMeMouseUp);
    EXPECT_TRUE(block->TextArea1->Visible());
}

TEST_F(TextBlockTest, DragKeepsThePreviewOnTheCheckAndLetsHalfTheBlockPassTheRightEdge)
{
    TextBox* block = MakeTextBox(30, 181);
    // Option is needed only for the press; it is let go before the pointer moves, and the drag
    // goes on until the release. Each call starts where the last one ended, and 1000 pixels is
    // more than the face allows, so the block ends up at a limit.
    auto drag = [&](int dx, int dy) {
        input->option = true;
        input->button = true;
        input->mouse = QPoint(500, 500);
        ASSERT_TRUE(block->ShowMe->Event_MouseDown(2, 2));
        input->option = false;
        MovePointer(block->Drag(), dx, dy);
        block->ShowMe->Event_MouseUp(0, 0);
        input->button = false;
    };
    drag(0, -1000);
    EXPECT_EQ(block->Top(), 24 - 28) << "the preview, 28 below the block's top, stops at marginTop";
    drag(0, 1000);
    EXPECT_EQ(block->Top(), 378 - 100 - 59);
    drag(1000, 0);
    EXPECT_EQ(block->Left(), 918 - 224 / 2 - 30);
    drag(-1000, 0);
    EXPECT_EQ(block->Left(), 30);
}

// The preview is a picture of the editor's text: made at 1x and scaled up it
// blurs every edge, while the text drawn at two pixels per point goes from
// ink to paper within one pixel. (Run at QT_SCALE_FACTOR=2.)
using TextBlockHighResolution = TextBlockTest;

// The alias gives this test a suite name of its own, so it can be picked out for a run at the
// higher scale. At a lower scale it is skipped, as a picture made at 1x would look the same there.
TEST_F(TextBlockHighResolution, ThePreviewIsDrawnAtTheWindowsPixelRatio)
{
    TextBox* block = MakeTextBox(30, 181);
    block->TextArea1->SetText(QStringLiteral("First National Bank"));
    ShowFace();
    if (face->BackingScaleFactor() < 2)
        GTEST_SKIP() << "needs a screen of two pixels per point (QT_SCALE_FACTOR=2)";
    const QImage shown = Native::Widget(*block->ShowMe)->grab().toImage();
    // Finds the largest jump in grey between neighbours in a row, out of 255 possible. Scaling up
    // spreads an edge over several pixels, so each step gets smaller; sharp text has at least one
    // jump above 200.
    int sharpest = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 1; x < shown.width(); ++x)
            sharpest = std::max(sharpest, std::abs(qGray(shown.pixel(x, y)) - qGray(shown.pixel(x - 1, y))));
    EXPECT_GT(sharpest, 200) << "the text's edges are blurred";
}

} // namespace
