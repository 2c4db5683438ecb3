// The menus of the toolbar's account and check-position items: switching
// the whole program from one bank account to another, and where on the
// page checks print; a layout file read and its face shown.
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
#include "framework/core/TextFunctions.h"
#include "framework/ui/Toolbar.h"
#include "layout/LayoutApplication.h"
#include "mainwindow/ToolbarCaptions.h"
#include "mainwindow/ToolbarLayoutEditor.h"
#include "mainwindow/WinAddRemoveAccounts.h"
#include "print/PrintQueueRun.h"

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
    MainWindowModule::PadToolbarCaptions(tb);
}

void WindowLayoutEditor::SwitchAccount(const QString& account)
{
    using namespace ModuleGlobals;
    if (!AccountFiles::IsValidName(account)) {
        Beep();
        return;
    }
    // A check typed on the face belongs to the account it was typed in.
    if (!workflow.TypedCheckSettled())
        return;
    // A run under way prints what it has drawn of the old account's checks;
    // the rest stay in its queue.
    PrintModule::EndPrintQueueRun();
    // The old account's files first; a write that fails ends the switch
    // with the old account still current.
    if (!contents.SaveBeforeSwitch())
        return;
    if (!PrintQueue.isEmpty()) {
        PrintQueue.clear();
        MainWindowModule::UpdatePrintQueueBadge(0);
        workflow.PrepareNewCheck(FaceInUse(), std::nullopt);
    }

    contents.Enter(account);
    if (!PrintQueue.isEmpty())
        updateBadge();
    // The item names the account, as it does at start: "Default", not the
    // menu's "Default account".
    ToolbarLayoutEditor1->ToolItemBank->SetCaption(account);
    updateLblCurrentCheck();
    // The new account's checkbook goes on from its own next number.
    workflow.RenumberNewCheck(true);
    ApplyLayoutFile(AccountFiles::File(QStringLiteral(".tsv")));
    contents.LoadFields();
}

void WindowLayoutEditor::LoadLayoutw(const FolderItem& file, LayoutModule::LayoutRead how)
{
    if (file.IsNull())
        return;
    contents.ReadLayout(file, how);
    displayPersonal();
}

void WindowLayoutEditor::ApplyLayoutFile(const FolderItem& file)
{
    LoadLayoutw(file, LayoutModule::LayoutRead::InPlace);
    LayoutModule::ApplyLayout(*this);
    // A personal check shown shows the layout too.
    if (CCPersonalCheck)
        LayoutModule::ApplyLayout(*CCPersonalCheck);
}
