#pragma once
// The preferences window: the check heights, the page offsets at which
// checks print, the date order and separator, the check format, the
// cutting line, the register's suggestions, the crash reports, the reset of
// the check-face elements, and the button that prints a test page.
//
// Every setting but the crash-report choice waits in the controls until OK
// commits it (WindowPreferencesCommit.cpp); the test page prints from the
// hidden print copies with the stored settings (WindowPreferencesTestPrint.cpp).
//
// The window is modal and reached through its implicit instance; closing it
// destroys it, so every opening reads the preferences again.
#include "framework/ui/Window.h"

#include <QString>

class Canvas;
class CheckBox;
class Label;
class PushButton;
class Rectangle;
class TextField;

class WindowPreferences : public Window
{
public:
    WindowPreferences();
    ~WindowPreferences() override;
    QString typeName() const override { return QStringLiteral("WindowPreferences"); }

    // The implicit instance: the open preferences window, or a new one.
    static WindowPreferences* Instance();

    // The date order chosen with the three date boxes ("MDY", "DMY" or
    // "YMD"); empty until one of them has been checked.
    QString DteFrmt;

    // Controls, top to bottom.
    CheckBox* CkBxMMDDYYYY = nullptr;
    CheckBox* CkbxDDMMYYYY = nullptr;
    CheckBox* CkBxYYYYMMDD = nullptr;
    TextField* TfDateSeparator = nullptr;
    Label* LblDateSeparator = nullptr;
    Rectangle* RectHorizontalSeparator1 = nullptr;
    Label* Label2[4] = {};
    TextField* TfTop = nullptr;
    TextField* TfLeft = nullptr;
    Rectangle* RectVerticalSeparator = nullptr;
    TextField* TfCheck_H = nullptr;
    TextField* TfCheck_H_Personal = nullptr;
    Rectangle* RectHorizontalSeparator = nullptr;
    CheckBox* CkbxPersonal = nullptr;
    PushButton* PbPrintTest = nullptr;
    CheckBox* CkxPrintCutLine = nullptr;
    CheckBox* CkbxReportCrashes = nullptr;
    Rectangle* RectHorizontalSeparator2 = nullptr;
    CheckBox* CkbxSuggestContent = nullptr;
    Canvas* Canvas1 = nullptr;
    CheckBox* CkbxResetElementsPosition = nullptr;
    Rectangle* RectWhiteBar = nullptr;
    PushButton* BtnCancel = nullptr;
    PushButton* PbDefaults = nullptr;
    PushButton* BtnOK = nullptr;

    // Control handlers.
    void CkxPrintCutLine_Open();
    void TfDateSeparator_Open();
    void CkbxSuggestContent_Open();
    void CkbxReportCrashes_Open();
    void CkbxReportCrashes_Action();
    void CkBxMMDDYYYY_Action();
    void CkbxDDMMYYYY_Action();
    void CkBxYYYYMMDD_Action();
    void BtnOK_Action();
    void PbDefaults_Action();
    void BtnCancel_Action();
    void PbPrintTest_Action();

    // Window events.
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override;

private:
    void Layout();
    void CreateControls();
    // Makes the date box that raised its action the only one checked and
    // takes its order; nothing when that box is now unchecked.
    void DateBoxAction(CheckBox* box, CheckBox* first, CheckBox* second, const QString& order);
    // The date step of the commit: false when the separator typed cannot be
    // stored (the window then stays open).
    bool CommitDateFormat();
};
