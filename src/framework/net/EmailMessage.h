#pragma once
// The framework's e-mail message: sender, recipients, subject, extra
// headers and a plain-text body, turned into the RFC 5322 text that an
// SMTPSocket sends.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class InternetHeaders
{
public:
    // A name that is not a valid header name is ignored; line breaks in a
    // value become blanks, so that no value can add a header of its own.
    void AppendHeader(const QString& name, const QString& value);
    int Count() const { return int(headers.size()); }
    // The value of the first header of that name (without regard to case),
    // or empty.
    QString Value(const QString& name) const;
    const QList<QPair<QString, QString>>& All() const { return headers; }

private:
    QList<QPair<QString, QString>> headers;
};

class EmailMessage
{
public:
    QString FromAddress;
    QString Subject;
    QString BodyPlainText;
    InternetHeaders Headers;

    void AddRecipient(const QString& address);
    QStringList Recipients() const { return recipients; }

    // Whether an address can go into the SMTP envelope: not empty, no
    // blanks, control characters, angle brackets or commas, and an "@".
    static bool IsValidAddress(const QString& address);

    // The message as sent: headers (Date, From, To, Subject, MIME headers,
    // then the appended ones) and the body, every line ended by CR LF. A
    // subject beyond ASCII is encoded (RFC 2047); a body beyond ASCII, or
    // with lines too long for SMTP, is sent as UTF-8 in Base64.
    QByteArray Source() const;

private:
    QStringList recipients;
};
