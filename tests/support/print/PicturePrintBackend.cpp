/*
 * Opens print jobs that draw into pictures, one for each page. The job and the backend share the
 * page list, so a test can read pages through the backend while the job runs and after it is gone.
 * The job draws on the last page of the list.
 */
#include "support/print/PicturePrintBackend.h"
#include "framework/Native.h"

#include "framework/gfx/GraphicsTarget.h"
#include "framework/gfx/Picture.h"
#include "framework/print/PrinterSetup.h"

namespace {

// A print job whose pages are pictures; NextPage starts a new one.
class PicturePrintJob : public GraphicsTarget
{
public:
    PicturePrintJob(std::shared_ptr<PicturePrintBackend::Pages> pages, int width, int height, int resolution,
                    int firstPage, int lastPage)
        : pages(std::move(pages)), width(width), height(height), resolution(resolution), firstPage(firstPage),
          lastPage(lastPage)
    {
        // Adds the first page at once, because Page() takes the last entry and needs a list that
        // is not empty.
        NextPage();
    }

    QPainter* Painter() override { return Page().Painter(); }
    QPaintDevice* Device() override { return Page().Device(); }
    int Width() const override { return width; }
    int Height() const override { return height; }
    double DotsPerPoint() const override { return resolution / 72.0; }
    bool IsPrinter() const override { return true; }
    void NextPage() override
    {
        // The page done is flushed so that it can be read while the job goes on.
        if (!pages->empty())
            Native::Image(*pages->back());
        // Adds a new picture instead of clearing the old one, so finished pages stay readable.
        pages->push_back(std::make_shared<Picture>(width, height, 32));
    }
    int FirstPage() const override { return firstPage; }
    int LastPage() const override { return lastPage; }

private:
    // Looked up anew on each call: a painter fetched before NextPage belongs to the earlier page.
    GraphicsTarget& Page() { return *Native::Target(*pages->back()); }

    std::shared_ptr<PicturePrintBackend::Pages> pages;
    int width;
    int height;
    int resolution;
    int firstPage;
    int lastPage;
};

} // namespace

std::shared_ptr<GraphicsTarget> PicturePrintBackend::OpenJob(const PrinterSetup& setup, PrintOrigin origin,
                                                             int firstPage, int lastPage)
{
    auto pages = std::make_shared<Pages>();
    // Listed before the job exists, so job numbers follow the order of opening.
    jobs.push_back(pages);
    const bool paper = origin == PrintOrigin::Paper;
    return std::make_shared<PicturePrintJob>(pages, paper ? setup.PageWidth() : setup.Width(),
                                             paper ? setup.PageHeight() : setup.Height(),
                                             setup.HorizontalResolution(), firstPage, lastPage);
}
