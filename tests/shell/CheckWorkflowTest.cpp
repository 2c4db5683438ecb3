// Which register row the check shows, moving between rows, Print Later and
// the queue's records, and the borders and face items of the toolbar, in
// the started program. The workflow's own rules on a window in the place
// of the main window: tests/mainwindow/CheckWorkflowTest.cpp.
#include "app/PreferredText.h"
#include "framework/Native.h"
#include "FaceTestSupport.h"

#include "app/BundlePictures.h"
#include "mainwindow/ToolbarCaptions.h"
#include "checkface/MICRText.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovableTextArea.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/Label.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/TextArea.h"
#include "mainwindow/ToolbarLayoutEditor.h"
#include "app/CheckNumbers.h"

#include <QApplication>

#include <functional>

namespace {

// Holds the started main window and short ways to its toolbar and register. The pointer is null
// until a test stores the result of StartMain in it, and Click, Bar and Counter dereference it, so
// a test has to start the window first.
class CheckWorkflowTest : public FaceTest
{
protected:
    WindowLayoutEditor* main = nullptr;
    // Hands the item straight to the toolbar's handler. The action has run when the call returns,
    // apart from anything it leaves to a timer.
    void Click(ToolButton* item) { main->ToolBar_Action(*main->ToolbarLayoutEditor1, item); }
    ToolbarLayoutEditor& Bar() { return *main->ToolbarLayoutEditor1; }
    QString Counter() { return main->LblCurrentCheck->Text(); }
    // Three checks after the opening row.
    void ThreeChecks()
    {
        // They become rows 1 to 3, as the opening row is row 0. Amounts carry their sign: minus
        // for a check, plus for a deposit.
        AddRows({{"01/02/2020", "5", "Oak Hall", "Rent", "-125.00"},
                 {"02/02/2020", "6", "Garden", "Seeds", "+500.00"},
                 {"03/02/2020", "7", "Bakery", "Bread", "-3.10"}});
    }
    QStringList RowCells(int row)
    {
        // Cells 0 to 7, enough to include the number in 1, the payee in 2, the memo in 3, the
        // amount in 5 and the comments in 7.
        QStringList cells;
        for (int c = 0; c < 8; ++c)
            cells << Register().Cell(row, c);
        return cells;
    }
};

TEST_F(CheckWorkflowTest, TheRowButtonsMoveWithinTheRegisterAndStopAtItsEnds)
{
    main = StartMain();
    ThreeChecks();
    // The items are named by member pointers and looked up on the toolbar when a move runs. Row 1
    // is the lower end, so the opening row is never reached. The upper end is 4, the new check
    // after the third row, and Last goes there too and not to row 3.
    const struct {
        ToolButton* ToolbarLayoutEditor::*item;
        int from;
        int to;
    } moves[] = {
        {&ToolbarLayoutEditor::ToolItemFirst, 3, 1}, {&ToolbarLayoutEditor::ToolItemBack, 1, 1},
        {&ToolbarLayoutEditor::ToolItemBack, 3, 2},  {&ToolbarLayoutEditor::ToolItemForward, 3, 4},
        {&ToolbarLayoutEditor::ToolItemForward, 4, 4}, {&ToolbarLayoutEditor::ToolItemLast, 2, 4},
    };
    for (const auto& move : moves) {
        // Only the number is set, without showing the row, so each move starts from a known row
        // whatever the move before it did.
        ModuleGlobals::CurrentCheckRow = move.from;
        Click(Bar().*move.item);
        EXPECT_EQ(ModuleGlobals::CurrentCheckRow, move.to) << (Bar().*move.item)->Name.toStdString();
        // The counter gives the row shown and the number of checks. The new check is not yet
        // counted, hence 4/3.
        EXPECT_EQ(Counter(), QString::number(move.to) + "/3");
    }
}

TEST_F(CheckWorkflowTest, AnEmptyRegisterShowsTheNewCheckAsRowOne)
{
    main = StartMain();
    Click(Bar().ToolItemFirst);
    // Both ends meet when there is no check: First and Last lead to the same new check.
    EXPECT_EQ(Counter(), "1/0");
    Click(Bar().ToolItemLast);
    EXPECT_EQ(Counter(), "1/0");
    EXPECT_EQ(main->TfDate->Text(), ModuleGlobals::FormatDate());
    EXPECT_EQ(main->TfCheckNo->Text(), "1");
}

TEST_F(CheckWorkflowTest, ShowingARowFillsTheFaceAndLeavesTheRowAsItWas)
{
    main = StartMain();
    ThreeChecks();
    // Filling the fields must not write back into the row. Row 2 has a plus sign that the typed
    // form of a check would not have, so a write through would show up there.
    for (int row : {1, 2}) {
        const QStringList before = RowCells(row);
        ModuleGlobals::CurrentCheckRow = row;
        main->Workflow().DisplayCheck();
        EXPECT_EQ(RowCells(row), before) << "row " << row;
    }
    EXPECT_EQ(main->TfAmount->Text(), "+500.00") << "only the first minus is taken off";
    EXPECT_EQ(main->TfPayee->Text(), "Garden");
    EXPECT_EQ(main->TfCheckNo->Text(), "6");
    ModuleGlobals::CurrentCheckRow = 1;
    main->Workflow().DisplayCheck();
    // The stored -125.00 appears without its minus, and the words and the MICR number follow the
    // row shown.
    EXPECT_EQ(main->TfAmount->Text(), "125.00");
    EXPECT_EQ(main->LblLetterAmount->Text(), ModuleGlobals::AmountInWords(125));
    EXPECT_EQ(CheckFaceModule::MICRCheckNumber, 5);
}

TEST_F(CheckWorkflowTest, ThePersonalFaceShowsRowsWithTheirCommentsAndItsOwnZeros)
{
    // The two faces pad differently. The standard face fills up to the length of the zeros, so 13
    // is already as long as 00 and stays. The personal face puts the zeros in front, which gives
    // 0013.
    main = StartMain({{"Personal", "true"}, {"LeadingZeros", "00"}, {"CurrentCheckNumber", "13"}});
    CCPersCheck* personal = main->CCPersonalCheck;
    ASSERT_NE(personal, nullptr);
    main->Workflow().DisplayCheck();
    EXPECT_EQ(main->TfCheckNo->Text(), "13") << "the number is not shorter than the zeros";
    EXPECT_EQ(personal->TfCheckNo->Text(), "0013");

    QStringList row(13);
    row[1] = "9";
    row[2] = "Garden";
    row[5] = "-20.00";
    // Comments are kept in the row as RTF, and the face has to show the plain text inside.
    row[7] = "{\\rtf1\\ansi Thanks}";
    Register().AddRow(row);
    // AddRow appends, so the new row is the last one, at the count less one because row 0 counts
    // too.
    ModuleGlobals::CurrentCheckRow = Register().ListCount() - 1;
    main->Workflow().DisplayCheck();
    EXPECT_EQ(personal->TfPayee->Text(), "Garden");
    EXPECT_EQ(personal->TfAmount->Text(), "20.00");
    EXPECT_EQ(personal->TAComments->Text(), "Thanks");
    EXPECT_EQ(main->TfPayee->Text(), "") << "the other face is not touched";
}

TEST_F(CheckWorkflowTest, PrintLaterCommitsANewCheckAndQueuesItsRecord)
{
    // The queue's numbers are the account's own, as its content file holds them.
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    // Written before the start so that the account's numbers are in place when the window opens.
    // The Routing preference passed below differs on purpose: if it turned up in the queue, the
    // record would have come from the wrong source.
    TextFile::WriteAll(DataFile("Default.MICRLIneBox.dat"), "111000025\t42-7\n", TextEncoding::MacRoman);
    main = StartMain({{"Routing", "999999999"}, {"CurrentCheckNumber", "100"}, {"LeadingZeros", "00000"}});
    ASSERT_EQ(main->TfCheckNo->Text(), "00100");
    const int rows = Register().ListCount();
    main->TfPayee->SetText("Garden");
    main->TfAmount->SetText("125.00");
    main->TfFor->SetText("Seeds");
    Click(Bar().ToolItemPrintLater);

    ASSERT_EQ(Register().ListCount(), rows + 1);
    // The row count before the commit is also the index of the new row. The amount typed without a
    // sign is stored as a check, with a minus.
    EXPECT_EQ(Register().Cell(rows, 5), "-125.00");
    ASSERT_EQ(ModuleGlobals::PrintQueue.size(), 1);
    // A queue record is one line of tab-separated fields: routing, account, number, date, payee,
    // amount and memo. The number keeps its zeros and the amount has no minus, unlike the
    // register's.
    EXPECT_EQ(ModuleGlobals::PrintQueue[0].Line(),
              "111000025\t42-7\t00100\t" + ModuleGlobals::FormatDate() + "\tGarden\t125.00\tSeeds");
    EXPECT_EQ(QString::number(ModuleGlobals::NextCheckNumber()), "101");
    EXPECT_EQ(main->TfCheckNo->Text(), "101") << "the stored number, without the zeros";
    EXPECT_TRUE(main->TfPayee->Text().isEmpty());
    // The face moves past the row just written. With only the opening row before, the check
    // becomes row 1, the face stands on 2, and the counter reads 2/1.
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, rows + 1);
    EXPECT_EQ(Counter(), QString::number(rows + 1) + "/" + QString::number(rows));
    EXPECT_TRUE(main->TfPayee->HasFocus());

