#include "framework/print/PrintJob.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>

PrintJob::PrintJob(std::unique_ptr<QPagedPaintDevice> device, int resolution, int firstPage, int lastPage,
                   std::unique_ptr<ReplacementDevice> file)
    : file(std::move(file)), device(std::move(device)), resolution(resolution), firstPage(firstPage),
      lastPage(lastPage)
{
    if (!painter.begin(this->device.get()) && this->file)
        this->file->Discard(); // a job that never began leaves no file
}

PrintJob::~PrintJob()
{
    EndJob();
}

std::shared_ptr<PrintJob> PrintJob::ToPdfFile(const QString& path, const QPageLayout& layout, int resolution,
                                              int firstPage, int lastPage)
{
    auto file = std::make_unique<ReplacementDevice>(FolderItem(path));
    if (!file->Begin())
        return nullptr;
    auto writer = std::make_unique<QPdfWriter>(file.get());
    writer->setResolution(resolution);
    writer->setPageLayout(layout);
    writer->setCreator(QStringLiteral("Quillmark"));
    auto job = std::make_shared<PrintJob>(std::move(writer), resolution, firstPage, lastPage, std::move(file));
    return job->IsOpen() ? job : nullptr;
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

bool PrintJob::EndJob()
{
    if (ended)
        return *ended;
    bool ok = !painter.isActive() || painter.end();
    if (auto* printer = dynamic_cast<QPrinter*>(device.get()))
        ok = ok && printer->printerState() != QPrinter::Error;
    // A document that failed leaves the old file as it was.
    if (file && ok)
        ok = file->Commit();
    else if (file)
        file->Discard();
    ended = ok;
    return ok;
}
