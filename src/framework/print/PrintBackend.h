#pragma once
// Where printing goes: the system's printers with their dialogs, or (for
// tests) PDF files at a fixed resolution with no dialog. The program reaches
// the current backend only through PrinterSetup and OpenPrinter.
#include <QString>

#include <memory>

class PrinterSetup;
class GraphicsTarget;
class QPageLayout;

// Where a print job's coordinates start: at the printable area's top-left
// corner (Width and Height are the printable area), or at the paper's
// corner (Width and Height are the paper; what falls outside the printable
// area is the printer's to drop).
enum class PrintOrigin { PrintableArea, Paper };

class PrintBackend
{
public:
    virtual ~PrintBackend() = default;

    virtual QString DefaultPrinterName() = 0;
    virtual QPageLayout DefaultPageLayout(const QString& printerName) = 0;
    // The printer's highest resolution in dots per inch.
    virtual int HighestResolution(const QString& printerName) = 0;

    // Shows the page-setup dialog; when the user confirms it, the setup
    // takes the chosen printer and layout and the answer is true.
    virtual bool PageSetupDialog(PrinterSetup& setup) = 0;
    // Starts a print job at the setup's resolution, after the print dialog
    // when `showDialog` is true. Nullptr when the user cancelled or the job
    // could not start; then `failed` tells which.
    virtual std::shared_ptr<GraphicsTarget> StartJob(const PrinterSetup& setup, bool showDialog, PrintOrigin origin,
                                                     bool& failed) = 0;

    static PrintBackend& Current();
    // Installs a backend (tests install a PdfPrintBackend) and answers the
    // one it replaces.
    static std::unique_ptr<PrintBackend> Install(std::unique_ptr<PrintBackend> backend);
};
