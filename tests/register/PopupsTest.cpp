// The suggestion list and the date picker on their own.
#include "framework/Native.h"
#include "RecordsTestSupport.h"

#include "framework/core/Timer.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Label.h"
#include "framework/ui/TextField.h"
#include "register/DatePicker.h"
#include "register/RegisterModule.h"
#include "text/Check.h"

namespace {

// Puts a suggestion list on a plain window of its own, so that its timing, size and hiding can be
// checked without the register's cells driving it.
class PopupsTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // The suggestions are global, so they are emptied before the five known ones go in. "a"
        // matches four of them, "acm" three and "acor" one.
        ModuleGlobals::SuggestionList.clear();
        for (const char* text : {"ACME", "Acme Corp", "Acme Ltd", "Acorn", "Bank"})
            ModuleGlobals::SuggestionList.Add(QString::fromUtf8(text));
        host = Window::Create<Window>();
        host->SetWidth(400);
        // The height matters: the list may not reach below the window's bottom edge.
        host->SetHeight(300);
        list = new MiniMenu(host, "MiniMenu1");
        list->SetBounds(10, 10, 150, 34);
        list->SetColumnCount(1);
        // The list is added after the window was created, so it has to be opened by hand.
        host->OpenLateControl(list);
    }

    Window* host = nullptr;
    MiniMenu* list = nullptr;
};

TEST_F(PopupsTest, TheListIsRefilledOnceAfterThePauseThatFollowsTheLastRequest)
{
    // Each request starts the pause again. The last comes at about 400 ms; the list must still be
    // hidden 450 ms after it and be shown by 600 ms, although the first request alone would have
    // been due long before.
    list->AutoComplete("a");
    Wait(200);
    list->AutoComplete("ac");
    Wait(200);
    list->AutoComplete("acm");
    Wait(450);
    EXPECT_FALSE(list->Visible());
    EXPECT_EQ(list->ListCount(), 0);
    Wait(150);
    ASSERT_TRUE(list->Visible());
    // Row -1 reads the whole column, one line for each row. Matching ignores case, so "acm" finds
    // "ACME" too.
    EXPECT_EQ(list->Cell(-1, 0), "ACME\nAcme Corp\nAcme Ltd");
    EXPECT_TRUE(list->SearchString.isEmpty());
}

TEST_F(PopupsTest, TheListIsSizedToItsRowsAndTheWindow)
{
    // AutoComplete1 searches at once, without the pause. One match gives the smallest height, 43.
    list->AutoComplete1("acor");
    EXPECT_TRUE(list->Visible());
    EXPECT_EQ(list->Height(), 43);
    list->AutoComplete1("a");
    // Each row counts as its height plus 2, and the sum is held between 43 and 90: four rows of 20
    // would give 88.
    EXPECT_EQ(list->Height(), std::min(90, std::max(43, 4 * (list->RowHeight() + 2))));
    list->AutoComplete1("zzz");
    EXPECT_FALSE(list->Visible());

    ModuleGlobals::SuggestionList.clear();
    for (int i = 0; i < 30; ++i)
        ModuleGlobals::SuggestionList.Add(QStringLiteral("Payee %1").arg(i, 2, 10, QLatin1Char('0')));
    list->AutoComplete1("pay");
    EXPECT_EQ(list->Height(), 90);
    list->SetTop(250);
    list->AutoComplete1("pay");
    // The room left in the window wins over the rows: 300 - 250 = 50, though thirty matches would
    // otherwise take the full 90.
    EXPECT_EQ(list->Height(), 50); // ends at the window's bottom edge
}

