#include "framework/print/SystemPrintBackend.h"

#include "framework/print/PrintJob.h"
#include "framework/print/PrinterSetup.h"

#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace {

// Without a printer the dialog's "print to file" writes a PDF at this
// resolution.
constexpr int FileResolution = 600;

std::unique_ptr<QPrinter> MakePrinter(const QString& printerName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!printerName.isEmpty() && !QPrinterInfo::printerInfo(printerName).isNull())
        printer->setPrinterName(printerName);
    return printer;
}

// The paper of the user's country: Letter where the locale measures in
// inches, A4 elsewhere.
QPageSize LocalePaper()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                 : QPageSize::A4);
}

// Qt's page-setup dialog opens on a printer's own paper (the default of its
// PPD), whatever paper the printer is set to: it opens on the setup's paper
// instead, the one the user chose last, when the printer has it.
void ShowPaperOf(QPageSetupDialog& dialog, const QPageSize& paper)
{
    auto* sizes = dialog.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    for (int i = 0; sizes && i < sizes->count(); ++i) {
        if (sizes->itemData(i).value<QPageSize>().isEquivalentTo(paper)) {
            sizes->setCurrentIndex(i);
            return;
        }
    }
}

} // namespace

QString SystemPrintBackend::DefaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

QPageLayout SystemPrintBackend::DefaultPageLayout(const QString& printerName)
{
    std::unique_ptr<QPrinter> printer = MakePrinter(printerName);
    printer->setPageSize(LocalePaper());
    return printer->pageLayout();
}

int SystemPrintBackend::HighestResolution(const QString& printerName)
{
    // A printer that is gone (named in an old setup string) prints on the
    // default printer, as MakePrinter does.
    QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull())
        info = QPrinterInfo::defaultPrinter();
    const QList<int> resolutions = info.isNull() ? QList<int>() : info.supportedResolutions();
    if (resolutions.isEmpty())
        return info.isNull() ? FileResolution : QPrinter(info, QPrinter::HighResolution).resolution();
    return *std::max_element(resolutions.begin(), resolutions.end());
}

bool SystemPrintBackend::PageSetupDialog(PrinterSetup& setup)
{
    std::unique_ptr<QPrinter> printer = MakePrinter(setup.PrinterName());
    printer->setPageLayout(setup.PageLayout());
    QPageSetupDialog dialog(printer.get(), QApplication::activeWindow());
    ShowPaperOf(dialog, setup.PageLayout().pageSize());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    setup.SetPrinterName(printer->printerName());
    setup.SetPageLayout(printer->pageLayout());
    return true;
}

std::shared_ptr<GraphicsTarget> SystemPrintBackend::StartJob(const PrinterSetup& setup, bool showDialog,
                                                             PrintOrigin origin, bool& failed)
{
    failed = false;
    std::unique_ptr<QPrinter> printer = MakePrinter(setup.PrinterName());
    printer->setPageLayout(setup.PageLayout());
    int first = 1;
    int last = 9999;
    if (showDialog) {
        QPrintDialog dialog(printer.get(), QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
            first = printer->fromPage();
            last = std::max(first, printer->toPage());
        }
    }
    // The program computed its scales from the setup's resolution: keep it
    // whatever printer the dialog chose. Every job is a PDF of our own
    // writer, at the page setup's paper and orientation, to a printer or to
    // a file: a full disk is noticed, an old file is replaced only by a
    // whole one, and a printer's job has printed only once its print server
    // took it (Qt's own engine hands the job over and never says whether the
    // server refused it).
    const int resolution = setup.HorizontalResolution();
    QPageLayout layout = setup.PageLayout();
    if (origin == PrintOrigin::Paper)
        layout.setMargins(QMarginsF());
    std::shared_ptr<PrintJob> job;
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
        job = PrintJob::ToPdfFile(printer->outputFileName(), layout, resolution, first, last);
    else if (printer->outputFormat() == QPrinter::NativeFormat && !printer->printerName().isEmpty())
        job = PrintJob::ToCupsPrinter(printer->printerName(), CupsDocument::ChosenOptions(*printer, setup.PageLayout()),
                                      layout, resolution, first, last);
    failed = !job;
    return job;
}
