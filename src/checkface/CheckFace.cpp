#include "checkface/CheckFace.h"

#include "app/Alerts.h"
#include "app/CheckNumbers.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "app/PreferredText.h"
#include "checkface/BackBox.h"
#include "checkface/CheckHost.h"
#include "checkface/CheckPrintContext.h"
#include "checkface/DollarBox.h"
#include "checkface/DottedLine.h"
#include "checkface/ElementColors.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MICRText.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovableTextArea.h"
#include "checkface/MovingTextField.h"
#include "checkface/PicBox.h"
#include "checkface/PictureDrop.h"
#include "checkface/TextBlock.h"
#include "checkface/TextBox.h"
#include "framework/app/Beep.h"
#include "framework/app/Dialogs.h"
#include "framework/app/Keyboard.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/styled/StyledText.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ControlGeometry.h"
#include "framework/ui/Label.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Window.h"
#include "register/DatePicker.h"
#include "register/MiniMenu.h"
#include "register/CheckRegister.h"
#include "register/RegisterRow.h"

#include <algorithm>

namespace {

const QString TabKey = QString(QChar(9));
const QString ReturnKey = QString(QChar(13));
const QString LeadingZerosKey = QStringLiteral("LeadingZeros");

int WriteThroughHolds = 0;

} // namespace

CheckFace::~CheckFace() = default;

namespace {

QString TextOf(const MovingTextField* field)
{
    return field ? field->Text() : QString();
}

} // namespace

Check CheckFace::TheCheck() const
{
    return {TextOf(TfDate), TextOf(TfCheckNo), TextOf(TfPayee), Check::AmountCents(TextOf(TfAmount)), TextOf(TfFor)};
}

QueueRecord CheckFace::ShownRecord() const
{
    if (!MICRLineBox1)
        return QueueRecord::Of(QString(), QString(), TheCheck());
    return QueueRecord::Of(MICRLineBox1->TfRoutingNo->Text(), MICRLineBox1->TfAccountNo->Text(), TheCheck());
}

std::optional<QString> CheckFace::CheckText(const RectControl* element, const Check& check) const
{
    if (!element)
        return std::nullopt;
    if (element == TfDate || element == mlDate)
        return check.date;
    if (element == TfCheckNo)
        return check.number;
    if (element == TfPayee)
        return check.payee;
    if (element == TfAmount)
        return check.AmountFieldText();
    if (element == TfFor)
        return check.memo;
    if (element == LblLetterAmount)
        return ModuleGlobals::AmountInWords(check.Amount());
    if (element == mlPay)
        return QStringLiteral("Pay $ ") + check.AmountText();
    if (element == mlNumber)
        return QStringLiteral("No: ") + check.number;
    if (element == mlTo)
        return QStringLiteral("To: ") + check.payee;
    if (element == mlFor)
        return QStringLiteral("For: ") + check.memo;
    return std::nullopt;
}

void CheckFace::FollowCheck(MovableLabel* label)
{
    if (label)
        label->SetText(CheckText(label, TheCheck()).value_or(QString()));
}

LetterTexts CheckFace::LetterTextsOf(const Check& check) const
{
    // The check's texts whatever fields the face has: a face without an
    // amount field still gives the letter its amount.
    LetterTexts texts{check.date, check.number, check.payee, check.AmountFieldText(), check.memo, {}};
    const TextBox* blocks[3] = {TextBox1, TextBox2, TextBox3};
    for (int n = 0; n < 3; ++n)
        if (blocks[n])
            texts.blocks[n] = blocks[n]->TextArea1->Text();
    return texts;
}

RegisterRow::CheckFields CheckFace::RegisterFields() const
{
    return RegisterRow::CheckFields::Of(TheCheck(), TAComments ? TAComments->StyledText().RTFData() : QString());
}

PicBox* CheckFace::PicBxSignature(int index) const
{
    const ::Window& face = Face();
    for (int i = 0; i < face.ControlCount(); ++i) {
        auto* box = dynamic_cast<PicBox*>(face.Control(i));
        if (box && box->Index() == index && box->Name() == QLatin1String("PicBxSignature"))
            return box;
    }
    return nullptr;
}

void CheckFace::AddPictureBox()
{
    PicBox* box = NewArrayMember(PicBxSignature(0), int(picBoxes.size()));
    picBoxes.push_back(box);
    const int last = int(picBoxes.size()) - 1;
    box->SetIndex(last);
    ModuleGlobals::Prefs->Value(Face().typeName() + QStringLiteral(".PicBoxes.ubound"), QString::number(last));
    CentreAddedBox(*box);
    box->CloseButton = true;
}

