#pragma once
// The system's printers through Qt: the page-setup and print dialogs, and
// jobs on a QPrinter. The print dialog also offers printing to a PDF file.
#include "framework/print/PrintBackend.h"

class SystemPrintBackend : public PrintBackend
{
public:
    QString DefaultPrinterName() override;
    QPageLayout DefaultPageLayout(const QString& printerName) override;
    int HighestResolution(const QString& printerName) override;
    bool PageSetupDialog(PrinterSetup& setup) override;
    std::shared_ptr<GraphicsTarget> StartJob(const PrinterSetup& setup, bool showDialog, PrintOrigin origin,
                                             bool& failed) override;
};
