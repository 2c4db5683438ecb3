#pragma once
// Printing into PDF files at a fixed resolution, with no dialog: what tests
// install. The page is Letter, portrait, with quarter-inch margins. The
// first job writes `outputPath`; later jobs of the same backend write
// "<name>-2.pdf", "<name>-3.pdf" ... beside it.
#include "framework/print/PrintBackend.h"

#include <QPageLayout>
#include <QStringList>

#include <functional>

class PdfPrintBackend : public PrintBackend
{
public:
    explicit PdfPrintBackend(QString outputPath, int resolution = 300);

    QString DefaultPrinterName() override;
    QPageLayout DefaultPageLayout(const QString& printerName) override;
    int HighestResolution(const QString& printerName) override;
    bool PageSetupDialog(PrinterSetup& setup) override;
    std::shared_ptr<PrintJob> StartJob(const PrinterSetup& setup, bool showDialog) override;

    // What the "dialogs" do: the page-setup action may change the setup and
    // answers whether the user confirmed (by default it confirms unchanged);
    // the print dialog confirms unless told otherwise.
    void SetPageSetupAction(std::function<bool(PrinterSetup&)> action);
    void SetPrintDialogAnswer(bool confirm);
    // The page range the print dialog answers.
    void SetPageRange(int firstPage, int lastPage);

    int PageSetupDialogCount() const { return pageSetupDialogs; }
    int PrintDialogCount() const { return printDialogs; }
    // The files of the jobs started so far, in order.
    QStringList Files() const { return files; }

private:
    QString outputPath;
    int resolution;
    std::function<bool(PrinterSetup&)> pageSetupAction;
    bool printDialogAnswer = true;
    int firstPage = 1;
    int lastPage = 9999;
    int pageSetupDialogs = 0;
    int printDialogs = 0;
    QStringList files;
};
