// The formatting bar: what a snapshot shows, and what the user's choices
// do to the letter.
#include "LetterTestSupport.h"

#include "formattedtext/model/FTUndoManager.h"
#include "framework/gfx/Fonts.h"
#include "framework/ui/Label.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/SegmentedControl.h"
#include "letter/CanvasButton.h"
#include "letter/ColorCanvas.h"
#include "letter/cPMNumbersOnly.h"
#include "letter/clsInspectorData.h"

#include <QApplication>

#include <set>

namespace {

// The tests drive the bar in two directions. A record built by Snapshot() goes in through
// UpdateData() and the controls are read back, while ClickBarAt() and TypeInBox() send Qt mouse
// and key events to the widgets and the result is read from the editor's selection. The window,
// the bar, the editor ft and the beeps count come from LetterTest.
class FormattingBarTest : public LetterTest
{
protected:
    clsInspectorData Snapshot()
    {
        clsInspectorData data;
        data.sFontName = "Courier";
        data.iFontSize = 18;
        data.bBold = true;
        data.bUnderline = true;
        data.iAlignment = 2;
        data.cFontColor = Color::RGB(0, 0, 0xFF);
        data.cFontBackColor = Color::RGB(0xFF, 0xFF, 0);
        data.dLineSpacing = 1.5;
        data.oControl = ft;
        return data;
    }
    std::vector<bool> Selected(SegmentedControl* control)
    {
        std::vector<bool> states;
        for (const auto& item : control->Items())
            states.push_back(item.Selected);
        return states;
    }
    // Presses where the user sees it: the widget under the bar's point.
    void ClickBarAt(int x, int y)
    {
        QWidget* content = Native::ContentWidget(*bar);
        // childAt() returns the topmost visible child under the point and skips widgets that let
        // mouse events through, so this finds what a real press would hit. The point must then be
        // mapped into that widget's own coordinates for mouseClick().
        QWidget* target = content->childAt(x, y);
        // A fatal assertion leaves this helper alone, which is why it returns void; the calling
        // test runs on.
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(content, QPoint(x, y)));
    }
    // The keys are added to what the box already holds, so callers that want a fresh value empty
    // it first.
    void TypeInBox(cPMNumbersOnly* box, const QString& keys)
    {
        box->SetFocus();
        QTest::keyClicks(Native::Widget(*box), keys);
    }
};

TEST_F(FormattingBarTest, ASnapshotIsShownWithoutChangingTheLetter)
{
    Open();
    SelectAllOf("Dear Sir");
    // Filling the controls must not act like a user's choice: the RTF taken here is compared with
    // the letter after the update.
    const QByteArray before = ft->getDoc()->getRTF();
    bar->UpdateData(Snapshot());

    EXPECT_EQ(bar->CanvasButton1->Caption(), "Courier");
    EXPECT_EQ(bar->CanvasButton1->TextFont(), "System") << "the caption keeps its font";
    EXPECT_EQ(bar->cmbFontSize->Text(), "18");
    // The segments stand in the order bold, italic, underline, strikethrough, so a record with
    // bold and underline gives true, false, true, false.
    EXPECT_EQ(Selected(bar->segStyle), std::vector<bool>({true, false, true, false}));
    EXPECT_EQ(Selected(bar->segAlignment), std::vector<bool>({false, true, false}));
    EXPECT_EQ(bar->colorText->c, Color::RGB(0, 0, 0xFF));
    EXPECT_EQ(bar->colorTextBackground->c, Color::RGB(0xFF, 0xFF, 0));
    EXPECT_EQ(bar->cmbLineSpacing->Text(), "1.5");
    EXPECT_FALSE(bar->bUpdating);
    EXPECT_EQ(ft->getDoc()->getRTF(), before);
    EXPECT_EQ(beeps, 0);
}

TEST_F(FormattingBarTest, MixedValuesInASnapshot)
{
    Open();
    SelectAllOf("Dear Sir");
    // The plain record goes in first so that the controls hold known values, which the mixed
    // record then either replaces or leaves alone.
    bar->UpdateData(Snapshot());
    clsInspectorData mixed = Snapshot();
    // Alignment 0 stands for no single alignment: no segment matches it, and the middle one chosen
    // by the first record stays selected.
    mixed.iAlignment = 0;
    mixed.bMultipleFontColor = true;
    mixed.bMultipleFontBackColor = true;
    mixed.dLineSpacing = 1.0;
    bar->UpdateData(mixed);
    EXPECT_EQ(Selected(bar->segAlignment), std::vector<bool>({false, true, false})) << "kept as they were";
    EXPECT_EQ(bar->colorText->c, Color::RGB(0, 0, 0xFF)) << "the colour the record carries";
    EXPECT_EQ(bar->colorTextBackground->c, Color::RGB(0xFF, 0xFF, 0xFF)) << "several backgrounds: white";
    EXPECT_EQ(bar->cmbLineSpacing->Text(), "1");
}

