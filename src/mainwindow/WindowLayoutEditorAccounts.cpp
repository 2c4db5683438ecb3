// The menus of the toolbar's account and check-position items: switching
// the whole program from one bank account to another, and where on the
// page checks print.
#include "mainwindow/WindowLayoutEditor.h"

#include "app/AccountFiles.h"
#include "app/Alerts.h"
#include "app/BundlePictures.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "checkface/CCPersCheck.h"
#include "checkface/MovingTextField.h"
#include "framework/app/Beep.h"
#include "framework/app/MenuItem.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/Toolbar.h"
#include "layout/LayoutApplication.h"
#include "layout/LayoutFile.h"
#include "mainwindow/ToolbarCaptions.h"
#include "mainwindow/ToolbarLayoutEditor.h"
#include "mainwindow/WinAddRemoveAccounts.h"
#include "print/CheckFiles.h"
#include "print/PrintQueueFile.h"
#include "print/PrintQueueRun.h"
#include "register/CheckRegister.h"
#include "register/RegisterModule.h"
#include "register/RegisterRow.h"

void WindowLayoutEditor::ToolBar_DropDownMenuAction(Toolbar& tb, ToolButton* item, MenuItem* hitItem)
{
    // The entry's text is kept: the accounts window may replace the menu.
    const QString entry = hitItem ? hitItem->Text() : QString();
    if (TextEquals(item->Name, QStringLiteral("ToolItemBank"))) {
        if (TextEquals(entry, Messages::AccountsAddRemove())) {
            auto* accounts = Window::Create<WinAddRemoveAccounts>();
            accounts->ShowModal();
        } else {
            const QString target = TextEquals(entry, Messages::AccountsDefault()) ? QStringLiteral("Default") : entry;
            if (!TextEquals(target, ModuleGlobals::CurrentAccount()))
                SwitchAccount(target);
        }
    } else if (TextEquals(item->Name, QStringLiteral("ToolItemPosition"))) {
        const QString entries[] = {Messages::BlankOneCheckTop(), Messages::BlankOneCheckMiddle(),
                                   Messages::BlankOneCheckBottom(), Messages::BlankThreeChecks()};
        for (int i = 0; i < 4; ++i) {
            if (!TextEquals(entry, entries[i]))
                continue;
            const QString value = QString::number(i);
            ShowCheckPosition(value);
            ModuleGlobals::Prefs->Value(QStringLiteral("CheckPosition"), value);
            if (i == 3)
                Alerts::Show(Messages::ThreePerPageWarning());
            break;
        }
    }
    ModuleGlobals::PadToolbarCaptions(tb);
}

void WindowLayoutEditor::SwitchAccount(const QString& account)
{
    using namespace ModuleGlobals;
    if (!AccountFiles::IsValidName(account)) {
        Beep();
        return;
    }
    // A check typed on the face belongs to the account it was typed in.
    if (!TypedCheckSettled())
        return;
    // A run under way prints what it has drawn of the old account's checks;
    // the rest stay in its queue.
    EndPrintQueueRun();
    // The old account's files first; a write that fails ends the switch
    // with the old account still current.
    const bool saved = Alerts::SaveOrShowError([this] {
        SaveFields();
        // A layout file that cannot be written is reported and the switch goes on.
        SaveLayoutFile(AccountFiles::File(QStringLiteral(".tsv")), this);
        // The old account's register and queue with the preferences, as one group.
        CheckFiles::Write(CheckFiles::All, true);
    });
    if (!saved) {
        // Written again in full at the next try.
        CheckFiles::Forget();
        return;
    }
    if (!PrintQueue.isEmpty()) {
        PrintQueue.clear();
        UpdatePrintQueueBadge(0);
        PrepareNewCheck(FaceInUse(), std::nullopt);
    }

    SetCurrentAccount(account);
    TakeContentFromFiles();
    LoadFields();

    const FolderItem registerFile = AccountFiles::File(QStringLiteral(".csv"));
    if (!registerFile.IsNull() && registerFile.Exists()) {
        LoadRecords(registerFile);
    } else {
        ListboxModel& table = CheckRegister::Current().Rows();
        table.DeleteAllRows();
        RegisterRow::AppendOpeningRow(table, RegisterRow::Opening::RemoveButton);
        CurrentCheckRow = table.ListCount();
    }
    LastQueuedRow = 0;

    const FolderItem queueFile = AccountFiles::File(QStringLiteral(".pq"));
    if (!queueFile.IsNull() && queueFile.Exists()) {
        LoadPrintQueue(queueFile);
        if (!PrintQueue.isEmpty())
            updateBadge();
    }
    // What was just read is what the new account's files hold.
    CheckFiles::TakeAsWritten(CheckFiles::Register | CheckFiles::Queue);
    // The item names the account, as it does at start: "Default", not the
    // menu's "Default account".
    ToolbarLayoutEditor1->ToolItemBank->SetCaption(account);
    updateLblCurrentCheck();
    // The new account's checkbook goes on from its own next number.
    RenumberNewCheck(true);
    LoadLayoutw(AccountFiles::File(QStringLiteral(".tsv")), this, false);
    ApplyLayout(*this);
    if (CCPersonalCheck)
        ApplyLayout(*CCPersonalCheck);
    LoadFields();
}
