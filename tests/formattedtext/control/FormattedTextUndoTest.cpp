// What the control's own operations put on the undo history, and the Edit
// menu the control takes over while it has the focus.
#include "FTControlSupport.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTUndoManager.h"
#include "framework/app/Clipboard.h"
#include "framework/app/MenuItem.h"
#include "framework/app/MouseCursors.h"

namespace {

using FormattedTextUndoTest = FTControlTest;

TEST_F(FormattedTextUndoTest, PageSizeAndMarginsAreRecordedOnlyWhenTheyChange)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    FTUndoManager& undo = *ft.getUndoManager();
    EXPECT_FALSE(undo.isUndoable()) << "a new control has nothing to undo";
    // These are the values a new control already has, so neither call leaves a step.
    ft.setPageSize(8.5, 11);
    ft.setMargins(0, 0, 0, 0);
    EXPECT_FALSE(undo.isUndoable());
    ft.setPageSize(8.5, 14);
    EXPECT_EQ(undo.getUndoName(), "Page Size");
    ft.setMargins(1, 1, 1, 1);
    EXPECT_EQ(undo.getUndoName(), "Margins");
    // Steps come off in reverse order: the margins return to 0 first, then the page height goes
    // from 14 back to 11.
    undo.undo();
    EXPECT_EQ(ft.getDoc()->getLeftMargin(), 0.0);
    undo.undo();
    EXPECT_EQ(ft.getDoc()->getPageHeight(), 11.0);
}

TEST_F(FormattedTextUndoTest, ReplacingTheContentEmptiesTheHistory)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    ft.setPageSize(8.5, 14);
    // Without a step to lose, the checks after setRTF would pass even if the history were kept.
    ASSERT_TRUE(ft.isUndoActionAvailable());
    ft.setRTF(QByteArray("{\\rtf1 Letter}"));
    EXPECT_FALSE(ft.isUndoActionAvailable());
    EXPECT_FALSE(ft.isRedoActionAvailable());
}

TEST_F(FormattedTextUndoTest, ARecordedInsertionIsOnePasteStep)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    ft.setText(QStringLiteral("Hello world"));
    ft.getDoc()->selectSegment(0, 6, 0, 11);
    // Cleared after setText, so that the two changes counted below belong to the insertion alone.
    // They still make one undo step, since a single undo restores "world".
    w->textChanges = 0;
    ft.InsertTextWithUndo(QStringLiteral("there"));
    EXPECT_EQ(w->textChanges, 2);
    EXPECT_EQ(ft.getUndoManager()->getUndoName(), "Paste");
    EXPECT_EQ(ft.getDoc()->getParagraph(0)->getText(false), "Hello there");
    EXPECT_NE(ft.MouseCursor(), Cursors::Wait) << "the wait pointer is gone again";
    ft.getUndoManager()->undo();
    EXPECT_EQ(ft.getDoc()->getParagraph(0)->getText(false), "Hello world");

    // Both insertions are tried on the same read-only text: "?" must appear once and "!" not at
    // all. Code that inserts text through insertText gets no protection from the read-only flag.
    ft.setReadOnly(true);
    ft.InsertTextWithUndo(QStringLiteral("!"));
    ft.insertText(QStringLiteral("?"));
    EXPECT_EQ(ft.getDoc()->getParagraph(0)->getText(false).count(QLatin1Char('?')), 1)
        << "insertText ignores read-only, the recorded one does not";
    EXPECT_EQ(ft.getDoc()->getParagraph(0)->getText(false).count(QLatin1Char('!')), 0);
    // Lifted first, so that the null picture and not the read-only state is the reason nothing is
    // recorded.
    ft.setReadOnly(false);
    const int before = ft.getUndoManager()->undoCount();
    ft.insertPictureWithUndo(nullptr);
    EXPECT_EQ(ft.getUndoManager()->undoCount(), before) << "nothing inserted, nothing recorded";
}

TEST_F(FormattedTextUndoTest, APageBreakStandsWhereTheSelectionBegan)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    ft.setText(QStringLiteral("one two three"));
    // Offsets 4 to 8 cover "two ", which the page break replaces: "one " stays in front and
    // "three" moves behind.
    ft.getDoc()->selectSegment(0, 4, 0, 8);
    ft.insertPageBreak();
    FTDocument& doc = *ft.getDoc();
    ASSERT_EQ(doc.getParagraphCount(), 2);
    EXPECT_EQ(doc.getParagraph(0)->getText(false), "one ");
    EXPECT_EQ(doc.getParagraph(1)->getText(false), "three");
    // The break is a property of the paragraph that follows it, not a character in the text, so
    // "three" opens page 2.
    EXPECT_TRUE(doc.getParagraph(1)->getPageBreak());
    EXPECT_EQ(doc.getNumberOfPages(), 2);
    EXPECT_EQ(ft.getUndoManager()->getUndoName(), "Page Break");
    // One undo has to reverse the removed words, the split and the break together.
    ft.getUndoManager()->undo();
    EXPECT_EQ(doc.getParagraph(0)->getText(false), "one two three");
}

