// The letter editor's container: its editor's design and page margins,
// the formatting bar kept in step, the margins window, links, resizing.
#include "LetterTestSupport.h"

#include "formattedtext/control/FTScrollbar.h"
#include "formattedtext/control/FTSpellCheckWord.h"
#include "framework/app/MenuItem.h"
#include "framework/app/MouseCursors.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextField.h"
#include "letter/CanvasButton.h"
#include "letter/ColorCanvas.h"
#include "letter/cPMNumbersOnly.h"
#include "letter/WindowMargins.h"

#include <QTimer>

namespace {

using LetterEditorTest = LetterTest;

// The preferences are set before Open() because the editor takes its margins while opening. A
// leading number is enough, so "1.5in" gives 1.5, and the bottom margin, which is not set, falls
// back to 1.
TEST_F(LetterEditorTest, TheEditorTakesItsPageMarginsFromThePreferences)
{
    SetPref("FTMarginLeft", "abc");
    SetPref("FTMarginRight", "1.5in");
    SetPref("FTMarginTop", "0.75");
    Open(false);
    EXPECT_DOUBLE_EQ(ft->getDoc()->getLeftMargin(), 0) << "not a number: 0";
    EXPECT_DOUBLE_EQ(ft->getDoc()->getRightMargin(), 1.5);
    EXPECT_DOUBLE_EQ(ft->getDoc()->getTopMargin(), 0.75);
    EXPECT_DOUBLE_EQ(ft->getDoc()->getBottomMargin(), 1) << "the default";
    EXPECT_DOUBLE_EQ(ft->getScale(), 1.4);
    EXPECT_TRUE(ft->isPageViewMode());
}

TEST_F(LetterEditorTest, TheBarIsRefreshedOnceTwoSecondsAfterTheOpening)
{
    Open(false);
    EXPECT_TRUE(letter->ContentsChanged) << "the zoom of the opening is a text change";
    EXPECT_EQ(letter->Timer1().Mode(), Timer::ModeSingle);
    EXPECT_EQ(bar->ft, nullptr);
    // The macro keeps processing events while it waits, which the timer needs to fire; 15 seconds
    // leaves a slow machine ample room. The cast gives both sides the same pointer type.
    QTRY_COMPARE_WITH_TIMEOUT(bar->ft, static_cast<FormattedText*>(ft), 15000);
    EXPECT_EQ(letter->Timer1().Mode(), Timer::ModeOff) << "the timer switched itself off";
    EXPECT_EQ(bar->cmbFontSize->Text(), "12");
}

TEST_F(LetterEditorTest, EditsRestartTheRefreshAndACaretMoveRefreshesAtOnce)
{
    Open(false);
    // Opening has already started the timer, so it is switched off here and again below;
    // ModeSingle can then come from the edit just made and nothing else.
    letter->Timer1().SetMode(Timer::ModeOff);
    ft->setText("Dear Sir");
    EXPECT_EQ(letter->Timer1().Mode(), Timer::ModeSingle) << "a text change restarts the timer";
    letter->Timer1().SetMode(Timer::ModeOff);
    ft->selectAll();
    EXPECT_EQ(letter->Timer1().Mode(), Timer::ModeSingle) << "so does a selection change";
    // The target is cleared so that its return proves a refresh, without waiting for the timer.
    bar->ft = nullptr;
    ft->setInsertionPoint(0, 2, true);
    EXPECT_EQ(bar->ft, static_cast<FormattedText*>(ft)) << "a caret move refreshes at once";
}

TEST_F(LetterEditorTest, ABusyEditorIsNotReadAndTheSnapshotRecordsMixedColours)
{
    Open(false);
    ft->setText("Dear Sir");
    ft->selectAll();
    // While the editor shows the wait cursor, UpdateInspector() returns without handing the bar a
    // snapshot, so the bar gets no target.
    ft->SetMouseCursor(Cursors::Wait);
    letter->UpdateInspector();
    EXPECT_EQ(bar->ft, nullptr);
    ft->SetMouseCursor(Cursors::NoCursor);
    letter->UpdateInspector();
    EXPECT_EQ(bar->ft, static_cast<FormattedText*>(ft));
    bool uniform = false;
    EXPECT_EQ(bar->colorTextBackground->c, ft->selectionBackgroundColor(uniform))
        << "one background colour is shown as it is";

    // Just "Dear" gets the red background, so selecting the whole text afterwards spans two
    // backgrounds.
    ft->selectSegment(0, 0, 0, 4);
    ft->changeBackgroundColor(Color::RGB(0xFF, 0, 0));
    ft->selectAll();
    letter->UpdateInspector();
    EXPECT_EQ(bar->colorTextBackground->c, Color::RGB(0xFF, 0xFF, 0xFF)) << "several: white";
}

TEST_F(LetterEditorTest, TheEditorFollowsTheWindowsSize)
{
    Open();
    EXPECT_EQ(ft->Left(), 2);
    EXPECT_EQ(ft->Top(), 25);
    EXPECT_EQ(ft->Width(), 914);
    EXPECT_EQ(ft->Height(), 316) << "the container is 66 pixels less tall than its design";
    window->SetWidth(1200);
    window->SetHeight(900);
    // The new size has to work its way through to the container and the editor before they are
    // measured.
    Flush();
    EXPECT_EQ(letter->Width(), 1200);
    EXPECT_EQ(ft->Left(), 2);
    EXPECT_EQ(ft->Top(), 25);
    // The editor keeps 2 pixels free on each side, so a container 1200 wide gives an editor 1196
    // wide.
    EXPECT_EQ(ft->Left() + ft->Width(), letter->Width() - 2);
    EXPECT_EQ(ft->Top() + ft->Height(), letter->Height() - 1);
}

TEST_F(LetterEditorTest, OnlyWebAndMailLinksLeaveTheProgram)
{
    Open(false);
    // The handler is called directly, once per link. Three of the eight are passed on, in order;
    // the others are dropped, local paths and scripts among them.
    for (const char* link : {"http://example.com/a", "https://example.com", "mailto:me@example.com",
                             "file:///etc/passwd", "/etc/passwd", "javascript:alert(1)", "ftp://example.com",
                             "smb://server/share"})
        ft->OnHyperlinkClick(QString::fromLatin1(link));
    EXPECT_EQ(dialogs->addresses,
              QStringList({"http://example.com/a", "https://example.com", "mailto:me@example.com"}));
}

TEST_F(LetterEditorTest, TheMarginsButtonOpensTheMarginsWindowCentredOnTheMainWindow)
{
    Open();
    window->SetLeft(100);
    window->SetTop(50);
    window->SetWidth(1000);
    // 0.75 is exact in binary, so the float survives the trip through the text field and can be
    // compared for equality.
    ft->myLeftMargin = 0.75f;
    EXPECT_EQ(letter->PushButton1()->Caption(), "Print Margins");
    // The -1 values make the test fail if the margins window is never found.
    int left = -1;
    int top = -1;
    QString shownLeft;
    // Queued before the click, so that it runs from the event loop while the margins window is
    // open, reads what is needed and closes the window again.
    QTimer::singleShot(0, [&] {
        for (int i = 0; i < app->WindowCount(); ++i)
            if (auto* margins = dynamic_cast<WindowMargins*>(app->Window(i))) {
                // What is stored is the distance from the centred position, so 0 is right for
                // whatever size the margins window has. A window 400 wide, for instance, would
                // belong at 100 + (1000 - 400) / 2 = 400.
                left = margins->Left() - (100 + (1000 - margins->Width()) / 2);
                top = margins->Top() - int(50 + (window->Height() - margins->Height()) / 2.0);
                shownLeft = margins->TfLeft->Text();
                margins->Close();
            }
    });
    Click(letter->PushButton1());
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(shownLeft.toDouble(), 0.75);
}

TEST_F(LetterEditorTest, TheEditorsMenuHandlersActOnTheLetter)
{
    Open(false);
    ft->setText("Dear Sir");
    ft->selectAll();
    EXPECT_TRUE(letter->RunMenuHandler("TextSize_36"));
    EXPECT_EQ(ft->selectionFontSize(), 36);
    // The number in the name counts tenths of a line: 25 gives 2.5, whereas the 36 of the text
    // size is taken as it is.
    EXPECT_TRUE(letter->RunMenuHandler("LineSpacing_25"));
    EXPECT_DOUBLE_EQ(ft->selectionLineSpacing(), 2.5);
    EXPECT_TRUE(letter->RunMenuHandler("TextAlignCenter"));
    EXPECT_EQ(ft->selectionAlignment(), 2);
    EXPECT_TRUE(letter->RunMenuHandler("FormatPreventEditing"));
    EXPECT_TRUE(ft->ReadOnly);
    // The same command switches back, so running it twice leaves the letter editable.
    EXPECT_TRUE(letter->RunMenuHandler("FormatPreventEditing"));
    EXPECT_FALSE(ft->ReadOnly);
}

TEST_F(LetterEditorTest, NoContextualMenuOverTheLetter)
{
    Open(false);
    MenuItem base;
    bool reached = false;
    // The assignment is also the return value, so if this handler ran, it would both set the flag
    // and report a menu.
    ft->OnConstructContextualMenu = [&reached](MenuItem&, int, int) { return reached = true; };
    EXPECT_FALSE(ft->Event_ConstructContextualMenu(base, 10, 10));
    EXPECT_FALSE(reached);
    // The misspelled words yield an empty list, so nothing in the letter is marked.
    EXPECT_TRUE(ft->OnSpellCheckParagraph("Thsi is wrnog").empty());
}

} // namespace
