#pragma once
// A print job into pictures at a given resolution, on a small page with no
// margins, for tests that check in dots where printing lands.
#include "framework/Native.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/print/OpenPrinter.h"
#include "support/print/PicturePrintBackend.h"
#include "framework/print/PrinterSetup.h"

#include <QImage>
#include <QPageLayout>
#include <gtest/gtest.h>

class PicturePrinter
{
public:
    explicit PicturePrinter(int dpi, double widthInches = 4, double heightInches = 2)
    {
        auto installed = std::make_unique<PicturePrintBackend>(dpi);
        backend = installed.get();
        previous = PrintBackend::Install(std::move(installed));
        auto setup = std::make_shared<PrinterSetup>();
        setup->SetMaxHorizontalResolution(-1);
        setup->SetMaxVerticalResolution(-1);
        setup->SetPageLayout(QPageLayout(QPageSize(QSizeF(widthInches, heightInches), QPageSize::Inch),
                                         QPageLayout::Portrait, QMarginsF()));
        graphics = OpenPrinter(setup);
        EXPECT_TRUE(graphics);
        EXPECT_DOUBLE_EQ(graphics->DotsPerPoint(), dpi / 72.0);
    }
    ~PicturePrinter()
    {
        graphics.reset();
        PrintBackend::Install(std::move(previous));
    }
    PicturePrinter(const PicturePrinter&) = delete;
    PicturePrinter& operator=(const PicturePrinter&) = delete;

    Graphics& g() { return *graphics; }
    // The page being printed, as drawn so far.
    const QImage& Page() const { return Native::Image(*backend->JobPages(0).back()); }

private:
    PicturePrintBackend* backend = nullptr;
    std::unique_ptr<PrintBackend> previous;
    std::shared_ptr<Graphics> graphics;
};
