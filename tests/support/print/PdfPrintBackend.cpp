/*
 * Opens each print job as a PDF file and notes its path once the job has started. The number of
 * noted paths names the next file, so a job that fails to start leaves its name to the next one.
 */
#include "support/print/PdfPrintBackend.h"

#include "framework/print/PrintJob.h"
#include "framework/print/PrinterSetup.h"

#include <QDir>
#include <QFileInfo>

PdfPrintBackend::PdfPrintBackend(QString outputPath, int resolution)
    : TestPrintBackend(resolution), outputPath(std::move(outputPath))
{
}

std::shared_ptr<GraphicsTarget> PdfPrintBackend::OpenJob(const PrinterSetup& setup, PrintOrigin origin,
                                                         int firstPage, int lastPage)
{
    QString path = outputPath;
    if (!files.isEmpty()) {
        const QFileInfo info(outputPath);
        // With check.pdf and one job started, this gives check-2.pdf in the same folder.
        path = info.dir().filePath(info.completeBaseName() + QStringLiteral("-%1.pdf").arg(files.size() + 1));
    }
    QPageLayout layout = setup.PageLayout();
    // Changes a copy, so the setup keeps its margins.
    if (origin == PrintOrigin::Paper)
        layout.setMargins(QMarginsF());
    std::shared_ptr<PrintJob> job = PrintJob::ToPdfFile(path, layout, setup.HorizontalResolution(), firstPage, lastPage);
    if (job)
        files << path;
    return job;
}
