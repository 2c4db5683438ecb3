#include "shell/ServiceWiring.h"

#include "framework/app/Application.h"
#include "letter/LetterServices.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/WindowLayoutEditor.h"
#include "print/CheckFiles.h"
#include "register/RegisterServices.h"
#include "shell/App.h"

namespace ServiceWiring {

namespace {

bool QuittingForGood()
{
    const App* app = App::Current();
    return Application::ShuttingDown() || (app && app->QuitForGood);
}

void ConnectRegister()
{
    RegisterServices::QuitForGood = QuittingForGood;
    RegisterServices::PrintQueueChanged = [] {
        if (WindowLayoutEditor* main = WindowLayoutEditor::Peek())
            main->updateBadge();
    };
    // The register goes with the files that must agree with it.
    RegisterServices::SaveRegister = [] {
        CheckFiles::SaveAtQuitOrSay([] { CheckFiles::Write(CheckFiles::Register, true); });
    };
}

void ConnectLetter()
{
    LetterServices::Printer = []() -> std::shared_ptr<PrinterSetup> {
        const App* app = App::Current();
        return app ? app->printer() : nullptr;
    };
    LetterServices::PageSetup = [](bool showDialog) {
        App* app = App::Current();
        return app && app->doPageSetup(showDialog);
    };
}

void ConnectMainWindow()
{
    MainWindowServices::QuitForGood = QuittingForGood;
    MainWindowServices::BeginQuitForGood = [] {
        if (App* app = App::Current())
            app->QuitForGood = true;
    };
    MainWindowServices::ShowRegister = [] {
        if (App* app = App::Current())
            app->_WindowRegister_Action();
    };
}

} // namespace

void ConnectAll()
{
    ConnectRegister();
    ConnectLetter();
    ConnectMainWindow();
}

} // namespace ServiceWiring