void CheckFace::CentreAddedBox(PicBox& box)
{
    box.SetLeft(int((Face().Width() - box.Width()) / 2.0));
    box.SetTop(int((ColorBackground->Height() - box.Height()) / 2.0));
}

CheckFace::HoldWriteThrough::HoldWriteThrough()
{
    ++WriteThroughHolds;
}

CheckFace::HoldWriteThrough::~HoldWriteThrough()
{
    --WriteThroughHolds;
}

void CheckFace::WriteThrough(int column, const QString& text)
{
    if (WriteThroughHolds > 0)
        return;
    const int row = ModuleGlobals::CurrentCheckRow;
    // Row 0 is the opening balance, never a check of the face.
    if (row < 1 || row >= CheckRegister::Current().RowCount())
        return;
    CheckRegister::Current().Rows().SetCell(row, column, text);
}

int CheckFace::CuttingLineTop(const QString& heightKey)
{
    return ToInt32(Val(ModuleGlobals::Prefs->Value(heightKey)) * 1.5);
}

void CheckFace::FollowCheckHeight()
{
    CuttingLinePosition(
        CuttingLineTop(IsPersonal() ? QStringLiteral("PersonalCheckHeight") : QStringLiteral("StandardCheckHeight")));
    MICRLineBox1->FollowCheckHeight();
}

void CheckFace::CuttingLinePosition(int y)
{
    dlCuttingLine->SetTop(y);
}

QString CheckFace::PaddedCheckNumber()
{
    const auto& prefs = *ModuleGlobals::Prefs;
    const QString zeros = prefs.HasKey(LeadingZerosKey) ? prefs.Value(LeadingZerosKey) : QString();
    QString number = Format(double(ModuleGlobals::NextCheckNumber()), QStringLiteral("###############"));
    if (number.size() < zeros.size())
        return zeros.left(zeros.size() - number.size()) + number;
    return number;
}

namespace {

// One flag per kind of face, for the whole run: the main window and its
// print copy share the standard face's.
bool CommaWarnedFlags[2] = {false, false};

} // namespace

bool& CheckFace::CommaWarned() const
{
    return CommaWarnedFlags[IsPersonal() ? 1 : 0];
}

void CheckFace::ForgetCommaWarnings()
{
    CommaWarnedFlags[0] = CommaWarnedFlags[1] = false;
}

bool CheckFace::StripBreaks(MovingTextField* field)
{
    const QString clean = MICRLineBox::WithoutBreaks(field->Text());
    if (clean == field->Text())
        return false;
    field->SetText(clean);
    return true;
}

// Making -------------------------------------------------------------------------

TextBox* CheckFace::NewTextBox(const QString& name, const Place& at, double editorSize)
{
    auto* block = new TextBox();
    block->SetName(name);
    block->ratio = 2.0;
    block->CueText = Messages::DoubleClickToChangeText();
    block->OnOpen = [this, block, editorSize] {
        Detach(block->Host());
        block->ratio = 1.5;
        block->TextArea1->SetTextSize(editorSize);
        block->Win = &Face();
        RestoreContent(*block);
        TextBoxOpened(*block);
    };
    block->EmbedWithin(&Face(), at.left, at.top, at.width, at.height);
    return block;
}

