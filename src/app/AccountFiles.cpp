#include "app/AccountFiles.h"

#include "app/Alerts.h"
#include "app/CheckNumbers.h"
#include "app/DataFolder.h"
#include "app/KeyValueFile.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "app/Preferences.h"
#include "framework/core/TextFunctions.h"

#include <algorithm>

namespace AccountFiles {

namespace {

bool IsForbidden(QChar c)
{
    switch (c.unicode()) {
    case '/':
    case '\\':
    case 0:
    case '\t':
    case '\r':
    case '\n':
        return true;
    default:
        return false;
    }
}

// The longest start of the text within `bytes` UTF-8 bytes, cut between
// characters.
QString CutToBytes(const QString& text, int bytes)
{
    QString cut;
    int used = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        used += int(character.toUtf8().size());
        if (used > bytes)
            break;
        cut += character;
        i += length;
    }
    return cut;
}

// A name as a message shows it: on one line, and short.
QString Shown(const QString& name)
{
    QString line = name;
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control)
            c = QChar(0xFFFD);
    return line.size() > 40 ? line.left(40) + QChar(0x2026) : line;
}

// Moves the files of an account that only had too long a name to its new
// name: every file of the data folder named after it, none of another
// account's whose longer name starts the same.
void MoveFiles(const QString& from, const QString& to, const QStringList& accounts)
{
    const FolderItem folder = ModuleGlobals::DataFolder();
    const QString prefix = from + QLatin1Char('.');
    for (const FolderItem& file : folder.Children()) {
        const QString name = file.Name();
        if (!name.startsWith(prefix))
            continue;
        const bool another = std::any_of(accounts.begin(), accounts.end(), [&](const QString& account) {
            return account.size() > from.size() && name.startsWith(account + QLatin1Char('.'));
        });
        const FolderItem target = folder.Child(to + name.mid(from.size()));
        if (!another && !target.Exists())
            file.MoveFileTo(target);
    }
}

} // namespace

bool IsValidName(const QString& name)
{
    if (name == QStringLiteral(".") || name == QStringLiteral(".."))
        return false;
    // The account's register would be written over the preferences file.
    if (TextEquals(name + QStringLiteral(".csv"), ModuleGlobals::PreferencesFile().Name()))
        return false;
    return std::none_of(name.begin(), name.end(), IsForbidden);
}

bool IsValidNewName(const QString& name)
{
    return IsValidName(name) && name.toUtf8().size() <= MaximumNewNameBytes;
}

QString SafeName(const QString& name, const QStringList& taken)
{
    QString safe = name;
    for (QChar& c : safe)
        if (IsForbidden(c))
            c = QLatin1Char('_');
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    if (safe.isEmpty())
        safe = QStringLiteral("Account");
    const auto free = [&](const QString& candidate) {
        return IsValidNewName(candidate) && std::none_of(taken.begin(), taken.end(), [&](const QString& other) {
                   return TextEquals(other, candidate);
               });
    };
    QString candidate = CutToBytes(safe, MaximumNewNameBytes);
    for (int n = 2; !free(candidate); ++n) {
        const QString number = QLatin1Char(' ') + QString::number(n);
        candidate = CutToBytes(safe, MaximumNewNameBytes - int(number.size())) + number;
    }
    return candidate;
}

void ReplaceUnsafeNames()
{
    using namespace ModuleGlobals;
    QStringList& accounts = AccountNames;
    const QString current = CurrentAccount();
    QStringList taken{QStringLiteral("Default")};
    for (const QString& account : accounts)
        if (IsValidNewName(account))
            taken << account;
    QStringList said;
    const auto replace = [&](const QString& name) {
        QString safe = SafeName(name, taken);
        taken << safe;
        said << Messages::AccountNameReplaced().arg(Shown(name), safe);
        if (IsValidName(name)) {
            // Only too long: its files and its checkbook go on under the new name.
            MoveFiles(name, safe, accounts);
            const QString numberKey = NextCheckNumberKey(name);
            if (Prefs->HasKey(numberKey))
                Prefs->Value(NextCheckNumberKey(safe), Prefs->Value(numberKey));
        }
        return safe;
    };
    for (QString& account : accounts) {
        if (IsValidNewName(account))
            continue;
        const bool isCurrent = account == current;
        account = replace(account);
        if (isCurrent)
            SetCurrentAccount(account);
    }
    if (!IsValidNewName(CurrentAccount()))
        SetCurrentAccount(replace(CurrentAccount()));
    if (said.isEmpty())
        return;
    Prefs->Value(QStringLiteral("Accounts"), accounts.join(Tab()));
    // The preferences as the user had them, old names and all, are kept as
    // a .bak when they are written with the new ones.
    KeyValueFile::KeepAside(PreferencesFile(),
                            Messages::AccountNamesReplaced() + QLatin1Char('\n') + said.join(QLatin1Char('\n')));
}

FolderItem File(const QString& account, const QString& suffix)
{
    if (!IsValidName(account))
        return FolderItem();
    const FolderItem folder = ModuleGlobals::DataFolder();
    return folder.IsNull() ? FolderItem() : folder.Child(account + suffix);
}

FolderItem File(const QString& suffix)
{
    return File(ModuleGlobals::CurrentAccount(), suffix);
}

} // namespace AccountFiles
