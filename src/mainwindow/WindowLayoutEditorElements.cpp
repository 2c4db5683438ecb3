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
#include "checkface/ElementTable.h"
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

std::vector<ElementRow<WindowLayoutEditor>> WindowLayoutEditor::ElementTable()
{
    using W = WindowLayoutEditor;
    const QPoint micr = MICRLineBox::DefaultPosition(false);
    const QString none;
    const QString card = QStringLiteral("ColorBackground");
    const QString dollar = QStringLiteral("PicBoxDollar");
    const QString textBox1 = QStringLiteral("TextBox1");
    // name, lies on, rectangle, caption, font, size, tab order, multiline; the member it fills
    return {
        {{"BackBox1", none, {9, 9, 900, 310}}, &W::BackBox1},
        {{"LblCalendar", "BackBox1", {608, 24, 25, 30}, QString(QChar(0xF0A6)), "Webdings", 20, 0, true},
         &W::LblCalendar},
        {{"RectWhite", none, {-1, 0, 919, 382}}, &W::RectWhite},
        {{"PbClear", "RectWhite", {19, 342, 100, 20}, "Reset", System, 0}, &W::PbClear},
        {{"MICRLineBox1", none, {micr.x(), micr.y(), 534, 40}}, &W::MICRLineBox1},
        {{"RectBorders", none, {8, 8, 902, 312}}, &W::RectBorders},
        {{"ColorBackground", none, {9, 9, 900, 310}}, &W::ColorBackground},
        {{"MLExactly", card, {29, 187, 68, 27}, "Exactly:", System, 18, 0, true}, &W::MLExactly},
        {{"TfPayee", card, {100, 135, 510, 27}, "", System, 18, 0}, &W::TfPayee},
        {{"TfBxBankNo", none, {324, 24, 84, 35}, "Enter\rBank #"}, &W::TfBxBankNo},
        {{"LblFor", card, {30, 287, 48, 33}, "For:", System, 18, 0, true}, &W::LblFor},
        {{"TfFor", card, {72, 287, 509, 27}, "", System, 18, 2}, &W::TfFor},
        {{"LblCheckNo", card, {646, 24, 89, 42}, "Check No", System, 18, 0, true}, &W::LblCheckNo},
        {{"PicBxSignature", card, {595, 208, 260, 84}}, static_cast<PicBox* W::*>(nullptr)},
        {{"MLDate", card, {410, 27, 49, 20}, "Date", System, 18}, &W::MLDate},
        {{"TfDate", card, {457, 24, 129, 27}, "Date", System, 18, 3}, &W::TfDate},
        {{"MovLineSignature", card, {606, 294, 242, 12}}, &W::MovLineSignature},
        {{"TfCheckNo", card, {733, 22, 117, 27}, "Number", System, 18, 4}, &W::TfCheckNo},
        {{"PicBoxDollar", card, {615, 122, 244, 58}}, &W::PicBoxDollar},
        {{"TfAmount", dollar, {681, 135, 152, 29}, "", System, 21, 0}, &W::TfAmount},
        {{"MlPay", dollar, {614, 133, 49, 29}, "Pay", System, 20}, &W::MlPay},
        {{}, &W::CreateToolbar},
        {{"TextBox3", none, {30, 181, 224, 197}, "", "", 15}, &W::TextBox3},
        {{"TextBox2", none, {325, 30, 224, 348}, "", "", 15}, &W::TextBox2},
        {{"dlCuttingLine", none, {0, 378, 918, 5}}, &W::dlCuttingLine},
        {{"CvsBadge1", none, {769, -61, 18, 18}}, &W::CvsBadge1},
        {{}, &W::CreateLetterEditor},
        {{"LblCurrentCheck", none, {34, -22, 100, 20}, "0/0", System, 10}, &W::LblCurrentCheck},
        {{"TextBox1", none, {30, -4, 259, 381}, "", "", 18}, &W::TextBox1},
        {{"LblLetterAmount", textBox1, {100, 166, 510, 53}, "No\rCent", System, 18, 0, true}, &W::LblLetterAmount},
        {{"LblPayTo", textBox1, {30, 137, 60, 32}, "Pay to:", System, 18, 0, true}, &W::LblPayTo},
        {{"CkbxDontClearNew", textBox1, {131, 342, 147, 20}, Messages::DontClearNew(), System, 0, 201},
         &W::CkbxDontClearNew},
        {{"LblOrder", none, {31, 94, 73, 36}, "Pay to\rthe order of", System, 12, 0, true}, &W::LblOrder},
        {{"MiniMenu1", none, {925, 332, 261, 34}, "", System, 0, 208}, &W::MiniMenu1},
    };
}