void CheckFace::FinishSharedElements()
{
    ColorBackground->SetFillColor(Color::RGB(0xD6, 0xFF, 0xDE));
    ColorBackground->SetBorderColor(Color::RGB(0x63, 0xC1, 0xFF));
    ColorBackground->SetBorderWidth(1);
    ColorBackground->SetOvalWidth(16);
    ColorBackground->SetOvalHeight(16);
    ColorBackground->OnOpen = [this] {
        Detach(ColorBackground);
        ColorBackground->SetFillColor(Color::RGB(0xD6, 0xEF, 0xF2));
    };

    RectBorders->SetVisible(false);
    RectBorders->SetFillColor(Color::RGB(255, 255, 255));
    RectBorders->SetBorderWidth(1);
    RectBorders->SetBorderColor(Color::RGB(0, 0, 0));

    BackBox1->SetTopImage(0);
    BackBox1->OnOpen = [this] {
        BackBox1->SetParent(ColorBackground);
        BackBox1->DoubleBuffer = false;
        BackBox1->Win = &Face();
        BackBox1->SetHelpTag(Messages::BackBoxHelp());
    };

    LblCalendar->SetHelpTag(Messages::Calendar());
    LblCalendar->OnOpen = [this] { Detach(LblCalendar); };

    PbClear->SetCancel(true);
    PbClear->SetDefault(false);
    PbClear->SetTabStop(false);
    PbClear->OnOpen = [this] { Detach(PbClear); };

    dlCuttingLine->OnOpen = [this] {
        dlCuttingLine->DotLength = 5;
        dlCuttingLine->ForeColor = Color::RGB(0x7F, 0x7F, 0x7F);
    };

    CkbxDontClearNew->SetValue(false);
    CkbxDontClearNew->OnOpen = [this] { Detach(CkbxDontClearNew); };

    MiniMenu1->SetVisible(false);
    MiniMenu1->SetColumnCount(1);
    MiniMenu1->SearchString.clear();
    MiniMenu1->OnOpen = [this] { Detach(MiniMenu1); };
}

// Binding --------------------------------------------------------------------

void CheckFace::BindFieldHandlers()
{
    TfAmount->OnTextChange = [this] { TfAmount_TextChange(); };
    TfAmount->OnKeyDown = [this](const QString& key) { return TfAmount_KeyDown(key); };
    TfAmount->OnUserEdit = [this](const QString& before) { TfAmount_UserEdit(before); };
    // A file or picture dropped on the amount was aimed at the dollar box
    // around it: it is refused as the box refuses it, never taken as text
    // (the digits of its path would change the amount).
    TfAmount->AcceptFileDrop(QString());
    TfAmount->AcceptPictureDrop();
    TfAmount->OnDropObject = [](DragItem&, int) { PictureDrop::SayAfterTheDrop(Messages::DollarBoxTakesNoPicture()); };
    TfAmount->OnGotFocus = [this] { TfAmount_GotFocus(); };
    TfAmount->OnLostFocus = [this] { TfAmount_LostFocus(); };
    TfCheckNo->OnTextChange = [this] { TfCheckNo_TextChange(); };
    TfCheckNo->OnKeyDown = [this](const QString& key) { return TfCheckNo_KeyDown(key); };
    TfCheckNo->OnLostFocus = [this] { TfCheckNo_LostFocus(); };
    TfDate->OnTextChange = [this] { TfDate_TextChange(); };
    TfDate->OnKeyDown = [this](const QString& key) { return TfDate_KeyDown(key); };
    LblCalendar->OnMouseDown = [](int, int) { return true; };
    LblCalendar->OnMouseUp = [this](int, int) { LblCalendar_MouseUp(); };
    TfPayee->OnTextChange = [this] { TfPayee_TextChange(); };
    TfPayee->OnKeyDown = [this](const QString& key) { return TfPayee_KeyDown(key); };
    TfPayee->OnGotFocus = [this] { TfPayee_GotFocus(); };
    TfPayee->OnLostFocus = [this] { TfPayee_LostFocus(); };
    TfFor->OnTextChange = [this] { TfFor_TextChange(); };
    TfFor->OnKeyDown = [this](const QString& key) { return TfFor_KeyDown(key); };
    TfFor->OnGotFocus = [this] { TfFor_GotFocus(); };
    TfFor->OnLostFocus = [this] { TfFor_LostFocus(); };
    MiniMenu1->OnMouseDown = [this](int x, int y) { return MiniMenu1_MouseDown(x, y); };
    MiniMenu1->OnShownChange = [this](bool shown) { SuggestionsShown(shown); };
    MiniMenu1->OnCellBackgroundPaint = [this](Graphics& g, int, int) { return MiniMenu1_CellBackgroundPaint(g); };
    PbClear->OnAction = [this] { PbClear_Action(); };
    PicBoxDollar->OnPaint = [this](Graphics& g) { PicBoxDollar_Paint(g); };
    // The captions that read the check show a long text smaller, whole, on
    // the face and on paper: the amount in words must stay readable.
    for (MovableLabel* label : {LblLetterAmount, mlDate, mlNumber, mlPay, mlTo, mlFor})
        if (label)
            label->SetShrinkToFit(true);
}

void CheckFace::Detach(RectControl* control)
{
    control->SetParent(nullptr);
}

