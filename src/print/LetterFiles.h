#pragma once
// Letter files: one RTF text each, the letter editor's whole document.
// They are written as UTF-8, whole, through a temporary file; files of
// older versions (MacRoman) still read. "DefaultLetter.rtf" in the data
// folder keeps the letter from one run of the program to the next.
#include "framework/io/FolderItem.h"

#include <QString>

#include <optional>

namespace ModuleGlobals {

// The largest letter file read: a letter holds its pictures as hex text,
// a large photo being some hundred megabytes of it.
inline constexpr qint64 LetterFileLimit = qint64(512) * 1024 * 1024;

// "DefaultLetter.rtf" in the data folder (which may not exist yet).
FolderItem DefaultLetterFile();

// The RTF text of a letter file; nothing when f is nil or missing, or,
// after "Error accessing file." was shown, when it cannot be read (it is
// then remembered as unread: a save sets it aside before replacing it).
std::optional<QString> ReadLetterFile(const FolderItem& f);

// Replaces f with the RTF text; false, after "Error accessing file." was
// shown, when it cannot be written (the old file then stays as it was).
bool WriteLetterFile(const FolderItem& f, const QString& rtf);

} // namespace ModuleGlobals