// A key typed in the same look shows the same snapshot again: no control
// of the bar is painted again; a new size paints the size box alone.
TEST_F(FormattingBarTest, TheSameSnapshotAgainPaintsNothing)
{
    Open();
    SelectAllOf("Dear Sir");
    bar->UpdateData(Snapshot());
    // Lets the paints asked for by the first record happen before the filter is in place; left
    // pending, they would be counted against the second.
    QApplication::processEvents();
    struct Paints : QObject
    {
        std::set<QObject*> painted;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted.insert(watched);
            // False passes the event on to its widget, so the filter watches without changing what
            // is painted.
            return false;
        }
    } paints;
    // The search goes down through all levels, so the inner widgets of compound controls are
    // watched too.
    const QList<QWidget*> widgets = Native::ContentWidget(*bar)->findChildren<QWidget*>();
    for (QWidget* widget : widgets)
        widget->installEventFilter(&paints);
    bar->UpdateData(Snapshot());
    QApplication::processEvents();
    EXPECT_TRUE(paints.painted.empty());

    clsInspectorData larger = Snapshot();
    larger.iFontSize = 24;
    bar->UpdateData(larger);
    QApplication::processEvents();
    EXPECT_EQ(bar->cmbFontSize->Text(), "24");
    // The set was empty until the new size went in, so what it holds now comes from that change.
    // The size box may consist of several widgets, hence its descendants are accepted as well.
    for (QObject* painted : paints.painted)
        EXPECT_TRUE(painted == Native::Widget(*bar->cmbFontSize) || Native::Widget(*bar->cmbFontSize)->isAncestorOf(qobject_cast<QWidget*>(painted)))
            << painted->metaObject()->className();
}

TEST_F(FormattingBarTest, WithoutATargetTheBarActsOnNothingAndSilently)
{
    Open();
    ft->setText("Dear Sir");
    ft->selectAll();
    // The target is taken away after the text is filled in and selected, so that the calls below
    // would have something to change if they still reached the editor.
    bar->ft = nullptr;
    const QByteArray before = ft->getDoc()->getRTF();
    bar->SetBold();
    // A size of 2 typed in the box beeps when there is a target; without one even a refused value
    // stays silent.
    bar->SetFontSize(2);
    bar->SetFontSize(24);
    bar->SetLineSpacing(20);
    bar->SetAlignment(3);
    bar->SetFontColor(Color::RGB(0xFF, 0, 0));
    EXPECT_EQ(ft->getDoc()->getRTF(), before);
    EXPECT_EQ(beeps, 0);
}

TEST_F(FormattingBarTest, TypedSizesApplyKeyByKeyAndOutOfRangeOnesBeep)
{
    Open();
    SelectAllOf("Dear Sir");
    bar->cmbFontSize->SetText("");
    // Counting starts after the box is emptied, so nothing the emptying did is included.
    beeps = 0;
    TypeInBox(bar->cmbFontSize, "2");
    EXPECT_EQ(beeps, 1) << "size 2 is refused";
    // The box now reads "24". The size is applied after this key without Return, while the "2"
    // before it was judged as a size of its own.
    TypeInBox(bar->cmbFontSize, "4");
    EXPECT_EQ(ft->selectionFontSize(), 24);
    EXPECT_EQ(beeps, 1);

    // Text set by code is applied just as typed text is: the selection is at 72 before a key is
    // pressed.
    bar->cmbFontSize->SetText("72");
    EXPECT_EQ(ft->selectionFontSize(), 72);
    TypeInBox(bar->cmbFontSize, "0");
    EXPECT_EQ(beeps, 2) << "720 is refused";
    // A refused size stays in the box but not in the letter: the box reads "720" and the selection
    // keeps 72.
    EXPECT_EQ(ft->selectionFontSize(), 72);
    TypeInBox(bar->cmbFontSize, ".,x");
    EXPECT_EQ(bar->cmbFontSize->Text(), "720") << "digits only";
}

