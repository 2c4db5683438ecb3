#pragma once
// A small SMTP server of our own on 127.0.0.1 for the mail tests: it runs
// on the test's event loop, speaks just enough SMTP for libcurl, never
// offers STARTTLS (it answers 454 if asked), and records what it received.
#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

struct ReceivedMail
{
    QByteArray from;
    QList<QByteArray> recipients;
    QByteArray data; // the message as received, dot-stuffing undone
};

class SmtpTestServer : public QObject
{
public:
    // A silent server accepts connections and never answers.
    explicit SmtpTestServer(bool silent = false) : silent(silent)
    {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                Accept(socket);
        });
    }

    int Port() const { return server.serverPort(); }
    QList<ReceivedMail> mails;
    QByteArray transcript; // everything the clients sent
    int connections = 0;

private:
    struct Session
    {
        bool inData = false;
        QByteArray buffer;
        ReceivedMail mail;
    };

    void Accept(QTcpSocket* socket)
    {
        ++connections;
        socket->setParent(this);
        if (silent)
            return;
        auto* session = new Session;
        connect(socket, &QObject::destroyed, [session] { delete session; });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, session] { Read(socket, *session); });
        socket->write("220 localhost test server ready\r\n");
    }

    void Read(QTcpSocket* socket, Session& s)
    {
        const QByteArray chunk = socket->readAll();
        transcript += chunk;
        s.buffer += chunk;
        qsizetype end;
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
                    s.mail.data += (line.startsWith('.') ? line.mid(1) : line) + "\r\n";
                }
                continue;
            }
            const QByteArray verb = line.left(4).toUpper();
            if (verb == "EHLO")
                socket->write("250-localhost\r\n250-AUTH PLAIN LOGIN\r\n250 8BITMIME\r\n");
            else if (verb == "HELO")
                socket->write("250 localhost\r\n");
            else if (verb == "STAR")
                socket->write("454 TLS not available\r\n");
            else if (verb == "AUTH")
                socket->write("535 not here\r\n");
            else if (verb == "MAIL") {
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

    QTcpServer server;
    bool silent;
};
