#pragma once
// Printing into PDF files with no dialog (see TestPrintBackend). The first
// job writes `outputPath`; later jobs of the same backend write
// "<name>-2.pdf", "<name>-3.pdf" ... beside it.
#include "support/print/TestPrintBackend.h"

#include <QStringList>

class PdfPrintBackend : public TestPrintBackend
{
public:
    explicit PdfPrintBackend(QString outputPath, int resolution = 300);

    // The files of the jobs started so far, in order.
    QStringList Files() const { return files; }

protected:
    std::shared_ptr<GraphicsTarget> OpenJob(const PrinterSetup& setup, PrintOrigin origin, int firstPage,
                                            int lastPage) override;

private:
    QString outputPath;
    QStringList files;
};
