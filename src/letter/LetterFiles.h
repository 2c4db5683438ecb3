#pragma once
// Letter files: one RTF text each, the letter editor's whole document.
// They are written whole, through a temporary file, and read as the bytes
// they hold: RTF names the character set of its 8-bit text itself, so no
// decoding may come between the file and the RTF reader. "DefaultLetter.rtf"
// in the data folder keeps the letter from one run of the program to the next.
#include "framework/io/FolderItem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace LetterModule {

// The largest letter file read: a letter holds its pictures as hex text,
// a large photo being some hundred megabytes of it.
inline constexpr qint64 LetterFileLimit = qint64(512) * 1024 * 1024;

// "DefaultLetter.rtf" in the data folder (which may not exist yet).
FolderItem DefaultLetterFile();

// The bytes of a letter file, unchanged; nothing when f is nil or missing,
// or, after "Error accessing file." was shown, when it cannot be read (it is
// then remembered as unread: a save sets it aside before replacing it).
std::optional<QByteArray> ReadLetterFile(const FolderItem& f);

// The forms a letter file may hold: RTF ("{\\rtf" after an optional
// byte-order mark and blanks), the letter editor's own XML form (its
// "root" element, after an optional XML declaration), or nothing (an
// empty file: an empty letter). Anything else is no letter.
enum class LetterForm { RTF, XML, Empty, None };
LetterForm FormOfLetter(const QByteArray& bytes);
// The bytes from the first that is no byte-order mark or blank.
QByteArrayView LetterBody(const QByteArray& bytes);

// Replaces f with the RTF; false, after "Error accessing file." was shown,
// when it cannot be written (the old file then stays as it was).
bool WriteLetterFile(const FolderItem& f, const QByteArray& rtf);

} // namespace LetterModule
