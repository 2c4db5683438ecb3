/*
 * Reads and advances the current account's next check number, falling back to the shared key until
 * the account has its own.
 */
#include "app/CheckNumbers.h"

#include "app/ModuleGlobals.h"
#include "framework/core/TextFunctions.h"

#include <algorithm>

namespace ModuleGlobals {

namespace {

const QString SharedKey = QStringLiteral("CurrentCheckNumber");

qint64 StoredNumber(const QString& key)
{
    return ToInt64(Val(Prefs->Lookup(key, QString())));
}

} // namespace

QString NextCheckNumberKey(const QString& account)
{
    return SharedKey + QStringLiteral(".") + account;
}

qint64 NextCheckNumber()
{
    const QString key = NextCheckNumberKey(CurrentAccount());
    return StoredNumber(Prefs->HasKey(key) ? key : SharedKey);
}

void CheckNumberUsed(qint64 number)
{
    // Clamping before adding 1 keeps the sum within LargestCheckNumber. With 105 next, check 100
    // gives max(105, 101) and leaves 105.
    const qint64 next = std::max(NextCheckNumber(), std::clamp<qint64>(number, 0, LargestCheckNumber - 1) + 1);
    Prefs->Value(NextCheckNumberKey(CurrentAccount()), QString::number(next));
}

} // namespace ModuleGlobals
