/*
 * Fills the callback slots through which the register, letter, print, preferences and main-window
 * code reach the layers above them. Apart from WriteThrough::WriteCheckFilesNow, which is
 * connected directly, the callbacks look up App::Current() or WindowLayoutEditor::Peek() at each
 * call and cope with nullptr. No window pointer is kept here, so the slots can be filled before a
 * main window exists.
 */
#include "shell/ServiceWiring.h"

#include "framework/app/Application.h"
#include "framework/ui/Label.h"
#include "letter/LetterFormattedText.h"
#include "letter/LetterServices.h"
#include "mainwindow/MainWindowLetter.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/ToolbarCaptions.h"
#include "mainwindow/WindowLayoutEditor.h"
#include "mainwindow/WriteThrough.h"
#include "print/CheckFiles.h"
#include "print/PrintServices.h"
#include "register/RegisterServices.h"
#include "shell/App.h"
#include "windows/PreferencesServices.h"

namespace ServiceWiring {

namespace {

// True as soon as the framework is shutting down or the App flag is set; with no application
// object the framework alone decides. The register and the main window share this function, so
// both get the same answer.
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
    // With no main window, or a closed one, no typed check stands in the way and the answer is
    // yes; otherwise the check workflow decides.
    RegisterServices::RegisterMayBeReplaced = [] {
        WindowLayoutEditor* main = WindowLayoutEditor::Peek();
        return !main || main->IsClosed() || main->Workflow().TypedCheckSettled();
    };
    RegisterServices::RegisterReplaced = [] {
        WindowLayoutEditor* main = WindowLayoutEditor::Peek();
        if (!main || main->IsClosed())
            return;
        main->updateLblCurrentCheck();
        main->Workflow().RenumberNewCheck(false);
    };
}

void ConnectLetter()
{
    LetterServices::Printer = []() -> std::shared_ptr<PrinterSetup> {
        const App* app = App::Current();
        return app ? app->printer() : nullptr;
    };
    // Without an application object the result is false, the same as for a page-setup dialog that
    // was not confirmed.
    LetterServices::PageSetup = [](bool showDialog) {
        App* app = App::Current();
        return app && app->doPageSetup(showDialog);
    };
}

void ConnectMainWindow()
{
    MainWindowServices::QuitForGood = QuittingForGood;
    // Sets the flag that QuittingForGood reads, so both QuitForGood slots answer true at their
    // next call.
    MainWindowServices::BeginQuitForGood = [] {
        if (App* app = App::Current())
            app->QuitForGood = true;
    };
    MainWindowServices::ShowRegister = [] {
        if (App* app = App::Current())
            app->_WindowRegister_Action();
    };
}

void ConnectPrinting()
{
    PrintServices::MainWindow = []() -> CheckHost* { return WindowLayoutEditor::Peek(); };
    PrintServices::Letter = []() -> FormattedText* {
        WindowLayoutEditor* main = WindowLayoutEditor::Peek();
        return main ? &main->Letter().Text() : nullptr;
    };
    PrintServices::WriteCheckFilesNow = WriteThrough::WriteCheckFilesNow;
    // The queue is known to be empty here, so the label and the badge get fixed zeros instead of a
    // count.
    PrintServices::QueueEmptied = [] {
        if (WindowLayoutEditor* main = WindowLayoutEditor::Peek()) {
            main->LblCurrentCheck->SetText(QStringLiteral("0/0"));
            MainWindowModule::UpdatePrintQueueBadge(0);
        }
    };
    PrintServices::QueueChanged = [] {
        if (WindowLayoutEditor* main = WindowLayoutEditor::Peek())
            main->updateBadge();
    };
    PrintServices::ShowCheckPosition = [](const QString& position) {
        if (WindowLayoutEditor* main = WindowLayoutEditor::Peek())
            main->ShowCheckPosition(position);
    };
    PrintServices::RenumberNewCheck = [] {
        if (WindowLayoutEditor* main = WindowLayoutEditor::Peek())
            main->Workflow().RenumberNewCheck(false);
    };
}

void ConnectPreferences()
{
    PreferencesServices::CheckSettingsCommitted = [](bool personal, bool resetPositions) {
        if (WindowLayoutEditor* main = WindowLayoutEditor::Peek())
            main->CheckSettingsCommitted(personal, resetPositions);
    };
}

} // namespace

void ConnectAll()
{
    ConnectRegister();
    ConnectLetter();
    ConnectPrinting();
    ConnectPreferences();
    ConnectMainWindow();
}

} // namespace ServiceWiring
