#pragma once
// A new file written under a temporary name beside the file it replaces,
// and put in its place only once every byte of it is on the disk. Every
// write goes straight to the disk and is checked, and so is the sync
// before the rename, so that a full disk or a file-size limit is seen
// whatever the size of the file: the old file then stays as it was and the
// temporary file goes. A replacement neither committed nor discarded is
// discarded when it goes.
//
// The new file takes the file's place by a rename: what stood there goes,
// a link included, and nothing is ever written through a link into the
// file it leads to.
#include "framework/io/FolderItem.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

class FileReplacement
{
public:
    // The new file keeps the mode of the file it replaces, or of `modeOf`
    // when given: a content written under a name of its own, to be moved
    // later into another file's place, keeps the mode of that file.
    explicit FileReplacement(const FolderItem& file, const FolderItem& modeOf = FolderItem());
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Each returns false when it failed (ErrorString then says why); after a
    // failure nothing more is written and Commit fails.
    // Creates the temporary file, before any byte is written with the
    // permissions given; else with the mode of the file whose place it
    // takes (none: the process's default), its owner always free to read
    // and write it. A folder or a device in the file's place
    // is refused: renaming over it would replace it, not write to it. A
    // device, pipe or link that this run could not read is set aside instead.
    bool Open(std::optional<QFileDevice::Permissions> permissions = std::nullopt);
    bool Write(const char* data, qint64 size);
    bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
    // Syncs the new file to the disk and renames it over the old one. A file
    // this run could not read (UnreadFiles) is set aside first, never
    // written over.
    bool Commit();
    // Removes the temporary file; the old file stays as it was.
    void Discard();

    // Puts a whole file, already on the disk, in the file's place by one
    // rename, under the rules of Open and Commit (the place refused or
    // cleared, a file this run could not read set aside first). The
    // failure's text ("Cannot write <file>: <why>"), empty when moved.
    static QString MoveIntoPlace(const FolderItem& whole, const FolderItem& file);

    bool IsOpen() const { return descriptor >= 0; }
    // Where the commit set aside the file it replaced; Nil when it did not.
    FolderItem KeptAside() const { return keptAside; }
    QString ErrorString() const { return error; }
    // "Cannot write <file>: <why>", for the exceptions of the callers.
    QString FailureMessage() const;

private:
    bool Fail(const QString& why);
    // Gives the temporary file a name of its own beside the file (one
    // made without a name has none until now).
    bool NameTemporary();

    FolderItem file;
    FolderItem modeOf;
    int descriptor = -1;
    // The temporary file's path; empty while it has no name.
    QByteArray temporary;
    QString error;
    FolderItem keptAside;
};
