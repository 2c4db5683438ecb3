// The toolbar's commands and the switch between the standard and the
// personal check.
#include "mainwindow/WindowLayoutEditor.h"

#include "app/LayoutPreferences.h"
#include "app/BundlePictures.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "checkface/CCPersCheck.h"
#include "checkface/DottedLine.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MovingTextField.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/Toolbar.h"
#include "layout/DefaultPositions.h"
#include "layout/LayoutApplication.h"
#include "layout/LayoutCapture.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/ToolbarLayoutEditor.h"
#include "print/PrintCheck.h"
#include "print/WinBlankChecks.h"
#include "windows/Manual.h"

namespace {

// Commands are told apart by the item's Name, not its caption, because captions change while the
// program runs (ShowFaceChoice, ShowCheckPosition). The item is dereferenced unchecked and must
// not be null.
bool Is(const ToolButton* item, const char* name)
{
    return TextEquals(item->Name, QLatin1String(name));
}

// The check's card and printed border, as the borders item shows them.
void ShowBorders(CheckFace& face, bool on)
{
    // With borders on, the card is white with a white edge and the printed border shows; with them
    // off, the card turns pale blue with a stronger blue edge. This changes the look of one face;
    // the setting itself is PrintModule::PrintBorders, which the caller keeps.
    face.ColorBackground->SetBorderColor(on ? Color::RGB(255, 255, 255) : Color::RGB(0x63, 0xC1, 0xFF));
    face.ColorBackground->SetFillColor(on ? Color::RGB(255, 255, 255) : Color::RGB(0xD6, 0xEF, 0xF2));
    face.RectBorders->SetVisible(on);
}

} // namespace

// An item whose name matches no branch does nothing, which leaves the bank and position items to
// ToolBar_DropDownMenuAction.
void WindowLayoutEditor::ToolBar_Action(Toolbar& tb, ToolButton* item)
{
    (void)tb;
    using Move = CheckWorkflow::Move;
    if (Is(item, "ToolItemFirst")) {
        workflow.Go(Move::First);
    } else if (Is(item, "ToolItemBack")) {
        workflow.Go(Move::Back);
    } else if (Is(item, "ToolItemForward")) {
        workflow.Go(Move::Forward);
    } else if (Is(item, "ToolItemLast")) {
        workflow.Go(Move::Last);
    } else if (Is(item, "ToolItemInfo")) {
        // Where it is; the Window menu's item puts it back at 100, 100.
        Manual::Instance()->Show();
    } else if (Is(item, "ToolItemRegister")) {
        MainWindowServices::ShowRegister();
    } else if (Is(item, "ToolItemBorders")) {
        // The new state goes into the shared flag as well as onto the faces, because
        // ShowPersonalFace reads it when it lays a new personal check over the window.
        const bool on = !PrintModule::PrintBorders;
        PrintModule::PrintBorders = on;
        ShowBorders(*this, on);
        if (ModuleGlobals::PersonalCheck && CCPersonalCheck)
            ShowBorders(*CCPersonalCheck, on);
        item->SetIcon(on ? BundlePictures::chequeBorderChecked() : BundlePictures::chequeBorder1x());
    } else if (Is(item, "ToolItemPersonal")) {
        // Both calls set ModuleGlobals::PersonalCheck themselves, so the preference below is
        // written from the new value: with the flag true, ShowStandardFace(true) makes it false
        // and "False" is stored. Writing the preference first would store the face just left.
        if (ModuleGlobals::PersonalCheck)
            ShowStandardFace(true);
        else
            ShowPersonalFace();
        ModuleGlobals::Prefs->Value(QStringLiteral("Personal"),
                                    ModuleGlobals::PersonalCheck ? QStringLiteral("True") : QStringLiteral("False"));
    } else if (Is(item, "ToolItemPrintLater")) {
        workflow.PrintLater();
    } else if (Is(item, "ToolItemPrintBlankChecks")) {
        Window::Create<WinBlankChecks>()->ShowModal();
    } else if (Is(item, "ToolItemPrint")) {
        workflow.Print();
    }
}

void WindowLayoutEditor::ShowFaceChoice(bool personal, const QString& title)
{
    ToolButton* item = ToolbarLayoutEditor1->ToolItemPersonal;
    item->SetIcon(personal ? BundlePictures::chequeTypeWallet() : BundlePictures::chequeTypeStandard());
    item->SetCaption(personal ? Messages::ToolBarSizePersonal() : Messages::ToolBarSizeStandard());
    SetTitle(title);
}