TEST_F(FormattingBarTest, ReturnEnterAndTabApplyTheLineSpacingAndStayInTheBox)
{
    Open();
    SelectAllOf("Dear Sir");
    // The rows depend on their order. The last two are refused, and the 3 they expect is the
    // spacing left by the "3" row before them.
    const struct {
        const char* text;
        Qt::Key key;
        double spacing;
        int beeps;
    } cases[] = {
        {"10", Qt::Key_Return, 10, 0}, {"2.5", Qt::Key_Tab, 2.5, 0}, {"3", Qt::Key_Enter, 3, 0},
        {"10.5", Qt::Key_Return, 3, 1}, {"0.2", Qt::Key_Return, 3, 1},
    };
    for (const auto& c : cases) {
        bar->cmbLineSpacing->SetText("");
        beeps = 0;
        // Typing alone applies nothing here, unlike in the size box. If each key counted, "10.5"
        // would pass through "10" and leave a spacing of 10 instead of 3.
        TypeInBox(bar->cmbLineSpacing, QString::fromLatin1(c.text));
        QTest::keyClick(Native::Widget(*bar->cmbLineSpacing), c.key);
        EXPECT_DOUBLE_EQ(ft->selectionLineSpacing(), c.spacing) << c.text;
        EXPECT_EQ(beeps, c.beeps) << c.text;
        // Tab would normally move the focus to another widget, so keeping it shows that the box
        // handles the key itself.
        EXPECT_TRUE(bar->cmbLineSpacing->HasFocus()) << "the key is consumed";
    }
    TypeInBox(bar->cmbLineSpacing, "..");
    EXPECT_EQ(bar->cmbLineSpacing->Text().count('.'), 1) << "one separator";

    // Row 3 is chosen first so that going to row 0 is a real change of row.
    bar->cmbLineSpacing->SetListIndex(3);
    bar->cmbLineSpacing->SetListIndex(0);
    EXPECT_DOUBLE_EQ(ft->selectionLineSpacing(), 0.25) << "chosen from the list";
}

// A spacing chosen in the box, from its list or typed, is one step to undo.
TEST_F(FormattingBarTest, ALineSpacingChosenInTheBoxIsOneUndoStep)
{
    Open();
    const std::function<void()> choices[] = {
        [this] { bar->cmbLineSpacing->SetListIndex(3); },
        [this] {
            bar->cmbLineSpacing->SetText("");
            TypeInBox(bar->cmbLineSpacing, "2.5");
            QTest::keyClick(Native::Widget(*bar->cmbLineSpacing), Qt::Key_Return);
        },
    };
    for (const auto& choose : choices) {
        // This runs again for each choice, because the last expectation needs a letter with
        // nothing to undo before the choice is made.
        SelectAllOf("Dear Sir");
        choose();
        // Anything the choice left in the event queue runs now, so a second change arriving late
        // would show up as an extra undo step.
        QApplication::processEvents();
        // Without this guard, a choice that did nothing would still pass the check for 1.0 after
        // the undo.
        ASSERT_NE(ft->selectionLineSpacing(), 1.0);
        FTUndoManager& undo = *ft->getUndoManager();
        EXPECT_EQ(undo.getUndoName(), "Line Spacing");
        undo.undo();
        EXPECT_DOUBLE_EQ(ft->selectionLineSpacing(), 1.0);
        EXPECT_FALSE(undo.isUndoable()) << "one change, one step";
    }
}

TEST_F(FormattingBarTest, StyleSegmentsToggleByTheEditorsRuleThroughTheirLetters)
{
    Open();
    SelectAllOf("Dear Sir");
    // The letters lie over the segments: a press on "B" reaches the segment.
    const int y = 10;
    // A style segment is 26 wide, so 13 from the left is the middle of the first one.
    ClickBarAt(bar->SegCvsStyle->Left() + 13, y);
    EXPECT_TRUE(ft->selectionBold(false));
    ClickBarAt(bar->SegCvsStyle->Left() + 13, y);
    EXPECT_FALSE(ft->selectionBold(false)) << "whatever the segment shows, the editor toggles";
    ClickBarAt(bar->segStyle->Left() + 26 + 13, y);
    EXPECT_TRUE(ft->selectionItalic(false));
    // 3 * 26 + 13 = 91 is the middle of the fourth segment, strikethrough.
    ClickBarAt(bar->segStyle->Left() + 3 * 26 + 13, y);
    EXPECT_TRUE(ft->selectionStrikethrough(false));
}

TEST_F(FormattingBarTest, AlignmentAndColoursApplyToTheSelection)
{
    Open();
    SelectAllOf("Dear Sir");
    // Alignment segments are 34 wide, so 2 * 34 + 17 = 85 falls in the middle of the third.
    // Alignments count from 1, which makes the third segment 3.
    ClickBarAt(bar->segAlignment->Left() + 2 * 34 + 17, 10);
    EXPECT_EQ(ft->selectionAlignment(), 3);
    // The colours are handed out in order, one for each colour dialog: the first to the text
    // swatch, the second to the background swatch.
    dialogs->colors = {Color::RGB(0xAA, 0, 0), Color::RGB(0, 0xBB, 0)};
    Click(bar->colorText);
    bool uniform = false;
    EXPECT_EQ(ft->selectionFontColor(uniform), Color::RGB(0xAA, 0, 0));
    // The letter on the background swatch lets the press through.
    ClickBarAt(bar->StaticText2->Left() + 5, 8);
    EXPECT_EQ(ft->selectionBackgroundColor(uniform), Color::RGB(0, 0xBB, 0));
}

