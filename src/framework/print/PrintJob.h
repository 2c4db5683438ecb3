#pragma once
// An open print job: the page device and the painter on it. The job stays
// open while its Graphics (and any clip of it) lives, across timer ticks;
// EndJob, or releasing the last reference, ends it and hands the document
// to the printer. A PDF file is written through a temporary file that
// replaces the named file only once the whole document was written.
#include "framework/gfx/GraphicsTarget.h"
#include "framework/io/ReplacementDevice.h"

#include <QPainter>

#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPageLayout;

class PrintJob : public GraphicsTarget
{
public:
    // Begins painting on the device; check IsOpen. `file` is the device's
    // output when the job writes a file itself.
    PrintJob(std::unique_ptr<QPagedPaintDevice> device, int resolution, int firstPage, int lastPage,
             std::unique_ptr<ReplacementDevice> file = nullptr);
    ~PrintJob() override;

    // A job writing a PDF file of the layout's paper at the resolution;
    // nullptr when the file cannot be created.
    static std::shared_ptr<PrintJob> ToPdfFile(const QString& path, const QPageLayout& layout, int resolution,
                                               int firstPage, int lastPage);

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
    bool EndJob() override;

private:
    std::unique_ptr<ReplacementDevice> file;
    std::unique_ptr<QPagedPaintDevice> device;
    QPainter painter;
    int resolution;
    int firstPage;
    int lastPage;
    std::optional<bool> ended;
};
