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
#include "framework/io/TextFile.h"
#include "framework/ui/PushButton.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

namespace {

// A window whose button throws, as any event handler of the program might.
class FaultyWindow : public Window
{
public:
    FaultyWindow()
    {
        // The window needs no more than this one button: its handler runs inside the program's
        // event loop, so what it throws takes the road of an unhandled exception.
        SetTitle(QStringLiteral("Faulty"));
        Button = new PushButton(this, QStringLiteral("PbFail"));
        Button->SetBounds(10, 10, 100, 24);
        Button->SetCaption(QStringLiteral("Fail"));
        // The count goes up before the throw, so the first click reports Row 1, and a test can
        // tell from clicks that the handler ran even though it never returns normally.
        Button->OnAction = [this] {
            ++clicks;
            // The message carries the full path of Home.csv in the data folder on purpose: it
            // gives the report a folder and an account name to replace.
            throw OutOfBoundsException(QStringLiteral("Row %1 is past the end of %2")
                                           .arg(clicks)
                                           .arg(ModuleGlobals::DataFolder().Child("Home.csv").ShellPath()));
        };
    }
    PushButton* Button;
    int clicks = 0;
};

// The message as received, its body decoded when it came in Base64.
QByteArray Body(const ReceivedMail& mail)
{
    // The headers end at the first empty line. The four bytes of its two line ends belong to
    // neither part, hence the + 4 below.
    const qsizetype split = mail.data.indexOf("\r\n\r\n");
    const QByteArray headers = mail.data.left(split);
    QByteArray body = mail.data.mid(split + 4);
    if (headers.contains("Content-Transfer-Encoding: base64"))
        body = QByteArray::fromBase64(body.replace("\r\n", ""));
    // Both encodings end up with bare line feeds, so the tests compare with one spelling of the
    // line end however the mail was sent.
    return body.replace("\r\n", "\n");
}

} // namespace

