#pragma once
// An open print job: a PDF document and the painter on it. The job stays
// open while its Graphics (and any clip of it) lives, across timer ticks;
// EndJob, or releasing the last reference, ends it and hands the document
// on: to a file, which it replaces only once the whole document was
// written, or to a CUPS printer, which has printed it only once the print
// server took it (CupsDocument).
#include "framework/gfx/GraphicsTarget.h"
#include "framework/io/CommittedDevice.h"
#include "framework/print/CupsDocument.h"

#include <QPainter>

#include <memory>
#include <optional>

class QPageLayout;
class QPdfWriter;

class PrintJob : public GraphicsTarget
{
public:
    // Begins a document of the layout's paper at the resolution, written
    // into `output`, which the job commits at its end; check IsOpen.
    PrintJob(std::unique_ptr<CommittedDevice> output, const QPageLayout& layout, int resolution, int firstPage,
             int lastPage);
    ~PrintJob() override;

    // A job writing a PDF file; nullptr when the file cannot be created.
    static std::shared_ptr<PrintJob> ToPdfFile(const QString& path, const QPageLayout& layout, int resolution,
                                               int firstPage, int lastPage);
    // A job for a CUPS printer with the job's options; nullptr when its
    // document cannot be made.
    static std::shared_ptr<PrintJob> ToCupsPrinter(const QString& printer, const CupsDocument::Options& options,
                                                   const QPageLayout& layout, int resolution, int firstPage,
                                                   int lastPage);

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
    QString JobFailure() const override { return failure; }

private:
    static std::shared_ptr<PrintJob> Opened(std::unique_ptr<CommittedDevice> output, const QPageLayout& layout,
                                            int resolution, int firstPage, int lastPage);

    std::unique_ptr<CommittedDevice> output;
    std::unique_ptr<QPdfWriter> device;
    QPainter painter;
    int resolution;
    int firstPage;
    int lastPage;
    std::optional<bool> ended;
    QString failure;
};
