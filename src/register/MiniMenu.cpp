#include "register/MiniMenu.h"

#include "app/ModuleGlobals.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Window.h"
#include "register/ColumnSuggestions.h"

MiniMenu::MiniMenu(::Window* host, const QString& name, int index) : Listbox(host, name, index)
{
    SetVisible(false);
    SetAcceptFocus(false);
    SetHasBorder(true);
    SetHasHeading(false);
    SetScrollBarHorizontal(false);
    SetGridLinesHorizontal(GridNone);
    SetGridLinesVertical(GridNone);
}

void MiniMenu::Event_Open()
{
    TimerAutoComplete.SetPeriod(500);
    autoCompleteHandler = TimerAutoComplete.AddActionHandler([this](Timer& t) { TimerAutoComplete_Action(t); });
    TimerMonitorVisible.SetPeriod(100);
    monitorHandler = TimerMonitorVisible.AddActionHandler([this](Timer& t) { TimerMonitorVisible_Action(t); });
    opened = true;
    MonitorWhileNeeded();
    Listbox::Event_Open();
}

void MiniMenu::Event_Close()
{
    TimerAutoComplete.RemoveActionHandler(autoCompleteHandler);
    TimerMonitorVisible.RemoveActionHandler(monitorHandler);
    TimerAutoComplete.SetMode(Timer::ModeOff);
    opened = false;
    MonitorWhileNeeded();
    Listbox::Event_Close();
}

void MiniMenu::Serve(TextField* field)
{
    TF = field;
    // The monitor takes the field as served already: a search asked for
    // just before is not lost at its next tick.
    if (field)
        memory.fieldName = field->Name();
}

void MiniMenu::SetVisible(bool value)
{
    const bool changed = value != Visible();
    // A list that goes away drops its entries and the search asked for
    // before; a search asked for after (the text a pick puts in the field)
    // brings it back.
    if (changed && !value) {
        DeleteAllRows();
        SearchString.clear();
    }
    Listbox::SetVisible(value);
    MonitorWhileNeeded();
    if (changed && OnShownChange)
        OnShownChange(value);
}

void MiniMenu::MonitorWhileNeeded()
{
    // A hidden list with no search waiting has nothing the monitor could
    // hide or cancel: it rests until the list shows or a search is asked for.
    const bool needed = opened && (Visible() || !SearchString.isEmpty());
    if (needed != (TimerMonitorVisible.Mode() != Timer::ModeOff))
        TimerMonitorVisible.SetMode(needed ? Timer::ModeMultiple : Timer::ModeOff);
}

void MiniMenu::AutoComplete(const QString& text)
{
    if (text.isEmpty())
        return;
    SearchString = text;
    TimerAutoComplete.SetMode(Timer::ModeSingle);
    TimerAutoComplete.Reset();
    MonitorWhileNeeded();
}

void MiniMenu::TimerAutoComplete_Action(Timer&)
{
    if (!SearchString.isEmpty())
        AutoComplete1(SearchString);
}

void MiniMenu::AutoComplete1(const QString& text)
{
    DeleteAllRows();
    if (text.isEmpty())
        return;
    for (const QString& entry : Suggestions::Matching(ModuleGlobals::SuggestionList, text))
        AddRow(entry);
    int height = Suggestions::ListHeight(RowHeight(), ListCount());
    if (::Window* host = Window(); host && host->Height() < Top() + height)
        height = host->Height() - Top();
    SetHeight(height);
    SetVisible(ListCount() > 0);
    SearchString.clear();
    MonitorWhileNeeded();
}

void MiniMenu::TimerMonitorVisible_Action(Timer&)
{
    if (TF && (TF->Name().compare(memory.fieldName, Qt::CaseInsensitive) != 0 || TF->Text().isEmpty())) {
        SetVisible(false);
        DeleteAllRows();
        memory.fieldName = TF->Name();
        SearchString.clear();
    }
    MonitorWhileNeeded();
}