    // No amount: the user is asked for one, and the face keeps the check.
    main->TfPayee->SetText("Nobody");
    Click(Bar().ToolItemPrintLater);
    EXPECT_EQ(alerts, QStringList{"Please fill up the check."});
    EXPECT_EQ(ModuleGlobals::PrintQueue.size(), 1);
    EXPECT_EQ(Register().ListCount(), rows + 1);
    EXPECT_EQ(main->TfPayee->Text(), "Nobody");
}

TEST_F(CheckWorkflowTest, EveryRoadCommitsANewCheckAsOneRowAndMovesOnToTheNext)
{
    main = StartMain({{"CurrentCheckNumber", "40"}});
    // Each road commits the same kind of check; personal tells which face it needs and queued
    // whether a queue record is expected. The face is passed in because it is known only once the
    // road's turn comes.
    const struct {
        const char* road;
        bool personal;
        bool queued;
        std::function<void(CheckFace&)> commit;
    } roads[] = {
        // Print first: with checks queued it prints the queue.
        {"Print", false, false, [this](CheckFace&) { Click(Bar().ToolItemPrint); }},
        {"Return in the memo", false, true, [](CheckFace& face) { Key(face.TfFor, Qt::Key_Return); }},
        {"Print Later", false, true, [this](CheckFace&) { Click(Bar().ToolItemPrintLater); }},
        {"Return on the personal check", true, true, [](CheckFace& face) { Key(face.TfFor, Qt::Key_Return); }},
        {"Print Later of the personal check", true, true, [this](CheckFace&) { Click(Bar().ToolItemPrintLater); }},
    };
    int number = 40;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        // The item toggles, so it is clicked only when the face in use is the wrong one.
        if (main->FaceInUse().IsPersonal() != road.personal)
            Click(Bar().ToolItemPersonal);
        // Fetched after the switch, since switching changes the face in use.
        CheckFace& face = main->FaceInUse();
        ASSERT_EQ(face.IsPersonal(), road.personal);
        const int rows = Register().ListCount();
        const qsizetype queued = ModuleGlobals::PrintQueue.size();
        face.TfCheckNo->SetText(QString::number(number));
        face.TfPayee->SetText("Oak Hall");
        face.TfAmount->SetText("1,234.50");
        face.TfFor->SetText(road.road);
        road.commit(face);

        ASSERT_EQ(Register().ListCount(), rows + 1) << "one row, of the check's own";
        const QStringList row = RowCells(rows);
        // Cells 1 to 4: the number, the payee, the memo and an empty cell.
        EXPECT_EQ(row.mid(1, 4), (QStringList{QString::number(number), "Oak Hall", road.road, ""}));
        // The thousands comma stays as typed; only the minus is added.
        EXPECT_EQ(row[5], "-1,234.50");
        EXPECT_EQ(ModuleGlobals::PrintQueue.size(), queued + (road.queued ? 1 : 0));
        EXPECT_EQ(ModuleGlobals::NextCheckNumber(), number + 1);
        EXPECT_EQ(ModuleGlobals::CurrentCheckRow, rows + 1) << "the face stands on a new check";
        EXPECT_EQ(Counter(), QString::number(rows + 1) + "/" + QString::number(rows));
        EXPECT_TRUE(face.TfPayee->Text().isEmpty());
        EXPECT_EQ(Val(face.TfCheckNo->Text()), number + 1);
        ++number;
    }
    EXPECT_EQ(printBackend->Files().size(), 1u) << "only Print printed";

    // On a register row Return commits nothing: the row is the check already.
    Click(Bar().ToolItemPersonal);
    ModuleGlobals::CurrentCheckRow = 1;
    main->Workflow().DisplayCheck();
    const QStringList first = RowCells(1);
    const qsizetype queued = ModuleGlobals::PrintQueue.size();
    Key(main->TfFor, Qt::Key_Return);
    // The opening row and the five checks committed above.
    EXPECT_EQ(Register().ListCount(), 6);
    EXPECT_EQ(RowCells(1), first);
    EXPECT_EQ(ModuleGlobals::PrintQueue.size(), queued);
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 1);
}