void CheckFace::SetMargins(ElementMargins& element, int left, int top, int right, int bottom)
{
    element.marginLeft = left;
    element.marginTop = top;
    element.marginRight = right;
    element.marginBottom = bottom;
}

void CheckFace::RestoreContent(TextBlock& block)
{
    const auto& prefs = ModuleGlobals::Prefs;
    const QString key = block.BlockTypeName();
    if (prefs && prefs->HasKey(key))
        block.TextArea1->SetRTFData(prefs->Value(key));
}

void CheckFace::StackElements(RectControl* sheet)
{
    ::Window& face = Face();
    // The printed frame, shown while borders print, lies behind the card
    // it rims: over it, it would hide the elements created before it (the
    // calendar button among them) and take their clicks.
    std::vector<RectControl*> order{RectBorders, ColorBackground, BackBox1};
    for (int i = 0; i < face.ControlCount(); ++i) {
        auto* control = dynamic_cast<RectControl*>(face.Control(i));
        if (control && control != sheet && std::find(order.begin(), order.end(), control) == order.end())
            order.push_back(control);
    }
    for (RectControl* control : order)
        control->BringToFront();
    // A text block's preview is a transparent picture larger than its text
    // (the bank's address block reaches over the payee field, the free text
    // over the memo): the fields the check is written in lie above it, so a
    // click on a field always lands in it. The suggestion list stays above
    // the fields it drops over.
    for (RectControl* field : {TfPayee, TfFor, TfDate, TfCheckNo, TfAmount})
        field->BringToFront();
    // The amount in words starts a few pixels inside the payee field's
    // bottom edge on the personal check: its transparent caption lies above
    // the field, or the tops of its letters would be cut off.
    LblLetterAmount->BringToFront();
    MiniMenu1->BringToFront();
}

// Amount ---------------------------------------------------------------------

void CheckFace::TfAmount_TextChange()
{
    FollowCheck(LblLetterAmount);
    FollowCheck(mlPay);
    WriteThrough(RegisterRow::CellAmount, QStringLiteral("-") + TfAmount->Text());
}

bool CheckFace::AmountRefuses(QChar c, bool secondPoint)
{
    if (c == QLatin1Char(',')) {
        bool& warned = CommaWarned();
        // Shown aside: the keys typed after the comma still reach the
        // amount ("1,234.56" typed fast is 1234.56, not 1).
        if (!warned) {
            warned = true;
            Alerts::ShowAside(Messages::NoComma());
        }
        return true;
    }
    if (c == QLatin1Char('.') && secondPoint) {
        // 12.3.4 would silently become 12.30 when the field is left.
        Beep();
        return true;
    }
    static const QString digits = QStringLiteral("1234567890.");
    return !digits.contains(c);
}

bool CheckFace::TfAmount_KeyDown(const QString& key)
{
    if (key == TabKey) {
        TfFor->SetFocus();
        return true;
    }
    if (Keyboard::EditingShortcut(key))
        return false;
    const int code = key.size() == 1 ? key[0].unicode() : -1;
    if (code == 8 || code == 127 || code == 28 || code == 29)
        return false;
    return key.size() != 1 || AmountRefuses(key[0], SecondPoint());
}

void CheckFace::TfAmount_UserEdit(const QString& before)
{
    // What the edit put in: the text between what it left of the old text
    // at either end.
    const QString after = TfAmount->Text();
    const auto [head, tail] = EditEnds(before, after);
    const QString put = after.mid(head, after.size() - head - tail);
    // Pasted or dropped text goes in as if it were typed there: each
    // character meets the rule a typed key meets (a typed key has met it).
    const QString around = after.left(head) + after.right(tail);
    QString taken;
    for (const QChar c : put)
        if (!AmountRefuses(c, around.contains(QLatin1Char('.')) || taken.contains(QLatin1Char('.'))))
            taken.append(c);
    if (taken == put)
        return;
    TfAmount->SetText(after.left(head) + taken + after.right(tail));
    TfAmount->SetSelStart(int(head + taken.size()));
}

bool CheckFace::SecondPoint() const
{
    // The point typed replaces the selection: only a point outside it stays.
    QString kept = TfAmount->Text();
    kept.remove(TfAmount->SelStart(), TfAmount->SelLength());
    return kept.contains(QLatin1Char('.'));
}

void CheckFace::TfAmount_GotFocus()
{
    TfAmount->SetText(QString(TfAmount->Text()).remove(QLatin1Char(',')));
    TfAmount->SetSelStart(0);
    TfAmount->SetSelLength(int(TfAmount->Text().size()));
}

