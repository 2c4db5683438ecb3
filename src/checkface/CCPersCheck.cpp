#include "checkface/CCPersCheck.h"

#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "checkface/BackBox.h"
#include "checkface/CheckHost.h"
#include "checkface/DollarBox.h"
#include "checkface/DottedLine.h"
#include "checkface/ElementTable.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovableTextArea.h"
#include "checkface/MovingLine.h"
#include "checkface/MovingTextField.h"
#include "checkface/PicBox.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/Timer.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/TextArea.h"
#include "register/MiniMenu.h"

namespace {

const QString System = QStringLiteral("System");
const QString Narrow = QStringLiteral("Arial Narrow");

std::unique_ptr<Timer> OneShot(int period, std::function<void()> action)
{
    auto timer = std::make_unique<Timer>();
    timer->SetPeriod(period);
    timer->AddActionHandler([action = std::move(action)](Timer&) { action(); });
    return timer;
}

} // namespace

CCPersCheck::CCPersCheck()
{
    SetWidth(918);
    SetHeight(378);
    SetHasBackColor(true);
    SetBackColor(Color::RGB(255, 255, 255));
    CreateElements();
}

CCPersCheck::~CCPersCheck() = default;

bool CCPersCheck::IsPrintCopy() const
{
    const CheckHost* window = const_cast<CCPersCheck*>(this)->HoldingWindow();
    return window && window->IsPrintCopy();
}

CheckHost* CCPersCheck::HoldingWindow()
{
    return Host() ? dynamic_cast<CheckHost*>(Host()->TrueWindow()) : nullptr;
}

std::vector<ElementRow<CCPersCheck>> CCPersCheck::ElementTable()
{
    using P = CCPersCheck;
    const QPoint micr = MICRLineBox::DefaultPosition(true);
    const QString none;
    const QString card = QStringLiteral("ColorBackground");
    const QString frame = QStringLiteral("RectBorders");
    const QString back = QStringLiteral("BackBox1");
    // name, lies on, rectangle, caption, font, size, tab order, multiline; the member it fills
    return {
        {{"LblPayTo", none, {281, 106, 23, 20}, "To:", System, 15}, &P::LblPayTo},
        {{"MovLineSignature", none, {648, 237, 208, 12}}, &P::MovLineSignature},
        {{"ColorBackground", none, {272, 9, 637, 240}}, &P::ColorBackground},
        {{"TfBxBankNo", none, {509, 21, 84, 30}, "12-34\r5678"}, &P::TfBxBankNo},
        {{"LblCheckNo", card, {665, 21, 72, 20}, "Check No", System, 15}, &P::LblCheckNo},
        {{"PicBxSignature", card, {647, 161, 209, 72}}, static_cast<PicBox* P::*>(nullptr)},
        {{"LblLetterAmount", card, {307, 130, 334, 38}, "No\rCent", Narrow, 13, 0, true}, &P::LblLetterAmount},
        {{"LblFor", card, {281, 215, 48, 20}, "For:", System, 15}, &P::LblFor},
        {{"LblFor1", "LblFor", {281, 215, 48, 20}, "For:", System, 15}, &P::LblFor1},
        {{"MLExactly", card, {275, 148, 68, 27}, "Exactly:", Narrow, 12, 0, true}, &P::MLExactly},
        {{"PicBoxDollar", card, {643, 93, 214, 58}}, &P::PicBoxDollar},
        {{"LblPayTo1", card, {281, 106, 23, 20}, "To:", System, 15}, &P::LblPayTo1},
        {{"mlDate", none, {30, 26, 217, 20}, "-- Date --", System, 15}, &P::mlDate},
        {{"mlNumber", none, {30, 61, 217, 20}, "No", System, 15}, &P::mlNumber},
        {{"mlPay", none, {30, 96, 217, 20}, "Pay $", System, 15}, &P::mlPay},
        {{"mlTo", none, {30, 131, 217, 39}, "To:", System, 15, 0, true}, &P::mlTo},
        {{"mlFor", none, {30, 185, 217, 39}, "For:", System, 15, 0, true}, &P::mlFor},
        {{"RectBorders", none, {271, 8, 639, 242}}, &P::RectBorders},
        {{"MovLineSignature1", frame, {648, 237, 208, 12}}, &P::MovLineSignature1},
        {{"BackBox1", frame, {272, 9, 637, 240}}, &P::BackBox1},
        {{"TfAmount", back, {706, 105, 131, 29}, "", System, 18, 0}, &P::TfAmount},
        {{"TfDate", back, {738, 56, 117, 27}, "Date", System, 15, 1}, &P::TfDate},
        {{"LblCalendar", back, {858, 56, 25, 30}, QString(QChar(0xF0A6)), "Webdings", 20, 0, true}, &P::LblCalendar},
        {{"TextBox3", none, {281, 147, 224, 408}, "", "", 15}, &P::TextBox3},
        {{"dlVertical", none, {259, 0, 7, 306}}, &P::dlVertical},
        {{"dlCuttingLine", none, {0, 306, 918, 5}}, &P::dlCuttingLine},
        {{"TextBox1", none, {281, -10, 224, 408}, "", "", 18}, &P::TextBox1},
        {{"PbClear", "TextBox1", {281, 335, 100, 20}, "Reset", System, 0}, &P::PbClear},
        {{"TextBox2", none, {501, 20, 224, 408}, "", "", 18}, &P::TextBox2},
        {{"MICRLineBox1", none, {micr.x(), micr.y(), 534, 40}}, &P::MICRLineBox1},
        {{"TfCheckNo", none, {737, 19, 117, 27}, "Number", System, 15, 0}, &P::TfCheckNo},
        {{"TfFor", none, {310, 215, 329, 27}, "", System, 15, 0}, &P::TfFor},
        {{"TfPayee", none, {327, 108, 313, 27}, "", System, 15, 0}, &P::TfPayee},
        {{"LblOrder", none, {203, 265, 73, 36}, "Pay to\rthe order of", Narrow, 10, 0, true}, &P::LblOrder},
        {{"MiniMenu1", none, {932, 321, 261, 34}, "", System, 0, 2}, &P::MiniMenu1},
        {{"TAComments", none, {30, 217, 217, 52}, "", System, 15, 4}, &P::TAComments},
        {{"CkbxDontClearNew", none, {397, 335, 147, 20}, Messages::DontClearNew(), System, 0, 5},
         &P::CkbxDontClearNew},
    };
}

