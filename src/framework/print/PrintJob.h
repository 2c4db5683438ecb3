#pragma once
// An open print job: the page device and the painter on it. The job stays
// open while its Graphics (and any clip of it) lives, across timer ticks;
// releasing the last one ends the job and hands the document to the printer.
#include "framework/gfx/GraphicsTarget.h"

#include <QPainter>

#include <memory>

class QPagedPaintDevice;

class PrintJob : public GraphicsTarget
{
public:
    // Begins painting on the device; check IsOpen.
    PrintJob(std::unique_ptr<QPagedPaintDevice> device, int resolution, int firstPage, int lastPage);
    ~PrintJob() override;

    bool IsOpen() const { return painter.isActive(); }

    QPainter* Painter() override;
    QPaintDevice* Device() override;
    int Width() const override;
    int Height() const override;
    double DotsPerPoint() const override { return resolution / 72.0; }
    bool IsPrinter() const override { return true; }
    void NextPage() override;
    int FirstPage() const override { return firstPage; }
    int LastPage() const override { return lastPage; }

private:
    std::unique_ptr<QPagedPaintDevice> device;
    QPainter painter;
    int resolution;
    int firstPage;
    int lastPage;
};
