/*
 * Shows, edits and prints the line of routing number, account and check number at the foot of a
 * check. The element is either a picture, ShowMe, or an editor of two fields with labels: a click
 * on the picture opens the editor, and a closing key or a press outside closes it through a timer,
 * after which a changed routing number is checked. The fields load from the preferences when they
 * open and store there when they lose focus. Preview and print both take their characters from
 * Characters, so they share one grid; they differ in the check number and in where the numbers
 * come from.
 */
#include "checkface/MICRLineBox.h"

#include "app/Alerts.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "app/PreferenceNumbers.h"
#include "checkface/CheckPrintContext.h"
#include "checkface/ElementMenu.h"
#include "checkface/MICRText.h"
#include "checkface/TextBlockGeometry.h"
#include "framework/app/Beep.h"
#include "framework/app/Dialogs.h"
#include "framework/app/Keyboard.h"
#include "framework/app/System.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/Timer.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/ControlGeometry.h"
#include "framework/ui/Label.h"
#include "framework/ui/TextField.h"

#include <algorithm>

namespace {

// The editor stays inside the element's 40 pixels, where nothing clips it:
// the fields (and the symbols between them) fill the preview's band, the
// captions the strip under it.
constexpr int FieldTop = 0;
constexpr int FieldHeight = 25;
// With these values the captions start at 0 + 25 + 1 = 26 and end at 39, one pixel inside the
// element.
constexpr int CaptionTop = FieldTop + FieldHeight + 1;
constexpr int CaptionHeight = 13;

// IsPersonal compares the element's own title with this string, and the default place, the height
// key and the grid all follow from the answer; with any other title the box behaves as on the
// standard check.
const QString PersonalTitle = QStringLiteral("CCPersCheckMICR");

QString CheckHeightKey(bool personal)
{
    return personal ? QStringLiteral("PersonalCheckHeight") : QStringLiteral("StandardCheckHeight");
}

// Both faces are 8 1/2 inches wide; their checks end at the right edge.
constexpr double CheckRightEdge = 918;
// Where position 1 starts: 5/16 inch from the check's right edge.
constexpr double FirstPosition = 33.75;

// The left edge of position k, from the face's left edge.
double PositionLeft(int k)
{
    // Positions count from right to left: 918 - 33.75 = 884.25 is the right edge of position 1,
    // and each further position lies one pitch more to the left.
    return CheckRightEdge - FirstPosition - k * MICRLineBox::Pitch;
}

// The account's characters that print: its blanks do not.
int AccountCharacters(const QString& account)
{
    // Only plain blanks are left out; a hyphen prints and therefore counts.
    return int(QString(account).remove(QLatin1Char(' ')).size());
}

// The places the on-us field's content takes without its blanks: the
// account, the on-us symbol and the check number.
int OnUsCharacters(const QString& account, qint64 checkNumber)
{
    // For the account "123 456-7" and check 1001 this is 8 + 1 + 4 = 13.
    return AccountCharacters(account) + 1 + int(QString::number(checkNumber).size());
}

Label* EditorLabel(Window* box, const QString& name, int left, int top, int width, int height)
{
    auto* label = new Label(box, name);
    label->SetBounds(left, top, width, height);
    label->SetVisible(false);
    return label;
}

// The symbol appears only in this font; in another one the label would show the accented letter
// itself.
Label* SymbolLabel(Window* box, const QString& name, int left, const QString& symbol)
{
    Label* label = EditorLabel(box, name, left, FieldTop, 16, FieldHeight);
    label->SetTextFont(QStringLiteral("zZxkcq"));
    label->SetTextSize(20);
    label->SetText(symbol);
    return label;
}

TextField* NumberField(Window* box, const QString& name, int left, int width, int tabIndex)
{
    auto* field = new TextField(box, name);
    field->SetBounds(left, FieldTop, width, FieldHeight);
    field->SetTextSize(18);
    field->SetTabIndex(tabIndex);
    field->SetVisible(false);
    return field;
}

// Draws the line's characters on the baseline, each at its place on the
// grid brought to the surface's units by `place`, as one text.
void DrawOnGrid(Graphics& g, const std::vector<MICRLineBox::Character>& line, double baseline,
                const std::function<double(double)>& place)
{
    // The two lists run in parallel, one left edge for each character. Blanks never enter the
    // line, so a gap exists only as a jump between two edges.
    QString codes;
    std::vector<double> lefts;
    for (const MICRLineBox::Character& character : line) {
        codes += character.code;
        lefts.push_back(place(character.x));
    }
    g.DrawCharactersAt(codes, lefts, baseline);
}

// The timer gets no mode here, so it waits until another call switches it on. The actions made
// below capture the box, which is why Event_Close turns both timers off.
std::unique_ptr<Timer> ZeroTimer(std::function<void()> action)
{
    auto timer = std::make_unique<Timer>();
    timer->SetPeriod(0);
    timer->AddActionHandler([action = std::move(action)](Timer&) { action(); });
    return timer;
}

} // namespace

