#pragma once
// The framework's drawing surface. The same Graphics draws on a canvas, into
// a Picture and onto a printer page, so that what the screen shows is what
// prints.
//
// Units: one unit is one pixel of a canvas or picture, or one dot of a
// printer. Text sizes are in the same units: on screen one point is one
// pixel; on a printer a size is in dots and may be fractional (18 points at
// 200 dpi is 18 × 200 / 72 = 50). TextSize 0 stands for the system's text
// size (the application font's size on screen, scaled to dots on a printer).
// The font "System" (and "SmallSystem", and no name) is the application font.
//
// Rules that differ from QPainter's:
// - DrawString(text, x, y [, wrap]): y is the baseline of the first line.
//   Further lines (line endings in the text, or wrapping at `wrapWidth`)
//   follow one TextHeight apart.
// - TextHeight is TextAscent + the descent, without the font's extra
//   leading. Labels, printing and the formatted text measure with this rule.
// - The pen hangs right and down from the point: DrawLine covers every pen
//   rectangle of PenWidth × PenHeight whose top-left corner lies on the
//   line, so a level line from x1 to x2 covers x2 - x1 + PenWidth pixels.
//   DrawRect(x, y, w, h) covers exactly w × h pixels, its frame PenWidth
//   wide inside the rectangle; FillRect fills exactly w × h pixels.
// - ForeColor's alpha is the framework's: 0 opaque, 255 transparent.
// - A picture whose Transparent is 1 is drawn without its pure white pixels.
#include "framework/core/Color.h"
#include "framework/gfx/SurfaceFont.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPainterPath;
class QRectF;
class GraphicsTarget;
class Picture;

class Graphics
{
public:
    // A surface over a painter someone else owns, for example a canvas's
    // paint event; width and height are the surface's size in pixels.
    Graphics(QPainter& painter, int width, int height);
    // A surface over a drawing target of the framework (picture, print job).
    explicit Graphics(std::shared_ptr<GraphicsTarget> target);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }

    Color ForeColor() const { return foreColor; }
    void SetForeColor(Color color) { foreColor = color; }
    int PenWidth() const { return penWidth; }
    void SetPenWidth(int value) { penWidth = value; }
    int PenHeight() const { return penHeight; }
    void SetPenHeight(int value) { penHeight = value; }

    QString TextFont() const { return textFont; }
    void SetTextFont(const QString& name);
    // A Single, as the framework stores it: the value read back is the
    // nearest float to the value set.
    double TextSize() const { return textSize; }
    void SetTextSize(double size);
    bool Bold() const { return bold; }
    void SetBold(bool value);
    bool Italic() const { return italic; }
    void SetItalic(bool value);
    bool Underline() const { return underline; }
    void SetUnderline(bool value);

    // Metrics of the current font on this surface.
    double TextAscent() const;
    double TextHeight() const;
    double StringWidth(const QString& text) const;

    // y is the baseline of the first line; a wrapWidth above 0 wraps at
    // word boundaries (a word longer than the width is broken). With
    // condense True and a wrap width, the text is kept on one line and cut
    // with an ellipsis to fit.
    void DrawString(const QString& text, double x, double y, double wrapWidth = 0, bool condense = false);
    // The lines DrawString draws for the text and wrap width (one line per
    // paragraph without a wrap width), in the current font.
    QStringList WrappedLines(const QString& text, double wrapWidth) const;
    // The text size, at most the current one (the system size resolved),
    // at which DrawString draws the text whole within a box of width ×
    // height from its top: wrapped at the width when `wrap` is set, else
    // each line within the width; and its lines, one TextHeight apart,
    // within the height. The current size when the text fits as it is.
    double FittingTextSize(const QString& text, double width, double height, bool wrap);
    // Draws each character of the text with its left edge at its own x
    // (lefts holds one for each) and the baseline at y, in the current
    // font: a line whose characters stand on a grid. The same pixels as
    // DrawString of each character at its x, drawn as one text (a printer
    // writes one transformation for the line, not one per character).
    void DrawCharactersAt(const QString& text, const std::vector<double>& lefts, double y);
    // A string about to be drawn in a font at a size on a baseline.
    struct StringAhead
    {
        QString font;
        bool bold = false;
        bool italic = false;
        QString text;
        double baseline = 0;
        double size = 0;
    };
    // Shapes together the strings about to be drawn that DrawString draws
    // (those whose glyphs may reach into the clip):
    // lines drawn for the first time then take little time each to shape
    // (ShapedPieces::ShapeAhead). What is drawn is the same without.
    void ShapeAhead(const std::vector<StringAhead>& strings) const;
    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawRect(double x, double y, double width, double height);
    void FillRect(double x, double y, double width, double height);
    void DrawOval(double x, double y, double width, double height);
    void FillOval(double x, double y, double width, double height);
    void DrawRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight);
    void FillRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight);

    // At the picture's own size.
    void DrawPicture(const Picture& picture, double x, double y);
    // The whole picture scaled into destWidth × destHeight.
    void DrawPicture(const Picture& picture, double x, double y, double destWidth, double destHeight);
    // The source rectangle of the picture scaled into the destination.
    void DrawPicture(const Picture& picture, double x, double y, double destWidth, double destHeight,
                     double sourceX, double sourceY, double sourceWidth, double sourceHeight);
    // As above; a nil picture raises NilObjectException.
    void DrawPicture(const std::shared_ptr<Picture>& picture, double x, double y);
    void DrawPicture(const std::shared_ptr<Picture>& picture, double x, double y, double destWidth,
                     double destHeight, double sourceX, double sourceY, double sourceWidth, double sourceHeight);

    // A surface whose origin is (x, y) of this one and whose drawing is
    // clipped to width × height. It shares this surface's target and must
    // not outlive the paint event or print job it belongs to.
    std::unique_ptr<Graphics> Clip(double x, double y, double width, double height);
    // A surface that draws at this one's places and size, only within the
    // rectangle: a view of part of a drawing. Text wholly outside it is not
    // even laid out.
    std::unique_ptr<Graphics> Within(double x, double y, double width, double height);
    // Whether what is drawn in rows top .. bottom of this surface can show:
    // false when those rows lie wholly above or below its clip.
    bool ClipMeetsRows(double top, double bottom) const;

    // Print jobs: NextPage ends the page and starts the next one;
    // FirstPage and LastPage are the page range the user asked for (1 and
    // 9999 for all pages). On other surfaces NextPage does nothing and the
    // range is 1 to 1.
    bool IsPrinter() const;
    void NextPage();
    int FirstPage() const;
    int LastPage() const;
    // Print jobs: ends the job now and answers whether its document reached
    // the printer or its file (false after a write error, or when the print
    // system did not take the job); what is drawn afterwards goes nowhere.
    // Releasing the last reference ends a job too, without an answer. Other
    // surfaces answer true.
    bool EndJob();
    // After an EndJob that answered false: why, naming the printer or file.
    QString JobFailure() const;

    // The current font as this surface draws and measures it.
    const SurfaceFont& CurrentFont() const;
    // Printer dots per point (1 on screen and in pictures).
    double DotsPerPoint() const;

