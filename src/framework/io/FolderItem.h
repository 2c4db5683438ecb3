#pragma once
// The framework's FolderItem: a value naming a file or folder by its
// absolute path, whether or not it exists. A default-constructed item is
// the framework's Nil (IsNull).
//
// A path is the system's bytes, which need not be UTF-8 (a home folder
// named under an ISO-8859-1 locale): the item keeps each byte that is no
// UTF-8 as a character of its own (U+DC80 to U+DCFF, which no text
// holds), so that the path it gives the system is the one it was made
// from. Every file operation of the framework goes through NativePath:
// Qt's file classes would decode such bytes as U+FFFD and name another
// file.
#include "framework/core/Date.h"

#include <QByteArray>
#include <QList>
#include <QString>

class FolderItem
{
public:
    FolderItem() = default;
    // A relative path is taken from the current directory.
    explicit FolderItem(const QString& path);
    // The item of a path as the system gives it (an environment variable).
    static FolderItem FromNativePath(const QByteArray& path);

    bool IsNull() const { return path.isEmpty(); }

    FolderItem Child(const QString& name) const;
    // Nil for the root folder.
    FolderItem Parent() const;
    // The entries of a folder, sorted by name; empty for a file.
    QList<FolderItem> Children() const;

    bool Exists() const;
    bool Directory() const;
    // Whether the item is a symbolic link, whatever it points at (if at
    // anything): Exists and Directory answer for the link's target.
    bool IsLink() const;
    QString Name() const;
    // The absolute POSIX path, for messages and for the item's own use.
    QString ShellPath() const { return path; }
    // The path as the system takes it, byte for byte, for a system call.
    QByteArray NativePath() const;
    // The file URL ("file:///..."), ending in "/" for a folder.
    QString URLPath() const;
    int64_t Length() const;
    Date ModificationDate() const;

    // Each returns false when the operation failed.
    bool CreateAsFolder() const;
    // Deletes a file or an empty folder; never a file this run could not
    // read (UnreadFiles).
    bool Delete() const;
    // Copies the file to dest, or into dest with the same name when dest is
    // an existing folder; an existing file is replaced, and only once the
    // copy is complete.
    bool CopyFileTo(const FolderItem& dest) const;
    // Moves or renames the file or folder.
    bool MoveFileTo(const FolderItem& dest) const;
    // Makes a regular file readable and writable by its owner alone. The
    // file itself is changed, never what a link points at: a link, or
    // anything but a regular file, is left alone (false).
    bool MakeOwnerOnly() const;

    friend bool operator==(const FolderItem&, const FolderItem&) = default;

private:
    QString path;
};

// The item of a shell or native path; Nil for an empty path.
FolderItem GetFolderItem(const QString& path);
