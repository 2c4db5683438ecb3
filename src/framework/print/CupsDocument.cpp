#include "framework/print/CupsDocument.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>

#include <cups/cups.h>

#include <vector>

namespace {

// Where Qt's print dialog leaves the CUPS options it chose on the printer's
// engine: a list of names and values, one after the other.
constexpr auto ChosenCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

constexpr qint64 Chunk = qint64(64) * 1024;

QByteArray Sides(QPrinter::DuplexMode duplex, QPageLayout::Orientation orientation)
{
    switch (duplex) {
    case QPrinter::DuplexNone:
        return "one-sided";
    case QPrinter::DuplexAuto:
        return orientation == QPageLayout::Portrait ? "two-sided-long-edge" : "two-sided-short-edge";
    case QPrinter::DuplexLongSide:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    }
    return "one-sided";
}

// What the print system said last: its words, and the status it answered
// with, the name its log gives ("server-error-not-accepting-jobs").
QString ServerSaid()
{
    const QString status = QString::fromLatin1(ippErrorString(cupsLastError()));
    const QString words = QString::fromLocal8Bit(cupsLastErrorString());
    return words.isEmpty() || words == status ? status : QStringLiteral("%1 (%2)").arg(words, status);
}

} // namespace

CupsDocument::Options CupsDocument::ChosenOptions(const QPrinter& printer, const QPageLayout& layout)
{
    Options options{{"media", layout.pageSize().key().toLocal8Bit()}};
    if (printer.copyCount() > 1) {
        options.append(Options::value_type("copies", QByteArray::number(printer.copyCount())));
        if (printer.collateCopies())
            options.append(Options::value_type("Collate", "True"));
    }
    options.append(Options::value_type("sides", Sides(printer.duplex(), layout.orientation())));
    if (layout.orientation() == QPageLayout::Landscape)
        options.append(Options::value_type("landscape", ""));
    const QStringList chosen = printer.printEngine()->property(ChosenCupsOptions).toStringList();
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
        options.append(Options::value_type(chosen[i].toLocal8Bit(), chosen[i + 1].toLocal8Bit()));
    return options;
}

CupsDocument::CupsDocument(QString printer, Options options) : printer(std::move(printer)), options(std::move(options))
{
}

CupsDocument::~CupsDocument()
{
    Discard();
}

bool CupsDocument::Begin()
{
    if (!spool.open())
        return Fail(QStringLiteral("The document for the printer \"%1\" cannot be made: %2")
                        .arg(printer, spool.errorString()));
    return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool CupsDocument::Commit()
{
    if (!isOpen())
        return false;
    close();
    if (spool.error() != QFileDevice::NoError || !spool.flush())
        return Fail(QStringLiteral("The document for the printer \"%1\" could not be written: %2")
                        .arg(printer, spool.errorString()));
    const QString said = Send();
    spool.remove();
    if (said.isEmpty())
        return true;
    return Fail(QStringLiteral("The printer \"%1\" did not take the job: %2").arg(printer, said));
}

void CupsDocument::Discard()
{
    close();
    spool.remove();
}

qint64 CupsDocument::writeData(const char* data, qint64 size)
{
    if (spool.write(data, size) == size)
        return size;
    setErrorString(spool.errorString());
    return -1;
}

QString CupsDocument::Send()
{
    // The server knows the printer without its instance, whose options the
    // dialog has already given.
    const QByteArray name = printer.section(u'/', 0, 0).toLocal8Bit();
    if (name.isEmpty())
        return QStringLiteral("no printer was chosen");
    std::vector<cups_option_t> chosen;
    chosen.reserve(size_t(options.size()));
    for (auto& [option, value] : options)
        chosen.push_back({option.data(), value.data()});
    // Asked first, the server says in its own words whether it knows the
    // printer (gone since the dialog): creating the job would say only that
    // none was found.
    cups_dest_t* known = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!known)
        return ServerSaid();
    cupsFreeDests(1, known);
    const QByteArray title = QCoreApplication::applicationName().toLocal8Bit();
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), title.constData(), int(chosen.size()),
                                  chosen.data());
    if (job == 0)
        return ServerSaid();
    QString said;
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, title.constData(), CUPS_FORMAT_PDF, 1)
        != HTTP_STATUS_CONTINUE) {
        said = ServerSaid();
    } else {
        spool.seek(0);
        while (said.isEmpty() && !spool.atEnd()) {
            const QByteArray bytes = spool.read(Chunk);
            if (bytes.isEmpty())
                said = spool.errorString();
            else if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), size_t(bytes.size()))
                     != HTTP_STATUS_CONTINUE)
                said = ServerSaid();
        }
        // The request ends even after a failed write, so that the
        // connection is left ready for the next one.
        if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) > IPP_STATUS_OK_CONFLICTING && said.isEmpty())
            said = ServerSaid();
    }
    // A job the server holds only in part does not print.
    if (!said.isEmpty())
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
    return said;
}

bool CupsDocument::Fail(const QString& why)
{
    setErrorString(why);
    return false;
}