// The controls are all made before the handlers are set, since the handlers use them. The editor's
// parts start hidden and the picture is what shows first.
MICRLineBox::MICRLineBox()
{
    SetWidth(520);
    SetHeight(40);
    SetTransparentWhereEmpty();
    TfRoutingNo = NumberField(this, QStringLiteral("TfRoutingNo"), 21, 188, 0);
    TfAccountNo = NumberField(this, QStringLiteral("TfAccountNo"), 244, 197, 1);
    Label1 = EditorLabel(this, QStringLiteral("Label1"), 20, CaptionTop, 104, CaptionHeight);
    Label1->SetTextFont(QStringLiteral("SmallSystem"));
    Label1->SetTextSize(8);
    Label1->SetText(Messages::RoutingNumber());
    Label2 = EditorLabel(this, QStringLiteral("Label2"), 244, CaptionTop, 109, CaptionHeight);
    Label2->SetTextFont(QStringLiteral("SmallSystem"));
    Label2->SetTextSize(8);
    Label2->SetText(Messages::AccountNumber());
    // The first two symbols enclose the routing field, which runs from 21 to 209: one ends at 16,
    // the other starts at 214. The third follows the account field, which ends at 441.
    Label3 = SymbolLabel(this, QStringLiteral("Label3"), 0, QStringLiteral("ò"));
    Label4 = SymbolLabel(this, QStringLiteral("Label4"), 214, QStringLiteral("ò"));
    Label5 = SymbolLabel(this, QStringLiteral("Label5"), 449, QStringLiteral("ô"));

    ShowMe = new Canvas(this, QStringLiteral("ShowMe"));
    // Width 520 + 22 and height 40 - 16, the same distances Event_Open sets again once the element
    // has its size from the face.
    ShowMe->SetBounds(0, 0, 542, 24);
    ShowMe->LockRight = true;
    ShowMe->LockBottom = true;

    TimerHideEditor = ZeroTimer([this] { TimerHideEditor_Action(); });
    MonitorClickOutside.OnMousePress = [this](QPoint screen) { MonitorClickOutside_MousePress(screen); };
    TimerShowMeMouseUp = ZeroTimer([this] { TimerShowMeMouseUp_Action(); });

    // Without preferences the field starts empty instead of failing; the account field does the
    // same.
    TfRoutingNo->OnOpen = [this] {
        TfRoutingNo->SetText(ModuleGlobals::Prefs ? ModuleGlobals::Prefs->Lookup(QStringLiteral("Routing"), QString())
                                                  : QString());
    };
    TfAccountNo->OnOpen = [this] {
        TfAccountNo->SetText(ModuleGlobals::Prefs ? ModuleGlobals::Prefs->Lookup(QStringLiteral("Account"), QString())
                                                  : QString());
    };
    for (TextField* field : {TfRoutingNo, TfAccountNo}) {
        // The field is captured by value because the loop variable is gone when the handler runs.
        // The text is cleaned before the repaint, so the picture never draws a character about to
        // be removed.
        field->OnTextChange = [this, field] {
            KeepPrintable(field);
            if (ShowMe->Visible())
                ShowMe->Invalidate(true);
        };
    }
    // The number is stored when the field loses focus, not at each keystroke, and without tabs or
    // line breaks.
    TfRoutingNo->OnLostFocus = [this] {
        StripBreaks(TfRoutingNo);
        if (ModuleGlobals::Prefs)
            ModuleGlobals::Prefs->Value(QStringLiteral("Routing"), TfRoutingNo->Text());
    };
    TfAccountNo->OnLostFocus = [this] {
        StripBreaks(TfAccountNo);
        if (ModuleGlobals::Prefs)
            ModuleGlobals::Prefs->Value(QStringLiteral("Account"), TfAccountNo->Text());
    };
    // Escape closes the editor as Return does, and that alone: it never
    // reaches the face, where it would reset the check.
    TfRoutingNo->OnKeyDown = [this](const QString& key) {
        // Returning true swallows the key. Tab is not among the closing keys here: RefuseKey lets
        // it pass, so it can move on to the account.
        if (key != QString(QChar(13)) && key != QString(QChar(27)))
            return RefuseKey(key);
        HideEditor();
        return true;
    };
    TfAccountNo->OnKeyDown = [this](const QString& key) {
        // In this second field Tab closes the editor too. RefuseAccountKey is asked only about
        // keys RefuseKey let pass, so a refused key beeps once.
        if (key != QString(QChar(13)) && key != QString(QChar(9)) && key != QString(QChar(27)))
            return RefuseKey(key) || RefuseAccountKey(key);
        HideEditor();
        return true;
    };

    ShowMe->OnOpen = [this] { ShowMe->SetParent(nullptr); };
    DragFrom(*ShowMe, *TimerShowMeMouseUp);
    ShowMe->OnKeyDown = [](const QString&) { return false; };
    ShowMe->OnPaint = [this](Graphics& g) { ShowMe_Paint(g); };
    ShowMe->OnConstructContextualMenu = [this](MenuItem& base, int, int) {
        return ShowMe_ConstructContextualMenu(base);
    };
    ShowMe->OnContextualMenuAction = [this](MenuItem* hit) { return ShowMe_ContextualMenuAction(hit); };
}

