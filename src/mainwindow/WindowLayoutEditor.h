#pragma once
// The main window, which is the standard check the user fills in: its
// elements stand where they print. Above the check the main toolbar drives
// the check workflow (CheckWorkflow: which register row the check shows,
// Print Later, Print), the accounts (AccountContents: each account's texts
// and files), the check position and the two faces; in personal mode the
// personal check lies over the upper part of the window, and below the
// check lies the letter (MainWindowLetter). The window carries the
// program's menu bar, asks once for the consent to crash reports, and
// starts the program's shutdown when it closes.
//
// The print queue and the test print fill a hidden second instance, the
// print copy: it builds its elements, applies the stored layout, takes the
// current account's text blocks and numbers, and does nothing else.
#include "checkface/CheckHost.h"
#include "framework/io/FolderItem.h"
#include "framework/ui/Window.h"
#include "mainwindow/AccountContents.h"
#include "mainwindow/CheckWorkflow.h"

#include <memory>

class CCPersCheck;
template <class Face>
struct ElementMembers;
class CvsBadge;
class MainWindowLetter;
class MenuItem;
class Toolbar;
class ToolbarLayoutEditor;
class ToolButton;

class WindowLayoutEditor : public Window, public CheckHost
{
public:
    // The main window (use Instance()).
    WindowLayoutEditor();
    ~WindowLayoutEditor() override;
    QString typeName() const override { return QStringLiteral("WindowLayoutEditor"); }

    // The window's single instance, created hidden and opened on first
    // use. Once the program is quitting for good nothing is created any
    // more: the answer is then the open window, or nullptr.
    static WindowLayoutEditor* Instance();
    // The instance when one exists; never creates.
    static WindowLayoutEditor* Peek();

    // Elements of the standard face only.
    Rectangle* RectWhite = nullptr;
    MovableLabel* MLDate = nullptr;
    MovableLabel* MlPay = nullptr;
    ToolbarLayoutEditor* ToolbarLayoutEditor1 = nullptr;
    CvsBadge* CvsBadge1 = nullptr;
    Label* LblCurrentCheck = nullptr;
    // The personal check laid over this window in personal mode.
    CCPersCheck* CCPersonalCheck = nullptr;
    // The letter below the check.
    MainWindowLetter& Letter() { return *letter; }

    ::Window& Face() override { return *this; }
    bool IsPersonal() const override { return false; }
    CheckHost* HoldingWindow() override { return this; }
    void CheckLeadingZeros(const QString& s) override;

    CheckFace& FaceInUse() override;
    CCPersCheck* PersonalFace() override { return CCPersonalCheck; }
    void PersonalCheckOpened(CCPersCheck& container) override;
    void PersonalCheckClosed(CCPersCheck* container) override;
    void SetOwnFieldsVisible(bool visible) override;

    // Return in the memo, and a typed check settled, as the workflow does them.
    void ReturnInMemo() override;
    bool TypedCheckSettled() override;
    // What the window does with the check on its face and the register.
    CheckWorkflow& Workflow() { return workflow; }
    // The row counter above the check: the row shown and the register's rows.
    void updateLblCurrentCheck();
    void NewTitleBar(RectControl& control);
    // The print queue's badge on the Print Later item.
    void updateBadge();
    // Shows the face the preference "Personal" names.
    void displayPersonal();
    // Item 7's icon and caption for a "CheckPosition" value ("0" to "3";
    // any other value changes nothing).
    void ShowCheckPosition(const QString& value);
    // The preferences window committed the check settings: the toolbar's
    // check-type item names the committed type (the face in use is not
    // switched), each face's cutting line goes one stored check height
    // below its top, and with resetPositions the default element positions
    // go into the preferences, then onto this window and the personal
    // check in use (each application writes Vire.csv).
    void CheckSettingsCommitted(bool personal, bool resetPositions);
    // The toolbar's commands.
    void ToolBar_Action(Toolbar& tb, ToolButton* item);
    void ToolBar_DropDownMenuAction(Toolbar& tb, ToolButton* item, MenuItem* hitItem);
    // Reads a layout file's entries into the preferences, as `how` says,
    // and shows the face they choose (AccountContents::ReadLayout).
    void LoadLayoutw(const FolderItem& file, LayoutModule::LayoutRead how);
    // The layout of a file in place of the one shown (an account's at a
    // switch, Load Layout's): read, its face shown, applied to this window
    // and to the personal check shown.
    void ApplyLayoutFile(const FolderItem& file);
    // The account's texts on the faces and in its files.
    AccountContents& Contents() { return contents; }

    // Window events.
    void Event_Open() override;
    void Event_Paint(Graphics& g) override;
    void Event_Activate() override;
    bool Event_CancelClose(bool appQuitting) override;
    bool Event_KeyDown(const QString& key) override;

    // Element handlers of the standard face only.
    void dlCuttingLine_Paint();
    void ToolbarLayoutEditor1_Open();

    // Menu handlers.
    bool _EditAddPictureBox_Action();
    bool _FilePageSetup_Action();
    bool _EditRemoveBackPicture_Action();
    bool _EditMakePicturesWhiteTransparent_Action();
    bool _ApplicationPreferences_Action();
    bool _EditFainterBackPicture_Action();
    bool _WindowManagePrintQueue_Action();
    bool _FileBackupRecords_Action();
    bool _FileLoadRecords_Action();
    bool _FilePrinte_Action();
    bool _FileLoadLayout_Action();
    bool _FileSaveLayout_Action();

private:
    // Creates a personal check and lays it over the window at (0, 0) with
    // its own size.
    CCPersCheck* EmbedPersonalCheck();
    void CreateElements();
    // The standard check's elements' members, by their names in its table.
    ElementMembers<WindowLayoutEditor> TableMembers();
    void CreateToolbar();
    void BankNumberOpened(TextFieldBox& block) override;
    void MICRLineOpened(MICRLineBox& line) override;
    void AddMenuHandlers();
    // Sets Edit items 12 and 13 from the two picture preferences.
    void SetPictureCaptions();
    // The consent to crash reports, asked while it is not stored.
    void AskReportConsent();
    // Item 9 of the toolbar and the title for the face shown.
    void ShowFaceChoice(bool personal, const QString& title);
    void SwitchAccount(const QString& account);
    // The check being written passes from one face to the other: its
    // fields and its bank numbers.
    static void CarryCheck(CheckFace& from, CheckFace& to);
    // The two faces: the standard face closes the personal check (storing
    // its layout first when asked); the personal face lays one over the
    // window when there is none.
    void ShowStandardFace(bool storePersonalLayout);
    void ShowPersonalFace();
    void CreateLetterEditor();
    // The whole frame, title bar included, fills the screen's work area
    // from top to bottom.
    void FitToWorkArea();
    // The letter begins under the check of the face in use, at its bottom
    // edge when that check is taller than the face's design.
    void FitLetterBelowCheck();

    CheckWorkflow workflow{*this, [this] { updateLblCurrentCheck(); }, [this] { updateBadge(); }};
    AccountContents contents{*this};
    std::unique_ptr<MainWindowLetter> letter;
    bool fittedWithFrame = false;
    // The check-position menu of toolbar item 7.
    std::unique_ptr<MenuItem> positionMenu;
};
