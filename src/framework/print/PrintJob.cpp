/*
 * Drawing goes from the painter through the PDF writer into the output device, and EndJob ends the
 * painter before it commits the output. The factories open the output first, then build the job,
 * and answer nullptr when either step fails. The first EndJob keeps its outcome, so the destructor
 * can call it again without a second commit.
 */
#include "framework/print/PrintJob.h"

#include "framework/io/ReplacementDevice.h"

#include <QPageLayout>
#include <QPdfWriter>

// The writer takes this->output because the parameter of the same name has been moved from by
// then. Members are destroyed in reverse order, so the painter and the writer go before the device
// they write to.
PrintJob::PrintJob(std::unique_ptr<CommittedDevice> output, const QPageLayout& layout, int resolution,
                   int firstPage, int lastPage)
    : output(std::move(output)), device(std::make_unique<QPdfWriter>(this->output.get())), resolution(resolution),
      firstPage(firstPage), lastPage(lastPage)
{
    device->setResolution(resolution);
    device->setPageLayout(layout);
    device->setCreator(QStringLiteral("Quillmark"));
    if (!painter.begin(device.get()))
        this->output->Discard(); // a job that never began leaves nothing behind
}

PrintJob::~PrintJob()
{
    // The answer is dropped here: a caller that wants it, or JobFailure, has to call EndJob while
    // it still holds the job.
    EndJob();
}

std::shared_ptr<PrintJob> PrintJob::Opened(std::unique_ptr<CommittedDevice> output, const QPageLayout& layout,
                                           int resolution, int firstPage, int lastPage)
{
    auto job = std::make_shared<PrintJob>(std::move(output), layout, resolution, firstPage, lastPage);
    return job->IsOpen() ? job : nullptr;
}

std::shared_ptr<PrintJob> PrintJob::ToPdfFile(const QString& path, const QPageLayout& layout, int resolution,
                                              int firstPage, int lastPage)
{
    auto file = std::make_unique<ReplacementDevice>(FolderItem(path));
    if (!file->Begin())
        return nullptr;
    return Opened(std::move(file), layout, resolution, firstPage, lastPage);
}

std::shared_ptr<PrintJob> PrintJob::ToCupsPrinter(const QString& printer, const CupsDocument::Options& options,
                                                  const QPageLayout& layout, int resolution, int firstPage,
                                                  int lastPage)
{
    auto document = std::make_unique<CupsDocument>(printer, options);
    if (!document->Begin())
        return nullptr;
    return Opened(std::move(document), layout, resolution, firstPage, lastPage);
}

QPainter* PrintJob::Painter()
{
    return painter.isActive() ? &painter : nullptr;
}

QPaintDevice* PrintJob::Device()
{
    return device.get();
}

int PrintJob::Width() const
{
    return device->width();
}

int PrintJob::Height() const
{
    return device->height();
}

void PrintJob::NextPage()
{
    if (painter.isActive())
        device->newPage();
}

// Ending the painter completes the PDF, so it comes before Commit. A painter that never began
// counts as made, and the result then rests on Commit, which a discarded CupsDocument answers with
// false.
bool PrintJob::EndJob()
{
    if (ended)
        return *ended;
    // A document that failed leaves the old file as it was and prints
    // nothing.
    const bool made = !painter.isActive() || painter.end();
    if (!made)
        output->Discard();
    ended = made && output->Commit();
    if (!*ended)
        failure = made && !output->errorString().isEmpty() ? output->errorString()
                                                           : QStringLiteral("The document could not be made.");
    return *ended;
}
