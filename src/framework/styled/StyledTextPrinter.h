#pragma once
// Prints a text area's styled text in blocks: each DrawBlock draws, from
// where the last one stopped, the whole lines that fit in the height given,
// wrapped at the width given. Run sizes are in the surface's units, as
// Graphics.TextSize is: points on screen and in pictures, dots on a printer
// (a text area's sizes times the factor from its pixels to dots), and
// fractional sizes print exactly.

#include <memory>
#include <vector>

class Graphics;
class QTextDocument;

class StyledTextPrinter
{
public:
    // width is in the surface's units; the document is copied, so later
    // edits of the text area do not change what prints. Every run's size is
    // taken sizeFactor times (a face's pixels to printer dots).
    StyledTextPrinter(Graphics& g, double width, const QTextDocument& document, double sizeFactor = 1);
    ~StyledTextPrinter();
    StyledTextPrinter(const StyledTextPrinter&) = delete;
    StyledTextPrinter& operator=(const StyledTextPrinter&) = delete;

    // Draws with the top of the block at (x, y). Only whole lines are drawn,
    // except that a block always takes at least one line: a line taller than
    // the height is drawn clipped to the block, so that a loop of DrawBlock
    // calls until Eof always ends.
    void DrawBlock(double x, double y, double height);
    // Whether every line has been drawn.
    bool Eof() const; // the framework's EOF, a name the C library takes

private:
    struct Paragraph;
    static std::unique_ptr<Paragraph> LayOut(const class QTextBlock& block, const QTextDocument& document,
                                             double width, double dotsPerPoint, double sizeFactor);

    Graphics& g;
    double width;
    std::unique_ptr<QTextDocument> document;
    std::vector<std::unique_ptr<Paragraph>> paragraphs;
    size_t paragraph = 0; // the next line to draw: its paragraph and its line in it
    int line = 0;
};
