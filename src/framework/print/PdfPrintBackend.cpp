/*
 * Each job that opens gets a PDF file of its own, and the count of files already made picks the
 * next name.
 */
#include "framework/print/PdfPrintBackend.h"

#include "framework/print/PrintJob.h"
#include "framework/print/PrinterSetup.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>

PdfPrintBackend::PdfPrintBackend(QString outputPath, int resolution)
    : TestPrintBackend(resolution), outputPath(std::move(outputPath))
{
}

std::shared_ptr<GraphicsTarget> PdfPrintBackend::OpenJob(const PrinterSetup& setup, int firstPage, int lastPage)
{
    QString path = outputPath;
    // With "out.pdf" and one file made, the next is "out-2.pdf" in the same folder. Only the last
    // suffix is dropped, so "a.b.pdf" leads to "a.b-2.pdf".
    if (!files.isEmpty()) {
        const QFileInfo info(outputPath);
        path = info.dir().filePath(info.completeBaseName() + QStringLiteral("-%1.pdf").arg(files.size() + 1));
    }
    const int dotsPerInch = setup.HorizontalResolution();
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setResolution(dotsPerInch);
    writer->setPageLayout(setup.PageLayout());
    writer->setCreator(QStringLiteral("Quillmark"));
    auto job = std::make_shared<PrintJob>(std::move(writer), dotsPerInch, firstPage, lastPage);
    if (!job->IsOpen())
        return nullptr;
    // Listed only once open, so a job that failed uses up no number.
    files << path;
    return job;
}