TEST_F(FormattedTextUndoTest, AParagraphStyleIsOneStepAndReadOnlyRefusesIt)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    ft.setText(QStringLiteral("styled"));
    // Centred is alignment 2 and style 0 sets 1, so applying the style makes a visible difference.
    // The history is then cleared to leave the style as its only step.
    ft.changeCenterAlignment();
    ft.getUndoManager()->clear();
    ft.setParagraphStyle(0);
    EXPECT_EQ(ft.getDoc()->getParagraph(0)->getAlignment(), 1);
    EXPECT_EQ(ft.getUndoManager()->getUndoName(), "Paragraph Style");
    ft.getUndoManager()->undo();
    // With the history empty, an undoable step after the next call could only come from that call.
    // The alignment still being 2 shows that the document was left alone too.
    ft.getUndoManager()->clear();
    ft.setReadOnly(true);
    ft.setParagraphStyle(0);
    EXPECT_FALSE(ft.getUndoManager()->isUndoable());
    EXPECT_EQ(ft.getDoc()->getParagraph(0)->getAlignment(), 2);
}

// The window's menu bar carries the Edit items; it outlives the window.
class FormattedTextMenuTest : public FTControlTest
{
protected:
    ::MenuBar bar;
    // Members are initialised in the order they are declared: the menu needs the bar, and the
    // items need the menu. Keep the three in this order.
    MenuItem* edit = bar.Append(new MenuItem(QStringLiteral("&Edit"), QStringLiteral("EditMenu")));
    // The tests use the positions: 0 Undo, 1 Cut, 2 Copy, 3 Paste, 4 Clear.
    MenuItem* items[5] = {edit->Append(new MenuItem(QStringLiteral("&Undo"), QStringLiteral("EditUndo"))),
                          edit->Append(new MenuItem(QStringLiteral("Cu&t"), QStringLiteral("EditCut"))),
                          edit->Append(new MenuItem(QStringLiteral("&Copy"), QStringLiteral("EditCopy"))),
                          edit->Append(new MenuItem(QStringLiteral("&Paste"), QStringLiteral("EditPaste"))),
                          edit->Append(new MenuItem(QStringLiteral("Clear"), QStringLiteral("EditClear")))};
};

TEST_F(FormattedTextMenuTest, TheEditItemsFollowTheControlWhileItHasTheFocus)
{
    auto* w = open<FTHostWindow>([this](FTHostWindow& h) { h.SetMenuBar(&bar); });
    FormattedText& ft = *w->ft;
    // Cut starts with a setting different from the others, so that giving each item its own value
    // back can be told from simply switching all of them on.
    items[1]->SetAutoEnable(false);
    ft.callGotFocus();
    for (MenuItem* item : items)
        EXPECT_FALSE(item->AutoEnable()) << item->Name().toStdString();
    // Disabled by hand, so that an enabled item below can only be the work of callEnableMenuItems.
    for (MenuItem* item : items)
        item->SetEnabled(false);
    ft.setText(QStringLiteral("text"));
    // Every item needs its own reason to be enabled: this step for Undo, the clipboard text for
    // Paste, and the selection of the whole text for Cut, Copy and Clear.
    ft.setPageSize(8.5, 14);
    Clipboard clipboard;
    clipboard.SetText(QStringLiteral("on the clipboard"));
    clipboard.Close();
    ft.getDoc()->selectAll();
    ft.callEnableMenuItems();
    EXPECT_EQ(items[0]->Text(), "&Undo Page Size");
    for (MenuItem* item : items)
        EXPECT_TRUE(item->Enabled()) << item->Name().toStdString();

    // Read-only: only Copy, and the Undo item without a name.
    for (MenuItem* item : items)
        item->SetEnabled(false);
    // The page size step, the selection and the clipboard text are all still there, so the items
    // that stay disabled do so because of read-only alone.
    ft.setReadOnly(true);
    ft.callEnableMenuItems();
    EXPECT_EQ(items[0]->Text(), "&Undo");
    EXPECT_TRUE(items[2]->Enabled());
    EXPECT_FALSE(items[0]->Enabled());
    EXPECT_FALSE(items[1]->Enabled());
    EXPECT_FALSE(items[3]->Enabled());
    EXPECT_FALSE(items[4]->Enabled());

    ft.callLostFocus();
    EXPECT_TRUE(items[0]->AutoEnable());
    EXPECT_FALSE(items[1]->AutoEnable()) << "each item gets its own setting back";
    // A second round must save the settings afresh. If it kept the values forced during the focus,
    // Copy would not come back as true.
    ft.callGotFocus();
    ft.callLostFocus();
    EXPECT_FALSE(items[1]->AutoEnable());
    EXPECT_TRUE(items[2]->AutoEnable());
}

} // namespace
