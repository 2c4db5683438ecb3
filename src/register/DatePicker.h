#pragma once
// The calendar pop-up that drops down under a date entry: one month as six
// weeks from Sunday to Saturday, arrows that step a month (a double click
// steps a year), and a click on a day that writes it into the register
// cell or the check face's date field it was opened for. It closes as soon
// as it stops being the active window.
#include "framework/core/Color.h"
#include "framework/core/Date.h"
#include "framework/core/Timer.h"
#include "framework/ui/Window.h"

#include <QStringList>

#include <optional>

class Canvas;
class Graphics;
class Label;
class Listbox;
class Rectangle;
class TextField;

namespace ModuleDatePicker {
// The seven weekday heads, TAB-separated, and the twelve month names,
// comma-separated, in the interface language.
QString WeekDays();
QString MonthNames();
} // namespace ModuleDatePicker

class DatePicker : public Window
{
public:
    DatePicker();
    ~DatePicker() override;
    QString typeName() const override { return QStringLiteral("DatePicker"); }

    Rectangle* RectBlue = nullptr;
    Label* LblMonthYear = nullptr;
    Label* LblArrowLeft = nullptr;
    Label* LblArrowRight = nullptr;
    Canvas* CvsPrevious = nullptr;
    Canvas* CvsNext = nullptr;
    ::Listbox* Listbox1 = nullptr;
    Timer TimerPrevious;
    Timer TimerNext;

    Color BarColor() const { return mBarColor; }
    void SetBarColor(const Color& value);
    std::optional<::Date> Date;
    ::Date coreDate;
    QStringList Months;
    bool DblClickPrevious = false;
    bool DblClickNext = false;
    TextField* Tf = nullptr;
    bool isRecords = false;
    int Row = 0;
    int Column = 0;

    void RectBlue_Open();
    bool CvsPrevious_MouseDown(int x, int y);
    void CvsPrevious_MouseUp(int x, int y);
    void CvsPrevious_DoubleClick();
    void CvsNext_MouseUp(int x, int y);
    bool CvsNext_MouseDown(int x, int y);
    void CvsNext_DoubleClick();
    void Listbox1_Open();
    bool Listbox1_CellTextPaint(Graphics& g, int row, int column, int x, int y);
    bool Listbox1_CellBackgroundPaint(Graphics& g, int row, int column);
    bool Listbox1_CellClick(int row, int column, int x, int y);
    void TimerPrevious_Action(Timer& sender);
    void TimerNext_Action(Timer& sender);
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override;
    void Event_Deactivate() override;
    void UpdateCalendar();
    // Writes the date into the register cell or the date field.
    void Action(const ::Date& date);

private:
    void UpdateBarMonth();
    bool ShowsOtherMonth(int row, int column) const;
    bool IsHighlighted(int row, int column) const;
    // Hides the picker, gives the register its cell back, and closes.
    void Dismiss();
    void HandBackToRegister();
    // A second press soon after the first on the same arrow is a double click.
    bool SecondPress(double& lastPress);

    Color mBarColor = Color::RGB(113, 184, 255);
    bool dismissed = false;
    double lastPressPrevious = -1e9;
    double lastPressNext = -1e9;
};
