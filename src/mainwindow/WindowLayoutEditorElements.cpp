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
#include "checkface/FaceTables.h"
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

// Pairs the element names of the standard face with what ElementBuilder::Build is to fill or call:
// mostly a pointer to the data member that receives the element, but for ToolbarLayoutEditor1 and
// winMain1 a method of this class that creates the element itself. The names are plain strings, so
// the compiler does not notice when one no longer agrees with the table in FaceTables::Standard().
ElementMembers<WindowLayoutEditor> WindowLayoutEditor::TableMembers()
{
    using W = WindowLayoutEditor;
    // PicBxSignature goes in with a null member pointer, cast so that the entry still carries the
    // PicBox type: that name is a call taking an index, not a data member, and CreateElements
    // fetches the box as PicBxSignature(0).
    return {
        {"BackBox1", &W::BackBox1},
        {"LblCalendar", &W::LblCalendar},
        {"RectWhite", &W::RectWhite},
        {"PbClear", &W::PbClear},
        {"MICRLineBox1", &W::MICRLineBox1},
        {"RectBorders", &W::RectBorders},
        {"ColorBackground", &W::ColorBackground},
        {"MLExactly", &W::MLExactly},
        {"TfPayee", &W::TfPayee},
        {"TfBxBankNo", &W::TfBxBankNo},
        {"LblFor", &W::LblFor},
        {"TfFor", &W::TfFor},
        {"LblCheckNo", &W::LblCheckNo},
        {"PicBxSignature", static_cast<PicBox* W::*>(nullptr)},
        {"MLDate", &W::MLDate},
        {"TfDate", &W::TfDate},
        {"MovLineSignature", &W::MovLineSignature},
        {"TfCheckNo", &W::TfCheckNo},
        {"PicBoxDollar", &W::PicBoxDollar},
        {"TfAmount", &W::TfAmount},
        {"MlPay", &W::MlPay},
        {"ToolbarLayoutEditor1", &W::CreateToolbar},
        {"TextBox3", &W::TextBox3},
        {"TextBox2", &W::TextBox2},
        {"dlCuttingLine", &W::dlCuttingLine},
        {"CvsBadge1", &W::CvsBadge1},
        {"winMain1", &W::CreateLetterEditor},
        {"LblCurrentCheck", &W::LblCurrentCheck},
        {"TextBox1", &W::TextBox1},
        {"LblLetterAmount", &W::LblLetterAmount},
        {"LblPayTo", &W::LblPayTo},
        {"CkbxDontClearNew", &W::CkbxDontClearNew},
        {"LblOrder", &W::LblOrder},
        {"MiniMenu1", &W::MiniMenu1},
    };
}

// Works in two stages. What is set directly here holds from creation; the OnOpen lambdas are
// merely stored here and run later, when their element opens, so a value set in a lambda replaces
// the one set directly.
void WindowLayoutEditor::CreateElements()
{
    // Has to come first: the lines below dereference members such as RectWhite and MLDate, which
    // are nullptr until the builder has filled them.
    ElementBuilder::Build(*this, FaceTables::Standard(), TableMembers());
    FinishSharedElements();

    RectWhite->SetFillColor(Color::RGB(255, 255, 255));
    RectWhite->SetBorderWidth(1);
    RectWhite->SetBorderColor(Color::RGB(0x80, 0x80, 0x80));
    // The sheet lies under the whole face: a press on it is a press beside
    // the elements.
    RectWhite->OnMouseDown = [this](int, int) {
        BareFacePressed();
        return false;
    };

    MLExactly->SetTextColor(Color::RGB(0x66, 0xFF, 0xCC));
    MLExactly->SetInvisible(true);

    // The payee also takes the focus as it opens, so typing starts in that field.
    TfPayee->OnOpen = [this] {
        Detach(TfPayee);
        TfPayee->SetFocus();
    };

    LblFor->OnOpen = [this] { Detach(LblFor); };
    TfFor->OnOpen = [this] { Detach(TfFor); };
    LblCheckNo->OnOpen = [this] { Detach(LblCheckNo); };

    // The box has a bottom margin of 30 until it opens and 61 from then on. The handler takes its
    // box from Control::EventSender(), not from the local pointer, and gives it the address of
    // this window's own picBoxes list, so the list must live as long as the box uses it.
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

    // The date and the check number get a first value on opening, before DisplayCheck or
    // PrepareNewCheck sets them again for the row or new check shown.
    TfDate->OnOpen = [this] {
        Detach(TfDate);
        TfDate->SetText(ModuleGlobals::FormatDate());
    };
    MovLineSignature->OnOpen = [this] { Detach(MovLineSignature); };
    // Uses the same padded number as DisplayCheck and RenumberNewCheck, so a new check's number
    // looks alike whichever of them set it last.
    TfCheckNo->OnOpen = [this] {
        Detach(TfCheckNo);
        TfCheckNo->SetText(PaddedCheckNumber());
    };

    PicBoxDollar->SetHelpTag(Messages::MovableLabelHelp());
    PicBoxDollar->marginBottom = 30;
    // As with the signature, the margin of 61 set on opening takes the place of the 30 set above.
    PicBoxDollar->OnOpen = [this] {
        PicBoxDollar->noDropNoFrame = true;
        PicBoxDollar->marginBottom = 61;
        PicBoxDollar->SetHelpTag(Messages::MovableLabelHelp());
    };

    MlPay->SetTransparent(false);

    // The line decides about its own visibility whenever it is painted, so code that moves it need
    // not do so.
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
    line.CueText = Messages::DoubleClickToEnterBankNumbers();
}

// Called through the ToolbarLayoutEditor1 entry of TableMembers, and so during Build. The
// toolbar's events pass just the item; the lambdas add the toolbar, which
// ToolBar_DropDownMenuAction needs to pad the captions. They read the member when the event comes,
// not when they are made.
void WindowLayoutEditor::CreateToolbar()
{
    ToolbarLayoutEditor1 = new ToolbarLayoutEditor(this, QStringLiteral("ToolbarLayoutEditor1"));
    ToolbarLayoutEditor1->OnOpen = [this] { ToolbarLayoutEditor1_Open(); };
    ToolbarLayoutEditor1->OnAction = [this](ToolButton* item) { ToolBar_Action(*ToolbarLayoutEditor1, item); };
    ToolbarLayoutEditor1->OnDropDownMenuAction = [this](ToolButton* item, MenuItem* hit) {
        ToolBar_DropDownMenuAction(*ToolbarLayoutEditor1, item, hit);
    };
}

// A line with its top at 377 is shown, one at 378 or lower down the window is hidden.
void WindowLayoutEditor::dlCuttingLine_Paint()
{
    // At the default check height the line lies at the check's foot, where
    // the letter begins: it shows only on a shorter check.
    dlCuttingLine->SetVisible(dlCuttingLine->Top() < 378);
}