class CrashReportTest : public ShellTest
{
protected:
    // The report server, which offers TLS with a certificate the settings
    // trust, or another.
    void Configure(const QString& password = QString(), const SmtpTestServer* to = nullptr,
                   const QString& certificateFile = TestCertificate::Get().CertificateFile())
    {
        // A failed ASSERT here leaves Configure alone, not the test that called it. The tests call
        // Configure before Start(), which already looks at the certificate file named in the
        // settings.
        ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
        CrashReportSettings settings;
        settings.Host = QStringLiteral("127.0.0.1");
        // The default cannot be written as &server in the parameter list, because a default
        // argument may not name a non-static member; a null pointer stands for it.
        settings.Port = (to ? to : &server)->Port();
        settings.UserName = QStringLiteral("maker@example.com");
        settings.Password = password;
        settings.Sender = QStringLiteral("reports@example.com");
        settings.CertificateFile = certificateFile;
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

    // Keeps the event loop running for up to 20 seconds. It reads through theMailServer, so call
    // it only once a report has created the socket. True means that sending has ended, not that a
    // mail arrived: the test without TLS passes here with no mail received.
    bool WaitUntilSent() { return QTest::qWaitFor([this] { return !app->theMailServer->IsSending(); }, 20000); }

    // GoogleTest builds a new fixture for each test, so the mails and connections counted here
    // start from nothing every time.
    SmtpTestServer server;
};

// Takes the whole road of one exception, from a real click to the received mail, then clicks again
// to show that neither the event loop nor the socket was left unusable.
TEST_F(CrashReportTest, ConsentedExceptionMailsOneReportAndTheProgramGoesOn)
{
    Configure();
    // Naming Home as an account is what lets the report turn Home.csv into <account>.csv further
    // down.
    WritePreferences({{"ReportCrashes", "True"}, {"Accounts", "Home"}});
    Start();
    FaultyWindow* window = OpenFaultyWindow();
    // The faulty window has to be in front first, or the later check that the main window came
    // forward would prove nothing.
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
    EXPECT_TRUE(body.startsWith("Row 1 is past the end of <data>/<account>.csv\n")) << body.constData();
    EXPECT_TRUE(body.contains("ExceptionGuard")) << "the stack follows, one frame a line:\n" << body.constData();
    // One line end closes the message, so more than three in all means that at least three follow
    // in the stack.
    EXPECT_GT(body.count('\n'), 3);

    EXPECT_EQ(app->FrontWindow(), WindowLayoutEditor::Peek()) << "the main window comes forward";
    EXPECT_FALSE(Application::ShuttingDown());
    Click(window);
    EXPECT_EQ(window->clicks, 2) << "the program still answers";
    ASSERT_TRUE(WaitUntilSent());
    // Two in all: the second exception adds one mail, and the first is not sent again.
    EXPECT_EQ(server.mails.size(), 2);
}

TEST_F(CrashReportTest, WithoutConsentNothingIsSentAndTheMainWindowStillComesForward)
{
    Configure();
    Start();
    FaultyWindow* window = OpenFaultyWindow();
    // Neither a refusal, nor a word other than true, nor a missing key counts as consent. The list
    // type is spelled out because literals and nullptr together give the compiler no single type
    // to deduce.
    for (const char* consent : std::initializer_list<const char*>{"False", "Yes", nullptr}) {
        SCOPED_TRACE(consent ? consent : "no key");
        if (consent)
            ModuleGlobals::Prefs->Value("ReportCrashes", consent);
        else
            ModuleGlobals::Prefs->Remove("ReportCrashes");
        // The round before left the main window in front, so the faulty one is shown again;
        // otherwise the check after the click would hold without any exception.
        window->Show();
        ASSERT_EQ(app->FrontWindow(), window);
        Click(window);
        // There is no event to wait for when nothing should happen, so this leaves a mistaken
        // connection some time to reach the server.
        QTest::qWait(100);
        EXPECT_EQ(app->FrontWindow(), WindowLayoutEditor::Peek());
    }
    EXPECT_EQ(window->clicks, 3);
    EXPECT_EQ(server.connections, 0);
    // Not even an unsent message is kept: without consent app->Mail stays as it was at the start.
    EXPECT_EQ(app->Mail, nullptr);
}

TEST_F(CrashReportTest, TwoReportsQueueOnTheOneSocketAndTheLatestIsKept)
{
    Configure();
    WritePreferences({{"ReportCrashes", "true"}});
    Start();
    // The handler is called directly, and nothing waits between the two calls, so the second
    // report comes while the socket still has the first to deal with.
    app->Event_UnhandledException(RuntimeException("first"));
    // Kept to compare addresses only; theMailServer goes on owning the socket.
    SMTPSocket* socket = app->theMailServer.get();
    ASSERT_NE(socket, nullptr);
    app->Event_UnhandledException(RuntimeException("second"));
    EXPECT_EQ(app->theMailServer.get(), socket);
    ASSERT_NE(app->Mail, nullptr);
    // Mail already points to the second report here, yet the server still receives the first, so
    // delivery must not depend on app->Mail.
    EXPECT_TRUE(app->Mail->BodyPlainText.startsWith("second\n"));
    ASSERT_TRUE(WaitUntilSent());
    ASSERT_EQ(server.mails.size(), 2);
    EXPECT_TRUE(Body(server.mails[0]).startsWith("first\n"));
    EXPECT_TRUE(Body(server.mails[1]).startsWith("second\n"));
}

// The server offers no STARTTLS: with a password or without, nothing goes
// out, and the failure stays silent.
class CrashReportWithoutTls : public CrashReportTest, public ::testing::WithParamInterface<const char*>
{
protected:
    // Configure gets this server's address in place of the base fixture's, which stays unused in
    // these tests.
    SmtpTestServer plain{SmtpTestServer::NoTls};
};

TEST_P(CrashReportWithoutTls, TheServerReceivesNoReport)
{
    const QString password = QString::fromUtf8(GetParam());
    Configure(password, &plain);
    WritePreferences({{"ReportCrashes", "True"}});
    Start();
    // Drops what the start itself may have reported, so that the check at the end sees only what
    // the failed report shows.
    alerts.clear();
    app->Event_UnhandledException(RuntimeException("boom"));
    ASSERT_TRUE(WaitUntilSent());
    // Exactly one: the client has to connect to learn that TLS is not offered, and it does not try
    // again.
    EXPECT_EQ(plain.connections, 1);
    EXPECT_TRUE(plain.mails.isEmpty());
    // Searches what the client sent unencrypted for the commands that would follow the greeting,
    // for the exception's text and for the beginning of the password.
    for (const char* said : {"MAIL", "AUTH", "DATA", "boom", "s3cret"})
        EXPECT_FALSE(plain.clearText.contains(said)) << said;
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_TRUE(dialogs->messages.isEmpty()) << "nothing is shown";
}

// A test name may hold only letters, digits and underscores, so the password with its hyphen
// cannot serve as one and the names are chosen here.
INSTANTIATE_TEST_SUITE_P(Passwords, CrashReportWithoutTls, ::testing::Values("", "s3cret-pw"),
                         [](const auto& info) { return std::string(*info.param ? "WithAPassword" : "WithoutAPassword"); });

// A certificate file that cannot be read as a file of authorities: a pipe
// (which held the mail's worker in open() for good, and the quit with it),
// a folder, a device that never ends, more than such a file holds, nothing
// at all. The start names it, and a report ends at once with nothing sent,
// the socket's end with it.
struct UnreadableCertificates
{
    // Becomes the end of the test's name, so it has to be unique among the kinds and free of
    // blanks.
    const char* name;
    // Makes it in the folder given; answers its path.
    std::function<QString(const QString& folder)> make;
};

class CrashReportWithUnreadableCertificates : public CrashReportTest,
                                              public ::testing::WithParamInterface<UnreadableCertificates>
{
protected:
    // Removed together with the pipe, folder or file made in it when the fixture goes.
    QTemporaryDir places;
};

TEST_P(CrashReportWithUnreadableCertificates, TheStartNamesItAndAReportEndsAtOnceWithNothingSent)
{
    // The parameters are built before any test has its folder, which is why each kind brings a
    // function to run here. It has to run before Start(), which checks the path.
    const QString path = GetParam().make(places.path());
    Configure(QStringLiteral("s3cret-pw"), nullptr, path);
    WritePreferences({{"ReportCrashes", "True"}});
    Start();
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.join('\n').contains(path)) << alerts.join('\n').toStdString();

