#include "shell/App.h"

#include "app/AccountFiles.h"
#include "app/Alerts.h"
#include "shell/CrashReport.h"
#include "app/DataFolder.h"
#include "app/MenuBars.h"
#include "app/ModuleGlobals.h"
#include "checkface/ElementHelpers.h"
#include "framework/app/Dialogs.h"
#include "framework/app/Keyboard.h"
#include "framework/app/MessageDialog.h"
#include "framework/app/QuitRequests.h"
#include "framework/core/Timer.h"
#include "framework/net/EmailMessage.h"
#include "framework/net/SMTPSocket.h"
#include "framework/print/PrinterSetup.h"
#include "framework/ui/Listbox.h"
#include "mainwindow/MainWindowModule.h"
#include "mainwindow/QuitTimer.h"
#include "mainwindow/WindowLayoutEditor.h"
#include "mainwindow/WriteThrough.h"
#include "print/CheckFiles.h"
#include "print/PrintQueueFile.h"
#include "print/PrintQueueRun.h"
#include "register/CheckRegister.h"
#include "register/Records.h"
#include "register/RegisterModule.h"
#include "register/RegisterRow.h"
#include "shell/AppSettings.h"
#include "shell/ServiceWiring.h"
#include "windows/Manual.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <Qt>

App::App() = default;

App::~App()
{
    WriteThrough::End();
    DialogService::SetUnattended(false);
    Keyboard::SetOptionAlternative(0);
}

App* App::Current()
{
    return dynamic_cast<App*>(Application::Current());
}

void App::Register()
{
    SetMenuBar(&MainMenuBar::Instance());
    AddMenuHandler(QStringLiteral("WindowCheck"), [this] { return _WindowCheck_Action(); });
    AddMenuHandler(QStringLiteral("WindowRegister"), [this] { return _WindowRegister_Action(); });
    AddMenuHandler(QStringLiteral("WindowHelpManual"), [this] { return _WindowHelpManual_Action(); });
    AddMenuHandler(QStringLiteral("AboutVellumar"), [this] { return _AboutVellumar_Action(); });
    AddMenuHandler(QStringLiteral("FileQuit"), [this] { return _FileQuit_Action(); });
    ServiceWiring::ConnectAll();
    quitRequests = std::make_unique<QuitRequests>();
    quitRequests->OnSignal = [this](int) { QuitUnattended(); };
    quitRequests->OnSessionSave = [this] { QuitForSessionEnd(); };
}

std::shared_ptr<PrinterSetup> App::printer() const
{
    return ModuleGlobals::PageSetup;
}

void App::setPrinter(std::shared_ptr<PrinterSetup> value)
{
    ModuleGlobals::PageSetup = std::move(value);
}

void App::Event_Open()
{
    using namespace ModuleGlobals;

    // The crash-report settings, from the file only the user can read.
    reportSettings = CrashReportSettings::Load();

    // Openbox, Xfwm and KWin keep Alt-drag (and KWin Meta-drag) for moving
    // windows; none of them binds Ctrl+Shift with a mouse button, so the
    // check's elements also move with Ctrl+Shift held. The help tags and
    // the manual name both.
    Keyboard::SetOptionAlternative(Qt::ControlModifier | Qt::ShiftModifier);

    AutoQuit = true;
    SetMenuBar(&MainMenuBarQuillmark::Instance());
    AppName = ModuleGlobals::AppName;
    AppDataFolder = ModuleGlobals::AppDataFolder;
    Version = QString::number(MajorVersion) + QLatin1Char('.') + QString::number(MinorVersion)
              + QString::number(BugVersion);

    // A group of files whose writing a kill cut off is completed first.
    CheckFiles::Recover();
    // Defaults, "Vire.csv" over them, and the globals taken from them.
    AppSettings::LoadAtStart();

    // The register window is made at its first show: the rows are the
    // register's (CheckRegister), which the quit writes with the files that
    // must agree with it, whether the window was shown or not.
    const FolderItem registerFile = AccountFiles::File(QStringLiteral(".csv"));
    if (!registerFile.IsNull()) {
        RegisterModule::LoadRecords(registerFile);
    } else {
        RegisterRow::AppendOpeningRow(CheckRegister::Current().Rows(), RegisterRow::Opening::StartUp);
    }

    const FolderItem queueFile = AccountFiles::File(QStringLiteral(".pq"));
    if (!queueFile.IsNull() && queueFile.Exists())
        PrintModule::LoadPrintQueue(queueFile);

    MainWindowModule::QuitTimer = std::make_shared<Timer>();
    closeAllWindowsHandler = MainWindowModule::QuitTimer->AddActionHandler(MainWindowModule::CloseAllWindows);
    MainWindowModule::QuitTimer->SetPeriod(100);

    if (WindowLayoutEditor* main = WindowLayoutEditor::Instance())
        main->Show();
    // Everything is read: from now on each change reaches the disk.
    WriteThrough::Start();
    if (quitAsked)
        _FileQuit_Action();
}