QString MICRLineBox::WithoutBreaks(const QString& text)
{
    QString stripped = text;
    stripped.remove(QLatin1Char('\t'));
    stripped.remove(QLatin1Char('\r'));
    stripped.remove(QLatin1Char('\n'));
    return stripped;
}

// The range is compared directly, so digits of other scripts, which Unicode also calls digits, are
// refused. The blank is allowed for grouping, although it does not print.
bool MICRLineBox::Printable(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(' ') || c == QLatin1Char('-');
}

// True means the key is swallowed, with a beep. Keys of more than one character, control codes and
// editing shortcuts pass even where the character itself could not be printed.
bool MICRLineBox::RefuseKey(const QString& key)
{
    // Editing and moving keys pass; of what would be typed, only what the
    // MICR font prints.
    if (key.size() != 1 || key[0].unicode() < 32 || key[0].unicode() == 127 || Printable(key[0])
        || Keyboard::EditingShortcut(key))
        return false;
    Beep();
    return true;
}

// Blanks are free to type even in a full account, as they take no place on the line.
bool MICRLineBox::RefuseAccountKey(const QString& key)
{
    if (key.size() != 1 || !Printable(key[0]) || key[0] == QLatin1Char(' '))
        return false;
    // The typed character replaces the selection, so the selected characters no longer count: a
    // full account with two characters selected has room again.
    const int kept = AccountCharacters(TfAccountNo->Text()) - AccountCharacters(TfAccountNo->SelText());
    if (kept < AccountCapacity)
        return false;
    Beep();
    return true;
}

// The text is set only when it differs, so the change event this raises finds nothing left to
// strip and the chain ends.
void MICRLineBox::StripBreaks(TextField* field)
{
    const QString stripped = WithoutBreaks(field->Text());
    if (stripped != field->Text())
        field->SetText(stripped);
}

// Each correction sets the text and returns at once; the change event then runs this method again
// on the corrected text, and only a text that needs no correction gets to the end.
void MICRLineBox::KeepPrintable(TextField* field)
{
    StripBreaks(field);
    QString kept = field->Text();
    kept.removeIf([](QChar c) { return !Printable(c); });
    if (kept != field->Text()) {
        // Pasted text: what the MICR font cannot print never reaches the
        // line (the change comes back here with what is left).
        Beep();
        field->SetText(kept);
        return;
    }
    if (field != TfAccountNo)
        return;
    // An account the user pastes must fit the on-us field, or the line
    // would carry another account than the one pasted: it is refused
    // whole. Numbers read from a file or a queued check are kept whole.
    const int characters = AccountCharacters(kept);
    if (field->HasFocus() && characters > AccountCapacity) {
        field->SetText(accountAccepted);
        Alerts::Show(Messages::AccountTooLong().arg(AccountCapacity).arg(characters));
        return;
    }
    // Numbers loaded while the field has no focus are remembered too, so a refused paste goes back
    // to the loaded account and not to an empty one.
    accountAccepted = kept;
}