void CCPersCheck::CreateElements()
{
    ElementBuilder::Build(*this, ElementTable());
    FinishSharedElements();

    // The check part keeps every element right of the stub; payee and memo
    // keep right of it with their own bottom and right bounds.
    const auto checkMargins = [](ElementMargins& element) { SetMargins(element, 282, 21, 61, 137); };
    const auto entryMargins = [](ElementMargins& element) { SetMargins(element, 282, 21, 137, 61); };
    // Detached from what they lie on at design time, within the check part.
    for (auto* element : {LblPayTo, LblCheckNo, LblLetterAmount, LblFor, LblFor1, LblPayTo1}) {
        element->OnOpen = [element, checkMargins] {
            Detach(element);
            checkMargins(*element);
        };
    }
    LblPayTo->SetBold(true);
    LblPayTo1->SetBold(true);

    MovLineSignature->OnOpen = [this] { Detach(MovLineSignature); };
    MovLineSignature1->OnOpen = [this] { Detach(MovLineSignature1); };

    PicBox* signature = PicBxSignature(0);
    signature->OnOpen = [this, checkMargins] {
        auto* box = static_cast<PicBox*>(Control::EventSender());
        checkMargins(*box);
        Detach(box);
        box->Win = this;
        box->picBoxesArray = &picBoxes;
    };
    signature->OnPaint = [this](Graphics&) { PicBxSignature_Paint(Control::EventSender()->Index()); };

    MLExactly->SetTextColor(Color::RGB(0x66, 0xFF, 0xCC));
    MLExactly->SetInvisible(true);
    MLExactly->OnOpen = [this] { Detach(MLExactly); };

    PicBoxDollar->OnOpen = [this, checkMargins] {
        PicBoxDollar->noDropNoFrame = true;
        checkMargins(*PicBoxDollar);
    };

    TfAmount->OnOpen = [this, checkMargins] {
        Detach(TfAmount);
        checkMargins(*TfAmount);
        TfAmount->SetFocus();
        mlPay->SetText(QStringLiteral("Pay $ ") + TfAmount->Text());
        if (CheckHost* main = HoldingWindow())
            TfAmount->SetText(main->TfAmount->Text());
    };

    TfDate->SetText(QStringLiteral("12/12/2016"));
    TfDate->OnOpen = [this, checkMargins] {
        Detach(TfDate);
        checkMargins(*TfDate);
        if (CheckHost* main = HoldingWindow())
            TfDate->SetText(main->TfDate->Text());
        mlDate->SetText(TfDate->Text());
    };

    dlVertical->OnOpen = [this] {
        dlVertical->DotLength = 3;
        dlVertical->ForeColor = Color::RGB(0x7F, 0x7F, 0x7F);
    };

    TfCheckNo->OnOpen = [this, checkMargins] {
        Detach(TfCheckNo);
        checkMargins(*TfCheckNo);
        if (CheckHost* main = HoldingWindow())
            TfCheckNo->SetText(main->TfCheckNo->Text());
        mlNumber->SetText(QStringLiteral("No ") + TfCheckNo->Text());
    };

    TfFor->OnOpen = [this, entryMargins] {
        Detach(TfFor);
        entryMargins(*TfFor);
        if (CheckHost* main = HoldingWindow())
            TfFor->SetText(main->TfFor->Text());
        mlFor->SetText(QStringLiteral("For: ") + TfFor->Text());
    };

    TfPayee->OnOpen = [this, entryMargins] {
        Detach(TfPayee);
        entryMargins(*TfPayee);
        TfPayee->SetFocus();
        if (CheckHost* main = HoldingWindow())
            TfPayee->SetText(main->TfPayee->Text());
    };

    TimerReinstateDrawing = OneShot(500, [this] { TimerReinstateDrawing_Action(); });
    TimerReinstateDrawing->SetMode(Timer::ModeSingle);
    TimerMakeFieldsInvisible = OneShot(1000, [this] { TimerMakeFieldsInvisible_Action(); });

    LblOrder->OnOpen = [this] { Detach(LblOrder); };

    TAComments->SetStyled(true);
    TAComments->SetHasBorder(true);
    TAComments->SetScrollbarVertical(false);
    TAComments->SetScrollbarHorizontal(false);
    TAComments->SetAcceptTabs(false);

    CkbxDontClearNew->OnAction = [this] { CkbxDontClearNew_Action(); };

    BindFieldHandlers();
}