bool App::Event_UnhandledException(const RuntimeException& error)
{
    if (CrashReport::Consented()) {
        if (!theMailServer) {
            theMailServer = std::make_unique<SMTPSocket>();
            theMailServer->Address = reportSettings.Host;
            theMailServer->Port = reportSettings.Port;
            theMailServer->Username = reportSettings.UserName;
            theMailServer->Password = reportSettings.Password;
            theMailServer->Certificates = reportSettings.Certificates;
        }
        Mail = CrashReport::Compose(error, reportSettings);
        theMailServer->Messages.append(Mail);
        // Sent in the background; a failure stays silent.
        theMailServer->SendMail();
    }
    // Once the program is quitting for good this makes no window again.
    if (WindowLayoutEditor* main = WindowLayoutEditor::Instance())
        main->Show();
    return true;
}

bool App::Event_CancelClose()
{
    using namespace ModuleGlobals;
    if (ElementHelpers::FontPickerWindow)
        ElementHelpers::CloseFontPicker();
    ElementHelpers::FontPickerWindow = nullptr;

    // A run under way hands what it has drawn to the printer first; then
    // the queue's file is written back, or removed once nothing is queued.
    PrintModule::EndPrintQueueRun();
    CheckFiles::SaveAtQuitOrSay(AppSettings::SaveAtQuit);
    Alerts::SayLinksReplaced();

    if (MainWindowModule::QuitTimer)
        MainWindowModule::QuitTimer->RemoveActionHandler(closeAllWindowsHandler);
    savedAtQuit = true;
    return false;
}

bool App::_WindowCheck_Action()
{
    if (WindowLayoutEditor* main = WindowLayoutEditor::Instance())
        main->Show();
    return true;
}

bool App::_WindowRegister_Action()
{
    // The register window of a program quitting for good is gone for good.
    if (QuitForGood)
        return true;
    if (Records* records = Records::Instance())
        records->Show();
    return true;
}

bool App::_WindowHelpManual_Action()
{
    Manual* manual = Manual::Instance();
    manual->SetLeft(100);
    manual->SetTop(100);
    manual->Show();
    return true;
}

bool App::_AboutVellumar_Action()
{
    MessageDialog about;
    about.Icon = MessageDialog::GraphicNote;
    about.ActionButton.Caption = QStringLiteral("OK");
    about.CancelButton.Visible = false;
    about.AlternateActionButton.Visible = false;
    about.AlternateActionButton.Caption = QString();
    about.Message = AppName + QStringLiteral(" Version ") + Version;
    about.Explanation = QStringLiteral("Quillmark III is made by Orvanel Software.");
    about.ShowModal();
    return true;
}

bool App::_FileQuit_Action()
{
    // A check typed on the face is settled before anything closes.
    if (WindowLayoutEditor* main = WindowLayoutEditor::Peek(); main && !main->IsClosed() && !main->Workflow().TypedCheckSettled())
        return true;
    if (ElementHelpers::FontPickerWindow)
        ElementHelpers::CloseFontPicker();
    MainWindowModule::QuitLater();
    return true;
}

void App::QuitUnattended()
{
    // Whatever dialog is open ends unanswered, and none waits from now on.
    DialogService::SetUnattended(true);
    if (!MainWindowModule::QuitTimer) {
        // The start has not finished (a message of it was waiting for an
        // answer): the quit follows as soon as it has.
        quitAsked = true;
        return;
    }
    _FileQuit_Action();
}

void App::QuitForSessionEnd()
{
    QuitUnattended();
    // The quit runs on the event loop (its timer, its two passes); the
    // session manager may end the process as soon as this returns. The
    // ticks keep the wait from sleeping through a quiet loop.
    QTimer tick;
    tick.start(100);
    const QDeadlineTimer deadline(60000);
    while (!savedAtQuit && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool App::doPageSetup(bool showDialog)
{
    if (!showDialog && printer())
        return true;
    if (!printer()) {
        auto setup = std::make_shared<PrinterSetup>();
        setup->SetMaxHorizontalResolution(-1);
        setup->SetMaxVerticalResolution(-1);
        setPrinter(setup);
    }
    const bool confirmed = printer()->PageSetupDialog();
    // Without a dialog asked for, a cancelled page setup leaves none.
    if (!showDialog && !confirmed)
        setPrinter(nullptr);
    return confirmed;
}