void CheckFace::TfAmount_LostFocus()
{
    const Check check = TheCheck();
    if (check.cents != 0)
        TfAmount->SetText(check.AmountText());
}

// Check number -----------------------------------------------------------------

void CheckFace::TfCheckNo_TextChange()
{
    if (StripBreaks(TfCheckNo))
        return;
    const QString text = TfCheckNo->Text();
    CheckFaceModule::MICRCheckNumber = TheCheck().NumberValue();
    MICRLineBox1->ShowMe->Invalidate(true);
    FollowCheck(mlNumber);
    WriteThrough(RegisterRow::CellNumber, text);
}

bool CheckFace::TfCheckNo_KeyDown(const QString& key)
{
    if (key != TabKey)
        return false;
    TfPayee->SetFocus();
    return true;
}

void CheckFace::TfCheckNo_LostFocus()
{
    auto& prefs = *ModuleGlobals::Prefs;
    const QString text = TfCheckNo->Text();
    if (text.startsWith(QLatin1Char('0')))
        CheckLeadingZeros(text);
    else if (!IsPersonal())
        prefs.Value(LeadingZerosKey, QString());
    else if (prefs.HasKey(LeadingZerosKey))
        TfCheckNo->SetText(prefs.Value(LeadingZerosKey) + Format(Val(text), QStringLiteral("##################")));
}

// Date ---------------------------------------------------------------------------

void CheckFace::TfDate_TextChange()
{
    if (StripBreaks(TfDate))
        return;
    FollowCheck(mlDate);
    WriteThrough(RegisterRow::CellDate, TfDate->Text());
}

bool CheckFace::TfDate_KeyDown(const QString& key)
{
    if (key != TabKey)
        return false;
    TfCheckNo->SetFocus();
    return true;
}

void CheckFace::LblCalendar_MouseUp()
{
    auto* picker = new DatePicker;
    picker->Tf = TfDate;
    picker->EnsureOpen();
    DatePick = picker;
    // Under the button, the picker's right edge on the button's.
    const QPoint button = ControlGeometry::ScreenOrigin(*LblCalendar);
    picker->SetTop(button.y() + LblCalendar->Height());
    picker->SetLeft(button.x() + LblCalendar->Width() - picker->Width());
}

// Payee, memo and their suggestions ------------------------------------------------

bool CheckFace::SuggestionsOn()
{
    const auto& prefs = ModuleGlobals::Prefs;
    return prefs && prefs->HasKey(QStringLiteral("SuggestContent"))
        && TextEquals(prefs->Value(QStringLiteral("SuggestContent")), QStringLiteral("True"));
}

void CheckFace::SetCoveredVisible(const MovingTextField* field, bool visible)
{
    if (field == TfPayee) {
        LblLetterAmount->SetVisible(visible);
        return;
    }
    if (!IsPersonal())
        PbClear->SetVisible(visible);
    MICRLineBox1->SetVisible(visible);
}

void CheckFace::SuggestionTextChange(MovingTextField* field, int column)
{
    const QString text = field->Text();
    WriteThrough(column, text);
    if (SuggestionsOn() && !text.isEmpty())
        MiniMenu1->AutoComplete(text);
    else if (text.isEmpty())
        MiniMenu1->SetVisible(false);
}

void CheckFace::OfferSuggestions(MovingTextField* field, int column)
{
    if (!SuggestionsOn())
        return;
    CheckRegister::Current().OfferSuggestions(column);
    MiniMenu1->AutoComplete(field->Text());
    MiniMenu1->Serve(field);
}

void CheckFace::SuggestionsShown(bool shown)
{
    if (!shown) {
        if (covering)
            SetCoveredVisible(covering, true);
        covering = nullptr;
        return;
    }
    auto* field = dynamic_cast<MovingTextField*>(MiniMenu1->TF);
    if (field != TfPayee && field != TfFor)
        return;
    // Under the field where it stands now: it may have been moved since it
    // took the focus (an Option-press both focuses and drags it).
    MiniMenu1->SetBounds(field->Left(), field->Top() + field->Height() + 1, field->Width(), MiniMenu1->Height());
    SetCoveredVisible(field, false);
    covering = field;
}

