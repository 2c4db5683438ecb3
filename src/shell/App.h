#pragma once
// The application object: the program's start (App::Event_Open), its
// Window-menu, About and Quit commands, the page setup it lends the letter
// editor, the crash report of unhandled exceptions, and the end of the
// shutdown, where the account list, the preferences and the print queue are
// saved.
//
// Process start, in this order: the framework initialises (main), the
// application object is made and Register() gives it the MainMenuBar and
// binds its five menu handlers by item name; Run() then enters the event
// loop, whose first event is Event_Open.
#include "shell/CrashReportSettings.h"
#include "framework/app/Application.h"

#include <QString>

#include <memory>

class EmailMessage;
class PrinterSetup;
class QuitRequests;
class SMTPSocket;

class App : public Application
{
public:
    App();
    ~App() override;

    // The one application object, or nullptr.
    static App* Current();

    // Installs the initial menu bar and binds the application's menu
    // handlers ("WindowCheck", "WindowRegister", "WindowHelpManual",
    // "AboutVellumar", "FileQuit"), connects each layer to the services it
    // asks of the layers above it, and has termination signals and the end
    // of the desktop session quit the program the normal way.
    void Register();

    QString AppName;
    QString AppDataFolder;
    // "3.12" for version 3.1.2: major, ".", then minor and bug numbers.
    QString Version;
    // Set when the main window starts closing: from then on the register
    // window closes for good, and no window is created any more.
    bool QuitForGood = false;
    // The crash-report mail socket, made for the first report (the mail
    // library's set-up is no part of the start the user waits for).
    std::unique_ptr<SMTPSocket> theMailServer;
    // The latest crash report.
    std::shared_ptr<EmailMessage> Mail;

    // The page setup shared by check, register and letter printing.
    std::shared_ptr<PrinterSetup> printer() const;
    void setPrinter(std::shared_ptr<PrinterSetup> value);

    void Event_Open() override;
    // Mails a report when the user agreed, shows the main window and
    // goes on running.
    bool Event_UnhandledException(const RuntimeException& error) override;
    // Saves the account list, the preferences and the print queue. A write
    // error is shown to the user and the remaining saves still run.
    bool Event_CancelClose() override;

    bool _WindowCheck_Action();
    bool _WindowRegister_Action();
    bool _WindowHelpManual_Action();
    bool _AboutVellumar_Action();
    bool _FileQuit_Action();

    // The page-setup service of the letter editor's print command: with
    // showDialog, the page-setup dialog (true when confirmed); without it,
    // true at once when a page setup exists, else the dialog anyway, and a
    // cancel leaves no page setup.
    bool doPageSetup(bool showDialog);

    // Quits as File > Quit does (both passes of the quit timer, every save),
    // with no one there to answer: for SIGTERM, SIGHUP and SIGINT. Whatever
    // dialog is open ends unanswered, and none waits for an answer from
    // then on; messages go to the standard error output.
    void QuitUnattended();
    // The session manager's request to save before the session ends: the
    // same quit, and it returns only once everything is saved.
    void QuitForSessionEnd();

private:
    CrashReportSettings reportSettings;
    int closeAllWindowsHandler = 0;
    std::unique_ptr<QuitRequests> quitRequests;
    // A quit asked before the quit timer exists runs once it does.
    bool quitAsked = false;
    // The application's own saves at quit have run.
    bool savedAtQuit = false;
};
