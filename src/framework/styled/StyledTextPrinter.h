#pragma once
// Prints a text area's styled text in blocks: each DrawBlock draws, from
// where the last one stopped, the whole lines that fit in the height given,
// wrapped at the printer's width. Sizes are points, drawn at the surface's
// dots per point, so the same text prints at its size on any printer.
#include <QTextDocument>

#include <memory>

class Graphics;

class StyledTextPrinter
{
public:
    // width is in the surface's units (printer dots); the document is
    // copied, so later edits of the text area do not change what prints.
    StyledTextPrinter(Graphics& g, double width, const QTextDocument& document);
    ~StyledTextPrinter();
    StyledTextPrinter(const StyledTextPrinter&) = delete;
    StyledTextPrinter& operator=(const StyledTextPrinter&) = delete;

    // Draws with the top of the block at (x, y); no line is cut.
    void DrawBlock(double x, double y, double height);
    // Whether every line has been drawn.
    bool Eof() const; // the framework's EOF, a name the C library takes

private:
    struct Layouts;

    Graphics& g;
    double width;
    std::unique_ptr<QTextDocument> document;
    std::unique_ptr<Layouts> layouts;
    int block = 0; // the next line to draw: its paragraph and its line in it
    int line = 0;
};
