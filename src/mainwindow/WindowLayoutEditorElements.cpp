// The standard check's elements as the main window creates them, and what
// each does when it opens.
#include "mainwindow/WindowLayoutEditor.h"

#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "app/PreferredText.h"
#include "checkface/BackBox.h"
#include "checkface/CvsBadge.h"
#include "checkface/DollarBox.h"
#include "checkface/DottedLine.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovingLine.h"
#include "checkface/MovingTextField.h"
#include "checkface/PicBox.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/TextArea.h"
#include "mainwindow/ToolbarLayoutEditor.h"
#include "register/MiniMenu.h"

namespace {

const QString System = QStringLiteral("System");

} // namespace

void WindowLayoutEditor::CreateElements()
{
    BackBox1 = new BackBox(this, QStringLiteral("BackBox1"));
    BackBox1->SetHelpTag(Messages::BackBoxHelp());
    PlaceAt(*BackBox1, nullptr, {9, 9, 900, 310});
    BackBox1->SetTopImage(0);
    BackBox1->OnOpen = [this] {
        BackBox1->SetParent(ColorBackground);
        BackBox1->DoubleBuffer = false;
        BackBox1->Win = this;
    };

    LblCalendar = new Label(this, QStringLiteral("LblCalendar"));
    LblCalendar->SetHelpTag(Messages::Calendar());
    PlaceAt(*LblCalendar, BackBox1, {608, 24, 25, 30});
    LblCalendar->SetTextFont(QStringLiteral("Webdings"));
    LblCalendar->SetTextSize(20);
    LblCalendar->SetMultiline(true);
    LblCalendar->SetText(QString(QChar(0xF0A6)));
    LblCalendar->OnOpen = [this] { Detach(LblCalendar); };

    RectWhite = new Rectangle(this, QStringLiteral("RectWhite"));
    PlaceAt(*RectWhite, nullptr, {-1, 0, 919, 382});
    RectWhite->SetFillColor(Color::RGB(255, 255, 255));
    RectWhite->SetBorderWidth(1);
    RectWhite->SetBorderColor(Color::RGB(0x80, 0x80, 0x80));

    PbClear = new PushButton(this, QStringLiteral("PbClear"));
    PlaceAt(*PbClear, RectWhite, {19, 342, 100, 20});
    PbClear->SetCaption(QStringLiteral("Reset"));
    PbClear->SetCancel(true);
    PbClear->SetDefault(false);
    PbClear->SetTabStop(false);
    PbClear->SetTextFont(System);
    PbClear->SetTextSize(0);
    PbClear->OnOpen = [this] { Detach(PbClear); };

    MICRLineBox1 = new MICRLineBox();
    MICRLineBox1->SetName(QStringLiteral("MICRLineBox1"));
    MICRLineBox1->ratio = 1;
    MICRLineBox1->OnOpen = [this] {
        MICRLineBox1->CueText = QStringLiteral("Double click to enter routing and account No.");
    };
    const QPoint place = MICRLineBox::DefaultPosition(false);
    MICRLineBox1->EmbedWithin(this, place.x(), place.y(), 534, 40);

    RectBorders = new Rectangle(this, QStringLiteral("RectBorders"));
    PlaceAt(*RectBorders, nullptr, {8, 8, 902, 312});
    RectBorders->SetVisible(false);
    RectBorders->SetFillColor(Color::RGB(255, 255, 255));
    RectBorders->SetBorderWidth(1);
    RectBorders->SetBorderColor(Color::RGB(0, 0, 0));

    ColorBackground = new RoundRectangle(this, QStringLiteral("ColorBackground"));
    PlaceAt(*ColorBackground, nullptr, {9, 9, 900, 310});
    ColorBackground->SetFillColor(Color::RGB(0xD6, 0xFF, 0xDE));
    ColorBackground->SetBorderColor(Color::RGB(0x63, 0xC1, 0xFF));
    ColorBackground->SetBorderWidth(1);
    ColorBackground->SetOvalWidth(16);
    ColorBackground->SetOvalHeight(16);
    ColorBackground->OnOpen = [this] {
        Detach(ColorBackground);
        ColorBackground->SetFillColor(Color::RGB(0xD6, 0xEF, 0xF2));
    };

    MLExactly = NewCaption(this, QStringLiteral("MLExactly"), ColorBackground, {29, 187, 68, 27},
                           QStringLiteral("Exactly:"), System, 18, true);
    MLExactly->SetTextColor(Color::RGB(0x66, 0xFF, 0xCC));
    MLExactly->SetInvisible(true);

    TfPayee = NewField(this, QStringLiteral("TfPayee"), ColorBackground, {100, 135, 510, 27}, 18, QString(), 0);
    TfPayee->OnOpen = [this] {
        Detach(TfPayee);
        TfPayee->SetFocus();
    };

    TfBxBankNo = new TextFieldBox();
    TfBxBankNo->SetName(QStringLiteral("TfBxBankNo"));
    TfBxBankNo->ratio = 2;
    TfBxBankNo->CueText = QStringLiteral("Enter\rBank #");
    TfBxBankNo->triggeredbymenu = false;
    TfBxBankNo->OnOpen = [this] {
        TfBxBankNo->Host()->SetParent(nullptr);
        RestoreContent(*TfBxBankNo);
    };
    TfBxBankNo->EmbedWithin(this, 324, 24, 84, 35);

    LblFor = NewCaption(this, QStringLiteral("LblFor"), ColorBackground, {30, 287, 48, 33}, QStringLiteral("For:"),
                        System, 18, true);
    LblFor->OnOpen = [this] { Detach(LblFor); };

    TfFor = NewField(this, QStringLiteral("TfFor"), ColorBackground, {72, 287, 509, 27}, 18, QString(), 2);
    TfFor->OnOpen = [this] { Detach(TfFor); };

    LblCheckNo = NewCaption(this, QStringLiteral("LblCheckNo"), ColorBackground, {646, 24, 89, 42},
                            QStringLiteral("Check No"), System, 18, true);
    LblCheckNo->OnOpen = [this] { Detach(LblCheckNo); };

    auto* signature = new PicBox(this, QStringLiteral("PicBxSignature"), 0);
    PlaceAt(*signature, ColorBackground, {595, 208, 260, 84});
    signature->marginBottom = 30;
    signature->OnOpen = [this] {
        auto* box = static_cast<PicBox*>(Control::EventSender());
        box->marginBottom = 61;
        box->Win = this;
        box->picBoxesArray = &picBoxes;
    };

    MLDate = NewCaption(this, QStringLiteral("MLDate"), ColorBackground, {410, 27, 49, 20}, QStringLiteral("Date"),
                        System, 18, false);
    MLDate->SetTextColor(Color::RGB(0x66, 0xFF, 0xCC));
    MLDate->SetInvisible(true);

    TfDate = NewField(this, QStringLiteral("TfDate"), ColorBackground, {457, 24, 129, 27}, 18,
                      QStringLiteral("Date"), 3);
    TfDate->OnOpen = [this] {
        Detach(TfDate);
        TfDate->SetText(ModuleGlobals::FormatDate());
    };

    MovLineSignature = new MovingLine(this, QStringLiteral("MovLineSignature"));
    PlaceAt(*MovLineSignature, ColorBackground, {606, 294, 242, 12});
    MovLineSignature->OnOpen = [this] { Detach(MovLineSignature); };

    TfCheckNo = NewField(this, QStringLiteral("TfCheckNo"), ColorBackground, {733, 22, 117, 27}, 18,
                         QStringLiteral("Number"), 4);
    TfCheckNo->OnOpen = [this] {
        Detach(TfCheckNo);
        TfCheckNo->SetText(PaddedCheckNumber());
    };

    PicBoxDollar = new DollarBox(this, QStringLiteral("PicBoxDollar"));
    PicBoxDollar->SetHelpTag(Messages::MovableLabelHelp());
    PlaceAt(*PicBoxDollar, ColorBackground, {615, 122, 244, 58});
    PicBoxDollar->marginBottom = 30;
    PicBoxDollar->OnOpen = [this] {
        PicBoxDollar->noDropNoFrame = true;
        PicBoxDollar->marginBottom = 61;
        PicBoxDollar->SetHelpTag(Messages::MovableLabelHelp());
    };

    TfAmount = NewField(this, QStringLiteral("TfAmount"), PicBoxDollar, {681, 135, 152, 29}, 21, QString(), 0);

    MlPay = NewCaption(this, QStringLiteral("MlPay"), PicBoxDollar, {614, 133, 49, 29}, QStringLiteral("Pay"), System,
                       20, false);
    MlPay->SetTransparent(false);

    ToolbarLayoutEditor1 = new ToolbarLayoutEditor(this, QStringLiteral("ToolbarLayoutEditor1"));
    ToolbarLayoutEditor1->OnOpen = [this] { ToolbarLayoutEditor1_Open(); };
    ToolbarLayoutEditor1->OnAction = [this](ToolButton* item) { ToolBar_Action(*ToolbarLayoutEditor1, item); };
    ToolbarLayoutEditor1->OnDropDownMenuAction = [this](ToolButton* item, MenuItem* hit) {
        ToolBar_DropDownMenuAction(*ToolbarLayoutEditor1, item, hit);
    };

    TextBox3 = NewTextBox(QStringLiteral("TextBox3"), {30, 181, 224, 197}, 15);
    TextBox2 = NewTextBox(QStringLiteral("TextBox2"), {325, 30, 224, 348}, 15);

    dlCuttingLine = new DottedLine(this, QStringLiteral("dlCuttingLine"));
    PlaceAt(*dlCuttingLine, nullptr, {0, 378, 918, 5});
    dlCuttingLine->DotLength = 1;
    dlCuttingLine->ForeColor = Color::RGB(0, 0, 0);
    dlCuttingLine->OnOpen = [this] {
        dlCuttingLine->DotLength = 5;
        dlCuttingLine->ForeColor = Color::RGB(0x7F, 0x7F, 0x7F);
    };
    dlCuttingLine->OnPaint = [this](Graphics&) { dlCuttingLine_Paint(); };

    CvsBadge1 = new CvsBadge(this, QStringLiteral("CvsBadge1"));
    PlaceAt(*CvsBadge1, nullptr, {769, -61, 18, 18});

    CreateLetterEditor();

    LblCurrentCheck = new Label(this, QStringLiteral("LblCurrentCheck"));
    PlaceAt(*LblCurrentCheck, nullptr, {34, -22, 100, 20});
    LblCurrentCheck->SetText(QStringLiteral("0/0"));
    LblCurrentCheck->SetTextFont(System);
    LblCurrentCheck->SetTextSize(10);
    LblCurrentCheck->SetTextAlign(Label::AlignCenter);
    LblCurrentCheck->SetTextColor(Color::RGB(0x33, 0x33, 0x33));
    LblCurrentCheck->OnOpen = [this] { Detach(LblCurrentCheck); };

    TextBox1 = NewTextBox(QStringLiteral("TextBox1"), {30, -4, 259, 381}, 18);

    LblLetterAmount = NewCaption(this, QStringLiteral("LblLetterAmount"), TextBox1->Host(), {100, 166, 510, 53},
                                 QStringLiteral("No\rCent"), System, 18, true);
    LblLetterAmount->OnOpen = [this] { Detach(LblLetterAmount); };

    LblPayTo = NewCaption(this, QStringLiteral("LblPayTo"), TextBox1->Host(), {30, 137, 60, 32},
                          QStringLiteral("Pay to:"), System, 18, true);
    LblPayTo->SetBold(true);
    LblPayTo->OnOpen = [this] { Detach(LblPayTo); };

    CkbxDontClearNew = new CheckBox(this, QStringLiteral("CkbxDontClearNew"));
    CkbxDontClearNew->SetCaption(Messages::DontClearNew());
    PlaceAt(*CkbxDontClearNew, TextBox1->Host(), {131, 342, 147, 20});
    CkbxDontClearNew->SetValue(false);
    CkbxDontClearNew->SetTextFont(System);
    CkbxDontClearNew->SetTextSize(0);
    CkbxDontClearNew->SetTabIndex(201);
    CkbxDontClearNew->OnOpen = [this] { Detach(CkbxDontClearNew); };

    LblOrder = NewCaption(this, QStringLiteral("LblOrder"), nullptr, {31, 94, 73, 36},
                          QStringLiteral("Pay to\rthe order of"), System, 12, true);
    LblOrder->OnOpen = [this] { Detach(LblOrder); };

    MiniMenu1 = new MiniMenu(this, QStringLiteral("MiniMenu1"));
    PlaceAt(*MiniMenu1, nullptr, {925, 332, 261, 34});
    MiniMenu1->SetVisible(false);
    MiniMenu1->SetColumnCount(1);
    MiniMenu1->SetTextFont(System);
    MiniMenu1->SetTextSize(0);
    MiniMenu1->SearchString.clear();
    MiniMenu1->SetTabIndex(208);
    MiniMenu1->OnOpen = [this] { Detach(MiniMenu1); };

    BindFieldHandlers();
}

void WindowLayoutEditor::dlCuttingLine_Paint()
{
    // At the default check height the line lies at the check's foot, where
    // the letter begins: it shows only on a shorter check.
    dlCuttingLine->SetVisible(dlCuttingLine->Top() < 378);
}
