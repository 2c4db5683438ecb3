/*
 * Builds a window with the editor control and its two scrollbars, then fills the control's
 * document with a generated letter and redraws it. The control reaches the scrollbars through
 * callbacks that hold this object's address, so the object must stay where it was made.
 */
#pragma once
// The editor control in a window with its scrollbars, holding the long
// letter of the formatted-text benchmarks (varied or repeated text).
#include "FTLetter.h"

#include "formattedtext/control/FTScrollbar.h"
#include "formattedtext/control/FormattedText.h"
#include "framework/ui/Window.h"

struct FTLetterWindow
{
    static constexpr int DisplayWidth = 760;
    static constexpr int DisplayHeight = 560;

    explicit FTLetterWindow(int pages = FTLetter::Pages, bool shown = false,
                            FTLetter::Text text = FTLetter::Text::Varied, uint32_t seed = VariedLetter::Seed)
        : text(text), pagesAsked(pages), seed(seed)
    {
        window = Window::Create<Window>();
        window->SetWidth(DisplayWidth + 40);
        window->SetHeight(DisplayHeight + 40);
        hScroll = new FTScrollbar(window, QStringLiteral("hScroll"));
        // The bars lie within the control's right and bottom edges: this one spans y 555 to 570,
        // where the control ends (10 + 560), and stops at x 755, where the vertical one begins.
        hScroll->SetBounds(10, DisplayHeight - 5, DisplayWidth - 15, 15);
        vScroll = new FTScrollbar(window, QStringLiteral("vScroll"));
        vScroll->SetBounds(DisplayWidth - 5, 10, 15, DisplayHeight - 15);
        ft = new FormattedText(window, QStringLiteral("ft1"));
        ft->SetBounds(10, 10, DisplayWidth, DisplayHeight);
        ft->LeftMargin = ft->RightMargin = ft->TopMargin = ft->BottomMargin = 1.0;
        ft->OnGetHorizontalScrollbar = [this] { return hScroll; };
        ft->OnGetVerticalScrollbar = [this] { return vScroll; };
        Control::OpenWhenWindowIsOpen(hScroll);
        Control::OpenWhenWindowIsOpen(vScroll);
        Control::OpenWhenWindowIsOpen(ft);
        if (shown)
            window->Show();
        FTLetter::fill(*ft->getDoc(), pages, text, seed);
        ft->updateFull();
    }

    // The RTF the control holds, for Qt's twin of the letter.
    const QByteArray& rtf() { return FTLetter::rtf(*ft->getDoc(), pagesAsked, text, seed); }

    Window* window;
    FTScrollbar* hScroll;
    FTScrollbar* vScroll;
    FormattedText* ft;
    // With pagesAsked and seed, the key the letter is cached under; a changed value would make
    // rtf() load another letter into the control's document.
    FTLetter::Text text;
    int pagesAsked;
    uint32_t seed;
};