TEST_F(PopupsTest, TheMonitorHidesTheListWhenItsFieldChangesOrEmpties)
{
    auto* payee = new TextField(host, "TfPayee");
    auto* memo = new TextField(host, "TfFor");
    host->OpenLateControl(payee);
    host->OpenLateControl(memo);
    payee->SetText("ac");
    // The monitor compares TF with the field it last accepted. The first tick after a change hides
    // the list and accepts the new field, so the second search for the same field stays on screen.
    list->TF = payee;
    list->AutoComplete1("ac");
    Wait(150);
    EXPECT_FALSE(list->Visible()); // a field the monitor had not accepted yet
    list->AutoComplete1("ac");
    Wait(150);
    EXPECT_TRUE(list->Visible()); // the same field again: the list stays

    list->AutoComplete("acm");
    list->TF = memo;
    // The new field is given text, so it is the change of field that hides the list and not an
    // empty field.
    memo->SetText("x");
    Wait(150);
    EXPECT_FALSE(list->Visible());
    EXPECT_TRUE(list->SearchString.isEmpty()); // the pending search is cancelled
    EXPECT_EQ(list->ListCount(), 0);
    // With the 150 ms before it, this outlasts the pause of the "acm" request, so a search that
    // was not really cancelled would show the list here.
    Wait(500);
    EXPECT_FALSE(list->Visible());
}

// The monitor ticks while it has something to watch: a list shown or a
// search waiting; a hidden list with nothing asked wakes no one.
TEST_F(PopupsTest, TheMonitorRunsOnlyWhileTheListShowsOrASearchWaits)
{
    auto* payee = new TextField(host, "TfPayee");
    host->OpenLateControl(payee);
    payee->SetText("ac");
    list->Serve(payee);
    int ticks = 0;
    // The counter is added beside the monitor's own handler and does not replace it: the list must
    // still be hidden by the monitor further down.
    list->TimerMonitorVisible.AddActionHandler([&ticks](Timer&) { ++ticks; });
    auto running = [&] { return list->TimerMonitorVisible.Mode() != Timer::ModeOff; };

    // Long enough for several ticks if the monitor ran, as 150 ms is enough for one elsewhere in
    // these tests.
    Wait(350);
    EXPECT_EQ(ticks, 0) << "a hidden list, nothing asked";
    EXPECT_FALSE(running());

    list->AutoComplete("ac");
    EXPECT_TRUE(running()) << "a search waits";
    Wait(650);
    ASSERT_TRUE(list->Visible());
    EXPECT_TRUE(running()) << "the list shows";
    EXPECT_GT(ticks, 0);

    // Emptying the field makes the monitor hide the list, and with no search waiting either it
    // must then stop itself.
    payee->SetText("");
    Wait(150);
    EXPECT_FALSE(list->Visible()) << "the monitor still hides the list of an emptied field";
    EXPECT_FALSE(running());
    ticks = 0;
    Wait(350);
    EXPECT_EQ(ticks, 0);

    // A search that finds nothing leaves the list hidden and the monitor at rest.
    payee->SetText("zz");
    list->AutoComplete("zz");
    Wait(650);
    EXPECT_FALSE(list->Visible());
    EXPECT_FALSE(running());
}

