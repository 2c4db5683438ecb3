#include "framework/print/PrintJob.h"

#include <QPagedPaintDevice>

PrintJob::PrintJob(std::unique_ptr<QPagedPaintDevice> device, int resolution, int firstPage, int lastPage)
    : device(std::move(device)), resolution(resolution), firstPage(firstPage), lastPage(lastPage)
{
    painter.begin(this->device.get());
}

PrintJob::~PrintJob()
{
    if (painter.isActive())
        painter.end();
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
