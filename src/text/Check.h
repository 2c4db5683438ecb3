#pragma once
// A check as its face holds it: the texts the user typed, and the amount
// in whole cents, read from the amount's text by one rule for every use
// (printing, the words, the register, the print queue, the commands that
// ask whether a check has an amount).
#include <QString>
#include <QtGlobal>

struct Check
{
    QString date;
    QString number;
    QString payee;
    qint64 cents = 0;
    QString memo;

    // An amount's text as the face or the register shows it: the thousands
    // separators dropped (",", U+201A, the comma of the register file, and
    // blanks, the comma of its backup), then the number at its start: a
    // sign, digits and one point, read up to the first character that
    // cannot continue them (no exponent, no other base); 0 when it begins
    // with none.
    static double AmountValue(const QString& text);
    // The same rounded to the nearest cent; 0 also for an amount no check
    // can carry (not finite, or beyond ten trillion).
    static qint64 AmountCents(const QString& text);

    double Amount() const { return double(cents) / 100.0; }
    // The amount as its field shows it once left: "###,###.00".
    QString AmountText() const;
    // What the amount field shows for the check: its amount text, nothing
    // for a check without an amount.
    QString AmountFieldText() const { return cents != 0 ? AmountText() : QString(); }
    // The number's digits at its start, as the MICR line and the next
    // number read it.
    qint64 NumberValue() const;

    bool operator==(const Check&) const = default;
};
