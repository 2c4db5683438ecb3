/*
 * Shows one month in a seven-row list, lets the arrows move it and writes a clicked day to its
 * target. coreDate holds the shown month and the highlighted day; after an arrow changes it,
 * UpdateBarMonth and UpdateCalendar bring the bar and the cells in line. Action chooses its target
 * by isRecords, with Row and Column, or else by Tf, so these must be set before a day is clicked.
 * Keys, clicks and deactivation all close through Dismiss, which hands the register its cell back
 * once.
 */
#include "register/DatePicker.h"

#include "app/Messages.h"
#include "app/PreferredText.h"
#include "app/Translations.h"
#include "framework/app/System.h"
#include "framework/gfx/Fonts.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Label.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/TextField.h"
#include "register/DatePickerGrid.h"
#include "register/Records.h"

namespace ModuleDatePicker {

// The TABs let Listbox1_Open fill the whole head row with a single SetCell call.
QString WeekDays()
{
    return Translations::Lookup(QStringLiteral("ModuleDatePicker.WeekDays"),
                                QStringLiteral("Su\tMo\tTu\tWe\tTh\tFr\tSa"));
}

QString MonthNames()
{
    return Translations::Lookup(
        QStringLiteral("ModuleDatePicker.MonthNames"),
        QStringLiteral("January,February,March,April,May,June,July,August,September,October,November,December "));
}

} // namespace ModuleDatePicker

namespace {

constexpr double DoubleClickMicroseconds = 400000;

// The arrows are "Wingdings 3" characters, shown as the Unicode arrows of an
// installed font that stand for them.
void SetArrow(Label& label, QChar symbol)
{
    // The drawn family and character can both differ from those asked for, so the label must take
    // the two from the same result.
    const Fonts::DrawnText drawn = Fonts::ForDrawing(QStringLiteral("Wingdings 3"), QString(symbol));
    label.SetTextFont(drawn.family);
    label.SetTextSize(14);
    label.SetText(drawn.text);
}

} // namespace

DatePicker::DatePicker()
{
    SetFrame(FramePlainBox);
    SetTitle(QStringLiteral("Pick a date"));
    SetWidth(217);
    SetHeight(171);
    SetResizeable(false);

    RectBlue = new Rectangle(this, QStringLiteral("RectBlue"));
    RectBlue->SetBounds(0, 0, 217, 27);
    RectBlue->SetBorderWidth(0);
    RectBlue->OnOpen = [this] { RectBlue_Open(); };

    LblMonthYear = new Label(this, QStringLiteral("LblMonthYear"));
    LblMonthYear->SetBounds(41, 4, 140, 20);
    LblMonthYear->SetTextAlign(Label::AlignCenter);

    LblArrowLeft = new Label(this, QStringLiteral("LblArrowLeft"));
    LblArrowLeft->SetBounds(4, 3, 20, 20);
    SetArrow(*LblArrowLeft, QChar(0xF074));

    LblArrowRight = new Label(this, QStringLiteral("LblArrowRight"));
    LblArrowRight->SetBounds(193, 3, 20, 20);
    LblArrowRight->SetTextAlign(Label::AlignRight);
    SetArrow(*LblArrowRight, QChar(0xF075));

    // The canvas has the bounds of LblArrowLeft and takes the presses on that arrow; CvsNext does
    // the same for LblArrowRight. Move each pair together.
    CvsPrevious = new Canvas(this, QStringLiteral("CvsPrevious"));
    CvsPrevious->SetBounds(4, 3, 20, 20);
    CvsPrevious->OnMouseDown = [this](int x, int y) { return CvsPrevious_MouseDown(x, y); };
    CvsPrevious->OnMouseUp = [this](int x, int y) { CvsPrevious_MouseUp(x, y); };

    CvsNext = new Canvas(this, QStringLiteral("CvsNext"));
    CvsNext->SetBounds(193, 3, 20, 20);
    CvsNext->OnMouseDown = [this](int x, int y) { return CvsNext_MouseDown(x, y); };
    CvsNext->OnMouseUp = [this](int x, int y) { CvsNext_MouseUp(x, y); };

    Listbox1 = new ::Listbox(this, QStringLiteral("Listbox1"));
    Listbox1->SetBounds(0, 27, 218, 145);
    Listbox1->SetHasBorder(true);
    Listbox1->SetColumnCount(7);
    Listbox1->SetHasHeading(false);
    Listbox1->SetScrollBarHorizontal(false);
    Listbox1->UseFocusRing = false;
    Listbox1->OnOpen = [this] { Listbox1_Open(); };
    Listbox1->OnCellTextPaint = [this](Graphics& g, int r, int c, int x, int y) {
        return Listbox1_CellTextPaint(g, r, c, x, y);
    };
    Listbox1->OnCellBackgroundPaint = [this](Graphics& g, int r, int c) { return Listbox1_CellBackgroundPaint(g, r, c); };
    Listbox1->OnCellClick = [this](int r, int c, int x, int y) { return Listbox1_CellClick(r, c, x, y); };

    TimerPrevious.SetPeriod(200);
    TimerPrevious.AddActionHandler([this](Timer& t) { TimerPrevious_Action(t); });
    TimerNext.SetPeriod(200);
    TimerNext.AddActionHandler([this](Timer& t) { TimerNext_Action(t); });
}

