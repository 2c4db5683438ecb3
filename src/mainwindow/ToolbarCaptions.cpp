/*
 * Fits the toolbar's summed caption width into a fixed band and draws the queue count onto the
 * Print Later icon. PadToolbarCaptions changes the captions of the two spacer items one character
 * at a time and remembers the total it reached. UpdatePrintQueueBadge gets the main window through
 * Instance(), which may build it, and puts the icon for the count on its toolbar. Items are
 * reached by fixed position, so the order in ToolbarLayoutEditor must match the constants here.
 */
#include "mainwindow/ToolbarCaptions.h"

#include "app/BundlePictures.h"
#include "mainwindow/WindowLayoutEditor.h"
#include "framework/core/RuntimeException.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/Toolbar.h"
#include "mainwindow/ToolbarLayoutEditor.h"

namespace {

constexpr int kBandLow = 482;
constexpr int kBandHigh = 500;
constexpr int kSpacerBefore = 4;   // ToolItem1
constexpr int kSpacerAfter = 10;   // ToolItemFlexibleSpace
constexpr int kPrintLaterItem = 12;

void AppendBlank(ToolButton* item)
{
    item->SetCaption(item->Caption() + QLatin1Char(' '));
}

void RemoveLastCharacter(ToolButton* item)
{
    QString caption = item->Caption();
    caption.chop(1);
    item->SetCaption(caption);
}

} // namespace

namespace MainWindowModule {

void PadToolbarCaptions(Toolbar& tb)
{
    // The total reached at the previous call, for the life of the process.
    static int previousTotal = 0;

    // Measured in a new picture's default font, whatever the toolbar shows.
    Picture measure(1, 1);
    const Graphics& g = measure.Graphics();
    int total = 0;
    for (int i = 0; i < tb.Count(); ++i)
        total = int(total + g.StringWidth(tb.Item(i)->Caption()));
    if (total == previousTotal)
        return;

    // Widths are fractional here: count the blanks by their true width, so
    // that the counted total stays what a new measure would give.
    const double blank = g.StringWidth(QStringLiteral(" "));
    ToolButton* before = tb.Item(kSpacerBefore);
    ToolButton* after = tb.Item(kSpacerAfter);
    double counted = total;
    // Without a measurable blank neither loop could end.
    if (blank >= 1 && counted > kBandHigh) {
        // Item 4 gives up a character first, item 10 follows if the total is still too wide. With
        // a blank of 4, a total of 512 goes to 508, 504 and 500, where the loop ends.
        while (counted > kBandHigh) {
            RemoveLastCharacter(before);
            counted -= blank;
            if (counted > kBandHigh) {
                RemoveLastCharacter(after);
                counted -= blank;
            }
        }
    } else if (blank >= 1 && counted < kBandLow) {
        // With a blank of 4, a total of 470 goes to 474 (item 4), 478 (item 10) and 482 (item 4).
        while (counted < kBandLow) {
            AppendBlank(before);
            counted += blank;
            if (counted < kBandLow - blank) {
                AppendBlank(after);
                counted += blank;
            }
        }
    }
    // The fitted total is kept, not the measured one, so that the next call recognises its own
    // result and returns early.
    total = int(counted);
    previousTotal = total;
}

std::shared_ptr<Picture> PrintQueueBadgeIcon(int n)
{
    std::shared_ptr<Picture> plain = BundlePictures::PrintLaterPic();
    if (!plain)
        throw NilObjectException(QStringLiteral("The picture PrintLaterPic is missing from the resources"));
    if (n < 1)
        return plain;

    // The badge goes on a new picture, so the plain one stays unmarked.
    auto badged = std::make_shared<Picture>(plain->Width(), plain->Height());
    Graphics& g = badged->Graphics();
    g.DrawPicture(*plain, 0, 0);

    const int size = n <= 99 ? 14 : 18;
    const int baselineOffset = n <= 99 ? 0 : 2;
    // On a picture 32 wide, the disk spans 18 to 32 for counts up to 99, and 14 to 32 above that.
    const int left = badged->Width() - size;
    g.SetForeColor(Color::FromInteger(0xFF0000));
    g.FillOval(left, 0, size, size);

    g.SetForeColor(Color::FromInteger(0xFFFFFF));
    g.SetTextSize(9);
    g.SetBold(true);
    const QString text = QString::number(n);
    // Centres the number: a text 5 wide on the 14 wide disk at 18 gives 22.5, cut to 22.
    const int x = int(left + (size - g.StringWidth(text)) / 2.0);
    const int y = int(g.TextAscent()) + 1 + baselineOffset;
    g.DrawString(text, x, y);
    return badged;
}

void UpdatePrintQueueBadge(int n)
{
    WindowLayoutEditor* main = WindowLayoutEditor::Instance();
    if (!main)
        return;
    main->ToolbarLayoutEditor1->Item(kPrintLaterItem)->SetIcon(PrintQueueBadgeIcon(n));
}

} // namespace MainWindowModule
