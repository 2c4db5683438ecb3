#pragma once
// A write-only device whose bytes count only once it is committed: a file
// that takes another's place once whole, a print job that the print system
// takes. A Qt writer streams into it (QPdfWriter); the owner then commits
// it, or discards it to leave everything as it was.
#include <QIODevice>

class CommittedDevice : public QIODevice
{
public:
    // False when the bytes did not arrive whole where they go; errorString()
    // then says why, in words for the user.
    virtual bool Commit() = 0;
    virtual void Discard() = 0;

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};