std::vector<MICRLineBox::Character> MICRLineBox::Characters(const QString& routing, const QString& account,
                                                             qint64 checkNumber) const
{
    using CheckFaceModule::MICRText;
    // Position 43 where the standard puts it when the element stands at
    // its default place on this face.
    const double position43 = PositionLeft(43) - DefaultPosition(IsPersonal()).x();
    std::vector<Character> line;
    // A blank in the field prints nothing but keeps its place, because i still advances. With
    // firstPosition 43 the first character gets position 43, the next 42, and so on to the right.
    const auto place = [&](const QString& field, int firstPosition) {
        for (int i = 0; i < field.size(); ++i)
            if (field[i] != QLatin1Char(' '))
                line.push_back({field[i], position43 + (43 - firstPosition + i) * Pitch});
    };
    const QString transit = MICRText(QStringLiteral("A"));
    place(transit + MICRText(routing) + transit, 43);
    const QString accountText = MICRText(QString(account).remove(QLatin1Char(' ')));
    const QString number = MICRText(QString::number(checkNumber));
    // Up to two blanks part the symbol from the check number, fewer when places run short; the
    // lower bound keeps the count from going negative when the content is too long.
    const int blanks = std::clamp(OnUsPositions - OnUsCharacters(account, checkNumber), 0, 2);
    const QString onUs = accountText + MICRText(QStringLiteral("C")) + QString(blanks, QLatin1Char(' ')) + number;
    // The field is set from its right end, so its last character always stands at position 14:
    // with 15 characters the first stands at 14 + 15 - 1 = 28. A longer account grows to the left.
    place(onUs, 14 + int(onUs.size()) - 1);
    return line;
}

QPoint MICRLineBox::DefaultPosition(bool personal)
{
    return personal ? QPoint(282, 268) : QPoint(262, 338);
}

bool MICRLineBox::IsPersonal() const
{
    return Title() == PersonalTitle;
}

// The stored top is meant for the check's designed height, and the line moves down with a taller
// check. On the standard face a stored 338 with a check height of 400 gives a shift of 400 - 378 =
// 22 and a top of 360.
void MICRLineBox::PlaceAt(int storedTop)
{
    const bool personal = IsPersonal();
    const QString key = CheckHeightKey(personal);
    // The faces' checks as designed: their cutting lines' places.
    const int designed = personal ? 306 : 378;
    // A height no check can take (the next start reads it as the default)
    // leaves the line where the design puts it.
    const bool takes = PreferenceNumbers::WithinRange(
        key, ModuleGlobals::Prefs ? ModuleGlobals::Prefs->Lookup(key, QString()) : QString());
    const int shift = takes ? ElementBounds::CheckHeight(key) - designed : 0;
    // The stored place is Top less the shift: another shift at the same
    // Top is another place too.
    if (shift != heightShift)
        ControlChanges::Bump();
    heightShift = shift;
    SetTop(storedTop + heightShift);
}

// The face's own OnOpen runs last, when the picture has its final size and dragging is bound.
void MICRLineBox::Event_Open()
{
    // The preview keeps its distances to the element's edges.
    ShowMe->SetBounds(0, 0, Width() + 22, Height() - 16);
    BindDrag();
    if (OnOpen)
        OnOpen();
}

// The monitor and the timers call back into this box, so they are stopped here, or one might still
// act on it after it has closed.
void MICRLineBox::Event_Close()
{
    UnbindDrag();
    MonitorClickOutside.Stop();
    for (Timer* timer : {TimerHideEditor.get(), TimerShowMeMouseUp.get()})
        timer->SetMode(Timer::ModeOff);
}

