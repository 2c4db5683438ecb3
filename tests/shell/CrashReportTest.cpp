// Unhandled exceptions: with the user's consent one report per exception
// goes to the configured SMTP server; with or without it the main window
// comes forward and the program goes on running.
#include "framework/Native.h"
#include "ShellTestSupport.h"

#include "shell/CrashReport.h"
#include "shell/CrashReportSettings.h"
#include "mainwindow/WindowLayoutEditor.h"
#include "framework/net/EmailMessage.h"
#include "framework/net/SMTPSocket.h"
#include "framework/net/SmtpTestServer.h"
#include "framework/ui/PushButton.h"

namespace {

// A window whose button throws, as any event handler of the program might.
class FaultyWindow : public Window
{
public:
    FaultyWindow()
    {
        SetTitle(QStringLiteral("Faulty"));
        Button = new PushButton(this, QStringLiteral("PbFail"));
        Button->SetBounds(10, 10, 100, 24);
        Button->SetCaption(QStringLiteral("Fail"));
        Button->OnAction = [this] {
            ++clicks;
            throw OutOfBoundsException(QStringLiteral("Row %1 is past the end").arg(clicks));
        };
    }
    PushButton* Button;
    int clicks = 0;
};

// The message as received, its body decoded when it came in Base64.
QByteArray Body(const ReceivedMail& mail)
{
    const qsizetype split = mail.data.indexOf("\r\n\r\n");
    const QByteArray headers = mail.data.left(split);
    QByteArray body = mail.data.mid(split + 4);
    if (headers.contains("Content-Transfer-Encoding: base64"))
        body = QByteArray::fromBase64(body.replace("\r\n", ""));
    return body.replace("\r\n", "\n");
}

} // namespace

class CrashReportTest : public ShellTest
{
protected:
    void Configure(const QString& password = QString())
    {
        ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
        CrashReportSettings settings;
        settings.Host = QStringLiteral("127.0.0.1");
        settings.Port = server.Port();
        settings.UserName = QStringLiteral("maker@example.com");
        settings.Password = password;
        settings.Sender = QStringLiteral("reports@example.com");
        settings.Save();
    }

    FaultyWindow* OpenFaultyWindow()
    {
        auto* window = Window::Create<FaultyWindow>();
        window->Show();
        return window;
    }

    void Click(FaultyWindow* window)
    {
        QTest::mouseClick(Native::Widget(*window->Button), Qt::LeftButton);
    }

    bool WaitUntilSent() { return QTest::qWaitFor([this] { return !app->theMailServer->IsSending(); }, 20000); }

    SmtpTestServer server;
};

TEST_F(CrashReportTest, ConsentedExceptionMailsOneReportAndTheProgramGoesOn)
{
    Configure();
    WritePreferences({{"ReportCrashes", "True"}});
    Start();
    FaultyWindow* window = OpenFaultyWindow();
    ASSERT_EQ(app->FrontWindow(), window);

    Click(window);
    ASSERT_TRUE(WaitUntilSent());

    ASSERT_EQ(server.mails.size(), 1);
    const ReceivedMail& mail = server.mails[0];
    EXPECT_EQ(mail.from, "<reports@example.com>");
    EXPECT_EQ(mail.recipients, QList<QByteArray>{"<maker@example.com>"});
    EXPECT_TRUE(mail.data.contains("\r\nSubject: Exception report\r\n"));
    EXPECT_TRUE(mail.data.contains("\r\nX-Mailer: Example SMTP Demo\r\n"));
    const QByteArray body = Body(mail);
    EXPECT_TRUE(body.startsWith("Row 1 is past the end\n")) << body.constData();
    EXPECT_TRUE(body.contains("ExceptionGuard")) << "the stack follows, one frame a line:\n" << body.constData();
    EXPECT_GT(body.count('\n'), 3);

    EXPECT_EQ(app->FrontWindow(), WindowLayoutEditor::Peek()) << "the main window comes forward";
    EXPECT_FALSE(Application::ShuttingDown());
    Click(window);
    EXPECT_EQ(window->clicks, 2) << "the program still answers";
    ASSERT_TRUE(WaitUntilSent());
    EXPECT_EQ(server.mails.size(), 2);
}

