#pragma once
// The blank-checks window: a run of numbered checks of the current
// account with no date, payee, amount or memo, to be filled in by hand,
// from the account's next check number. It queues one record per check and
// prints the queue at the position chosen here, which becomes the
// program's check position.
#include "framework/ui/Window.h"
#include "text/QueueRecord.h"

#include <QList>

class CheckBox;
class GroupBox;
class Label;
class PushButton;
class RadioButton;
class TextField;

class WinBlankChecks : public Window
{
public:
    // Runs longer than this are cut to it.
    static constexpr int MaximumCount = 10000;

    WinBlankChecks();
    ~WinBlankChecks() override;
    QString typeName() const override { return QStringLiteral("WinBlankChecks"); }

    // The window while it is open (the run it starts closes it at its
    // end); nullptr when none is.
    static WinBlankChecks* Open();

    Label* LblNumberOfChecks = nullptr;
    TextField* TfNumberOfChecks = nullptr;
    Label* LblNumberToStart = nullptr;
    TextField* TfNumberToStartAt = nullptr;
    CheckBox* CkbxAddBlankChecksToRegister = nullptr;
    GroupBox* GroupBox1 = nullptr;
    // Index 0 to 3: the check position (top, middle, bottom, three a page).
    RadioButton* RbTypeOfChecks(int index) const { return types[index]; }
    PushButton* PbCancel = nullptr;
    PushButton* PbPrint = nullptr;

    // The record of a blank check: the account's numbers and the check
    // number written "###" (nothing for 0).
    static QueueRecord BlankCheckRecord(qint64 number);

    void RbTypeOfChecks_Open(RadioButton& button);
    void RbTypeOfChecks_Action(RadioButton& button);
    void CkbxAddBlankChecksToRegister_Action();
    void PbPrint_Action();
    void Event_Open() override;
    void Event_Close() override;
    bool Event_KeyDown(const QString& key) override;

private:
    // A run that holds numbers the register holds would print them a second
    // time, and one that starts below the account's next number may: the
    // user is asked first, OK or Cancel, the numbers named as they stand
    // (used ones as used, the others as below the next number). True when
    // neither is so or the user chose OK.
    static bool UsedNumbersConfirmed(qint64 first, int count);
    // "120 to 122, 125": the numbers (in order, each once) as runs.
    static QString NumberRanges(const QList<qint64>& numbers);

    RadioButton* types[4] = {};
};