class DatePickerTest : public RecordsTest
{
protected:
    // Opens a picker aimed at the date cell of a register row. The target is set before the window
    // opens; a picker for a check face sets Tf instead.
    DatePicker* Open(int row = 1)
    {
        auto* picker = new DatePicker;
        picker->isRecords = true;
        picker->Row = row;
        picker->Column = RegisterRow::CellDate;
        picker->EnsureOpen();
        return picker;
    }
    // Sends a plain press and release, never a double-click event. Two calls in a row, well inside
    // the 200 ms a month step waits, are what the picker has to take as a double click.
    static void Press(Canvas* canvas)
    {
        QTest::mousePress(Native::Widget(*canvas), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(Native::Widget(*canvas), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
};

TEST_F(DatePickerTest, OpensOnTodaysMonthWithTodayHighlighted)
{
    DatePicker* picker = Open();
    EXPECT_EQ(picker->LblMonthYear->Text(), "March 2017");
    EXPECT_EQ(picker->Listbox1->Cell(0, -1), "Su\tMo\tTu\tWe\tTh\tFr\tSa");
    // Row 0 holds the weekday names, so the weeks fill rows 1 to 6. Column -1 reads a whole row,
    // with tabs between the cells.
    EXPECT_EQ(picker->Listbox1->Cell(1, -1), "26\t27\t28\t1\t2\t3\t4");
    EXPECT_EQ(picker->Listbox1->Cell(6, -1), "2\t3\t4\t5\t6\t7\t8");
    EXPECT_EQ(picker->Listbox1->DefaultRowHeight(), 20);
    ASSERT_TRUE(picker->Date);
    EXPECT_EQ(picker->Date->Day(), 5);
}

TEST_F(DatePickerTest, ArrowsStepMonthsAndADoubleClickStepsAYear)
{
    // Today is set to the 31st so that a step into February has to shorten the day.
    Date::SetClock([] { return QDateTime(QDate(2017, 1, 31), QTime(10, 0)); });
    DatePicker* picker = Open();
    Press(picker->CvsNext);
    EXPECT_EQ(picker->LblMonthYear->Text(), "January 2017"); // the step waits 200 ms
    Wait(260);
    EXPECT_EQ(picker->LblMonthYear->Text(), "February 2017");
    EXPECT_EQ(picker->coreDate.Day(), 28); // the day is cut to the month's length

    Press(picker->CvsPrevious);
    Press(picker->CvsPrevious);
    Wait(260);
    // The first press had a month step waiting, and the second must cancel it. If both ran, the
    // title would show a January.
    EXPECT_EQ(picker->LblMonthYear->Text(), "February 2016"); // a year back, and no month step

    Press(picker->CvsNext);
    Press(picker->CvsNext);
    Wait(260);
    EXPECT_EQ(picker->LblMonthYear->Text(), "February 2017");
    Press(picker->CvsNext);
    Press(picker->CvsNext);
    Wait(260);
    EXPECT_EQ(picker->LblMonthYear->Text(), "February 2017"); // never past the current year
}

TEST_F(DatePickerTest, EscapeOrADayOfAnotherMonthClosesWithoutWriting)
{
    Fill({"a\t\t\t\t\t\t\t", "03/02/17\t\t\t\t\t\t\t"});
    DatePicker* escaped = Open();
    QTest::keyClick(Native::Widget(*escaped->Listbox1), Qt::Key_Escape);
    EXPECT_EQ(table->Cell(1, 0), "03/02/17");
    EXPECT_TRUE(escaped->IsClosed());

    DatePicker* other = Open();
    // Finds the middle of the first day cell from the actual sizes: half a column across and one
    // and a half rows down, past the weekday names. With rows of 20 that is y = 30.
    const int w = other->Listbox1->Column(0).WidthActual;
    const int h = other->Listbox1->RowHeight();
    // A scroll area takes its mouse events on its viewport, so a click sent to the list widget
    // itself would miss the day cells.
    QWidget* days = static_cast<QAbstractScrollArea*>(Native::Widget(*other->Listbox1))->viewport();
    QTest::mouseClick(days, Qt::LeftButton, Qt::NoModifier, QPoint(w / 2, h + h / 2)); // 26 February
    EXPECT_EQ(table->Cell(1, 0), "03/02/17");
    EXPECT_TRUE(other->IsClosed());
    Wait(150);
    EXPECT_TRUE(table->IsEditing()); // the register gets its cell back
}

TEST_F(DatePickerTest, AFieldOfACheckFaceGetsTheFourDigitYear)
{
    Window* face = Window::Create<Window>();
    auto* field = new TextField(face, "TfDate");
    face->OpenLateControl(field);
    auto* picker = new DatePicker;
    picker->Tf = field;
    picker->EnsureOpen();
    // Picks the day directly, without a click in the grid. The field gets 03/05/2017, where the
    // register's own rows write a date as 03/02/17.
    picker->Action(Date(2017, 3, 5));
    EXPECT_EQ(field->Text(), "03/05/2017");
}

} // namespace

namespace {

TEST_F(RecordsTest, ACheckCommitsAsANewRow)
{
    Fill({"03/01/17\t\t\tBeginning balance\t\t0.00\t+100.00\t"});
    // The amount is in hundredths: 123456 is 1,234.56, entered as a negative amount. The balance
    // follows from the row above: 100.00 - 1234.56 = -1134.56.
    const Check check{"03/05/2017", "101", "Smith, John", 123456, "Rent"};
    RegisterModule::AddCheckToRegister(RegisterRow::CheckFields::Of(check, QString()));
    ASSERT_EQ(table->ListCount(), 2);
    EXPECT_EQ(table->Cell(1, -1), QStringLiteral("03/05/2017\t101\tSmith, John\tRent\t\t-1,234.56\t-1134.56\t"))
        << "its balance at once";
}

} // namespace
