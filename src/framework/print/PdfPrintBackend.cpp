#include "framework/print/PdfPrintBackend.h"

#include "framework/print/PrintJob.h"
#include "framework/print/PrinterSetup.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>

PdfPrintBackend::PdfPrintBackend(QString outputPath, int resolution)
    : outputPath(std::move(outputPath)), resolution(resolution)
{
}

QString PdfPrintBackend::DefaultPrinterName()
{
    return QStringLiteral("PDF");
}

QPageLayout PdfPrintBackend::DefaultPageLayout(const QString&)
{
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                       QPageLayout::Point);
}

int PdfPrintBackend::HighestResolution(const QString&)
{
    return resolution;
}

bool PdfPrintBackend::PageSetupDialog(PrinterSetup& setup)
{
    ++pageSetupDialogs;
    return pageSetupAction ? pageSetupAction(setup) : true;
}

std::shared_ptr<PrintJob> PdfPrintBackend::StartJob(const PrinterSetup& setup, bool showDialog)
{
    if (showDialog) {
        ++printDialogs;
        if (!printDialogAnswer)
            return nullptr;
    }
    QString path = outputPath;
    if (!files.isEmpty()) {
        const QFileInfo info(outputPath);
        path = info.dir().filePath(info.completeBaseName() + QStringLiteral("-%1.pdf").arg(files.size() + 1));
    }
    const int dotsPerInch = setup.HorizontalResolution();
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setResolution(dotsPerInch);
    writer->setPageLayout(setup.PageLayout());
    writer->setCreator(QStringLiteral("Quillmark"));
    auto job = std::make_shared<PrintJob>(std::move(writer), dotsPerInch, showDialog ? firstPage : 1,
                                          showDialog ? lastPage : 9999);
    if (!job->IsOpen())
        return nullptr;
    files << path;
    return job;
}

void PdfPrintBackend::SetPageSetupAction(std::function<bool(PrinterSetup&)> action)
{
    pageSetupAction = std::move(action);
}

void PdfPrintBackend::SetPrintDialogAnswer(bool confirm)
{
    printDialogAnswer = confirm;
}

void PdfPrintBackend::SetPageRange(int first, int last)
{
    firstPage = first;
    lastPage = last;
}