void CCPersCheck::TextBoxOpened(TextBox& block)
{
    SetMargins(block, 282, 21, 61, 137);
}

void CCPersCheck::BankNumberOpened(TextFieldBox& block)
{
    block.Host()->SetParent(nullptr);
    SetMargins(block, 282, 21, 61, 137);
}

void CCPersCheck::MICRLineOpened(MICRLineBox& line)
{
    line.Host()->SetParent(nullptr);
    SetMargins(line, 282, 132, 61, 70);
    line.SetTitle(QStringLiteral("CCPersCheckMICR"));
}

void CCPersCheck::CheckLeadingZeros(const QString& s)
{
    QString zeros;
    if (Val(s) == 0) {
        zeros = s;
    } else {
        // The zeros the number begins with; its last character never counts.
        for (int i = 0; i + 1 < s.size() && s[i] == QLatin1Char('0'); ++i)
            zeros.append(QLatin1Char('0'));
    }
    ModuleGlobals::Prefs->Value(QStringLiteral("LeadingZeros"), zeros);
}

// Life cycle -------------------------------------------------------------------

void CCPersCheck::Event_Open()
{
    // Hidden until its elements are in place and filled.
    Host()->SetVisible(false);
    StackElements(nullptr);
    picBoxes.push_back(PicBxSignature(0));
    CuttingLinePosition(CuttingLineTop(QStringLiteral("PersonalCheckHeight")));
    if (CheckHost* main = HoldingWindow())
        main->PersonalCheckOpened(*this);
}

void CCPersCheck::CuttingLinePosition(int y)
{
    dlCuttingLine->SetTop(y);
}

void CCPersCheck::TimerReinstateDrawing_Action()
{
    Host()->SetVisible(true);
    TimerMakeFieldsInvisible->SetMode(Timer::ModeSingle);
}

void CCPersCheck::TimerMakeFieldsInvisible_Action()
{
    // Under a print copy the visible window's fields are none of its business.
    CheckHost* main = HoldingWindow();
    if (!main || IsPrintCopy())
        return;
    main->SetOwnFieldsVisible(false);
}

void CCPersCheck::Event_Close()
{
    TimerReinstateDrawing->SetMode(Timer::ModeOff);
    TimerMakeFieldsInvisible->SetMode(Timer::ModeOff);
    CheckHost* main = HoldingWindow();
    if (!main)
        return;
    main->PersonalCheckClosed(this);
    if (IsPrintCopy() || main->Face().IsClosed())
        return;
    main->SetOwnFieldsVisible(true);
}

bool CCPersCheck::Event_KeyDown(const QString& key)
{
    return key == QString(QChar(27)) && EscapeResets();
}

void CCPersCheck::CkbxDontClearNew_Action()
{
    if (CheckHost* main = HoldingWindow())
        main->CkbxDontClearNew->SetValue(CkbxDontClearNew->Value());
}

void CCPersCheck::PicBxSignature_Paint(int index)
{
    // A picture in the first signature box takes the place of the line.
    const PicBox* first = PicBxSignature(0);
    MovLineSignature->SetVisible(!(index == 0 && first && first->Image));
}
