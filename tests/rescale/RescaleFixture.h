/*
 * Tests add controls to a window of 936 x 432, call Record, then ResizeTo and Pass, and compare
 * the bounds. Each Pass builds a new RescalePass, so what carries over between passes lives in the
 * fixture: the records, the design size and previousSize, which the pass updates. Controls made
 * after Record have no entry in the records.
 */
#pragma once
// A window laid out for a design size, recorded, then resized and rescaled
// by one pass at a time.
#include "rescale/GeometryRecording.h"
#include "rescale/RescalePass.h"

#include "framework/ui/Control.h"
#include "framework/ui/Window.h"

#include <gtest/gtest.h>

#include <memory>

class RescaleFixture : public ::testing::Test
{
protected:
    static constexpr int DesignWidth = 936;
    static constexpr int DesignHeight = 432;

    void SetUp() override
    {
        win = Window::Create<Window>();
        win->SetWidth(DesignWidth);
        win->SetHeight(DesignHeight);
    }

    void TearDown() override { win->CloseNow(); }

    template <class Kind>
    Kind* Add(const QString& name, int left, int top, int width, int height, int index = Control::NoIndex)
    {
        auto* control = new Kind(win, name, index);
        control->SetBounds(left, top, width, height);
        return control;
    }

    void Record(int designWidth = DesignWidth, int designHeight = DesignHeight)
    {
        records = Springlay::RecordWindow(*win);
        design = {designWidth, designHeight};
    }

    // The ASSERT lines end only this helper, not the test that called it, which runs on with the
    // wrong size.
    void ResizeTo(int width, int height)
    {
        win->SetWidth(width);
        win->SetHeight(height);
        ASSERT_EQ(win->Width(), width);
        ASSERT_EQ(win->Height(), height);
    }

    void Pass(bool noContentResize = false, bool keepRatio = false)
    {
        Springlay::RescalePass(*win, records.get(), design, lists, stretchBackdrop, win,
                               previousSize)
            .Run(noContentResize, keepRatio);
    }

    static void ExpectBounds(const RectControl& c, int left, int top, int width, int height)
    {
        EXPECT_EQ(c.Left(), left) << c.Name().toStdString();
        EXPECT_EQ(c.Top(), top) << c.Name().toStdString();
        EXPECT_EQ(c.Width(), width) << c.Name().toStdString();
        EXPECT_EQ(c.Height(), height) << c.Name().toStdString();
    }

    Window* win = nullptr;
    std::unique_ptr<Springlay::GeometryRecords> records;
    Springlay::CoreSize design;
    Springlay::NameLists lists;
    bool stretchBackdrop = false;
    // Starts at 0 x 0; a pass fills a side of 0 from the window's size.
    Springlay::CoreSize previousSize;
};
