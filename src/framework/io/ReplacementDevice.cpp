/*
 * Hands the bytes a Qt writer streams to a FileReplacement and turns its failures into the
 * device's error string.
 */
#include "framework/io/ReplacementDevice.h"

ReplacementDevice::ReplacementDevice(const FolderItem& file) : replacement(file) {}

ReplacementDevice::~ReplacementDevice()
{
    Discard();
}

bool ReplacementDevice::Begin()
{
    if (!replacement.Open()) {
        setErrorString(replacement.FailureMessage());
        return false;
    }
    return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool ReplacementDevice::Commit()
{
    // Closed first, so that the device takes no more bytes once the commit begins.
    close();
    if (replacement.Commit())
        return true;
    setErrorString(replacement.FailureMessage());
    return false;
}

void ReplacementDevice::Discard()
{
    close();
    replacement.Discard();
}

qint64 ReplacementDevice::writeData(const char* data, qint64 size)
{
    // The whole size or -1, never a partial count.
    if (replacement.Write(data, size))
        return size;
    setErrorString(replacement.FailureMessage());
    return -1;
}
