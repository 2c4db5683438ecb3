#include "checkface/CCPersCheck.h"

#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "checkface/BackBox.h"
#include "checkface/DollarBox.h"
#include "checkface/DottedLine.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovableTextArea.h"
#include "checkface/MovingLine.h"
#include "checkface/MovingTextField.h"
#include "checkface/PicBox.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "mainwindow/WindowLayoutEditor.h"
#include "framework/core/TextFunctions.h"
#include "framework/core/Timer.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/TextArea.h"
#include "layout/LayoutApplication.h"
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
    const auto* window = const_cast<CCPersCheck*>(this)->HoldingWindow();
    return window && window->PrintCopy();
}

WindowLayoutEditor* CCPersCheck::HoldingWindow()
{
    return Host() ? dynamic_cast<WindowLayoutEditor*>(Host()->TrueWindow()) : nullptr;
}

void CCPersCheck::CreateElements()
{
    // The check part keeps every element right of the stub.
    const auto checkMargins = [](ElementMargins& element) { SetMargins(element, 282, 21, 61, 137); };

    LblPayTo = NewCaption(this, QStringLiteral("LblPayTo"), nullptr, {281, 106, 23, 20}, QStringLiteral("To:"), System,
                          15, false);
    LblPayTo->SetBold(true);
    LblPayTo->OnOpen = [this, checkMargins] {
        Detach(LblPayTo);
        checkMargins(*LblPayTo);
    };

    MovLineSignature = new MovingLine(this, QStringLiteral("MovLineSignature"));
    PlaceAt(*MovLineSignature, nullptr, {648, 237, 208, 12});
    MovLineSignature->OnOpen = [this] { Detach(MovLineSignature); };

    ColorBackground = new RoundRectangle(this, QStringLiteral("ColorBackground"));
    PlaceAt(*ColorBackground, nullptr, {272, 9, 637, 240});
    ColorBackground->SetFillColor(Color::RGB(0xD6, 0xFF, 0xDE));
    ColorBackground->SetBorderColor(Color::RGB(0x63, 0xC1, 0xFF));
    ColorBackground->SetBorderWidth(1);
    ColorBackground->SetOvalWidth(16);
    ColorBackground->SetOvalHeight(16);
    ColorBackground->OnOpen = [this] {
        Detach(ColorBackground);
        ColorBackground->SetFillColor(Color::RGB(0xD6, 0xEF, 0xF2));
    };

    TfBxBankNo = new TextFieldBox();
    TfBxBankNo->SetName(QStringLiteral("TfBxBankNo"));
    TfBxBankNo->ratio = 2;
    TfBxBankNo->CueText = QStringLiteral("12-34\r5678");
    TfBxBankNo->triggeredbymenu = false;
    TfBxBankNo->OnOpen = [this, checkMargins] {
        TfBxBankNo->Host()->SetParent(nullptr);
        checkMargins(*TfBxBankNo);
    };
    TfBxBankNo->EmbedWithin(this, 509, 21, 84, 30);

    LblCheckNo = NewCaption(this, QStringLiteral("LblCheckNo"), ColorBackground, {665, 21, 72, 20},
                            QStringLiteral("Check No"), System, 15, false);
    LblCheckNo->OnOpen = [this, checkMargins] {
        Detach(LblCheckNo);
        checkMargins(*LblCheckNo);
    };

    auto* signature = new PicBox(this, QStringLiteral("PicBxSignature"), 0);
    PlaceAt(*signature, ColorBackground, {647, 161, 209, 72});
    signature->OnOpen = [this, checkMargins] {
        auto* box = static_cast<PicBox*>(Control::EventSender());
        checkMargins(*box);
        Detach(box);
        box->Win = this;
        box->picBoxesArray = &picBoxes;
    };
    signature->OnPaint = [this](Graphics&) { PicBxSignature_Paint(Control::EventSender()->Index()); };

    LblLetterAmount = NewCaption(this, QStringLiteral("LblLetterAmount"), ColorBackground, {307, 130, 334, 38},
                                 QStringLiteral("No\rCent"), Narrow, 13, true);
    LblLetterAmount->OnOpen = [this, checkMargins] {
        Detach(LblLetterAmount);
        checkMargins(*LblLetterAmount);
    };

    LblFor = NewCaption(this, QStringLiteral("LblFor"), ColorBackground, {281, 215, 48, 20}, QStringLiteral("For:"),
                        System, 15, false);
    LblFor->OnOpen = [this, checkMargins] {
        Detach(LblFor);
        checkMargins(*LblFor);
    };

    LblFor1 = NewCaption(this, QStringLiteral("LblFor1"), LblFor, {281, 215, 48, 20}, QStringLiteral("For:"), System,
                         15, false);
    LblFor1->OnOpen = [this, checkMargins] {
        Detach(LblFor1);
        checkMargins(*LblFor1);
    };

    MLExactly = NewCaption(this, QStringLiteral("MLExactly"), ColorBackground, {275, 148, 68, 27},
                           QStringLiteral("Exactly:"), Narrow, 12, true);
    MLExactly->SetTextColor(Color::RGB(0x66, 0xFF, 0xCC));
    MLExactly->SetInvisible(true);
    MLExactly->OnOpen = [this] { Detach(MLExactly); };

    PicBoxDollar = new DollarBox(this, QStringLiteral("PicBoxDollar"));
    PlaceAt(*PicBoxDollar, ColorBackground, {643, 93, 214, 58});
    PicBoxDollar->OnOpen = [this, checkMargins] {
        PicBoxDollar->noDropNoFrame = true;
        checkMargins(*PicBoxDollar);
    };

    LblPayTo1 = NewCaption(this, QStringLiteral("LblPayTo1"), ColorBackground, {281, 106, 23, 20},
                           QStringLiteral("To:"), System, 15, false);
    LblPayTo1->SetBold(true);
    LblPayTo1->OnOpen = [this, checkMargins] {
        Detach(LblPayTo1);
        checkMargins(*LblPayTo1);
    };

    mlDate = NewCaption(this, QStringLiteral("mlDate"), nullptr, {30, 26, 217, 20}, QStringLiteral("-- Date --"),
                        System, 15, false);
    mlNumber = NewCaption(this, QStringLiteral("mlNumber"), nullptr, {30, 61, 217, 20}, QStringLiteral("No"), System,
                          15, false);
    mlPay = NewCaption(this, QStringLiteral("mlPay"), nullptr, {30, 96, 217, 20}, QStringLiteral("Pay $"), System, 15,
                       false);
    mlTo = NewCaption(this, QStringLiteral("mlTo"), nullptr, {30, 131, 217, 39}, QStringLiteral("To:"), System, 15,
                      true);
    mlFor = NewCaption(this, QStringLiteral("mlFor"), nullptr, {30, 185, 217, 39}, QStringLiteral("For:"), System, 15,
                       true);

    RectBorders = new Rectangle(this, QStringLiteral("RectBorders"));
    PlaceAt(*RectBorders, nullptr, {271, 8, 639, 242});
    RectBorders->SetVisible(false);
    RectBorders->SetFillColor(Color::RGB(255, 255, 255));
    RectBorders->SetBorderWidth(1);
    RectBorders->SetBorderColor(Color::RGB(0, 0, 0));

    MovLineSignature1 = new MovingLine(this, QStringLiteral("MovLineSignature1"));
    PlaceAt(*MovLineSignature1, RectBorders, {648, 237, 208, 12});
    MovLineSignature1->OnOpen = [this] { Detach(MovLineSignature1); };

    BackBox1 = new BackBox(this, QStringLiteral("BackBox1"));
    BackBox1->SetHelpTag(Messages::BackBoxHelp());
    PlaceAt(*BackBox1, RectBorders, {272, 9, 637, 240});
    BackBox1->SetTopImage(0);
    BackBox1->OnOpen = [this] {
        BackBox1->SetParent(ColorBackground);
        BackBox1->DoubleBuffer = false;
        BackBox1->Win = this;
        BackBox1->SetHelpTag(Messages::BackBoxHelp());
    };

    TfAmount = NewField(this, QStringLiteral("TfAmount"), BackBox1, {706, 105, 131, 29}, 18, QString(), 0);
    TfAmount->OnOpen = [this, checkMargins] {
        Detach(TfAmount);
        checkMargins(*TfAmount);
        TfAmount->SetFocus();
        mlPay->SetText(QStringLiteral("Pay $ ") + TfAmount->Text());
        if (WindowLayoutEditor* main = HoldingWindow())
            TfAmount->SetText(main->TfAmount->Text());
    };

    TfDate = NewField(this, QStringLiteral("TfDate"), BackBox1, {738, 56, 117, 27}, 15, QStringLiteral("Date"), 1);
    TfDate->SetText(QStringLiteral("12/12/2016"));
    TfDate->OnOpen = [this, checkMargins] {
        Detach(TfDate);
        checkMargins(*TfDate);
        if (WindowLayoutEditor* main = HoldingWindow())
            TfDate->SetText(main->TfDate->Text());
        mlDate->SetText(TfDate->Text());
    };

    LblCalendar = new Label(this, QStringLiteral("LblCalendar"));
    LblCalendar->SetHelpTag(Messages::Calendar());
    PlaceAt(*LblCalendar, BackBox1, {858, 56, 25, 30});
    LblCalendar->SetTextFont(QStringLiteral("Webdings"));
    LblCalendar->SetTextSize(20);
    LblCalendar->SetMultiline(true);
    LblCalendar->SetText(QString(QChar(0xF0A6)));
    LblCalendar->OnOpen = [this] { Detach(LblCalendar); };

    TextBox3 = NewTextBox(QStringLiteral("TextBox3"), {281, 147, 224, 408}, 15, checkMargins);

    dlVertical = new DottedLine(this, QStringLiteral("dlVertical"));
    PlaceAt(*dlVertical, nullptr, {259, 0, 7, 306});
    dlVertical->OnOpen = [this] {
        dlVertical->DotLength = 3;
        dlVertical->ForeColor = Color::RGB(0x7F, 0x7F, 0x7F);
    };

    dlCuttingLine = new DottedLine(this, QStringLiteral("dlCuttingLine"));
    PlaceAt(*dlCuttingLine, nullptr, {0, 306, 918, 5});
    dlCuttingLine->OnOpen = [this] {
        dlCuttingLine->DotLength = 5;
        dlCuttingLine->ForeColor = Color::RGB(0x7F, 0x7F, 0x7F);
    };

    TextBox1 = NewTextBox(QStringLiteral("TextBox1"), {281, -10, 224, 408}, 18, checkMargins);

    PbClear = new PushButton(this, QStringLiteral("PbClear"));
    PlaceAt(*PbClear, TextBox1->Host(), {281, 335, 100, 20});
    PbClear->SetCaption(QStringLiteral("Reset"));
    PbClear->SetCancel(true);
    PbClear->SetDefault(false);
    PbClear->SetTabStop(false);
    PbClear->SetTextFont(System);
    PbClear->SetTextSize(0);
    PbClear->OnOpen = [this] { Detach(PbClear); };

    TextBox2 = NewTextBox(QStringLiteral("TextBox2"), {501, 20, 224, 408}, 18, checkMargins);

    MICRLineBox1 = new MICRLineBox();
    MICRLineBox1->SetName(QStringLiteral("MICRLineBox1"));
    MICRLineBox1->ratio = 1;
    MICRLineBox1->OnOpen = [this] {
        MICRLineBox1->Host()->SetParent(nullptr);
        SetMargins(*MICRLineBox1, 282, 132, 61, 70);
        MICRLineBox1->SetTitle(QStringLiteral("CCPersCheckMICR"));
    };
    const QPoint place = MICRLineBox::DefaultPosition(true);
    MICRLineBox1->EmbedWithin(this, place.x(), place.y(), 534, 40);

    // Payee and memo keep right of the stub, with their own bottom and
    // right bounds.
    const auto entryMargins = [](ElementMargins& element) { SetMargins(element, 282, 21, 137, 61); };

    TfCheckNo = NewField(this, QStringLiteral("TfCheckNo"), nullptr, {737, 19, 117, 27}, 15, QStringLiteral("Number"),
                         0);
    TfCheckNo->OnOpen = [this, checkMargins] {
        Detach(TfCheckNo);
        checkMargins(*TfCheckNo);
        if (WindowLayoutEditor* main = HoldingWindow())
            TfCheckNo->SetText(main->TfCheckNo->Text());
        mlNumber->SetText(QStringLiteral("No ") + TfCheckNo->Text());
    };

    TfFor = NewField(this, QStringLiteral("TfFor"), nullptr, {310, 215, 329, 27}, 15, QString(), 0);
    TfFor->OnOpen = [this, entryMargins] {
        Detach(TfFor);
        entryMargins(*TfFor);
        if (WindowLayoutEditor* main = HoldingWindow())
            TfFor->SetText(main->TfFor->Text());
        mlFor->SetText(QStringLiteral("For: ") + TfFor->Text());
    };

    TfPayee = NewField(this, QStringLiteral("TfPayee"), nullptr, {327, 108, 313, 27}, 15, QString(), 0);
    TfPayee->OnOpen = [this, entryMargins] {
        Detach(TfPayee);
        entryMargins(*TfPayee);
        TfPayee->SetFocus();
        if (WindowLayoutEditor* main = HoldingWindow())
            TfPayee->SetText(main->TfPayee->Text());
    };

    TimerReinstateDrawing = OneShot(500, [this] { TimerReinstateDrawing_Action(); });
    TimerReinstateDrawing->SetMode(Timer::ModeSingle);
    TimerMakeFieldsInvisible = OneShot(1000, [this] { TimerMakeFieldsInvisible_Action(); });

    LblOrder = NewCaption(this, QStringLiteral("LblOrder"), nullptr, {203, 265, 73, 36},
                          QStringLiteral("Pay to\rthe order of"), Narrow, 10, true);
    LblOrder->OnOpen = [this] { Detach(LblOrder); };

    MiniMenu1 = new MiniMenu(this, QStringLiteral("MiniMenu1"));
    PlaceAt(*MiniMenu1, nullptr, {932, 321, 261, 34});
    MiniMenu1->SetVisible(false);
    MiniMenu1->SetColumnCount(1);
    MiniMenu1->SetTextFont(System);
    MiniMenu1->SetTextSize(0);
    MiniMenu1->SetTabIndex(2);
    MiniMenu1->OnOpen = [this] { Detach(MiniMenu1); };

    TAComments = new MovableTextArea(this, QStringLiteral("TAComments"));
    PlaceAt(*TAComments, nullptr, {30, 217, 217, 52});
    TAComments->SetTextFont(System);
    TAComments->SetTextSize(15);
    TAComments->SetStyled(true);
    TAComments->SetHasBorder(true);
    TAComments->SetScrollbarVertical(false);
    TAComments->SetScrollbarHorizontal(false);
    TAComments->SetAcceptTabs(false);
    TAComments->SetTabIndex(4);

    CkbxDontClearNew = new CheckBox(this, QStringLiteral("CkbxDontClearNew"));
    CkbxDontClearNew->SetCaption(Messages::DontClearNew());
    PlaceAt(*CkbxDontClearNew, nullptr, {397, 335, 147, 20});
    CkbxDontClearNew->SetValue(false);
    CkbxDontClearNew->SetTextFont(System);
    CkbxDontClearNew->SetTextSize(0);
    CkbxDontClearNew->SetTabIndex(5);
    CkbxDontClearNew->OnOpen = [this] { Detach(CkbxDontClearNew); };
    CkbxDontClearNew->OnAction = [this] { CkbxDontClearNew_Action(); };

    BindFieldHandlers();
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
    if (WindowLayoutEditor* main = HoldingWindow())
        main->LoadFields(*this);
    ModuleGlobals::ApplyLayout(*this);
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
    WindowLayoutEditor* main = HoldingWindow();
    if (!main || IsPrintCopy())
        return;
    main->TfAmount->SetVisible(false);
    main->TfCheckNo->SetVisible(false);
    main->TfDate->SetVisible(false);
    main->TfFor->SetVisible(false);
    main->TfPayee->SetVisible(false);
    main->MICRLineBox1->SetVisible(false);
}

void CCPersCheck::Event_Close()
{
    TimerReinstateDrawing->SetMode(Timer::ModeOff);
    TimerMakeFieldsInvisible->SetMode(Timer::ModeOff);
    WindowLayoutEditor* main = HoldingWindow();
    if (!main)
        return;
    main->PersonalCheckClosed(this);
    if (IsPrintCopy() || main->IsClosed())
        return;
    main->TfAmount->SetVisible(true);
    main->TfCheckNo->SetVisible(true);
    main->TfDate->SetVisible(true);
    main->TfFor->SetVisible(true);
    main->TfPayee->SetVisible(true);
    main->MICRLineBox1->SetVisible(true);
}

bool CCPersCheck::Event_KeyDown(const QString& key)
{
    return key == QString(QChar(27)) && EscapeResets();
}

void CCPersCheck::CkbxDontClearNew_Action()
{
    if (WindowLayoutEditor* main = HoldingWindow())
        main->CkbxDontClearNew->SetValue(CkbxDontClearNew->Value());
}

void CCPersCheck::PicBxSignature_Paint(int index)
{
    // A picture in the first signature box takes the place of the line.
    const PicBox* first = PicBxSignature(0);
    MovLineSignature->SetVisible(!(index == 0 && first && first->Image));
}
