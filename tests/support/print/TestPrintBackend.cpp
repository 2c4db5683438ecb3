/*
 * Plays the part of the print dialogs and decides how a job starts and ends. StartJob settles the
 * page range, lets the derived backend open the job through OpenJob, and wraps it in FailingEnd
 * when the test wants the end to fail. The settings stay in force for later jobs until the test
 * changes them.
 */
#include "support/print/TestPrintBackend.h"

#include "framework/gfx/GraphicsTarget.h"

namespace {

// A job whose end fails once the document is done, as a printer that did
// not take it.
class FailingEnd : public GraphicsTarget
{
public:
    explicit FailingEnd(std::shared_ptr<GraphicsTarget> job) : job(std::move(job)) {}
    // Ends the wrapped job even when the wrapper is dropped without a call to EndJob.
    ~FailingEnd() override { job->EndJob(); }

    QPainter* Painter() override { return job->Painter(); }
    QPaintDevice* Device() override { return job->Device(); }
    int Width() const override { return job->Width(); }
    int Height() const override { return job->Height(); }
    double DotsPerPoint() const override { return job->DotsPerPoint(); }
    bool IsPrinter() const override { return true; }
    void NextPage() override { job->NextPage(); }
    int FirstPage() const override { return job->FirstPage(); }
    int LastPage() const override { return job->LastPage(); }
    bool EndJob() override
    {
        // The real job is ended first, so its document is finished although the answer is a
        // failure.
        job->EndJob();
        return false;
    }
    QString JobFailure() const override { return TestPrintBackend::RefusedJob; }

private:
    std::shared_ptr<GraphicsTarget> job;
};

} // namespace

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
    return pageSetupAction ? pageSetupAction(setup) : true;
}

std::shared_ptr<GraphicsTarget> TestPrintBackend::StartJob(const PrinterSetup& setup, bool showDialog,
                                                           PrintOrigin origin, bool& failed)
{
    // A null result has two meanings: a cancelled dialog leaves failed false, a job that could not
    // start sets it to true.
    failed = false;
    // Without a dialog this range holds, and the one given to SetPageRange is not used.
    int first = 1;
    int last = 9999;
    if (showDialog) {
        ++printDialogs;
        if (!printDialogAnswer)
            return nullptr;
        first = firstPage;
        last = lastPage;
    }
    std::shared_ptr<GraphicsTarget> job = jobsFailToStart ? nullptr : OpenJob(setup, origin, first, last);
    failed = !job;
    // A job that did not start is not wrapped, so with both failures set the failure to start
    // wins.
    if (job && jobsFailAtEnd)
        job = std::make_shared<FailingEnd>(std::move(job));
    return job;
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
