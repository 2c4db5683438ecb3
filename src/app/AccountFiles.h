#pragma once
// The files of a bank account: the account's name followed by a suffix
// (".csv", ".pq", ".tsv", ".TextBox1.dat" ...), directly in the data
// folder. Every per-account path is made here, and only for a name that
// cannot lead out of the data folder or split a line of the files that
// list the accounts.
#include "framework/io/FolderItem.h"

#include <QString>
#include <QStringList>

namespace AccountFiles {

// Whether the name can be an account's: no "/", "\", NUL, TAB, CR or LF,
// neither "." nor "..", and not the name whose register file would be the
// preferences file ("Vire").
bool IsValidName(const QString& name);

// The longest name a new account may take, in UTF-8 bytes: its files' names
// ("<name>.TextBox1.dat" ...) must stay within the file system's 255 bytes,
// or every save of the account fails.
constexpr int MaximumNewNameBytes = 200;
// Whether a name the user enters may become an account's: valid, and
// within that length. Accounts already kept are not held to the length.
bool IsValidNewName(const QString& name);

// A name that may become an account's, made from one that may not: every
// character a valid name cannot hold becomes "_", leading dots go (no
// hidden files), the name is cut to the length of a new name, and " 2",
// " 3" ... is added while it is not valid or is one of `taken` (in any
// case). An empty result is "Account".
QString SafeName(const QString& name, const QStringList& taken);

// At start, for the account list and the current account the preferences
// hold: a name that may not become an account's (IsValidNewName) is
// replaced by its SafeName, and all that were are said in one message. A
// name that was only too long keeps its files, moved to the new name; a
// name that could lead out of the data folder never names a file.
void ReplaceUnsafeNames();

// The account's file with that suffix; nil when the name is not valid or
// there is no data folder.
FolderItem File(const QString& account, const QString& suffix);
// The same for the current account.
FolderItem File(const QString& suffix);

} // namespace AccountFiles
