#pragma once
// A headless host with an off-screen display, so that the document draws as
// it does in the control: its events are counted and its view state is set
// by the test. Layout uses the fixed-pitch measurer (a 12-point character
// is 6 units wide, ascent 12, height 15).
#include "FTTestSupport.h"

#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"

#include <stdexcept>
#include <vector>

class FTDrawingHost : public FTStandardHost
{
public:
    Graphics* getDisplay() override { return &display.Graphics(); }
    int getDisplayWidth() const override { return display.Width(); }
    int getDisplayHeight() const override { return display.Height(); }
    int getXDisplayPosition() const override { return xPosition; }
    int getYDisplayPosition() const override { return yPosition; }
    bool getFocusState() const override { return focus; }
    bool displayMoved() const override { return moved; }
    void callPrePageDraw(Graphics&, FTPage& page, bool printing, double scale) override
    {
        pageEvents.push_back({page.getAbsolutePage(), printing, scale});
        if (throwOnPrintedPage && printing)
            throw std::runtime_error("drawing failed");
        if (onPrePageDraw)
            onPrePageDraw();
    }
    void callPostPageDraw(Graphics&, FTPage&, bool, double) override { ++postPageDraws; }

    struct PageEvent
    {
        int page;
        bool printing;
        double scale;
    };

    Picture display{800, 600, 32};
    int xPosition = 0;
    int yPosition = 0;
    bool focus = false;
    bool moved = true;
    bool throwOnPrintedPage = false;
    std::function<void()> onPrePageDraw;
    std::vector<PageEvent> pageEvents;
    int postPageDraws = 0;
};

class FTDrawingTest : public FTModelTestWith<FTDrawingHost>
{
protected:
    // Draws the document as the control does into its display.
    void drawDisplay()
    {
        host.display.Graphics().SetForeColor(Color::RGB(0xA0, 0xAD, 0xCD));
        host.display.Graphics().FillRect(0, 0, host.display.Width(), host.display.Height());
        doc->adjustClippingPage();
        doc->draw(0, host.yPosition, host.display.Height());
    }

    Color pixel(int x, int y) { return host.display.RGBSurface().Pixel(x, y); }
    static Color pixelOf(Picture& picture, int x, int y) { return picture.RGBSurface().Pixel(x, y); }

    FTLine* line(int paragraph, int index) { return doc->getParagraph(paragraph)->getLine(index); }
};
