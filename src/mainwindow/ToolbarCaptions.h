#pragma once
// Services of the main window's toolbar: the caption fitting of its two
// spacer items, the print-queue badge on its Print Later item, and the
// redraw suspension that has no effect on this platform.
#include <memory>

class Picture;
class Toolbar;
class Window;

namespace MainWindowModule {

// Keeps the summed caption widths of the toolbar's items within 482 to
// 500 pixels by appending blanks to, or trimming, the captions of items 4
// and 10. A total equal to the one of the previous call changes nothing.
void PadToolbarCaptions(Toolbar& tb);

// The Print Later icon for a queue of n checks: the plain PrintLaterPic
// for n < 1, else a copy with n in white on a red disk at its top right.
std::shared_ptr<Picture> PrintQueueBadgeIcon(int n);

// Puts PrintQueueBadgeIcon(n) on item 12 of the main window's toolbar.
// Does nothing once the program is quitting and the main window is gone.
void UpdatePrintQueueBadge(int n);

// Has no effect on this platform.
inline void SuspendRedraw(Window& w)
{
    (void)w;
}

} // namespace MainWindowModule
