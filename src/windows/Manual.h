#pragma once
// The manual window: the program's manual page (a resource, named by the
// current language's Messages.IndexQM) in an HTML viewer, and a row of
// buttons under it: the product's web site, the support form, a copy of the
// archive of back pictures, the manual in the user's browser, and OK.
// Every control follows the window's size through the resizing component.
//
// Non-modal, at most one at a time (the implicit instance); closing it
// destroys it, and nothing of it is remembered.
#include "framework/ui/Window.h"

class BevelButton;
class HTMLViewer;
class Label;
class PushButton;
namespace Springlay {
class Springlay;
}

class Manual : public Window
{
public:
    Manual();
    ~Manual() override;
    QString typeName() const override { return QStringLiteral("Manual"); }

    // The implicit instance: the open manual window, or a new one.
    static Manual* Instance();

    // The file URL of the manual's start page in the resources.
    static QString ManualPageAddress();

    PushButton* PbOK = nullptr;
    HTMLViewer* Webviewer = nullptr;
    Label* LblMICRFonts = nullptr;
    Springlay::Springlay* Springlay1 = nullptr;
    BevelButton* BvlContact = nullptr;
    BevelButton* BvlWebSite = nullptr;
    BevelButton* BvlSaveBackImages = nullptr;
    BevelButton* BvlSendToBrowser = nullptr;

    void PbOK_Action();
    void Webviewer_Open();
    void BvlContact_Action();
    void BvlWebSite_Action();
    void BvlSaveBackImages_Action();
    void BvlSendToBrowser_Action();

    void Event_Resizing() override;
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override;

private:
    void Layout();
    void CreateControls();
};