void CheckFace::TfPayee_TextChange()
{
    if (StripBreaks(TfPayee))
        return;
    FollowCheck(mlTo);
    SuggestionTextChange(TfPayee, RegisterRow::CellPayee);
}

bool CheckFace::TfPayee_KeyDown(const QString& key)
{
    if (key != TabKey)
        return false;
    TfAmount->SetFocus();
    return true;
}

void CheckFace::TfPayee_GotFocus()
{
    OfferSuggestions(TfPayee, RegisterRow::CellPayee);
}

void CheckFace::TfPayee_LostFocus()
{
    MiniMenu1->SetVisible(false);
}

void CheckFace::TfFor_TextChange()
{
    if (StripBreaks(TfFor))
        return;
    FollowCheck(mlFor);
    SuggestionTextChange(TfFor, RegisterRow::CellMemo);
}

bool CheckFace::TfFor_KeyDown(const QString& key)
{
    if (key == TabKey) {
        TfDate->SetFocus();
        return true;
    }
    if (key != ReturnKey || TheCheck().cents <= 0)
        return false;
    if (CheckHost* main = HoldingWindow())
        main->ReturnInMemo();
    return true;
}

void CheckFace::TfFor_GotFocus()
{
    OfferSuggestions(TfFor, RegisterRow::CellMemo);
}

void CheckFace::TfFor_LostFocus()
{
    MiniMenu1->SetVisible(false);
}

bool CheckFace::MiniMenu1_MouseDown(int x, int y)
{
    const int row = MiniMenu1->RowFromXY(x, y);
    const int column = MiniMenu1->ColumnFromXY(x, y);
    auto* field = dynamic_cast<MovingTextField*>(MiniMenu1->TF);
    // A press below the last entry picks nothing. The list goes before the
    // pick reaches the field, so that the entries the new text offers come.
    const bool picked = field && row >= 0 && row < MiniMenu1->ListCount() && column >= 0;
    const QString chosen = picked ? MiniMenu1->Cell(row, column) : QString();
    MiniMenu1->SetVisible(false);
    if (picked)
        field->SetText(chosen);
    return false;
}

bool CheckFace::MiniMenu1_CellBackgroundPaint(Graphics& g)
{
    g.SetForeColor(Color::RGB(0xF8, 0xFA, 0xAF));
    g.FillRect(0, 0, g.Width(), g.Height());
    return false;
}

// Reset and the dollar box ----------------------------------------------------------

void CheckFace::PbClear_Action()
{
    if (Keyboard::AsyncOptionKey()) {
        Alerts::Show(QStringLiteral("are you sure ?"));
        return;
    }
    RectControl* focus = Face().Focus();
    const bool agreed = ResetAgreed();
    // The question may have taken the focus (settling finishes the edit):
    // it comes back, so that the keys typed next land where they did.
    if (focus && !Face().Focus() && focus->Visible())
        focus->SetFocus();
    if (!agreed)
        return;
    TfDate->SetText(ModuleGlobals::FormatDate());
    TfAmount->SetText(QString());
    TfFor->SetText(QString());
    TfPayee->SetText(QString());
    if (TAComments)
        TAComments->SetText(QString());
}

void CheckFace::BareFacePressed()
{
    Face().ClearFocus();
}

bool CheckFace::ResetAgreed()
{
    const int row = ModuleGlobals::CurrentCheckRow;
    if (row >= 1 && row < CheckRegister::Current().RowCount()) {
        // The fields write through to the register row: wiping them
        // would wipe the row, so the user confirms first.
        MessageRequest ask;
        ask.icon = 1;
        ask.message = QStringLiteral("are you sure ?");
        ask.cancelVisible = true;
        return DialogService::Current().ShowMessage(ask) == DialogService::ActionButton;
    }
    // A new check typed and not in the register is never thrown away
    // unasked: the question of a quit, whose Discard lets the reset go on.
    CheckHost* main = HoldingWindow();
    return !main || main->TypedCheckSettled();
}

bool CheckFace::EscapePressed()
{
    // Escape closes what it closes alone: the list, not the check under it.
    if (MiniMenu1->Visible()) {
        MiniMenu1->SetVisible(false);
        return true;
    }
    if (!PbClear->Visible() || !PbClear->Enabled())
        return false;
    PbClear->Push();
    return true;
}

void CheckFace::PicBoxDollar_Paint(Graphics& g)
{
    DollarBox::DrawFigure(g, {.personal = IsPersonal(), .faded = PicBoxDollar->Invisible});
}