DatePicker::~DatePicker()
{
    // Only a pointer to this very picker is cleared; one that already names another picker stays.
    if (Records::Exists() && Records::Instance()->DatePick == this)
        Records::Instance()->DatePick = nullptr;
}

void DatePicker::SetBarColor(const Color& value)
{
    mBarColor = value;
    RectBlue->SetFillColor(value);
}

// Gives the bar its default colour when SetBarColor was not called before opening.
void DatePicker::RectBlue_Open()
{
    if (RectBlue->FillColor() != mBarColor)
        RectBlue->SetFillColor(mBarColor);
}

// Makes the head row and the six week rows that UpdateCalendar writes into, sharing the list's
// height among the seven.
void DatePicker::Listbox1_Open()
{
    Listbox1->SetDefaultRowHeight(Listbox1->Height() / 7);
    for (int r = 0; r < 7; ++r)
        Listbox1->AddRow();
    Listbox1->SetCell(0, -1, ModuleDatePicker::WeekDays());
    for (int c = 0; c < 7; ++c)
        Listbox1->SetColumnAlignment(c, ListboxModel::AlignCenter);
}

void DatePicker::Event_Open()
{
    // The member Date hides the class of that name, so the class is written ::Date here. A date
    // set before opening wins over today.
    coreDate = ::Date::Now();
    if (Date)
        coreDate = *Date;
    else
        Date = coreDate;
    // The names must be split before UpdateBarMonth reads them; with an empty list the bar would
    // show no month.
    Months = DatePickerGrid::MonthNames(ModuleDatePicker::MonthNames());
    UpdateBarMonth();
    UpdateCalendar();
    Show();
}

void DatePicker::UpdateBarMonth()
{
    LblMonthYear->SetText(DatePickerGrid::MonthYearText(Months, coreDate, Messages::Langue()));
}

void DatePicker::UpdateCalendar()
{
    const auto grid = DatePickerGrid::MonthGrid(coreDate);
    // Date follows the arrows too, not just a clicked day.
    Date = coreDate;
    // Row 0 holds the weekdays, so the weeks start at row 1: entry 10 goes to row 2, column 3.
    for (int i = 0; i < DatePickerGrid::Days; ++i)
        Listbox1->SetCell(1 + i / 7, i % 7, QString::number(grid[i]));
    // The highlight depends on coreDate and not on the cell's text alone, so the cells are
    // repainted as a whole.
    Listbox1->InvalidateCell(-1, -1);
}

bool DatePicker::ShowsOtherMonth(int row, int column) const
{
    return row >= 1 && DatePickerGrid::IsOtherMonth(row, Listbox1->Cell(row, column).toInt());
}

// The same number can stand in the grid twice, so the month is checked as well as the day. For 28
// March 2017, the 28 in week row 1 belongs to February and stays plain, while the one in row 5 is
// highlighted.
bool DatePicker::IsHighlighted(int row, int column) const
{
    return row >= 1 && row < Listbox1->ListCount() && !ShowsOtherMonth(row, column)
           && Listbox1->Cell(row, column).toInt() == coreDate.Day();
}

bool DatePicker::Listbox1_CellBackgroundPaint(Graphics& g, int row, int column)
{
    g.SetForeColor(IsHighlighted(row, column) ? mBarColor : Color::RGB(255, 255, 255));
    g.FillRect(0, 0, g.Width(), g.Height());
    return true;
}

bool DatePicker::Listbox1_CellTextPaint(Graphics& g, int row, int column, int, int)
{
    if (IsHighlighted(row, column)) {
        g.SetForeColor(Color::RGB(255, 255, 255));
        g.SetBold(true);
    } else {
        g.SetForeColor(ShowsOtherMonth(row, column) ? mBarColor : Color::RGB(0, 0, 0));
    }
    return false;
}

// A day of another month closes the picker without writing anything; a click on the head row
// leaves it open.
bool DatePicker::Listbox1_CellClick(int row, int column, int, int)
{
    // The head row shows the weekdays: nothing to pick there.
    if (row < 1)
        return true;
    if (!ShowsOtherMonth(row, column)) {
        ::Date picked = coreDate;
        // Only the day is replaced: month, year and time of day come from coreDate.
        picked.SetDay(Listbox1->Cell(row, column).toInt());
        Date = picked;
        coreDate = picked;
        Listbox1->SetListIndex(-1);
        Action(picked);
    }
    Dismiss();
    return true;
}

