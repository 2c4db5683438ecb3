#pragma once
// The MICR line at the foot of a check face: routing number between two
// transit symbols, account number, on-us symbol and check number, drawn in
// the MICR font. A double click opens its routing and account fields in
// place; a press outside or Return closes them; each field stores its
// preference ("Routing", "Account") when it loses the focus. Option-drag
// moves the line within a band at the bottom of the check.
#include "checkface/ElementDrag.h"
#include "framework/app/PressWatch.h"
#include "framework/ui/ContainerControl.h"

#include <functional>

class Canvas;
class Label;
class TextField;
class Timer;

class MICRLineBox : public ContainerControl, public ElementMargins
{
public:
    MICRLineBox();
    QString typeName() const override { return QStringLiteral("MICRLineBox"); }

    QString CueText;
    int decalage = 0;
    int ratio = 1;
    bool Invisible = false;
    // The baseline at which the printer draws the line.
    int textTop() const { return Top() + 17; }
    // The line's default place on the standard and on the personal face:
    // its baseline 3/16 inch above the check's foot, in the band where a
    // bank's reader looks for it, and its end (with a 12-digit account and
    // a check number of up to 6 digits, 4 on the personal check) at least
    // 1 15/16 inches from the page's right edge, clear of the amount field
    // the bank prints there.
    static QPoint DefaultPosition(bool personal);

    TextField* TfRoutingNo;
    TextField* TfAccountNo;
    Label* Label1;
    Label* Label2;
    Label* Label3;
    Label* Label4;
    Label* Label5;
    Canvas* ShowMe;
    std::unique_ptr<Timer> TimerHideEditor;
    // Watches the mouse presses while the editor is open.
    PressWatch MonitorClickOutside;
    std::unique_ptr<Timer> TimerShowMeMouseUp;

    // The face's handler of the element's Open event.
    std::function<void()> OnOpen;

    // The text the preview draws in the MICR font for a routing text, an
    // account text and a check number.
    static QString PreviewText(const QString& routing, const QString& account, qint64 checkNumber);
    // The whole number an account text begins with, as the pattern "###"
    // writes it: its own digits, no leading zeros, nothing for zero.
    static QString AccountDigits(const QString& account);
    // A field's text without TAB, CR and LF.
    static QString WithoutBreaks(const QString& text);
    // What the routing and account fields take: the characters the MICR
    // font prints (digits, the blank and the dash).
    static bool Printable(QChar c);

    void ShowEditor();
    void HideEditor();

    void Event_Open() override;
    void Event_Close() override;

    bool ShowMe_MouseDown(int x, int y);
    void ShowMe_MouseUp(int x, int y);
    void ShowMe_DoubleClick(int x, int y);
    void ShowMe_Paint(Graphics& g);
    bool ShowMe_ConstructContextualMenu(MenuItem& base);
    bool ShowMe_ContextualMenuAction(MenuItem* hitItem);
    void TimerShowMeMouseUp_Action();
    void MonitorClickOutside_MousePress(QPoint screen);
    void TimerHideEditor_Action();
    void TimerFollowMouse_Action();

    ElementDrag& Drag() { return drag; }
    // Whether the line stands on the personal check (its band follows that
    // check's height).
    bool IsPersonal() const;

private:
    void SetEditorVisible(bool visible);
    void StripBreaks(TextField* field);
    // Drops from a field what the MICR font cannot print, with a beep.
    void KeepPrintable(TextField* field);
    // A typed key the MICR font cannot print is refused with a beep.
    static bool RefuseKey(const QString& key);

    ElementDrag drag;
};