TEST_F(CheckWorkflowTest, ARowInsertedInTheRegisterLeavesTheFaceOnItsNewCheck)
{
    main = StartMain();
    ThreeChecks();
    // Adding rows moved the face on as well: with rows 0 to 3 filled, the new check is row 4.
    ASSERT_EQ(ModuleGlobals::CurrentCheckRow, 4) << "a new check";
    // Insert Row with nothing selected appends a row; a deposit goes there.
    Records* records = Records::Instance();
    records->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*records)));
    // The appended row takes index 4, the very number the face's new check had. If the face kept
    // that number, it would show and overwrite the deposit.
    records->BvlInsertRow->Push();
    ASSERT_EQ(Register().ListCount(), 5);
    // Editing starts in the cell, and the keys then go to whichever widget has the focus, which is
    // why the window had to be active first.
    records->Record->EditCell(4, RegisterRow::CellAmount);
    QTest::keyClicks(QApplication::focusWidget(), "500");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    records->PbOK->Push();
    const QStringList deposit = RowCells(4);
    // Typed as 500, the amount is stored with a sign and two decimals.
    ASSERT_EQ(deposit[RegisterRow::CellAmount], "+500.00");

    // The check typed on the face is a new check, committed as its own row.
    main->Activate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*main)));
    Type(main->TfPayee, "Baker");
    Type(main->TfAmount, "25.00");
    Type(main->TfFor, "Bread");
    EXPECT_EQ(RowCells(4), deposit) << "the face writes into no row while it shows a new check";
    Key(main->TfFor, Qt::Key_Return);
    EXPECT_EQ(RowCells(4), deposit);
    ASSERT_EQ(Register().ListCount(), 6);
    // Cells 2 to 5: payee, memo, an empty cell and the amount.
    EXPECT_EQ(RowCells(5).mid(2, 4), (QStringList{"Baker", "Bread", "", "-25.00"}));
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, 6);
}

