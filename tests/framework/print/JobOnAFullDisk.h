#pragma once
// A print job whose document outgrows the room left on the disk: a page of
// two hundred lines, then the job's end while only 3,000 bytes of any file
// can be written (FullDisk).
#include "framework/gfx/Graphics.h"
#include "framework/io/FullDisk.h"

#include <QString>
#include <gtest/gtest.h>

// Draws the page and ends the job; EndJob's answer.
inline bool EndJobOnAFullDisk(Graphics& g)
{
    g.SetTextFont(QStringLiteral("DejaVu Sans"));
    g.SetTextSize(10);
    for (int line = 0; line < 200; ++line)
        g.DrawString(QStringLiteral("Line %1 of a letter long enough to outgrow the room left").arg(line), 100,
                     20 + line * 10);
    FullDisk full(3000);
    EXPECT_TRUE(full.Limited());
    return g.EndJob();
}