// Also runs when no personal check is open, and then just sets the flag, item, title and own
// fields. Otherwise the order matters: the check's fields and the layout are read from the
// container before it is closed and its host removed, and CCPersonalCheck is cleared last so that
// the null tests elsewhere hold.
void WindowLayoutEditor::ShowStandardFace(bool storePersonalLayout)
{
    ModuleGlobals::PersonalCheck = false;
    ShowFaceChoice(false, Messages::StandardCheck());
    if (CCPersCheck* container = CCPersonalCheck) {
        // The standard face goes on with the check the personal face shows
        // (its number moved on with every check printed there).
        CarryCheck(*container, *this);
        // The next personal check opens as this one was left.
        if (storePersonalLayout)
            LayoutModule::SaveLayoutToPrefs(*container);
        container->CloseNow();
        RemoveControl(container->Host());
        CCPersonalCheck = nullptr;
    }
    SetOwnFieldsVisible(true);
    FitLetterBelowCheck();
    Invalidate();
}

void WindowLayoutEditor::CarryCheck(CheckFace& from, CheckFace& to)
{
    // The row, when the faces show one, already holds what the fields say.
    const HoldWriteThrough hold;
    // Without the hold above, setting these texts one by one could write half-carried fields into
    // the register row, as DisplayCheck also guards against.
    to.TfDate->SetText(from.TfDate->Text());
    to.TfCheckNo->SetText(from.TfCheckNo->Text());
    to.TfPayee->SetText(from.TfPayee->Text());
    to.TfAmount->SetText(from.TfAmount->Text());
    to.TfFor->SetText(from.TfFor->Text());
    AccountContents::CopyBankNumbers(from, to);
}

// The focus is dropped before the window's own fields are hidden, so that none of them is still
// being edited underneath. A personal check already open is kept with its contents; calling this
// again creates no second one.
void WindowLayoutEditor::ShowPersonalFace()
{
    ModuleGlobals::PersonalCheck = true;
    ClearFocus();
    ShowFaceChoice(true, Messages::PersonalSize());
    if (!CCPersonalCheck) {
        CCPersonalCheck = EmbedPersonalCheck();
        // A new personal check needs the borders look applied only when the setting is on; for one
        // already open, the borders item has been changing it along with the window.
        if (PrintModule::PrintBorders)
            ShowBorders(*CCPersonalCheck, true);
    }
    SetOwnFieldsVisible(false);
    FitLetterBelowCheck();
}

// When the preference is missing, the standard face is shown. The personal layout is not stored
// here: LoadLayoutw calls this right after reading a layout file into the preferences, and storing
// the old positions would overwrite entries just read.
void WindowLayoutEditor::displayPersonal()
{
    if (ModuleGlobals::PersonalPreference(*ModuleGlobals::Prefs).value_or(false))
        ShowPersonalFace();
    else
        ShowStandardFace(false);
}

// Changes the toolbar item alone; the menu handler stores the preference itself. The values follow
// the order of the entries array in ToolBar_DropDownMenuAction, where the third entry has index 2
// and so becomes "2", the bottom position. Reordering one list means reordering the other.
void WindowLayoutEditor::ShowCheckPosition(const QString& value)
{
    using namespace BundlePictures;
    ToolButton* item = ToolbarLayoutEditor1->ToolItemPosition;
    const struct {
        const char* value;
        std::shared_ptr<Picture> icon;
        QString caption;
    } positions[] = {
        {"0", chequePositionTop(), Messages::BlankOneCheckTop()},
        {"1", chequePositionMiddle(), Messages::BlankOneCheckMiddle()},
        {"2", chequePositionBottom(), Messages::BlankOneCheckBottom()},
        {"3", chequePositionThree1x(), Messages::BlankThreeChecks()},
    };
    for (const auto& position : positions) {
        if (value == QLatin1String(position.value)) {
            item->SetIcon(position.icon);
            item->SetCaption(position.caption);
        }
    }
}

void WindowLayoutEditor::CheckSettingsCommitted(bool personal, bool resetPositions)
{
    ToolButton* item = ToolbarLayoutEditor1->ToolItemPersonal;
    item->SetCaption(personal ? Messages::ToolBarSizePersonal() : Messages::ToolBarSizeStandard());
    item->SetIcon(personal ? BundlePictures::chequeTypeWallet() : BundlePictures::chequeTypeStandard());
    // The faces take the new check height before the letter is placed, since the letter's position
    // depends on the height of the check above it.
    FollowCheckHeight();
    if (CCPersonalCheck)
        CCPersonalCheck->FollowCheckHeight();
    FitLetterBelowCheck();
    if (!resetPositions)
        return;
    // The defaults must be in the preferences before ApplyLayout puts them on the faces; the other
    // way round the faces would keep the old positions.
    LayoutModule::ResetControlPositions();
    LayoutModule::ApplyLayout(*this);
    if (ModuleGlobals::PersonalCheck && CCPersonalCheck)
        LayoutModule::ApplyLayout(*CCPersonalCheck);
}
