/*
 * Builds the personal check's face and keeps it in step with the window that holds it. The
 * constructor creates the elements from a table and gives them open handlers, which detach them,
 * set their margins and copy the holder's texts into the entry fields. Two timers run in a chain:
 * the first shows the face and starts the second, which hides the holder's own fields. Closing
 * stops both and brings those fields back. The holder can be absent, so each use of HoldingWindow
 * tests its result.
 */
#include "checkface/CCPersCheck.h"

#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "checkface/BackBox.h"
#include "checkface/CheckHost.h"
#include "checkface/DollarBox.h"
#include "checkface/DottedLine.h"
#include "checkface/ElementTable.h"
#include "checkface/FaceTables.h"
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

#include <algorithm>

namespace {

// Sets the period and the action but not the mode: the caller makes the timer single-shot by
// setting ModeSingle when it is to run.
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

// Defined here because the header only declares Timer, and destroying a unique_ptr needs the
// complete type.
CCPersCheck::~CCPersCheck() = default;

CheckHost* CCPersCheck::HoldingWindow()
{
    // Null when the face has no host yet, or when the window around it is not a CheckHost.
    return Host() ? dynamic_cast<CheckHost*>(Host()->TrueWindow()) : nullptr;
}

ElementMembers<CCPersCheck> CCPersCheck::TableMembers()
{
    using P = CCPersCheck;
    // Pairs each element name with the member that receives it. PicBxSignature has a null member
    // because its boxes form an indexed array, found by name and index through
    // PicBxSignature(index); the cast still gives the entry its type.
    return {
        {"LblPayTo", &P::LblPayTo},
        {"MovLineSignature", &P::MovLineSignature},
        {"ColorBackground", &P::ColorBackground},
        {"TfBxBankNo", &P::TfBxBankNo},
        {"LblCheckNo", &P::LblCheckNo},
        {"PicBxSignature", static_cast<PicBox* P::*>(nullptr)},
        {"LblLetterAmount", &P::LblLetterAmount},
        {"LblFor", &P::LblFor},
        {"MLExactly", &P::MLExactly},
        {"PicBoxDollar", &P::PicBoxDollar},
        {"mlDate", &P::mlDate},
        {"mlNumber", &P::mlNumber},
        {"mlPay", &P::mlPay},
        {"mlTo", &P::mlTo},
        {"mlFor", &P::mlFor},
        {"RectBorders", &P::RectBorders},
        {"BackBox1", &P::BackBox1},
        {"TfAmount", &P::TfAmount},
        {"TfDate", &P::TfDate},
        {"LblCalendar", &P::LblCalendar},
        {"TextBox3", &P::TextBox3},
        {"dlVertical", &P::dlVertical},
        {"dlCuttingLine", &P::dlCuttingLine},
        {"TextBox1", &P::TextBox1},
        {"PbClear", &P::PbClear},
        {"TextBox2", &P::TextBox2},
        {"MICRLineBox1", &P::MICRLineBox1},
        {"TfCheckNo", &P::TfCheckNo},
        {"TfFor", &P::TfFor},
        {"TfPayee", &P::TfPayee},
        {"LblOrder", &P::LblOrder},
        {"MiniMenu1", &P::MiniMenu1},
        {"TAComments", &P::TAComments},
        {"CkbxDontClearNew", &P::CkbxDontClearNew},
    };
}

void CCPersCheck::CreateElements()
{
    // Has to come first: the rest of this method dereferences the members that the build fills in.
    ElementBuilder::Build(*this, FaceTables::Personal(), TableMembers());
    FinishSharedElements();

    // The check part keeps every element right of the stub; payee and memo
    // keep right of it with their own bottom and right bounds.
    const auto checkMargins = [](ElementMargins& element) { SetMargins(element, 282, 21, 61, 137); };
    const auto entryMargins = [](ElementMargins& element) { SetMargins(element, 282, 21, 137, 61); };
    // Detached from what they lie on at design time, within the check part.
    for (auto* element : {LblPayTo, LblCheckNo, LblLetterAmount, LblFor}) {
        // The handlers run after this method has returned, so they capture the element pointer and
        // the margin helper by value.
        element->OnOpen = [element, checkMargins] {
            Detach(element);
            checkMargins(*element);
        };
    }
    LblPayTo->SetBold(true);

    MovLineSignature->OnOpen = [this] { Detach(MovLineSignature); };

    PicBox* signature = PicBxSignature(0);
    signature->OnOpen = [this, checkMargins] {
        // Taken from the event rather than from the local pointer, so the handler sets up
        // whichever box raised it.
        auto* box = static_cast<PicBox*>(Control::EventSender());
        checkMargins(*box);
        Detach(box);
        box->Win = this;
        // The box gets a pointer to the face's own vector, so it sees boxes added later.
        box->picBoxesArray = &picBoxes;
    };
    signature->OnPaint = [this](Graphics&) { PicBxSignature_Paint(Control::EventSender()->Index()); };

    MLExactly->SetTextColor(Color::RGB(0x66, 0xFF, 0xCC));
    MLExactly->SetInvisible(true);
    MLExactly->OnOpen = [this] { Detach(MLExactly); };

    PicBoxDollar->OnOpen = [this, checkMargins] {
        PicBoxDollar->noDropNoFrame = true;
        checkMargins(*PicBoxDollar);
        // It takes no picture: its help speaks of moving and printing only.
        PicBoxDollar->SetHelpTag(Messages::MovableLabelHelp());
    };

    TfAmount->OnOpen = [this, checkMargins] {
        Detach(TfAmount);
        checkMargins(*TfAmount);
        TfAmount->SetFocus();
        // Gives the caption a text even without a holder. When the amount copied below changes the
        // field, TfAmount_TextChange writes the caption again.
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
        // Filled here explicitly, so the stub is right even when the copy left the field's text
        // unchanged or there was no holder to copy from.
        FollowCheck(mlDate);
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
        // The stub reads as every change of the number writes it, and as
        // the paper prints it.
        FollowCheck(mlNumber);
    };

    TfFor->OnOpen = [this, entryMargins] {
        Detach(TfFor);
        entryMargins(*TfFor);
        if (CheckHost* main = HoldingWindow())
            TfFor->SetText(main->TfFor->Text());
        FollowCheck(mlFor);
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
    // Gets no mode here: TimerReinstateDrawing_Action starts it, so its 1000 ms count from the
    // moment the face is shown.
    TimerMakeFieldsInvisible = OneShot(1000, [this] { TimerMakeFieldsInvisible_Action(); });

    LblOrder->OnOpen = [this] { Detach(LblOrder); };

    TAComments->SetStyled(true);
    TAComments->SetHasBorder(true);
    TAComments->SetScrollbarVertical(false);
    TAComments->SetScrollbarHorizontal(false);
    TAComments->SetAcceptTabs(false);

    CkbxDontClearNew->OnAction = [this] { CkbxDontClearNew_Action(); };

    // Bound last, so that the placeholder date set above does not run TfDate_TextChange, which
    // could write it into the current register row.
    BindFieldHandlers();
}

void CCPersCheck::TextBoxOpened(TextBox& block)
{
    SetMargins(block, 282, 21, 61, 137);
}

void CCPersCheck::BankNumberOpened(TextFieldBox& block)
{
    // The block is a container, so its host is detached rather than the block itself.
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
    // A number that is all zeros is kept whole: "000" stores "000", while "0012" stores "00".
    // Empty text has the value 0 as well and stores an empty string.
    if (Val(s) == 0) {
        zeros = s;
    } else {
        // The zeros the number begins with; its last character never counts.
        for (int i = 0; i + 1 < s.size() && s[i] == QLatin1Char('0'); ++i)
            zeros.append(QLatin1Char('0'));
    }
    // Prefs must exist by now; it is not tested here.
    ModuleGlobals::Prefs->Value(QStringLiteral("LeadingZeros"), zeros);
}

// Life cycle -------------------------------------------------------------------

void CCPersCheck::Event_Open()
{
    // Hidden until its elements are in place and filled.
    Host()->SetVisible(false);
    // No sheet to leave out of the stacking on this face.
    StackElements(nullptr);
    // AddPictureBox numbers a new box by the size of this list, so the first box has to be in it:
    // the next one then gets index 1.
    picBoxes.push_back(PicBxSignature(0));
    // The default height 204 gives 306, the designed bottom edge, so the face keeps its designed
    // size.
    CuttingLinePosition(CuttingLineTop(QStringLiteral("PersonalCheckHeight")));
    if (CheckHost* main = HoldingWindow())
        main->PersonalCheckOpened(*this);
}

void CCPersCheck::CuttingLinePosition(int y)
{
    // The check's bottom edge and the face's as designed.
    constexpr int DesignedCheckBottom = 306;
    constexpr int DesignedHeight = 378;
    CheckFace::CuttingLinePosition(y);
    // A check shorter than designed gives 0, so the band never moves above its designed place and
    // the face never shrinks below 378.
    const int shift = std::max(0, y - DesignedCheckBottom);
    // Moves by the difference from the last shift, so repeated calls do not add up. A line at 360
    // shifts the band by 54 and makes the face 432 high; a later 330 moves the band by 24 - 54 =
    // -30 and makes the height 402.
    for (RectControl* below : std::initializer_list<RectControl*>{PbClear, CkbxDontClearNew})
        below->SetTop(below->Top() + shift - bandShift);
    bandShift = shift;
    SetHeight(DesignedHeight + shift);
}

void CCPersCheck::TimerReinstateDrawing_Action()
{
    // The face is shown before the second timer starts, so the holder's fields stay visible until
    // something covers them.
    Host()->SetVisible(true);
    TimerMakeFieldsInvisible->SetMode(Timer::ModeSingle);
}

void CCPersCheck::TimerMakeFieldsInvisible_Action()
{
    CheckHost* main = HoldingWindow();
    if (!main)
        return;
    main->SetOwnFieldsVisible(false);
}

void CCPersCheck::Event_Close()
{
    // Stopped before anything else, so that a pending tick cannot hide the holder's fields again
    // after they are shown below.
    TimerReinstateDrawing->SetMode(Timer::ModeOff);
    TimerMakeFieldsInvisible->SetMode(Timer::ModeOff);
    CheckHost* main = HoldingWindow();
    if (!main)
        return;
    main->PersonalCheckClosed(this);
    // A holder that is itself closed has no fields to bring back.
    if (main->Face().IsClosed())
        return;
    main->SetOwnFieldsVisible(true);
}

bool CCPersCheck::Event_KeyDown(const QString& key)
{
    // Character 27 is Escape. EscapePressed closes an open suggestion list first and pushes Reset
    // only when no list is showing; any other key is left unhandled.
    return key == QString(QChar(27)) && EscapePressed();
}

bool CCPersCheck::Event_MouseDown(int, int)
{
    BareFacePressed();
    return false;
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
    // Worked out again at each paint of the box, so the line comes back once the first box has no
    // picture.
    MovLineSignature->SetVisible(!(index == 0 && first && first->Image));
}
