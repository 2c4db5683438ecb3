// Mail through libcurl to a small SMTP server of our own on the loopback.
#include "SmtpTestServer.h"

#include "framework/core/ExceptionGuard.h"
#include "framework/net/EmailMessage.h"
#include "framework/net/SMTPSocket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QSysInfo>
#include <QThread>
#include <gtest/gtest.h>

namespace {

std::shared_ptr<EmailMessage> Report(const QString& body = QStringLiteral("Boom\nframe 1\nframe 2"))
{
    auto mail = std::make_shared<EmailMessage>();
    mail->FromAddress = QStringLiteral("reports@example.com");
    mail->Subject = QStringLiteral("Exception report");
    mail->BodyPlainText = body;
    mail->Headers.AppendHeader(QStringLiteral("X-Mailer"), QStringLiteral("Example SMTP Demo"));
    mail->AddRecipient(QStringLiteral("maker@example.com"));
    return mail;
}

struct Outcome
{
    int sent = 0;
    int mailSent = 0;
    QList<int> errors;
    QStringList errorTexts;
    bool onMainThread = true;
};

void Observe(SMTPSocket& socket, Outcome& outcome)
{
    auto onMain = [&outcome] { outcome.onMainThread &= QThread::currentThread() == qApp->thread(); };
    socket.MessageSent = [&outcome, onMain](EmailMessage&) { onMain(); ++outcome.sent; };
    socket.ServerError = [&outcome, onMain](int code, const QString& text, EmailMessage&) {
        onMain();
        outcome.errors << code;
        outcome.errorTexts << text;
    };
    socket.MailSent = [&outcome, onMain] { onMain(); ++outcome.mailSent; };
}

// The EHLO and HELO lines the clients said.
QList<QByteArray> GreetingsIn(const QByteArray& transcript)
{
    QList<QByteArray> greetings;
    for (const QByteArray& line : transcript.split('\n'))
        if (line.toUpper().startsWith("EHLO") || line.toUpper().startsWith("HELO"))
            greetings << line.trimmed();
    return greetings;
}

bool WaitUntilDone(SMTPSocket& socket)
{
    return QTest::qWaitFor([&] { return !socket.IsSending(); }, 20000);
}

// The socket aimed at the server; trusting the test certificate unless told
// otherwise (then only the system's authorities vouch, and none does).
void Aim(SMTPSocket& socket, const SmtpTestServer& server, bool trusted = true)
{
    socket.Address = QStringLiteral("127.0.0.1");
    socket.Port = server.Port();
    if (trusted)
        socket.Certificates = TestCertificate::Get().Pem();
}

TEST(SMTPSocket, DeliversAMessageWithSubjectHeaderAndBody)
{
    SmtpTestServer server;
    SMTPSocket socket;
    Aim(socket, server);
    Outcome outcome;
    Observe(socket, outcome);

    socket.Messages.append(Report());
    socket.SendMail();
    EXPECT_TRUE(socket.Messages.isEmpty());
    EXPECT_TRUE(socket.IsSending());
    ASSERT_TRUE(WaitUntilDone(socket));

    EXPECT_EQ(outcome.sent, 1);
    EXPECT_EQ(outcome.mailSent, 1);
    EXPECT_TRUE(outcome.errors.isEmpty()) << outcome.errorTexts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(outcome.onMainThread);
    ASSERT_EQ(server.mails.size(), 1);
    const ReceivedMail& mail = server.mails[0];
    EXPECT_EQ(mail.from, QByteArray("<reports@example.com>"));
    EXPECT_EQ(mail.recipients, QList<QByteArray>{"<maker@example.com>"});
    EXPECT_TRUE(mail.data.contains("\r\nSubject: Exception report\r\n"));
    EXPECT_TRUE(mail.data.contains("\r\nX-Mailer: Example SMTP Demo\r\n"));
    EXPECT_TRUE(mail.data.contains("\r\nTo: maker@example.com\r\n"));
    EXPECT_TRUE(mail.data.endsWith("\r\n\r\nBoom\r\nframe 1\r\nframe 2\r\n"));
    EXPECT_FALSE(server.clearText.contains("Boom")) << "the message went inside TLS";
}

TEST(SMTPSocket, QueuedMessagesGoOutInOrder)
{
    SmtpTestServer server;
    SMTPSocket socket;
    Aim(socket, server);
    Outcome outcome;
    Observe(socket, outcome);

    socket.Messages.append(Report(QStringLiteral("first")));
    socket.Messages.append(Report(QStringLiteral("second")));
    socket.SendMail();
    socket.Messages.append(Report(QStringLiteral("third"))); // joins behind the others
    socket.SendMail();
    ASSERT_TRUE(WaitUntilDone(socket));

    EXPECT_EQ(outcome.sent, 3);
    ASSERT_EQ(server.mails.size(), 3);
    EXPECT_TRUE(server.mails[0].data.endsWith("\r\n\r\nfirst\r\n"));
    EXPECT_TRUE(server.mails[1].data.endsWith("\r\n\r\nsecond\r\n"));
    EXPECT_TRUE(server.mails[2].data.endsWith("\r\n\r\nthird\r\n"));
}

// A server without STARTTLS, or one whose certificate no authority of the
// socket vouches for: with a password or without, nothing is said in the
// clear beyond the greeting and the request for TLS, and nothing is sent.
TEST(SMTPSocket, NothingGoesOutWithoutTlsAndACertificateThatChecksOut)
{
    struct Case
    {
        const char* name;
        SmtpTestServer::Kind kind;
        bool trusted;
        QString password;
    };
    const Case cases[] = {
        {"no STARTTLS, no password", SmtpTestServer::NoTls, true, QString()},
        {"no STARTTLS, a password", SmtpTestServer::NoTls, true, QStringLiteral("s3cret-Pa55")},
        {"untrusted certificate, no password", SmtpTestServer::StartTls, false, QString()},
        {"untrusted certificate, a password", SmtpTestServer::StartTls, false, QStringLiteral("s3cret-Pa55")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmtpTestServer server(c.kind);
        SMTPSocket socket;
        Aim(socket, server, c.trusted);
        socket.Username = QStringLiteral("maker@example.com");
        socket.Password = c.password;
        Outcome outcome;
        Observe(socket, outcome);

        socket.Messages.append(Report());
        socket.SendMail();
        ASSERT_TRUE(WaitUntilDone(socket));

        EXPECT_EQ(outcome.sent, 0);
        ASSERT_EQ(outcome.errors.size(), 1);
        EXPECT_FALSE(outcome.errorTexts[0].contains(QStringLiteral("s3cret")));
        EXPECT_GT(server.connections, 0);
        EXPECT_TRUE(server.mails.isEmpty());
        EXPECT_TRUE(server.logins.isEmpty());
        for (const char* said : {"AUTH", "MAIL", "RCPT", "DATA", "Boom", "s3cret"})
            EXPECT_FALSE(server.clearText.contains(said)) << said;
        EXPECT_FALSE(server.clearText.contains(QByteArray("\0maker@example.com\0s3cret-Pa55", 30).toBase64()));
    }
}

TEST(SMTPSocket, TheLoginAndTheMessageGoInsideTls)
{
    SmtpTestServer server;
    SMTPSocket socket;
    Aim(socket, server);
    socket.Username = QStringLiteral("maker@example.com");
    socket.Password = QStringLiteral("s3cret-Pa55");
    Outcome outcome;
    Observe(socket, outcome);

    socket.Messages.append(Report());
    socket.SendMail();
    ASSERT_TRUE(WaitUntilDone(socket));

    EXPECT_EQ(outcome.sent, 1) << outcome.errorTexts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(server.logins, QList<QByteArray>{QByteArray("\0maker@example.com\0s3cret-Pa55", 30)});
    EXPECT_EQ(server.mails.size(), 1);
    EXPECT_TRUE(server.clearText.toUpper().contains("STARTTLS"));
    EXPECT_FALSE(server.clearText.contains("AUTH"));
    EXPECT_FALSE(server.clearText.contains("MAIL"));
    // The greeting, before TLS and inside it, names no machine.
    const QList<QByteArray> greetings = GreetingsIn(server.transcript);
    EXPECT_EQ(greetings.size(), 2) << server.transcript.constData();
    for (const QByteArray& greeting : greetings)
        EXPECT_EQ(greeting, "EHLO localhost");
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    if (!host.isEmpty() && host != "localhost") {
        EXPECT_FALSE(server.clearText.contains(host)) << host.constData();
    }
}

TEST(SMTPSocket, FailuresAreReportedNotThrown)
{
    // A port with nothing listening, and messages that cannot go out.
    int closedPort = 0;
    {
        SmtpTestServer probe;
        closedPort = probe.Port();
    }
    SMTPSocket socket;
    socket.Address = QStringLiteral("127.0.0.1");
    socket.Port = closedPort;
    Outcome outcome;
    Observe(socket, outcome);
    socket.Messages.append(Report());
    auto noRecipient = std::make_shared<EmailMessage>();
    noRecipient->FromAddress = QStringLiteral("reports@example.com");
    socket.Messages.append(noRecipient);
    auto badSender = Report();
    badSender->FromAddress = QStringLiteral("me@example.com>\r\nRCPT TO:<victim@example.com");
    socket.Messages.append(badSender);
    socket.SendMail();
    ASSERT_TRUE(WaitUntilDone(socket));
    EXPECT_EQ(outcome.sent, 0);
    EXPECT_EQ(outcome.errors.size(), 3);
    EXPECT_EQ(outcome.mailSent, 1);

    SMTPSocket nowhere;
    nowhere.Address = QStringLiteral("bad host/name");
    Outcome second;
    Observe(nowhere, second);
    nowhere.Messages.append(Report());
    nowhere.SendMail();
    ASSERT_TRUE(WaitUntilDone(nowhere));
    EXPECT_EQ(second.errors.size(), 1);
}

TEST(SMTPSocket, HandlerExceptionsGoToTheGuard)
{
    SmtpTestServer server;
    SMTPSocket socket;
    Aim(socket, server);
    int reported = 0;
    ExceptionGuard::SetHandler([&](const RuntimeException&) { return ++reported, true; });
    socket.MessageSent = [](EmailMessage&) { throw RuntimeException(QStringLiteral("in handler")); };
    socket.Messages.append(Report());
    socket.SendMail();
    ASSERT_TRUE(WaitUntilDone(socket));
    ExceptionGuard::SetHandler(nullptr);
    EXPECT_EQ(reported, 1);
}

TEST(SMTPSocket, DestroyingTheSocketStopsAStalledTransfer)
{
    SmtpTestServer silent(SmtpTestServer::Silent);
    QElapsedTimer clock;
    {
        SMTPSocket socket;
        socket.Address = QStringLiteral("127.0.0.1");
        socket.Port = silent.Port();
        socket.Messages.append(Report());
        socket.SendMail();
        ASSERT_TRUE(QTest::qWaitFor([&] { return silent.connections > 0; }, 5000));
        clock.start();
    }
    EXPECT_LT(clock.elapsed(), 2000);
}

TEST(EmailMessage, SourceKeepsHeadersOnTheirLines)
{
    EmailMessage mail;
    mail.FromAddress = QStringLiteral("a@example.com");
    mail.AddRecipient(QStringLiteral(" b@example.com "));
    mail.AddRecipient(QStringLiteral("c@example.com"));
    mail.Subject = QStringLiteral("Hi\r\nBcc: everyone@example.com");
    mail.Headers.AppendHeader(QStringLiteral("X-Note"), QStringLiteral("one\ntwo"));
    mail.Headers.AppendHeader(QStringLiteral("Bad Name"), QStringLiteral("dropped"));
    mail.Headers.AppendHeader(QStringLiteral("X:Colon"), QStringLiteral("dropped"));
    mail.BodyPlainText = QStringLiteral("line one\r.leading dot\nlast");
    const QByteArray source = mail.Source();

    EXPECT_EQ(mail.Recipients(), (QStringList{QStringLiteral("b@example.com"), QStringLiteral("c@example.com")}));
    EXPECT_EQ(mail.Headers.Count(), 1);
    EXPECT_EQ(mail.Headers.Value(QStringLiteral("x-note")), QStringLiteral("one two"));
    EXPECT_TRUE(source.contains("\r\nSubject: Hi Bcc: everyone@example.com\r\n"));
    EXPECT_FALSE(source.contains("\nBcc:"));
    EXPECT_TRUE(source.contains("\r\nTo: b@example.com, c@example.com\r\n"));
    EXPECT_TRUE(source.contains("\r\nX-Note: one two\r\n"));
    EXPECT_TRUE(source.contains("Content-Transfer-Encoding: 7bit\r\n"));
    EXPECT_TRUE(source.endsWith("\r\n\r\nline one\r\n.leading dot\r\nlast\r\n"));
}

TEST(EmailMessage, TextBeyondAsciiIsEncoded)
{
    EmailMessage mail;
    mail.FromAddress = QStringLiteral("a@example.com");
    mail.AddRecipient(QStringLiteral("b@example.com"));
    mail.Subject = QStringLiteral("Chèque réglé");
    mail.BodyPlainText = QStringLiteral("Montant : 12 €");
    const QByteArray source = mail.Source();
    EXPECT_TRUE(source.contains("Subject: =?UTF-8?B?" + QStringLiteral("Chèque réglé").toUtf8().toBase64() + "?="));
    EXPECT_TRUE(source.contains("Content-Type: text/plain; charset=UTF-8\r\n"));
    EXPECT_TRUE(source.contains("Content-Transfer-Encoding: base64\r\n"));
    const qsizetype bodyStart = source.indexOf("\r\n\r\n") + 4;
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(source.mid(bodyStart))), mail.BodyPlainText);
}

TEST(EmailMessage, AddressesThatCannotGoIntoTheEnvelope)
{
    for (const char* good : {"a@example.com", "first.last+tag@sub.example.org"})
        EXPECT_TRUE(EmailMessage::IsValidAddress(QLatin1String(good))) << good;
    for (const char* bad : {"", "no-at-sign", "a b@example.com", "a@example.com>", "<a@example.com",
                            "a@example.com\r\nRCPT TO:<x@y>", "a@b@c", "a,b@example.com"})
        EXPECT_FALSE(EmailMessage::IsValidAddress(QLatin1String(bad))) << bad;
}

} // namespace
