#pragma once
// What a Graphics draws on: a painter on a widget, a picture's image, or a
// print job's page. One target is shared by a Graphics and the clipped
// surfaces made from it; a print job ends when its target is released.
#include <QPainter>
#include <QString>

class QPaintDevice;

class GraphicsTarget
{
public:
    virtual ~GraphicsTarget() = default;

    // The hints everything a Graphics draws is drawn with. A target that
    // begins its own painter gives them to it at once: set anew before
    // every drawing they cost the paint engine a round of updates each
    // time, even when they were set already.
    static constexpr QPainter::RenderHints DrawingHints =
        QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

    // The painter to draw with; a target may begin painting on demand.
    // Nullptr when nothing can be drawn (an empty picture).
    virtual QPainter* Painter() = 0;
    // The device whose resolution fonts are measured against.
    virtual QPaintDevice* Device() = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Device units per point: 1 for screens and pictures, the resolution
    // divided by 72 for a printer.
    virtual double DotsPerPoint() const { return 1.0; }
    virtual bool IsPrinter() const { return false; }
    virtual void NextPage() {}
    virtual int FirstPage() const { return 1; }
    virtual int LastPage() const { return 1; }
    // Ends a print job now; true when its document reached the printer or
    // file. Other targets have nothing to end.
    virtual bool EndJob() { return true; }
    // Once a job ended without its document reaching the printer or file:
    // why, in words for the user that name the printer or file; else empty.
    virtual QString JobFailure() const { return QString(); }
};