void MICRLineBox::SetEditorVisible(bool visible)
{
    for (RectControl* c : std::initializer_list<RectControl*>{TfRoutingNo, TfAccountNo, Label1, Label2, Label3,
                                                             Label4, Label5})
        c->SetVisible(visible);
}

void MICRLineBox::ShowMe_Paint(Graphics& g)
{
    const QString routing = TfRoutingNo->Text();
    const QString account = TfAccountNo->Text();
    const Color noPrint = Color::RGB(0x63, 0xC1, 0xFF, 0xC0);
    // One number is enough to draw the line; only with both empty does the cue text take its
    // place.
    if (routing.isEmpty() && account.isEmpty()) {
        g.SetForeColor(Invisible ? noPrint : Color::RGB(0xCC, 0xCC, 0xCC));
        g.FillRect(0, 0, g.Width(), g.Height());
        g.SetForeColor(Color::RGB(255, 255, 255));
        g.SetTextSize(15);
        g.DrawString(CueText, 3, 18);
        return;
    }
    g.SetForeColor(Invisible ? noPrint : Color::RGB(0, 0, 0));
    g.SetTextFont(QStringLiteral("zZxkcq"));
    g.SetTextSize(18);
    // The preview uses a fixed check number, where PrintOn uses the number of the check itself.
    // Its surface is already in the element's units, so the places are taken as they are.
    DrawOnGrid(g, Characters(routing, account, CheckFaceModule::MICRCheckNumber), 18, [](double x) { return x; });
    SetEditorVisible(false);
}

void MICRLineBox::TimerShowMeMouseUp_Action()
{
    drag.FinishClick(*TimerShowMeMouseUp, [this] {
        if (!Host())
            return;
        const QPoint origin = ControlGeometry::ScreenOrigin(*Host());
        // The pointer is read when the timer runs, so it must still be over the picture at that
        // moment for the editor to open.
        if (TextBlockGeometry::OverPicture(QPoint(System::MouseX(), System::MouseY()), origin.x(),
                                           origin.y() + ShowMe->Top(), Width(), ShowMe->Height())) {
            ShowEditor();
            TfRoutingNo->SetFocus();
        }
    });
}

