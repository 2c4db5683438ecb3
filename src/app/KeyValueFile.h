#pragma once
// The key-value text file of the preferences, the layout files and the
// default element positions: one entry a line, key TAB ";" TAB value, each
// line ended by a line ending. Lines without the separator
// are skipped; of a line with several separators only the text between the
// first and the second is the value; a last line without its line ending
// is not read; of two lines with the same key the later one wins.
//
// Written in UTF-8, so that every character a user types comes back; read
// as UTF-8 when the bytes are UTF-8, else as MacRoman (the files of older
// versions).
#include "framework/core/Dictionary.h"
#include "framework/io/FolderItem.h"

#include <QByteArray>
#include <QString>

namespace KeyValueFile {

// TAB ";" TAB.
QString Separator();

// A typed text made fit to be one value: TAB, CR and LF become blanks, so
// that it can neither split its line nor run into a layout key's parts.
QString SingleLine(const QString& text);

// Stores the entries of the file's text into target.
void Parse(const QString& text, Dictionary& target);

// The file's text for the dictionary, one line per key in its own order.
// A CR, LF or NUL inside a key or value becomes a blank, and so does a TAB
// next to a ";", so that no text can end a line early, forge a separator or
// read back as a torn line.
QString Compose(const Dictionary& source);

// Whether the text holds at least one complete entry line.
bool HasEntry(const QString& text);

// Reads the file into target. A missing file stores nothing and is no
// error. IOException when the file exists but cannot be read, or is not
// blank and holds no entry (then it is remembered as unread, UnreadFiles);
// then nothing of it is stored. Lines that hold a NUL (a torn write) are
// left out and the rest is read; the file is then kept aside as a .bak
// before it is written again, and the message names the lines.
void ReadInto(const FolderItem& file, Dictionary& target);

// A file read whole that did not hold only what it should: it is
// remembered as unread (UnreadFiles), so that its next write sets it aside
// as a .bak first, and the message says so.
void KeepAside(const FolderItem& file, const QString& message);

// Writes the dictionary to the file, replacing it whole (atomically).
// IOException when it cannot be written.
void Write(const FolderItem& file, const Dictionary& source);
// The bytes Write writes.
QByteArray Contents(const Dictionary& source);

} // namespace KeyValueFile