    // One clock covers the sending and the destruction of the socket: a wait of 1500 ms followed
    // by a reset of 600 ms would fail the limit of 2000.
    QElapsedTimer clock;
    clock.start();
    app->Event_UnhandledException(RuntimeException("boom"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !app->theMailServer->IsSending(); }, 2000));
    // Destroying the socket belongs to the test: a worker still stuck on the file would hold this
    // line up, and the clock would show it.
    app->theMailServer.reset();
    EXPECT_LT(clock.elapsed(), 2000);
    // The server is running and reachable, so no connection means that the report gave up over the
    // certificate file before it went to the network.
    EXPECT_EQ(server.connections, 0);
    EXPECT_TRUE(server.mails.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CrashReportWithUnreadableCertificates,
    ::testing::Values(
        UnreadableCertificates{"APipe",
                               [](const QString& folder) {
                                   const QString path = folder + "/authorities.pem";
                                   // Nobody ever writes to this pipe, so a plain open for reading
                                   // would block without end.
                                   EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                                   return path;
                               }},
        UnreadableCertificates{"AFolder",
                               [](const QString& folder) {
                                   const QString path = folder + "/authorities.pem";
                                   EXPECT_TRUE(QDir().mkdir(path));
                                   return path;
                               }},
        UnreadableCertificates{"ADeviceThatNeverEnds", [](const QString&) { return QStringLiteral("/dev/zero"); }},
        UnreadableCertificates{"MoreThanSuchAFileHolds",
                               [](const QString& folder) {
                                   // Authorities that would vouch for the server, past the bound.
                                   const QString path = folder + "/authorities.pem";
                                   // It starts with a certificate that would be accepted, and the
                                   // loop stops at the first size above the limit, so the refusal
                                   // can only come from the length.
                                   QByteArray bytes = TestCertificate::Get().Pem();
                                   while (bytes.size() <= CrashReportSettings::CertificateFileLimit)
                                       bytes += "# a comment between the certificates\n";
                                   TextFile::WriteBytes(FolderItem(path), bytes);
                                   return path;
                               }},
        UnreadableCertificates{"Nothing",
                               [](const QString& folder) {
                                   const QString path = folder + "/authorities.pem";
                                   TextFile::WriteBytes(FolderItem(path), QByteArray());
                                   return path;
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// The body is the message, one line end, then the stack without its last line end. With no stack
// the separator stays, so "Boom" gives "Boom\n": the trimming concerns the stack, not the whole
// body.
TEST(CrashReportMessage, BodyIsTheMessageALineEndingAndTheStackLines)
{
    CrashReportSettings settings;
    // The user name doubles as the recipient's address, as the check of Recipients() shows.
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

// What the user agreed to send holds no path of theirs and no account name:
// the data folder, the home folder (as named and as the file system has it)
// and every account, where each stands whole.
TEST_F(CrashReportTest, TheReportHoldsNoPersonalDetails)
{
    QTemporaryDir realHome;
    // The link lies beside the temporary folder, not in it, so QTemporaryDir will not remove it;
    // the test does so at its end.
    const QString home = realHome.path() + "-link";
    ASSERT_TRUE(QFile::link(realHome.path(), home));
    // HOME belongs to the whole process and is put back at the end. After this line the test uses
    // EXPECT, which lets a failing case still reach that clean-up.
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", home.toUtf8());
    ModuleGlobals::Prefs = std::make_shared<Dictionary>();
    ModuleGlobals::SetCurrentAccount("Ann's");
    // One name begins with the other, so the longer has to be tried first: "Home Office.csv" must
    // become "<account>.csv", not "<account> Office.csv". The current account, Ann's, is not in
    // this list and is replaced all the same.
    ModuleGlobals::AccountNames = {"Home", "Home Office"};
    const QString data = ModuleGlobals::DataFolder().ShellPath();
    // Resolved once more, because the temporary folder's own path may already run through a link.
    const QString real = QFileInfo(realHome.path()).canonicalFilePath();

    struct Case
    {
        QString text, sent;
    };
    // The fourth and fifth cases are the near misses: a path that merely begins like the home
    // folder stays, and of "Homes, Home, HomeOffice" only the middle word goes.
    const Case cases[] = {
        {"Cannot open " + data + "/Home Office.csv: denied", "Cannot open <data>/<account>.csv: denied"},
        {"Cannot write " + data + "/Ann's.pq", "Cannot write <data>/<account>.pq"},
        {home + "/build/quillmark(+0x1f) and " + real + "/notes.txt", "~/build/quillmark(+0x1f) and ~/notes.txt"},
        {home + "s/other and " + home + "-2/x", home + "s/other and " + home + "-2/x"},
        {"Homes, Home, HomeOffice", "Homes, <account>, HomeOffice"},
        {"Row 3 is past the end", "Row 3 is past the end"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CrashReport::WithoutPersonalDetails(c.text), c.sent) << c.text.toStdString();

    // Compose has to apply the replacement to the message and to the stack alike; here each of
    // them holds a path.
    RuntimeException error("Cannot open " + data + "/Home.csv");
    error.Stack = home + "/bin/quillmark(main+0x10)\n";
    EXPECT_EQ(CrashReport::Compose(error, CrashReportSettings())->BodyPlainText,
              "Cannot open <data>/<account>.csv\n~/bin/quillmark(main+0x10)");
    qputenv("HOME", previousHome);
    QFile::remove(home);
    // The list is global and would otherwise reach the tests that run after this one.
    ModuleGlobals::AccountNames.clear();
}
