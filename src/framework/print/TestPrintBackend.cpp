/*
 * Answers printer questions with fixed values and plays the two dialogs from answers stored
 * beforehand by the setters, counting each dialog instead of opening a window.
 */
#include "framework/print/TestPrintBackend.h"

#include "framework/gfx/GraphicsTarget.h"

QString TestPrintBackend::DefaultPrinterName()
{
    return QStringLiteral("Test printer");
}

QPageLayout TestPrintBackend::DefaultPageLayout(const QString&)
{
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                       QPageLayout::Point);
}

int TestPrintBackend::HighestResolution(const QString&)
{
    return resolution;
}

bool TestPrintBackend::PageSetupDialog(PrinterSetup& setup)
{
    ++pageSetupDialogs;
    // With no action stored the dialog counts as confirmed and the setup stays as it was.
    return pageSetupAction ? pageSetupAction(setup) : true;
}

std::shared_ptr<GraphicsTarget> TestPrintBackend::StartJob(const PrinterSetup& setup, bool showDialog)
{
    // Without the dialog neither the stored answer nor the stored page range plays a part, and the
    // count stays unchanged.
    if (!showDialog)
        return OpenJob(setup, 1, 9999);
    ++printDialogs;
    if (!printDialogAnswer)
        return nullptr;
    return OpenJob(setup, firstPage, lastPage);
}

void TestPrintBackend::SetPageSetupAction(std::function<bool(PrinterSetup&)> action)
{
    pageSetupAction = std::move(action);
}

void TestPrintBackend::SetPrintDialogAnswer(bool confirm)
{
    printDialogAnswer = confirm;
}

void TestPrintBackend::SetPageRange(int first, int last)
{
    firstPage = first;
    lastPage = last;
}