void WindowLayoutEditor::CreateElements()
{
    ElementBuilder::Build(*this, ElementTable());
    FinishSharedElements();

    RectWhite->SetFillColor(Color::RGB(255, 255, 255));
    RectWhite->SetBorderWidth(1);
    RectWhite->SetBorderColor(Color::RGB(0x80, 0x80, 0x80));

    MLExactly->SetTextColor(Color::RGB(0x66, 0xFF, 0xCC));
    MLExactly->SetInvisible(true);

    TfPayee->OnOpen = [this] {
        Detach(TfPayee);
        TfPayee->SetFocus();
    };

    LblFor->OnOpen = [this] { Detach(LblFor); };
    TfFor->OnOpen = [this] { Detach(TfFor); };
    LblCheckNo->OnOpen = [this] { Detach(LblCheckNo); };

    PicBox* signature = PicBxSignature(0);
    signature->marginBottom = 30;
    signature->OnOpen = [this] {
        auto* box = static_cast<PicBox*>(Control::EventSender());
        box->marginBottom = 61;
        box->Win = this;
        box->picBoxesArray = &picBoxes;
    };

    MLDate->SetTextColor(Color::RGB(0x66, 0xFF, 0xCC));
    MLDate->SetInvisible(true);

    TfDate->OnOpen = [this] {
        Detach(TfDate);
        TfDate->SetText(ModuleGlobals::FormatDate());
    };
    MovLineSignature->OnOpen = [this] { Detach(MovLineSignature); };
    TfCheckNo->OnOpen = [this] {
        Detach(TfCheckNo);
        TfCheckNo->SetText(PaddedCheckNumber());
    };

    PicBoxDollar->SetHelpTag(Messages::MovableLabelHelp());
    PicBoxDollar->marginBottom = 30;
    PicBoxDollar->OnOpen = [this] {
        PicBoxDollar->noDropNoFrame = true;
        PicBoxDollar->marginBottom = 61;
        PicBoxDollar->SetHelpTag(Messages::MovableLabelHelp());
    };

    MlPay->SetTransparent(false);

    dlCuttingLine->OnPaint = [this](Graphics&) { dlCuttingLine_Paint(); };

    LblCurrentCheck->SetTextAlign(Label::AlignCenter);
    LblCurrentCheck->SetTextColor(Color::RGB(0x33, 0x33, 0x33));
    LblCurrentCheck->OnOpen = [this] { Detach(LblCurrentCheck); };

    LblLetterAmount->OnOpen = [this] { Detach(LblLetterAmount); };
    LblPayTo->SetBold(true);
    LblPayTo->OnOpen = [this] { Detach(LblPayTo); };
    LblOrder->OnOpen = [this] { Detach(LblOrder); };

    BindFieldHandlers();
}

void WindowLayoutEditor::BankNumberOpened(TextFieldBox& block)
{
    block.Host()->SetParent(nullptr);
    RestoreContent(block);
}

void WindowLayoutEditor::MICRLineOpened(MICRLineBox& line)
{
    line.CueText = QStringLiteral("Double click to enter routing and account No.");
}

void WindowLayoutEditor::CreateToolbar()
{
    ToolbarLayoutEditor1 = new ToolbarLayoutEditor(this, QStringLiteral("ToolbarLayoutEditor1"));
    ToolbarLayoutEditor1->OnOpen = [this] { ToolbarLayoutEditor1_Open(); };
    ToolbarLayoutEditor1->OnAction = [this](ToolButton* item) { ToolBar_Action(*ToolbarLayoutEditor1, item); };
    ToolbarLayoutEditor1->OnDropDownMenuAction = [this](ToolButton* item, MenuItem* hit) {
        ToolBar_DropDownMenuAction(*ToolbarLayoutEditor1, item, hit);
    };
}

void WindowLayoutEditor::dlCuttingLine_Paint()
{
    // At the default check height the line lies at the check's foot, where
    // the letter begins: it shows only on a shorter check.
    dlCuttingLine->SetVisible(dlCuttingLine->Top() < 378);
}
