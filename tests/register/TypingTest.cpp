// Keys typed fast into the register land in the cell they were typed for,
// in order, none lost and none doubled: Tab moves the editing as it is
// pressed (a key pressed before Tab is released belongs to the next cell),
// a Tab held down moves once, and the date picker hands the editing back at
// once. The keys go through the window system's path, to whatever has the
// focus when they arrive, and the real key-state tracker follows them.
#include "framework/Native.h"
#include "RecordsTestSupport.h"
#include "support/ShownMessageBox.h"
#include "support/WindowKeys.h"

#include "app/Messages.h"
#include "framework/io/TextFile.h"
#include "register/DatePicker.h"
#include "register/RegisterModule.h"
#include "text/Check.h"

#include <QTemporaryDir>

using namespace RegisterRow;

namespace {

using WindowKeys::Key;
using WindowKeys::KeyOf;

class TypingTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        InputState::Install(nullptr); // the tracker follows the real key events
        Fill(FiveRows);
        ShowWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*records)));
    }

    QWindow* Window() const { return Native::FrameWidget(*records)->windowHandle(); }
    void Press(const Key& key, bool repeat = false) { WindowKeys::Press(Window(), key, repeat); }
    void Release(const Key& key) { WindowKeys::Release(Window(), key); }

    // Types as a fast typist does, with no pause at all: each key is
    // pressed before the one before it is released.
    void TypeRolledOver(const QString& text, const Key& tab = {Qt::Key_Tab, "\t", Qt::NoModifier})
    {
        std::optional<Key> held;
        for (const QChar c : text) {
            const Key key = KeyOf(c, tab);
            Press(key);
            if (held)
                Release(*held);
            held = key;
        }
        if (held)
            Release(*held);
    }

    // The row as the register file stores it.
    QString StoredLine(int row)
    {
        QTemporaryDir dir;
        const FolderItem file(dir.filePath("Checking.csv"));
        RegisterModule::SaveRecords(file);
        return TextFile::SplitLines(TextFile::ReadAll(file, TextEncoding::MacRoman)).value(row);
    }
};

} // namespace

TEST_F(TypingTest, ARowTypedWithNoPauseIsStoredExactlyAsTyped)
{
    const struct {
        const char* name;
        Key tab;
    } tabs[] = {{"Tab", {Qt::Key_Tab, "\t", Qt::NoModifier}}, {"Shift+Tab", {Qt::Key_Backtab, "\t", Qt::ShiftModifier}}};
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.name);
        table->SetListIndex(table->LastIndex());
        records->InsertRow();
        const int row = table->LastIndex();
        table->EditCell(row, CellNumber);
        TypeRolledOver("101\tAcme Supplies\tPaper\t125.40\r", tab.tab);
        EXPECT_FALSE(table->IsEditing());
        ASSERT_TRUE(WaitForWalk());
        EXPECT_EQ(StoredLine(row), "03/05/17\t101\tAcme Supplies\tPaper\t0\t+125.40\t" + table->Cell(row, CellBalance) + "\t");
        EXPECT_DOUBLE_EQ(Check::AmountValue(table->Cell(row, CellBalance)), row == 5 ? 969.40 : 1094.80);
    }
}

TEST_F(TypingTest, ATabHeldDownMovesOneCellOnly)
{
    const Key tab{Qt::Key_Tab, "\t", Qt::NoModifier};
    table->EditCell(2, CellDate);
    Press(tab);
    for (int i = 0; i < 5; ++i)
        Press(tab, true); // the keyboard's auto-repeat
    TypeRolledOver("7");
    Release(tab);
    ASSERT_TRUE(table->IsEditing());
    EXPECT_EQ(table->EditRow(), 2);
    EXPECT_EQ(table->EditColumn(), CellNumber);
    Press({Qt::Key_Return, "\r", Qt::NoModifier});
    EXPECT_EQ(table->Cell(2, CellNumber), "7");
    EXPECT_EQ(table->Cell(2, CellPayee), "Acme Corp") << "the repeats moved nothing further";
}

TEST_F(TypingTest, KeysTypedAsTheDatePickerClosesGoToTheCellThatGetsTheEditing)
{
    const int w = table->Column(CellDate).WidthActual;
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CellPoint(2, CellDate, w - 3));
    DatePicker* picker = records->DatePick;
    ASSERT_NE(picker, nullptr);
    QWidget* days = static_cast<QAbstractScrollArea*>(Native::Widget(*picker->Listbox1))->viewport();
    const int rowHeight = picker->Listbox1->RowHeight();
    const int columnWidth = picker->Listbox1->Column(0).WidthActual;
    // 15 March 2017, then at once Tab and a check number.
    QTest::mouseClick(days, Qt::LeftButton, Qt::NoModifier, QPoint(columnWidth * 3 + 5, rowHeight * 3 + rowHeight / 2));
    TypeRolledOver("\t77\r");
    EXPECT_EQ(table->Cell(2, CellDate), "03/15/17");
    EXPECT_EQ(table->Cell(2, CellNumber), "77");
    EXPECT_FALSE(table->IsEditing());
}

// The first comma typed in an amount warns aside: the keys typed after it
// at a typist's pace still reach the cell, so that "1,234.56" and Return
// enter 1,234.56 (the comma read as a thousands separator), and the
// warning stays until its OK is clicked.
TEST_F(TypingTest, KeysTypedAfterAnAmountsFirstCommaReachTheCell)
{
    // The warning's real road: the system's message box.
    Alerts::SetPresenter({});
    DialogService::Install(nullptr);
    table->EditCell(2, CellAmount);
    WindowKeys::TypeAhead(Window(), "1,234.56\r");
    EXPECT_FALSE(table->IsEditing()) << "Return reached the cell";
    EXPECT_EQ(table->Cell(2, CellAmount), "+1234.56");

    QMessageBox* warning = ShownMessageBox();
    ASSERT_NE(warning, nullptr) << "the warning still stands";
    EXPECT_EQ(warning->text(), Messages::NoComma());
    EXPECT_FALSE(warning->isModal());
    EXPECT_TRUE(warning->windowFlags() & Qt::WindowDoesNotAcceptFocus) << "it never takes the keys";
    warning->close();
}

// A deposit's balance keeps the sign every balance has, painted, left by
// Tab or after an edit, on screen and in the register file.
TEST_F(TypingTest, ABalanceLeftByTabOrAfterAnEditKeepsItsSign)
{
    const auto balanceOfTheDeposit = [this] {
        Viewport()->grab(); // painted as the window shows it
        return table->Cell(2, CellBalance);
    };
    const QString stored = "03/03/17\t102\tAcme Corp\tFood\t0\t+100.00\t+850.00\t";
    EXPECT_EQ(balanceOfTheDeposit(), "+850.00") << "painted";

    table->EditCell(2, CellBalance);
    TypeRolledOver("\t");
    ASSERT_EQ(table->EditRow(), 3) << "Tab moved on";
    EXPECT_EQ(balanceOfTheDeposit(), "+850.00") << "left by Tab";
    EXPECT_EQ(StoredLine(2), stored);
    table->EndEditing();

    table->EditCell(2, CellBalance);
    TypeRolledOver("850\r");
    EXPECT_EQ(balanceOfTheDeposit(), "+850.00") << "typed without its sign";
    EXPECT_EQ(StoredLine(2), stored);
}
