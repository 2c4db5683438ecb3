#pragma once
// A copy of a shown document on a headless host of its own, laid out and
// drawn for a printer without touching the original: its caret, selection,
// undo history, scroll, view and margins, and the control showing it, stay
// as they are. The copy may be edited freely (placeholders filled, pages
// already printed dropped).
#include "formattedtext/model/FTStandardHost.h"
#include "formattedtext/model/FTUtilities.h"

class Graphics;

class FTPrintCopy : public FTStandardHost
{
public:
    // Takes the source's properties (default font, colours, tab stop ...)
    // at scale 1, and a whole copy of its document.
    explicit FTPrintCopy(const FTHost& source);

    FTDocument& document() const { return *doc; }
    // Composes the copy in page view on pages of a size (inches) with the
    // margins (inches, from the page's edges); answers the page count.
    int layOut(double pageWidth, double pageHeight, const FTUtilities::DisplayMargins& margins);
    // Draws a page (from 0) as printed: the Graphics' origin is the page's
    // top-left corner, dotsPerPoint its resolution over 72.
    void drawPage(Graphics& g, int page, double dotsPerPoint);
    // Removes what the pages before `page` hold, so that the next layout
    // starts with it; a paragraph the page break cut goes on without its
    // first-line indent and the space above it.
    void dropPagesBefore(int page);
};
