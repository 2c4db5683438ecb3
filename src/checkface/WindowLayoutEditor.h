#pragma once
// The main window: the standard check face the user fills in. It carries
// the program's menu bar and the main toolbar, asks once for the consent
// to crash reports, and starts the program's shutdown when it closes.
//
// The check face itself (fields, text blocks, MICR line, pictures, the
// letter editor) and the commands that act on it are not here yet; their
// menu items are bound so that routing and enabling are already right,
// and answer "not handled" until they are built.
#include "framework/ui/Window.h"

class ToolbarLayoutEditor;

class WindowLayoutEditor : public Window
{
public:
    WindowLayoutEditor();
    ~WindowLayoutEditor() override;
    QString typeName() const override { return QStringLiteral("WindowLayoutEditor"); }

    // The window's single instance, created hidden and opened on first
    // use. Once the program is quitting for good nothing is created any
    // more: the answer is then the open window, or nullptr.
    static WindowLayoutEditor* Instance();
    // The instance when one exists; never creates.
    static WindowLayoutEditor* Peek();

    ToolbarLayoutEditor* ToolbarLayoutEditor1 = nullptr;

    // Redraws the print-queue badge from the queue (dropping an empty last
    // record first).
    void updateBadge();

    void Event_Open() override;
    void Event_Activate() override;
    bool Event_CancelClose(bool appQuitting) override;

    // Menu handlers built so far; the other items of the window wait for
    // the check face and answer "not handled".
    bool _FileLoadRecords_Action();
    bool _FileBackupRecords_Action();
    bool _FilePageSetup_Action();
    bool _EditMakePicturesWhiteTransparent_Action();
    bool _EditFainterBackPicture_Action();

private:
    void Layout();
    void AddMenuHandlers();
    // Sets Edit items 12 and 13 from the two picture preferences.
    void SetPictureCaptions();
    // The consent to crash reports, asked while it is not stored.
    void AskReportConsent();
};