TEST_F(CheckWorkflowTest, PrintLaterOnThePersonalFaceReadsThePersonalCheck)
{
    main = StartMain({{"Personal", "True"}});
    CCPersCheck* personal = main->CCPersonalCheck;
    // The two faces get amounts that lead to opposite results: 50 would be queued, 0 would not. An
    // empty queue shows that the personal amount was the one read.
    main->TfAmount->SetText("50");
    personal->TfAmount->SetText("0");
    Click(Bar().ToolItemPrintLater);
    EXPECT_TRUE(ModuleGlobals::PrintQueue.isEmpty()) << "the hidden standard amount does not count";

    personal->TfAmount->SetText("7.25");
    personal->TfPayee->SetText("Ann");
    personal->TAComments->SetText("Thanks");
    Click(Bar().ToolItemPrintLater);
    ASSERT_EQ(ModuleGlobals::PrintQueue.size(), 1);
    // Skips routing, account, number and date, and leaves payee, amount and memo. The comment is
    // not part of the record; it goes to cell 7 of the row.
    EXPECT_EQ(ModuleGlobals::PrintQueue[0].Line().split('\t').mid(4), (QStringList{"Ann", "7.25", ""}));
    EXPECT_TRUE(Register().Cell(Register().ListCount() - 1, 7).contains("Thanks"));
    EXPECT_TRUE(personal->TAComments->Text().isEmpty());
}

