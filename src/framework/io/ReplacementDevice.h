#pragma once
// A FileReplacement seen as a write-only QIODevice, for Qt writers that
// stream into a device (QPdfWriter): every byte meets the replacement's
// checks, so a full disk or a file-size limit fails the commit and the old
// file stays as it was, as it does for every other file the program writes.
#include "framework/io/CommittedDevice.h"
#include "framework/io/FileReplacement.h"

class ReplacementDevice : public CommittedDevice
{
public:
    explicit ReplacementDevice(const FolderItem& file);
    ~ReplacementDevice() override;

    // Opens the replacement and the device for writing; false (ErrorString
    // says why) when the temporary file cannot be made.
    bool Begin();
    // Puts the new file in the old one's place once every byte reached the
    // disk; false when any write, the sync or the rename failed.
    bool Commit() override;
    // Leaves the old file as it was and removes the new one.
    void Discard() override;

protected:
    qint64 writeData(const char* data, qint64 size) override;

private:
    FileReplacement replacement;
};