TEST_F(CrashReportTest, WithoutConsentNothingIsSentAndTheMainWindowStillComesForward)
{
    Configure();
    Start();
    FaultyWindow* window = OpenFaultyWindow();
    for (const char* consent : std::initializer_list<const char*>{"False", "Yes", nullptr}) {
        SCOPED_TRACE(consent ? consent : "no key");
        if (consent)
            ModuleGlobals::Prefs->Value("ReportCrashes", consent);
        else
            ModuleGlobals::Prefs->Remove("ReportCrashes");
        window->Show();
        ASSERT_EQ(app->FrontWindow(), window);
        Click(window);
        QTest::qWait(100);
        EXPECT_EQ(app->FrontWindow(), WindowLayoutEditor::Peek());
    }
    EXPECT_EQ(window->clicks, 3);
    EXPECT_EQ(server.connections, 0);
    EXPECT_EQ(app->Mail, nullptr);
}

TEST_F(CrashReportTest, TwoReportsQueueOnTheOneSocketAndTheLatestIsKept)
{
    Configure();
    WritePreferences({{"ReportCrashes", "true"}});
    Start();
    SMTPSocket* socket = app->theMailServer.get();
    app->Event_UnhandledException(RuntimeException("first"));
    app->Event_UnhandledException(RuntimeException("second"));
    EXPECT_EQ(app->theMailServer.get(), socket);
    ASSERT_NE(app->Mail, nullptr);
    EXPECT_TRUE(app->Mail->BodyPlainText.startsWith("second\n"));
    ASSERT_TRUE(WaitUntilSent());
    ASSERT_EQ(server.mails.size(), 2);
    EXPECT_TRUE(Body(server.mails[0]).startsWith("first\n"));
    EXPECT_TRUE(Body(server.mails[1]).startsWith("second\n"));
}

// The server offers no STARTTLS: with a password nothing may go out, and
// the failure stays silent.
TEST_F(CrashReportTest, APasswordNeverCrossesTheNetworkInTheClear)
{
    Configure(QStringLiteral("s3cret-pw"));
    WritePreferences({{"ReportCrashes", "True"}});
    Start();
    alerts.clear();
    app->Event_UnhandledException(RuntimeException("boom"));
    ASSERT_TRUE(WaitUntilSent());
    EXPECT_TRUE(server.mails.isEmpty());
    EXPECT_FALSE(server.transcript.contains("s3cret-pw"));
    EXPECT_FALSE(server.transcript.contains(QByteArray("s3cret-pw").toBase64()));
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_TRUE(dialogs->messages.isEmpty()) << "nothing is shown";
}

TEST(CrashReportMessage, BodyIsTheMessageALineEndingAndTheStackLines)
{
    CrashReportSettings settings;
    settings.UserName = QStringLiteral("maker@example.com");
    settings.Sender = QStringLiteral("reports@example.com");
    struct Case
    {
        QString message, stack, body;
    };
    const Case cases[] = {
        {"Boom", "frame 1\nframe 2\n", "Boom\nframe 1\nframe 2"},
        {"", "frame 1", "\nframe 1"},
        {"Boom", "", "Boom\n"},
    };
    for (const Case& c : cases) {
        RuntimeException error(c.message);
        error.Stack = c.stack;
        const auto mail = CrashReport::Compose(error, settings);
        EXPECT_EQ(mail->BodyPlainText, c.body);
        EXPECT_EQ(mail->Subject, "Exception report");
        EXPECT_EQ(mail->FromAddress, "reports@example.com");
        EXPECT_EQ(mail->Recipients(), QStringList{"maker@example.com"});
        EXPECT_EQ(mail->Headers.Value("X-Mailer"), "Example SMTP Demo");
    }
}