private:
    friend struct Native;
    Graphics(std::shared_ptr<GraphicsTarget> target, double originX, double originY, int width, int height);
    void Paint(const std::function<void(QPainter&)>& paint);
    // A surface over the same target, clipped to the rectangle (in this
    // surface's coordinates) within this one's clip.
    std::unique_ptr<Graphics> ClippedTo(double x, double y, double w, double h, double newOriginX,
                                        double newOriginY, int newWidth, int newHeight);
    // Whether what lies in rows top .. bottom, right of left, is wholly
    // outside the clip.
    bool ClipMisses(double left, double top, double bottom) const;
    void FillPath(const QPainterPath& path);
    // Adds a shape that fills the rectangle to the path; the rectangle is
    // inset from the drawn one by the two amounts.
    using ShapeAdder = std::function<void(QPainterPath&, const QRectF&, double insetX, double insetY)>;
    // Fills the band a shape drawn with the pen covers: the shape less the
    // same shape inset by the pen, the whole shape when no room is left inside.
    void FillFrame(double x, double y, double w, double h, const ShapeAdder& addShape);

    std::shared_ptr<GraphicsTarget> target;
    double originX = 0;
    double originY = 0;
    int width = 0;
    int height = 0;
    // The clip rectangle in the target's coordinates, when clipped.
    bool clipped = false;
    double clipLeft = 0;
    double clipTop = 0;
    double clipRight = 0;
    double clipBottom = 0;

    Color foreColor;
    int penWidth = 1;
    int penHeight = 1;
    QString textFont = QStringLiteral("System");
    float textSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    // Made when first needed after a font property changed.
    mutable std::optional<SurfaceFont> font;
};