TEST_F(FormattingBarTest, TheFontListJumpsByFirstLetterAndAClickChoosesTheFont)
{
    Open();
    SelectAllOf("Dear Sir");
    Listbox* list = bar->Listbox1;
    // The test reads the first character of row 0 and later picks the last row, so an empty list
    // must stop it here.
    ASSERT_GT(list->ListCount(), 0);
    Click(bar->CanvasButton1);
    ASSERT_TRUE(list->Visible());
    EXPECT_TRUE(list->HasFocus());

    const QString first = list->Cell(0, 0);
    const QChar letter = first.at(0);
    // The list is sorted without regard to case, so row 0 is the first row with its letter, and
    // both the small and the capital letter must lead there.
    int expected = 0;
    QTest::keyClicks(Native::Widget(*list), QString(letter.toLower()));
    EXPECT_EQ(list->ListIndex(), expected);
    QTest::keyClicks(Native::Widget(*list), QString(letter.toUpper()));
    EXPECT_EQ(list->ListIndex(), expected) << "again: the same row";
    EXPECT_TRUE(list->Visible()) << "a key chooses nothing";

    const int row = list->ListCount() - 1;
    const QString name = list->RowTag(row).toString();
    bar->Listbox1_CellClick(row);
    EXPECT_FALSE(list->Visible());
    EXPECT_EQ(bar->CanvasButton1->Caption(), name);
    // A choice from the list also sets the caption in the chosen font, whereas a snapshot changes
    // the caption's text and leaves its font.
    EXPECT_EQ(bar->CanvasButton1->TextFont(), name);
    // The editor may keep a different name from the one chosen, so the expected name goes through
    // the same check.
    EXPECT_EQ(ft->selectionFontName(), FormattedText::checkFontName(name));

    Click(bar->CanvasButton1);
    QTest::keyClick(Native::Widget(*list), Qt::Key_Escape);
    EXPECT_FALSE(list->Visible());
}

TEST_F(FormattingBarTest, AFontChosenWithoutATargetOnlyChangesTheButton)
{
    Open();
    ft->setText("Dear Sir");
    // The bar has no target yet, as nothing has refreshed it from the editor; the choice below
    // must therefore leave this RTF as it is.
    const QByteArray before = ft->getDoc()->getRTF();
    Click(bar->CanvasButton1);
    bar->Listbox1_CellClick(0);
    EXPECT_EQ(bar->CanvasButton1->Caption(), bar->Listbox1->RowTag(0).toString());
    EXPECT_FALSE(bar->Listbox1->Visible());
    EXPECT_EQ(ft->getDoc()->getRTF(), before);
}

TEST_F(FormattingBarTest, TheFontListIsSortedAndTaggedWithTheFontNames)
{
    Open();
    const Listbox* list = bar->Listbox1;
    EXPECT_EQ(list->ListCount(), Fonts::Families().size());
    EXPECT_EQ(list->DefaultRowHeight(), 32);
    // Neighbouring rows are compared from row 1 on; names that differ in case alone count as
    // equal.
    for (int row = 1; row < list->ListCount(); ++row)
        EXPECT_LE(list->Cell(row - 1, 0).compare(list->Cell(row, 0), Qt::CaseInsensitive), 0);
    // The tag is what a chosen row hands to the button and the editor, so it must agree with the
    // name the user sees.
    for (int row = 0; row < list->ListCount(); ++row)
        EXPECT_EQ(list->RowTag(row).toString(), list->Cell(row, 0));
}

TEST_F(FormattingBarTest, ASnapshotOfAnotherEditorMakesItTheTarget)
{
    Open();
    SelectAllOf("Dear Sir");
    auto* other = new LetterFormattedText(window, "other");
    other->SetBounds(0, 0, 300, 200);
    // The window is already open when this editor is added, so the editor has to be opened
    // separately.
    window->OpenLateControl(other);
    other->setText("Other letter");
    other->selectAll();
    clsInspectorData data = Snapshot();
    data.oControl = other;
    bar->UpdateData(data);
    EXPECT_EQ(bar->ft, other);
    // The bar's commands go to its current target, so the first editor, though still selected,
    // must stay as it was.
    bar->SetItalic();
    EXPECT_TRUE(other->selectionItalic(false));
    EXPECT_FALSE(ft->selectionItalic(false));
}

} // namespace
