#pragma once
// The small floating list of completions beside the caret of a
// formatted-text control. The arrow keys choose, Tab, Return or a click
// accept, Escape dismisses; any other key goes on to the control's key
// road (FormattedText::callKeyDown), and the list follows the new prefix.
#include "framework/ui/Window.h"

#include <vector>

class FormattedText;
class Listbox;

class FTAutoCompleteWindow : public Window
{
public:
    explicit FTAutoCompleteWindow(FormattedText* control);
    QString typeName() const override { return QStringLiteral("FTAutoCompleteWindow"); }

    // Shows the options for the prefix, the first one chosen; the window
    // fits them (at most the control's height, 150 to 300 points wide).
    void Display(const QString& prefix, const std::vector<QString>& options);
    Listbox* lbOption() const { return list; }

    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override;

private:
    bool lbOption_KeyDown(const QString& key);
    bool lbOption_MouseDown(int x, int y);
    void lbOption_MouseUp(int x, int y);
    void lbOption_LostFocus();
    // Inserts the rest of the chosen completion and closes the window.
    void accept(int row);
    void updateAutoComplete();

    FormattedText* m_ft;
    QString m_sPrefix;
    Listbox* list;
};
