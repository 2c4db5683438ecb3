#pragma once
// The MICR line at the foot of a check face: routing number between two
// transit symbols, account number, on-us symbol and check number, drawn in
// the MICR font. A double click opens its routing and account fields in
// place; a press outside or Return closes them; each field stores its
// preference ("Routing", "Account") when it loses the focus. Option-drag
// moves the line within a band at the bottom of the check.
#include "checkface/MovableElementBase.h"
#include "checkface/PrintedElement.h"
#include "framework/app/PressWatch.h"
#include "framework/ui/ContainerControl.h"
#include "framework/ui/ControlChanges.h"

#include <functional>
#include <vector>

class Canvas;
class Label;
class TextField;
class Timer;

class MICRLineBox : public ContainerControl, public MovableElementBase, public PrintedElement
{
public:
    MICRLineBox();
    QString typeName() const override { return QStringLiteral("MICRLineBox"); }

    QString CueText;
    int decalage = 0;
    int ratio = 1;
    // "Do not print"; the layout keeps it, so each change is counted.
    CountedFlag Invisible;
    // The baseline at which the printer draws the line.
    int textTop() const { return Top() + 17; }
    // The line's default place on the standard and on the personal face:
    // its baseline 3/16 inch above the check's foot, in the band where a
    // bank's reader looks for it, and its end (with a 12-digit account and
    // a check number of up to 6 digits, 4 on the personal check) at least
    // 1 15/16 inches from the page's right edge, clear of the amount field
    // the bank prints there.
    static QPoint DefaultPosition(bool personal);

    // The line keeps its distance to its own check's bottom edge whatever
    // the check's height: a layout places it as on a check of the height
    // its face was designed for (252 points standard, 204 personal), and
    // it stands lower or higher by as much as the check's height in the
    // preferences is greater or smaller.
    // Its place as a layout stores it: on a check of the design height.
    int StoredTop() const { return Top() - heightShift; }
    // Places it at a stored place, on the check of the height the
    // preferences give now.
    void PlaceAt(int storedTop);
    // Takes the height the preferences give now, keeping its place above
    // the check's bottom edge.
    void FollowCheckHeight() { PlaceAt(StoredTop()); }

    // The line in our E-13B font at 12 points whatever the face shows it
    // in, with the check's number; nothing without bank numbers.
    void PrintOn(CheckPrintContext& c) override;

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

    // The E-13B grid in layout pixels (108 to the inch): a character every
    // 1/8 inch; position 1 starts 5/16 inch from the check's right edge
    // and positions count leftwards.
    static constexpr double Pitch = 13.5;
    // The on-us field (positions 14 to 32), and the most account
    // characters it holds beside the on-us symbol and a check number of up
    // to 6 digits.
    static constexpr int OnUsPositions = 19;
    static constexpr int AccountCapacity = 12;
    // The transit field's routing number, between its two symbols.
    static constexpr int RoutingDigits = 9;

    struct Character
    {
        QChar code; // in the MICR font
        double x;   // its left edge, in layout pixels from the element's left edge
    };
    // The line laid out by its E-13B fields, every character on the grid:
    // the transit field (transit symbol, routing number as typed, transit
    // symbol) from position 43, and the on-us field (the account without
    // its blanks, the on-us symbol, up to two blanks, the check number)
    // ending at position 14, so that the amount field the bank encodes
    // stays free. With the element at its default place the fields stand
    // where the standard puts them, on either face; a moved element moves
    // them with it. The preview and the printer both draw this.
    std::vector<Character> Characters(const QString& routing, const QString& account, qint64 checkNumber) const;
    // A field's text without TAB, CR and LF.
    static QString WithoutBreaks(const QString& text);
    // What the routing and account fields take: the characters the MICR
    // font prints (digits, the blank and the dash).
    static bool Printable(QChar c);

    // Whether a routing number fills the transit field as it must: nine
    // digits, no more, no fewer, nothing else.
    static bool FillsTransitField(const QString& routing);
    // Whether a routing number passes the check-digit test: nine digits
    // with 3 (d1 + d4 + d7) + 7 (d2 + d5 + d8) + (d3 + d6 + d9) a multiple
    // of 10.
    static bool PassesCheckDigit(const QString& routing);
    // Why a check with these numbers cannot have its line printed without
    // two characters in one place, in words that name the field and what
    // it holds: a routing number that is not nine digits overruns or
    // leaves the transit field, an account and a check number that take
    // more than the on-us field's 19 positions reach into the transit
    // field. Empty when the line fits, and for a line without a routing
    // number, whose transit field prints empty.
    static QString Misfit(const QString& routing, const QString& account, qint64 checkNumber);

    void ShowEditor();
    void HideEditor();

    void Event_Open() override;
    void Event_Close() override;

    void ShowMe_Paint(Graphics& g);
    bool ShowMe_ConstructContextualMenu(MenuItem& base);
    bool ShowMe_ContextualMenuAction(MenuItem* hitItem);
    void TimerShowMeMouseUp_Action();
    void MonitorClickOutside_MousePress(QPoint screen);
    void TimerHideEditor_Action();
    // The line moves while the button is held, within a band at the foot
    // of its check.
    void TimerFollowMouse_Action() override;

    // Whether the line stands on the personal check (its band follows that
    // check's height).
    bool IsPersonal() const;

private:
    void SetEditorVisible(bool visible);
    void StripBreaks(TextField* field);
    // Drops from a field what the MICR font cannot print, with a beep; and
    // puts the account field, while the user edits it, back as it was when
    // a change would make it more than the on-us field holds, saying so.
    void KeepPrintable(TextField* field);
    // A typed key the MICR font cannot print is refused with a beep, and so
    // is an account character beyond what the on-us field holds.
    static bool RefuseKey(const QString& key);
    bool RefuseAccountKey(const QString& key);

    // When the editor closes on a routing number changed since it opened
    // that fails its check digit, the user keeps it (test numbers exist)
    // or goes back to correct it.
    void ConfirmRouting();

    // How much lower than on a check of the design height the line stands.
    int heightShift = 0;

    QString routingWhenOpened;
    // The account field's text as it last fitted.
    QString accountAccepted;
};
