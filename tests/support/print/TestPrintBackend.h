#pragma once
// What the test backends share: no dialog, a fixed resolution, and a Letter
// page, portrait, with quarter-inch margins. The "dialogs" answer as the
// test says: the page-setup action may change the setup and answers whether
// the user confirmed (by default it confirms unchanged); the print dialog
// confirms unless told otherwise and answers the page range set. A test can
// also make jobs fail to start (no printer) or fail at their end (a
// printer that did not take the document).
#include "framework/print/PrintBackend.h"

#include <QPageLayout>

#include <functional>

class TestPrintBackend : public PrintBackend
{
public:
    explicit TestPrintBackend(int resolution) : resolution(resolution) {}

    QString DefaultPrinterName() override;
    QPageLayout DefaultPageLayout(const QString& printerName) override;
    int HighestResolution(const QString& printerName) override;
    bool PageSetupDialog(PrinterSetup& setup) override;
    std::shared_ptr<GraphicsTarget> StartJob(const PrinterSetup& setup, bool showDialog, PrintOrigin origin,
                                             bool& failed) override;

    void SetPageSetupAction(std::function<bool(PrinterSetup&)> action);
    void SetPrintDialogAnswer(bool confirm);
    void SetPageRange(int firstPage, int lastPage);
    void SetJobsFailToStart(bool fail) { jobsFailToStart = fail; }
    void SetJobsFailAtEnd(bool fail) { jobsFailAtEnd = fail; }
    // What a job that fails at its end says.
    static inline const QString RefusedJob = QStringLiteral("The printer \"Test printer\" did not take the job.");

    int PageSetupDialogCount() const { return pageSetupDialogs; }
    int PrintDialogCount() const { return printDialogs; }

protected:
    // Starts the job itself at the setup's resolution; nullptr when it
    // cannot start.
    virtual std::shared_ptr<GraphicsTarget> OpenJob(const PrinterSetup& setup, PrintOrigin origin, int firstPage,
                                                    int lastPage) = 0;

private:
    int resolution;
    std::function<bool(PrinterSetup&)> pageSetupAction;
    bool printDialogAnswer = true;
    int firstPage = 1;
    int lastPage = 9999;
    int pageSetupDialogs = 0;
    int printDialogs = 0;
    bool jobsFailToStart = false;
    bool jobsFailAtEnd = false;
};
