/*
 * Takes each connection on a QSslSocket of its own and answers it line by line, with that
 * connection's protocol state kept in a Session. Read cuts the incoming bytes into CRLF lines and
 * takes each as message data, a pending login or a command. Finished mails, logins and the raw
 * bytes of all connections gather in the public members, which a test reads once its client is
 * done. Socket signals drive it all, so a client that blocks the event loop's thread gets no
 * answer.
 */
#pragma once
// A small SMTP server of our own on 127.0.0.1 for the mail tests: it runs
// on the test's event loop, speaks just enough SMTP for libcurl, and
// records what it received. It offers STARTTLS with the test certificate
// (TestCertificate) or does not offer it at all (it answers 454 if asked),
// and a silent one accepts connections and never answers.
#include "TestCertificate.h"

#include <QByteArray>
#include <QList>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>

struct ReceivedMail
{
    QByteArray from;
    QList<QByteArray> recipients;
    QByteArray data; // the message as received, dot-stuffing undone
};

class SmtpTestServer : public QTcpServer
{
public:
    enum Kind { StartTls, NoTls, Silent };

    explicit SmtpTestServer(Kind kind = StartTls) : kind(kind)
    {
        if (kind == StartTls) {
            EXPECT_TRUE(QSslSocket::supportsSsl()) << "Qt has no TLS backend";
            const TestCertificate& tls = TestCertificate::Get();
            configuration = QSslConfiguration::defaultConfiguration();
            configuration.setLocalCertificate(tls.certificate);
            configuration.setPrivateKey(tls.key);
            // The clients are asked for no certificate of their own; only the server shows one.
            configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        }
        // Port 0 lets the system pick a free port, so servers in several test processes do not
        // collide; Port() tells which one it was.
        listen(QHostAddress::LocalHost, 0);
    }

    int Port() const { return serverPort(); }
    QList<ReceivedMail> mails;
    // The chunk that carries STARTTLS still counts as clear text, because it is recorded before
    // its lines are handled.
    QByteArray clearText;      // what the clients sent before any TLS
    QByteArray transcript;     // everything the clients sent, decrypted
    QList<QByteArray> logins;  // the AUTH PLAIN credentials, decoded
    int connections = 0;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        ++connections;
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        // The socket has already taken the descriptor, so the connection is counted and stays
        // open, but without a greeting or a reader the client just waits.
        if (kind == Silent)
            return;
        socket->setSslConfiguration(configuration);
        auto* session = new Session;
        // The session lives as long as its socket, a child of the server. This captures only the
        // session, since sockets left over at the end are destroyed after the server's own
        // members.
        connect(socket, &QObject::destroyed, [session] { delete session; });
        connect(socket, &QSslSocket::readyRead, this, [this, socket, session] { Read(socket, *session); });
        // A client that refuses the certificate ends the handshake.
        connect(socket, &QSslSocket::sslErrors, socket, [socket] { socket->abort(); });
        socket->write("220 localhost test server ready\r\n");
    }

private:
    struct Session
    {
        bool inData = false;
        bool awaitingLogin = false;
        bool tls = false;
        QByteArray buffer;
        ReceivedMail mail;
    };

    void Read(QSslSocket* socket, Session& s)
    {
        const QByteArray chunk = socket->readAll();
        transcript += chunk;
        if (!s.tls)
            clearText += chunk;
        s.buffer += chunk;
        qsizetype end;
        // One read may bring several lines or only part of one; an unfinished line waits in the
        // buffer for the next chunk.
        while ((end = s.buffer.indexOf("\r\n")) >= 0) {
            const QByteArray line = s.buffer.left(end);
            s.buffer.remove(0, end + 2);
            if (s.inData) {
                if (line == ".") {
                    s.inData = false;
                    mails << s.mail;
                    s.mail = ReceivedMail();
                    socket->write("250 OK queued\r\n");
                } else {
                    // The lone dot that ends a message was tested above, so a leading dot here is
                    // stuffing: "..x" is kept as ".x".
                    s.mail.data += (line.startsWith('.') ? line.mid(1) : line) + "\r\n";
                }
                continue;
            }
            if (s.awaitingLogin) {
                s.awaitingLogin = false;
                Login(socket, line);
                continue;
            }
            const QByteArray verb = line.left(4).toUpper();
            if (verb == "EHLO") {
                socket->write(kind == StartTls && !s.tls ? "250-localhost\r\n250-STARTTLS\r\n" : "250-localhost\r\n");
                socket->write("250-AUTH PLAIN\r\n250 8BITMIME\r\n");
            } else if (verb == "HELO") {
                socket->write("250 localhost\r\n");
            } else if (verb == "STAR") {
                if (kind != StartTls || s.tls) {
                    socket->write("454 TLS not available\r\n");
                    continue;
                }
                // The client awaits this answer unencrypted, so it is written before the handshake
                // starts. Dropping the buffer keeps commands sent in the clear from being carried
                // out as if they had come through TLS.
                socket->write("220 go ahead\r\n");
                s.tls = true;
                s.buffer.clear();
                socket->startServerEncryption();
            } else if (verb == "AUTH") {
                const QList<QByteArray> words = line.split(' ');
                if (words.size() > 2) {
                    Login(socket, words[2]);
                } else {
                    s.awaitingLogin = true;
                    socket->write("334 \r\n");
                }
            } else if (verb == "MAIL") {
                // Everything after the colon is kept, so "<a>" keeps its angle brackets and any
                // parameters behind it.
                s.mail.from = line.mid(line.indexOf(':') + 1).trimmed();
                socket->write("250 OK\r\n");
            } else if (verb == "RCPT") {
                s.mail.recipients << line.mid(line.indexOf(':') + 1).trimmed();
                socket->write("250 OK\r\n");
            } else if (verb == "DATA") {
                s.inData = true;
                socket->write("354 go ahead\r\n");
            } else if (verb == "QUIT") {
                socket->write("221 bye\r\n");
                socket->disconnectFromHost();
            } else {
                socket->write("250 OK\r\n");
            }
        }
    }

    void Login(QSslSocket* socket, const QByteArray& encoded)
    {
        logins << QByteArray::fromBase64(encoded);
        socket->write("235 welcome\r\n");
    }

    Kind kind;
    QSslConfiguration configuration;
};
