#pragma once
// The suggestion list that drops down under a payee or memo entry and
// offers the earlier entries of the same register column that begin with
// what has been typed (ModuleGlobals::SuggestionList). A request to refill
// waits for a 500 ms pause in the typing; a monitor hides the list when
// its entry field changes or empties, looking while the list shows or a
// search waits.
#include "framework/core/Timer.h"
#include "framework/ui/Listbox.h"

#include <functional>

class TextField;

class MiniMenu : public Listbox
{
public:
    MiniMenu(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("MiniMenu"); }

    // The entry field the list serves (the check faces set it).
    TextField* TF = nullptr;
    Timer TimerAutoComplete;
    QString SearchString;
    Timer TimerMonitorVisible;

    // Makes the list serve a field (TF).
    void Serve(TextField* field);

    // Told each time the list comes up (true) or goes (false), whoever
    // shows or hides it: the face places it under its field and hides what
    // it drops over only while it is there.
    std::function<void(bool shown)> OnShownChange;
    void SetVisible(bool value) override;

    void Event_Open() override;
    void Event_Close() override;
    // Refills the list with the suggestions for the text after the pause.
    void AutoComplete(const QString& text);
    void TimerAutoComplete_Action(Timer& sender);
    // Refills, sizes and shows or hides the list at once.
    void AutoComplete1(const QString& text);
    void TimerMonitorVisible_Action(Timer& sender);

private:
    // The field the monitor saw served at its last tick. Each list has its
    // own: the standard and the personal face's lists, alive together, hid
    // each other's entries.
    struct MonitorMemory {
        QString fieldName;
    } memory;

    // Runs the monitor while it has something to watch.
    void MonitorWhileNeeded();

    bool opened = false;
    int autoCompleteHandler = 0;
    int monitorHandler = 0;
};
