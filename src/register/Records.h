#pragma once
// The register window: the current account's register (CheckRegister)
// shown in the table `Record`, with the heading canvas, the insert and remove buttons, the
// suggestion list for payees and memos, the date picker's hot spot at the
// right end of every date cell, and the register's print commands.
//
// One instance lives from its first showing to the end of the process
// (Instance()); a close request hides it until the application quits, and
// only then does the table close and save the register.
#include "framework/ui/Window.h"

class BevelButton;
class Canvas;
class DatePicker;
class Graphics;
class Listbox;
class MiniMenu;
class PushButton;
namespace Springlay {
class Springlay;
}

class Records : public Window
{
public:
    Records();
    ~Records() override;
    QString typeName() const override { return QStringLiteral("Records"); }

    // The window's single instance, created hidden on first use; nullptr
    // once the application is quitting and the window is gone.
    static Records* Instance();
    // Whether the single instance exists now.
    static bool Exists();

    // Controls.
    Listbox* Record = nullptr;
    PushButton* PbOK = nullptr;
    Springlay::Springlay* Springlay1 = nullptr;
    Canvas* CvsHeading = nullptr;
    // The table's text size as designed, and its headings' at that size in
    // their band's designed height; the headings follow the table when the
    // window rescales it, and never outgrow their band.
    static constexpr double TableTextSize = 12;
    static constexpr double HeadingTextSize = 18;
    static constexpr int HeadingHeight = 24;
    BevelButton* BvlRemoveRow = nullptr;
    BevelButton* BvlInsertRow = nullptr;
    MiniMenu* MiniMenu1 = nullptr;
    Canvas* CvsPrint = nullptr;

    // Fields.
    int RecordRow = 0;
    int RecordColumn = 0;
    int MiniLeft = 0;
    int Minitop = 0;
    QString CellContent;
    // The date picker opened last from the table (nullptr once it is gone).
    DatePicker* DatePick = nullptr;

    // The first selected row, -1 when none is.
    int findselect() const;
    void InsertRow();
    // The two register prints.
    void Printe();
    void Print();

    // An edit still open in a cell is stored as Return stores it (the
    // suggestion list hides, an amount is formatted) and the balances are
    // brought up to date, before anything reads or writes the register.
    // Escape alone throws an edit away.
    void CommitEdit();
    // The date picker opened from a cell hands the editing back to it at
    // once, so that a key typed as the picker closes lands in the cell.
    void ReturnFromDatePicker(int row, int column);

    // Table handlers.
    bool Record_CellBackgroundPaint(Graphics& g, int row, int column);
    bool Record_CellKeyDown(int row, int column, const QString& key);
    void Record_CellTextChange(int row, int column);
    void Record_CellAction(int row, int column);
    void Record_Open();
    bool Record_CellTextPaint(Graphics& g, int row, int column, int x, int y);
    bool Record_MouseDown(int x, int y);
    bool Record_CellClick(int row, int column, int x, int y);
    void Record_CellGotFocus(int row, int column);
    bool MiniMenu1_CellClick(int row, int column, int x, int y);
    bool MiniMenu1_CellBackgroundPaint(Graphics& g, int row, int column);

    // Other controls.
    void PbOK_Action();
    void CvsHeading_Paint(Graphics& g);
    // Rescales the controls to the window's size.
    void FitToWindow();
    void BvlInsertRow_Action();
    void BvlRemoveRow_Action();
    bool CvsPrint_MouseDown(int x, int y);
    void CvsPrint_MouseUp(int x, int y);

    // Window events.
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;
    void Event_Resizing() override;
    void Event_Resized() override;
    void Event_Paint(Graphics& g) override;
    bool Event_KeyDown(const QString& key) override;
    void Event_Activate() override;

    // Menu handlers.
    bool _EditInsertRow_Action();
    bool _EditRemoveRow_Action();
    bool _FileBackupRecords_Action();
    bool _FileLoadRecords_Action();
    bool _FilePrinte_Action();
    bool _FilePageSetup_Action();

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void StoreGeometry();
    void ApplyGeometry();
    // The button, the Remove Row item and its key: the selected row goes,
    // with its own queued check, and the balances are walked again from
    // there; an emptied register gets its opening row. False when no row
    // is selected.
    bool RemoveSelectedRow();
    void RemoveRowAndSelectNext(int row);
    // The edit open in a cell is stored as Return stores it.
    void StoreOpenEdit();
    // Tab moves the editing on as it is pressed (keys typed right after it
    // land in the next cell); a Tab held down moves it once.
    void MoveOnAfterTab(int row, int column);
    // Restarts the running balance from a row (never below row 1).
    void WalkBalancesFrom(int row);

    // The comma in an amount is refused with a warning once per run.
    bool commaWarned = false;
};
