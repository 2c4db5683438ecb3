#pragma once
// A print job's document on its way to a CUPS printer. The PDF streams into
// a spool file of its own; Commit hands it to the print server as one job,
// with the options the print dialog chose. The job has printed only once
// the server created it and took its whole document with a success status:
// a queue that rejects jobs, a printer gone since the dialog, a server that
// does not answer each fail the commit, and errorString() then names the
// printer and says what the server said. A stopped queue that holds the
// job has taken it.
#include "framework/io/CommittedDevice.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QTemporaryFile>

class QPageLayout;
class QPrinter;

class CupsDocument : public CommittedDevice
{
public:
    using Options = QList<QPair<QByteArray, QByteArray>>;

    // The options of a job for a printer that the print dialog set up,
    // printed on the paper of `layout`: the paper, the copies and their
    // collation, the sides and orientation, as Qt's own CUPS engine sends
    // them, and the CUPS options the dialog chose (its job options and the
    // printer's properties).
    static Options ChosenOptions(const QPrinter& printer, const QPageLayout& layout);

    // A document for the printer (a CUPS destination, "name" or
    // "name/instance").
    CupsDocument(QString printer, Options options);
    ~CupsDocument() override;

    // Opens the spool file and the device for writing; false (errorString
    // says why) when the spool file cannot be made.
    bool Begin();
    bool Commit() override;
    void Discard() override;

protected:
    qint64 writeData(const char* data, qint64 size) override;

private:
    // Sends the spooled document; empty when the server took it, else what
    // the server (or the connection to it) said.
    QString Send();
    bool Fail(const QString& why);

    QString printer;
    Options options;
    QTemporaryFile spool;
};
