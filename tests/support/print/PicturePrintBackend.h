#pragma once
// Printing into pictures with no dialog (see TestPrintBackend): every page
// of a job is an opaque white Picture of the printable area (or the paper)
// in dots, so that tests can check the pixels where things landed.
#include "support/print/TestPrintBackend.h"

#include <memory>
#include <vector>

class Picture;

class PicturePrintBackend : public TestPrintBackend
{
public:
    using Pages = std::vector<std::shared_ptr<Picture>>;

    explicit PicturePrintBackend(int resolution = 72) : TestPrintBackend(resolution) {}

    int JobCount() const { return int(jobs.size()); }
    // The pages of a job (from 0), the page being drawn included.
    const Pages& JobPages(int job) const { return *jobs.at(size_t(job)); }

protected:
    std::shared_ptr<GraphicsTarget> OpenJob(const PrinterSetup& setup, PrintOrigin origin, int firstPage,
                                            int lastPage) override;

private:
    std::vector<std::shared_ptr<Pages>> jobs;
};