TEST_F(CheckWorkflowTest, BordersToggleTheCardAndThePrintedFrame)
{
    main = StartMain();
    // The same item turns the borders on and then off. Printing state, the frame on the face, the
    // card's colours and the icon have to change together both times.
    Click(Bar().ToolItemBorders);
    EXPECT_TRUE(PrintModule::PrintBorders);
    EXPECT_TRUE(main->RectBorders->Visible());
    EXPECT_EQ(main->ColorBackground->FillColor(), Color::RGB(255, 255, 255));
    EXPECT_EQ(Bar().ToolItemBorders->Icon(), BundlePictures::chequeBorderChecked());
    Click(Bar().ToolItemBorders);
    EXPECT_FALSE(PrintModule::PrintBorders);
    EXPECT_FALSE(main->RectBorders->Visible());
    EXPECT_EQ(main->ColorBackground->FillColor(), Color::RGB(0xD6, 0xEF, 0xF2)) << "back to the face's own look";
    EXPECT_EQ(main->ColorBackground->BorderColor(), Color::RGB(0x63, 0xC1, 0xFF));
    EXPECT_EQ(Bar().ToolItemBorders->Icon(), BundlePictures::chequeBorder1x());
}

TEST_F(CheckWorkflowTest, ThePrintedFrameLiesBehindEveryElementOfTheCheck)
{
    main = StartMain();
    // Turned on once, before the loop: the personal check made later has to open with the frame
    // showing too.
    Click(Bar().ToolItemBorders);
    for (const bool personal : {false, true}) {
        if (personal)
            Click(Bar().ToolItemPersonal);
        CheckFace& face = main->FaceInUse();
        ASSERT_EQ(face.IsPersonal(), personal);
        ASSERT_TRUE(face.RectBorders->Visible());
        QWidget* frame = Native::Widget(*face.RectBorders);
        // A press on an element inside the frame reaches the element: the
        // calendar button opens the date picker.
        for (int i = 0; i < face.Face().ControlCount(); ++i) {
            auto* element = dynamic_cast<RectControl*>(face.Face().Control(i));
            if (!element || element == face.RectBorders || !element->Visible())
                continue;
            QWidget* widget = Native::Widget(*element);
            // childAt and geometry both work in the parent's coordinates, so only siblings of the
            // frame can be compared with it.
            if (!widget || widget->parentWidget() != frame->parentWidget())
                continue;
            const QPoint centre = widget->geometry().center();
            if (!frame->geometry().contains(centre))
                continue;
            // Another element may lie over this one, so the test does not ask for the element
            // itself, only that the frame is not what the press meets.
            EXPECT_NE(frame->parentWidget()->childAt(centre), frame) << element->Name().toStdString();
        }
        QWidget* calendar = Native::Widget(*face.LblCalendar);
        QWidget* hit = frame->parentWidget()->childAt(calendar->geometry().center());
        // The hit may be a widget inside the calendar button, which serves as well as the button.
        EXPECT_TRUE(hit == calendar || calendar->isAncestorOf(hit)) << "personal " << personal;
    }
}

TEST_F(CheckWorkflowTest, ASecondSwitchToThePersonalFaceMakesANewContainerWithTheStoredLayout)
{
    main = StartMain();
    Click(Bar().ToolItemPersonal);
    CCPersCheck* first = main->CCPersonalCheck;
    // Moved away from its usual 203, so that a container built from the defaults would be told
    // apart from one built from the stored layout.
    first->LblOrder->SetLeft(250);
    // This switch to the standard face stores the layout and gives up the first container; the
    // local pointer must not be used after it. The second click makes a new container.
    Click(Bar().ToolItemPersonal);
    Click(Bar().ToolItemPersonal);
    ASSERT_NE(main->CCPersonalCheck, nullptr);
    EXPECT_EQ(main->CCPersonalCheck->LblOrder->Left(), 250) << "the switch to standard stored the layout";
}

} // namespace
