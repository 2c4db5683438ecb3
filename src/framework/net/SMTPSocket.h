#pragma once
// The framework's SMTP socket: a queue of messages sent in the background
// by libcurl on a worker thread, one connection per message, the results
// delivered back on the event loop inside the exception guard.
//
// Security: every connection switches to TLS (STARTTLS, or TLS from the
// start on port 465) before anything else is said, with or without a
// password: a server that does not offer it, or whose certificate does not
// check out for its name, gets no credentials and no message. What is said
// before TLS names no one: the greeting gives "localhost", not the
// machine's name. The password is never logged, shown or written anywhere.
//
// The worker never holds up its owner: the socket's end stops what is
// under way at once and waits for the worker a moment at most.
#include "framework/net/EmailMessage.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QObject;

class SMTPSocket
{
public:
    SMTPSocket();
    // Stops a transfer in progress (the message is not sent, as a failed
    // one is not) and waits for the worker to end, a moment at most: a
    // worker still held up then is left to end by itself.
    ~SMTPSocket();
    SMTPSocket(const SMTPSocket&) = delete;
    SMTPSocket& operator=(const SMTPSocket&) = delete;

    QString Address;
    int Port = 25;
    QString Username;
    QString Password;
    // The certificates (PEM) of the authorities that vouch for the server,
    // as bytes read by the owner: the worker opens no file. Empty: the
    // system's.
    QByteArray Certificates;

    // The outgoing queue: append messages, then call SendMail.
    QList<std::shared_ptr<EmailMessage>> Messages;

    // Hands every queued message to the worker, which sends them in order
    // behind any still being sent, and empties Messages. Returns at once.
    void SendMail();
    // Whether messages handed over have not all been answered yet.
    bool IsSending() const { return pending > 0; }

    // Events, raised on the event loop: a message went out; a message
    // failed (curl's or the server's code and a text without credentials);
    // everything handed over has been answered.
    std::function<void(EmailMessage& message)> MessageSent;
    std::function<void(int code, const QString& error, EmailMessage& message)> ServerError;
    std::function<void()> MailSent;

private:
    struct Worker;
    void Deliver(const std::shared_ptr<EmailMessage>& message, int code, const QString& error);

    std::shared_ptr<Worker> worker;
    std::unique_ptr<QObject> context;
    int pending = 0;
};
