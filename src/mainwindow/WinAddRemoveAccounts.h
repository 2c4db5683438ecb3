#pragma once
// The accounts window: the list of bank accounts, with "+" to add the
// name typed under the list and "-" to take the selected account out of
// it. Only OK carries the list into the program (the account list, the
// preference "Accounts" and the toolbar's account menu); no account file
// is made, switched or deleted here.
#include "framework/ui/Window.h"

class BevelButton;
class Label;
class Listbox;
class PushButton;
class TextField;

class WinAddRemoveAccounts : public Window
{
public:
    WinAddRemoveAccounts();
    QString typeName() const override { return QStringLiteral("WinAddRemoveAccounts"); }

    Label* LblCurrentAccount = nullptr;
    Listbox* LbxAccounts = nullptr;
    BevelButton* BvlMinus = nullptr;
    TextField* TfAccountToAdd = nullptr;
    BevelButton* BvlPlus = nullptr;
    PushButton* PbCancel = nullptr;
    PushButton* PbOK = nullptr;

    void LbxAccounts_Open();
    void LblCurrentAccount_Open();
    // Adds the typed name as the list's last row; a name that could not
    // name an account's files is refused with a beep.
    void PlusButtonAction();
    bool TfAccountToAdd_KeyDown(const QString& key);
    void BvlMinus_Action();
    void PbOK_Action();
    bool Event_KeyDown(const QString& key) override;
};
