/*
 * Lets the user edit a working copy of the account names in a list box and stores it on OK. The
 * constructor puts "Default" in the first row, LbxAccounts_Open adds the names from
 * ModuleGlobals::AccountNames, and the plus and minus buttons change rows of the list box alone.
 * PbOK_Action reads the rows back, leaves "Default" out and replaces the shared list, the account
 * menu and the preference. Cancel and Command-W close the window without that step, so the edits
 * are dropped.
 */
#include "mainwindow/WinAddRemoveAccounts.h"

#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "framework/app/Beep.h"
#include "framework/app/Keyboard.h"
#include "framework/app/MessageDialog.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/Label.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextField.h"
#include "app/AccountFiles.h"
#include "mainwindow/AccountMenus.h"

namespace {

const QString DefaultAccount = QStringLiteral("Default");

// Both buttons share the text field's row under the list. The list spans 52 to 352; minus takes 52
// to 84, the field 86 to 318 and plus 320 to 352, so the row ends flush with the list on both
// sides.
BevelButton* SignButton(Window* window, const QString& name, int left, const QString& sign)
{
    auto* button = new BevelButton(window, name);
    button->SetBounds(left, 360, 32, 32);
    button->SetCaption(sign);
    button->SetTextSize(24);
    return button;
}

} // namespace

WinAddRemoveAccounts::WinAddRemoveAccounts()
{
    SetTitle(Messages::AccountsAddRemove());
    SetFrame(FrameMovableModal);
    SetWidth(402);
    SetHeight(454);
    SetResizeable(false);
    SetMinimizeButton(false);
    SetMaximizeButton(false);
    SetHasBackColor(true);
    SetBackColor(Color::RGB(0xEE, 0xE9, 0xB1));

    LblCurrentAccount = new Label(this, QStringLiteral("LblCurrentAccount"));
    LblCurrentAccount->SetBounds(12, 11, 381, 20);
    LblCurrentAccount->OnOpen = [this] { LblCurrentAccount_Open(); };

    LbxAccounts = new Listbox(this, QStringLiteral("LbxAccounts"));
    LbxAccounts->SetBounds(52, 41, 300, 316);
    LbxAccounts->SetColumnCount(1);
    LbxAccounts->SetHasHeading(false);
    LbxAccounts->SetTextSize(18);
    LbxAccounts->SetGridLinesHorizontal(Listbox::GridThinSolid);
    LbxAccounts->SetScrollBarVertical(true);
    LbxAccounts->SetHelpTag(Messages::AddRemoveAccountsHelp());
    // Has to be the first row added: BvlMinus_Action protects row 0 by its position, not by its
    // name.
    LbxAccounts->AddRow(DefaultAccount);
    LbxAccounts->OnOpen = [this] { LbxAccounts_Open(); };

    BvlMinus = SignButton(this, QStringLiteral("BvlMinus"), 52, QStringLiteral("-"));
    BvlMinus->OnAction = [this] { BvlMinus_Action(); };

    TfAccountToAdd = new TextField(this, QStringLiteral("TfAccountToAdd"));
    TfAccountToAdd->SetBounds(86, 360, 232, 31);
    TfAccountToAdd->SetLimitText(AccountFiles::MaximumNewNameBytes);
    TfAccountToAdd->OnKeyDown = [this](const QString& key) { return TfAccountToAdd_KeyDown(key); };

    BvlPlus = SignButton(this, QStringLiteral("BvlPlus"), 320, QStringLiteral("+"));
    BvlPlus->OnAction = [this] { PlusButtonAction(); };

    PbCancel = new PushButton(this, QStringLiteral("PbCancel"));
    PbCancel->SetBounds(32, 414, 80, 20);
    PbCancel->SetCaption(Messages::Cancel());
    PbCancel->SetCancel(true);
    PbCancel->OnAction = [this] { Close(); };

    PbOK = new PushButton(this, QStringLiteral("PbOK"));
    PbOK->SetBounds(295, 414, 80, 20);
    PbOK->SetCaption(QStringLiteral("OK"));
    PbOK->SetDefault(true);
    PbOK->OnAction = [this] { PbOK_Action(); };
}

void WinAddRemoveAccounts::LbxAccounts_Open()
{
    for (const QString& account : ModuleGlobals::AccountNames)
        LbxAccounts->AddRow(account);
    const QString current = ModuleGlobals::CurrentAccount();
    // The search starts at row 0, so "Default" can be selected too. It stops at the first match;
    // without a match the selection is left alone.
    for (int row = 0; row < LbxAccounts->ListCount(); ++row) {
        if (TextEquals(LbxAccounts->Cell(row, 0), current)) {
            LbxAccounts->SetListIndex(row);
            break;
        }
    }
}

void WinAddRemoveAccounts::LblCurrentAccount_Open()
{
    LblCurrentAccount->SetText(Messages::CurrentBank() + QStringLiteral(" ") + ModuleGlobals::CurrentAccount());
}

void WinAddRemoveAccounts::PlusButtonAction()
{
    const QString name = TfAccountToAdd->Text();
    // A refused name stays in the field, where it can be corrected; an accepted one is cleared for
    // the next entry.
    if (!AccountFiles::IsValidNewName(name)) {
        Beep();
        return;
    }
    LbxAccounts->AddRow(name);
    TfAccountToAdd->SetText(QString());
}

bool WinAddRemoveAccounts::TfAccountToAdd_KeyDown(const QString& key)
{
    // Return (13) and Tab (9) hand the typed name to PlusButtonAction and then push OK, so one key
    // adds the name and finishes the window. Other keys are left to the field.
    if (key != QString(QChar(13)) && key != QString(QChar(9)))
        return false;
    PlusButtonAction();
    PbOK->Push();
    return true;
}

void WinAddRemoveAccounts::BvlMinus_Action()
{
    const int row = LbxAccounts->ListIndex();
    // Covers two cases at once: -1 when no row is selected, and 0 for the "Default" row, which
    // must stay.
    if (row <= 0)
        return;
    MessageDialog ask;
    ask.Icon = MessageDialog::GraphicCaution;
    ask.Message = Messages::ReallyRemove();
    ask.Explanation = Messages::ReallyRemoveExplanation();
    ask.ActionButton.Caption = Messages::Remove();
    ask.CancelButton.Visible = true;
    ask.AlternateActionButton.Visible = false;
    if (ask.ShowModal() == &ask.ActionButton)
        LbxAccounts->RemoveRow(row);
}

void WinAddRemoveAccounts::PbOK_Action()
{
    QStringList names;
    for (int row = 0; row < LbxAccounts->ListCount(); ++row) {
        const QString name = LbxAccounts->Cell(row, 0);
        // "Default" is left out because the constructor adds it anew each time; stored, it would
        // show up twice at the next opening.
        if (!TextEquals(name, DefaultAccount))
            names.append(name);
    }
    // The shared list is replaced before the menu is rebuilt, since Rebuild is handed no list of
    // its own.
    ModuleGlobals::AccountNames = names;
    AccountMenus::Rebuild();
    // One string holds all names: rows "Default", "Shop" and "Home" are stored as "Shop" and
    // "Home" with Tab() between them. A name must not contain that separator, or it would count as
    // two.
    ModuleGlobals::Prefs->Value(QStringLiteral("Accounts"), names.join(ModuleGlobals::Tab()));
    Close();
}

bool WinAddRemoveAccounts::Event_KeyDown(const QString& key)
{
    if (!TextEquals(key, QStringLiteral("W")) || !Keyboard::AsyncCommandKey())
        return false;
    Close();
    return true;
}