void DatePicker::Action(const ::Date& date)
{
    if (isRecords) {
        Records* records = Records::Instance();
        // The row may have gone since the picker opened; then nothing is written.
        if (!records || Row >= records->Record->ListCount())
            return;
        const QString text = ModuleGlobals::FormatDateShortYear(date);
        Listbox& table = *records->Record;
        table.SetCell(Row, Column, text);
        // The cell may still be in editing from the press that opened the
        // picker: its editor must not put the old date back.
        if (table.IsEditing() && table.EditRow() == Row && table.EditColumn() == Column)
            table.ActiveCell()->SetText(text);
    } else if (Tf) {
        Tf->SetText(ModuleGlobals::FormatDate(date));
    }
}

// Tells whether this press completes a double click, and keeps the time for the next one. A
// completed pair resets the time to -1e9, so of three presses at 0, 300000 and 600000 microseconds
// the second is a double click and the third starts a new pair.
bool DatePicker::SecondPress(double& lastPress)
{
    const double now = System::Microseconds();
    const bool second = now - lastPress < DoubleClickMicroseconds;
    lastPress = second ? -1e9 : now;
    return second;
}

bool DatePicker::CvsPrevious_MouseDown(int, int)
{
    if (SecondPress(lastPressPrevious))
        CvsPrevious_DoubleClick();
    return true;
}

void DatePicker::CvsPrevious_MouseUp(int x, int y)
{
    // A release outside the arrow does not start a month step.
    if (x < 0 || x > CvsPrevious->Width() || y < 0 || y > CvsPrevious->Height())
        return;
    // This release ends a double click, whose year step is already done, so no month step may
    // follow it.
    if (DblClickPrevious) {
        DblClickPrevious = false;
        return;
    }
    // The month step waits for the timer, which leaves a second press time to cancel it.
    TimerPrevious.SetMode(Timer::ModeSingle);
    TimerPrevious.Reset();
}

void DatePicker::CvsPrevious_DoubleClick()
{
    // Stops the month step still waiting from the first click, so that it is not added to the
    // year.
    TimerPrevious.SetMode(Timer::ModeOff);
    DblClickPrevious = true;
    coreDate = DatePickerGrid::StepMonths(coreDate, -12);
    UpdateBarMonth();
    UpdateCalendar();
}

bool DatePicker::CvsNext_MouseDown(int, int)
{
    if (SecondPress(lastPressNext))
        CvsNext_DoubleClick();
    return true;
}

void DatePicker::CvsNext_MouseUp(int x, int y)
{
    if (x < 0 || x > CvsNext->Width() || y < 0 || y > CvsNext->Height())
        return;
    if (DblClickNext) {
        DblClickNext = false;
        return;
    }
    TimerNext.SetMode(Timer::ModeSingle);
    TimerNext.Reset();
}

void DatePicker::CvsNext_DoubleClick()
{
    TimerNext.SetMode(Timer::ModeOff);
    DblClickNext = true;
    // A year forward is taken only while the shown year lies before the current one; the single
    // month step has no such limit.
    if (coreDate.Year() < ::Date::Now().Year())
        coreDate = DatePickerGrid::StepMonths(coreDate, 12);
    UpdateBarMonth();
    UpdateCalendar();
}

void DatePicker::TimerPrevious_Action(Timer&)
{
    // A day cut to a shorter month stays cut: 31 March steps back to 28 February in 2017, and a
    // step forward then gives 28 March.
    coreDate = DatePickerGrid::StepMonths(coreDate, -1);
    UpdateBarMonth();
    UpdateCalendar();
}

void DatePicker::TimerNext_Action(Timer&)
{
    coreDate = DatePickerGrid::StepMonths(coreDate, 1);
    UpdateBarMonth();
    UpdateCalendar();
}

// Escape, Return and Tab close the picker without calling Action, so the target keeps its text.
bool DatePicker::Event_KeyDown(const QString& key)
{
    if (key == QStringLiteral("\x1b") || key == QStringLiteral("\r") || key == QStringLiteral("\t"))
        Dismiss();
    return false;
}

void DatePicker::Event_Deactivate()
{
    Dismiss();
}

// Does nothing for a picker opened on a date field, where isRecords is false.
void DatePicker::HandBackToRegister()
{
    if (!isRecords)
        return;
    Records* records = Records::Instance();
    if (!records)
        return;
    records->Show();
    records->ReturnFromDatePicker(Row, Column);
}

void DatePicker::Dismiss()
{
    if (dismissed)
        return;
    // Set before hiding, because Event_Deactivate calls Dismiss as well: a deactivation during the
    // steps below returns at once instead of handing back and closing twice.
    dismissed = true;
    // A month step still waiting must not run on a picker that is closing.
    TimerPrevious.SetMode(Timer::ModeOff);
    TimerNext.SetMode(Timer::ModeOff);
    Hide();
    HandBackToRegister();
    Close();
}
