/*
 * Source builds the mail text anew from the message's current fields, with the time of the call as
 * its date. The body settles the form: ASCII with short lines goes out as it is, anything else as
 * Base64. Line breaks are taken out of the callers' header values on the way.
 */
#include "framework/net/EmailMessage.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

QString OneLine(const QString& value)
{
    // A run of breaks gives a single blank: "a\r\n\r\nb" becomes "a b".
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    return QString(value).replace(lineBreaks, QStringLiteral(" "));
}

bool IsAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() > 127)
            return false;
    return true;
}

QByteArray EncodedHeaderValue(const QString& value)
{
    const QString line = OneLine(value);
    if (IsAscii(line))
        return line.toLatin1();
    // For example, "é" is the bytes C3 A9 and becomes "=?UTF-8?B?w6k=?=".
    return "=?UTF-8?B?" + line.toUtf8().toBase64() + "?=";
}

QStringList BodyLines(const QString& body)
{
    // CR LF comes first, or "a\r\nb" would split into three lines instead of two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return body.split(lineEnd);
}

} // namespace

void InternetHeaders::AppendHeader(const QString& name, const QString& value)
{
    static const QRegularExpression validName(QStringLiteral("^[!-9;-~]+$"));
    if (!validName.match(name).hasMatch())
        return;
    headers.append({name, OneLine(value)});
}

QString InternetHeaders::Value(const QString& name) const
{
    for (const auto& header : headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    return QString();
}

void EmailMessage::AddRecipient(const QString& address)
{
    recipients.append(address.trimmed());
}

bool EmailMessage::IsValidAddress(const QString& address)
{
    static const QRegularExpression valid(QStringLiteral("^[^\\s<>,@\\x00-\\x1f\\x7f]+@[^\\s<>,@\\x00-\\x1f\\x7f]+$"));
    return valid.match(address).hasMatch();
}

QByteArray EmailMessage::Source() const
{
    const QStringList lines = BodyLines(BodyPlainText);
    bool plain = IsAscii(BodyPlainText);
    // SMTP's limit without the CR LF. Characters equal bytes here, since text beyond ASCII has
    // already made this false.
    for (const QString& line : lines)
        plain = plain && line.size() <= 998;

    QByteArray out;
    auto header = [&out](const char* name, const QByteArray& value) { out += name + QByteArray(": ") + value + "\r\n"; };
    header("Date", QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
    header("From", OneLine(FromAddress).toUtf8());
    header("To", OneLine(recipients.join(QStringLiteral(", "))).toUtf8());
    header("Subject", EncodedHeaderValue(Subject));
    header("MIME-Version", "1.0");
    header("Content-Type", plain ? "text/plain; charset=US-ASCII" : "text/plain; charset=UTF-8");
    header("Content-Transfer-Encoding", plain ? "7bit" : "base64");
    for (const auto& extra : Headers.All())
        out += extra.first.toLatin1() + ": " + EncodedHeaderValue(extra.second) + "\r\n";
    out += "\r\n";

    if (plain) {
        out += lines.join(QStringLiteral("\r\n")).toLatin1();
    } else {
        // Joined before encoding, so that the decoded body has CR LF endings whatever it came
        // with.
        const QByteArray encoded = lines.join(QStringLiteral("\r\n")).toUtf8().toBase64();
        // MIME's longest Base64 line is 76: 100 characters give lines of 76 and 24.
        for (qsizetype i = 0; i < encoded.size(); i += 76)
            out += encoded.mid(i, 76) + "\r\n";
    }
    // An empty body adds nothing here, as the blank line after the headers already ends in CR LF.
    if (!out.endsWith("\r\n"))
        out += "\r\n";
    return out;
}