// Length alone is not enough: "1234-5678" has nine characters but is refused for its hyphen.
bool MICRLineBox::FillsTransitField(const QString& routing)
{
    return routing.size() == RoutingDigits
        && std::all_of(routing.begin(), routing.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// The digits are weighted 3, 7, 1 in turn and the sum must end in 0: 123456780 gives 150 and
// passes, 123456789 gives 159 and fails.
bool MICRLineBox::PassesCheckDigit(const QString& routing)
{
    static const int weights[3] = {3, 7, 1};
    if (!FillsTransitField(routing))
        return false;
    int sum = 0;
    for (int i = 0; i < RoutingDigits; ++i)
        sum += weights[i % 3] * (routing[i].unicode() - '0');
    return sum % 10 == 0;
}

// An empty result means the numbers fit. The routing number is looked at first, so one message
// comes back even if both are wrong; an empty routing number is no misfit, and the check digit is
// not tested here.
QString MICRLineBox::Misfit(const QString& routing, const QString& account, qint64 checkNumber)
{
    if (!routing.isEmpty() && !FillsTransitField(routing))
        return Messages::MICRTransitMisfit().arg(routing);
    const int onUs = OnUsCharacters(account, checkNumber);
    if (onUs > OnUsPositions)
        return Messages::MICROnUsMisfit().arg(account).arg(checkNumber).arg(onUs);
    return QString();
}

void MICRLineBox::ShowEditor()
{
    routingWhenOpened = TfRoutingNo->Text();
    SetEditorVisible(true);
    ShowMe->SetVisible(false);
    MonitorClickOutside.Start();
}

void MICRLineBox::MonitorClickOutside_MousePress(QPoint screen)
{
    if (!Host())
        return;
    const QPoint origin = ControlGeometry::ScreenOrigin(*Host());
    if (TextBlockGeometry::OutsideBand(screen, origin.x(), origin.y(), Width(), Height()))
        HideEditor();
}

// Only asks for the closing; TimerHideEditor_Action does it, so a key handler of a field does not
// hide that field while it is still running.
void MICRLineBox::HideEditor()
{
    TimerHideEditor->SetMode(Timer::ModeSingle);
    MonitorClickOutside.Stop();
}

void MICRLineBox::TimerHideEditor_Action()
{
    TimerHideEditor->SetMode(Timer::ModeOff);
    SetEditorVisible(false);
    ClearFocus();
    ShowMe->SetVisible(true);
    // Comes last because it may open the editor again, which hides the picture just shown.
    ConfirmRouting();
}

void MICRLineBox::ConfirmRouting()
{
    const QString routing = TfRoutingNo->Text();
    // A number that was already there when the editor opened is not questioned again, even if it
    // fails the check digit.
    if (routing == routingWhenOpened || routing.isEmpty() || PassesCheckDigit(routing))
        return;
    MessageRequest ask;
    ask.icon = 1;
    ask.message = FillsTransitField(routing) ? Messages::RoutingCheckDigit() : Messages::RoutingLength();
    ask.actionCaption = Messages::KeepIt();
    ask.cancelCaption = Messages::CorrectIt();
    ask.cancelVisible = true;
    if (DialogService::Current().ShowMessage(ask) == DialogService::ActionButton)
        return;
    // ShowEditor records the present number as the one it opened with, so the clearing has to
    // follow it; the other way round, the next closing would see no change and ask nothing.
    ShowEditor();
    // Asked again when it closes, unless it then passes.
    routingWhenOpened.clear();
    TfRoutingNo->SetFocus();
    TfRoutingNo->SetSelStart(0);
    TfRoutingNo->SetSelLength(int(routing.size()));
}

void MICRLineBox::TimerFollowMouse_Action()
{
    const std::optional<QPoint> moved = drag.StepWhileHeld();
    if (!moved || !Host())
        return;
    const bool personal = IsPersonal();
    const int H = ElementBounds::CheckHeight(CheckHeightKey(personal));
    const int band = marginBottom + (personal ? 65 : 0);
    // The global qualifier is needed because the plain name Window would not name the class here.
    const ::Window* window = Host()->Window();
    const int W = window ? window->Width() : 0;
    SetLeft(ElementBounds::Clamp(Left() + moved->x(), marginLeft, W - Width() - marginRight));
    // The lower limit keeps the whole picture on the check: with a height of 378 and a picture of
    // 24 pixels, the top can go down to 354. On a personal check the band above is 65 pixels
    // higher.
    SetTop(ElementBounds::Clamp(Top() + moved->y(), H - band, H - ShowMe->Height()));
    drag.Anchor();
    Invalidate();
}

bool MICRLineBox::ShowMe_ConstructContextualMenu(MenuItem& base)
{
    ConstructPrintMenu(base);
    ElementMenu::Append(base, Messages::ResetOriginalPosition());
    return true;
}

bool MICRLineBox::ShowMe_ContextualMenuAction(MenuItem* hitItem)
{
    if (ElementMenu::ApplyPrintItem(hitItem, Invisible, *ShowMe))
        return false;
    if (ElementMenu::Is(hitItem, Messages::ResetOriginalPosition())) {
        const QPoint place = DefaultPosition(IsPersonal());
        SetLeft(place.x());
        // PlaceAt and not SetTop, so that a check of another height keeps its shift.
        PlaceAt(place.y());
        if (Host() && Host()->TrueWindow())
            Host()->TrueWindow()->Invalidate();
    }
    return false;
}

void MICRLineBox::PrintOn(CheckPrintContext& c)
{
    // The numbers come from the record being printed, not from the editor's fields, so each check
    // carries its own.
    const QString& routing = c.record.routing;
    const QString& account = c.record.account;
    if (Invisible || (routing + account).isEmpty())
        return;
    c.g.SetTextFont(QStringLiteral("zZxkcq"));
    c.g.SetTextSize(12 * c.PS);
    // Each character on the E-13B grid, its place computed from the
    // line's origin in the printer's exact units: no rounding accumulates.
    DrawOnGrid(c.g, Characters(routing, account, c.check.NumberValue()), c.Y(textTop()),
               [&](double x) { return c.OriginX + (Left() + x) * c.LS; });
    // The line's font is put back to System, so that what is drawn next on this surface does not
    // inherit it.
    c.g.SetTextFont(QStringLiteral("System"));
}
