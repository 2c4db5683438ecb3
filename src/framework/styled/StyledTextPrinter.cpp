/*
 * Lays out a private copy of a styled document once, at construction, and then draws it piece by
 * piece. LayOut turns each block into a Paragraph whose lines are wrapped in enlarged units, with
 * a scale back to the surface's. The paragraph and line members mark the next line to draw;
 * DrawBlock advances them and Eof tests them. Width, resolution and size factor are fixed once the
 * lines are laid out, so every block shares the same wrapping.
 */
#include "framework/styled/StyledTextPrinter.h"

#include "framework/Native.h"

#include "framework/gfx/Graphics.h"
#include "framework/gfx/SurfaceFont.h"
#include "framework/styled/StyledText.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

// A paragraph laid out in the units of one font: its largest run is laid out
// at eight times the reference size, so that smaller runs, whose font sizes
// are whole numbers of those units, keep their size to a small fraction of a
// per cent; `scale` brings the units to the surface's.
struct StyledTextPrinter::Paragraph
{
    // DrawBlock's QTextLine values refer into this layout, so it has to outlive them; each
    // Paragraph is held by pointer and stays until the printer is destroyed.
    QTextLayout layout;
    double scale = 1;
};

namespace {

SurfaceFont RunFont(const QTextCharFormat& format, const QTextDocument& document, double dotsPerPoint,
                    double sizeFactor)
{
    const QStringList families = format.fontFamilies().toStringList();
    const QString family = families.isEmpty() ? document.defaultFont().family() : families.first();
    const int weight = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() : document.defaultFont().weight();
    return SurfaceFont(family, StyledText::SizeOf(format, document) * sizeFactor, weight >= QFont::Bold, format.fontItalic(),
                       format.fontUnderline(), dotsPerPoint);
}

} // namespace

std::unique_ptr<StyledTextPrinter::Paragraph> StyledTextPrinter::LayOut(const QTextBlock& block,
                                                                         const QTextDocument& document, double width,
                                                                         double dotsPerPoint, double sizeFactor)
{
    struct Run
    {
        SurfaceFont font;
        QTextCharFormat format;
        int start;
        int length;
    };
    std::vector<Run> runs;
    QString text;
    // The search starts from the block's own format, so that an empty paragraph, which has no
    // runs, still gets a size and a scale.
    double largest = RunFont(block.charFormat(), document, dotsPerPoint, sizeFactor).Size();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // Fragment positions count from the start of the document, layout formats from the start
        // of the paragraph, hence the subtraction.
        Run run{RunFont(fragment.charFormat(), document, dotsPerPoint, sizeFactor), fragment.charFormat(),
                fragment.position() - block.position(), fragment.length()};
        largest = std::max(largest, run.font.Size());
        // A symbol font's characters become symbols one for one.
        text += run.font.Drawn(fragment.text());
        runs.push_back(std::move(run));
    }

    auto paragraph = std::make_unique<Paragraph>();
    // With R the reference size and a largest run of 24, the scale is 24 / 8R: that run is laid
    // out at 8R units and a run of 12 beside it at 4R.
    paragraph->scale = largest / (8.0 * SurfaceFont::ReferenceSize);
    const SurfaceFont blockFont = RunFont(block.charFormat(), document, dotsPerPoint, sizeFactor);
    QTextLayout& layout = paragraph->layout;
    layout.setText(text);
    layout.setFont(blockFont.LayoutFontFor(paragraph->scale));
    QList<QTextLayout::FormatRange> formats;
    for (const Run& run : runs) {
        QTextCharFormat format;
        // All runs use the paragraph's one scale, because a single layout has to measure and wrap
        // them together.
        QFont font = run.font.LayoutFontFor(paragraph->scale);
        font.setStrikeOut(run.format.fontStrikeOut());
        format.setFont(font);
        // A run without a colour of its own is drawn with the painter's pen, which DrawBlock sets
        // to the surface's ForeColor.
        if (run.format.hasProperty(QTextFormat::ForegroundBrush))
            format.setForeground(run.format.foreground());
        format.setVerticalAlignment(run.format.verticalAlignment());
        formats.append({run.start, run.length, format});
    }
    layout.setFormats(formats);
    QTextOption option(block.blockFormat().alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width is in surface units and the layout in its own: at a scale of 0.5 a width of
        // 300 becomes 600 units.
        line.setLineWidth(width / paragraph->scale);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return paragraph;
}

StyledTextPrinter::StyledTextPrinter(Graphics& g, double width, const QTextDocument& document, double sizeFactor)
    : g(g), width(width), document(document.clone())
{
    // The member, not the parameter of the same name, is walked, so that the blocks laid out are
    // those of the copy.
    for (QTextBlock b = this->document->begin(); b.isValid(); b = b.next())
        paragraphs.push_back(LayOut(b, *this->document, width, g.DotsPerPoint(), sizeFactor));
}

// Defined here because destroying the unique_ptr members needs the complete types of Paragraph and
// QTextDocument, which the header only declares.
StyledTextPrinter::~StyledTextPrinter() = default;

bool StyledTextPrinter::Eof() const
{
    // Lines already drawn count only in the current paragraph; later ones are looked at from their
    // first line.
    for (size_t p = paragraph; p < paragraphs.size(); ++p)
        if (paragraphs[p]->layout.lineCount() > (p == paragraph ? line : 0))
            return false;
    return true;
}

void StyledTextPrinter::DrawBlock(double x, double y, double height)
{
    // The lines this block takes, chosen before any drawing, so that the
    // block makes progress even on a surface that draws nothing.
    struct Placed
    {
        const Paragraph* paragraph;
        QTextLine line;
        double top;
    };
    std::vector<Placed> placed;
    bool clipped = false;
    double top = y;
    while (!Eof() && !clipped) {
        const Paragraph& current = *paragraphs[paragraph];
        // The current paragraph is used up. Eof was false, so a later one still has lines and the
        // index stays in range.
        if (line >= current.layout.lineCount()) {
            ++paragraph;
            line = 0;
            continue;
        }
        const QTextLine textLine = current.layout.lineAt(line);
        const double lineHeight = textLine.height() * current.scale;
        // With a height of 30 and lines of 12, two lines fit and the third, ending at 36, waits
        // for the next block. With a height of 10 even the first is too tall; as nothing is placed
        // yet, it is taken, and the clipped flag ends the loop.
        if (top + lineHeight > y + height) {
            if (!placed.empty())
                break;
            clipped = true;
        }
        placed.push_back({&current, textLine, top});
        top += lineHeight;
        ++line;
    }
    // At the end of the text nothing is left to place, and further calls draw nothing.
    if (placed.empty())
        return;
    Native::Paint(g, [&](QPainter& painter) {
        painter.setPen(g.ForeColor().ToQColor());
        // A negative height becomes an empty clip; the line then counts as taken though nothing of
        // it shows.
        if (clipped)
            painter.setClipRect(QRectF(x, y, width, std::max(0.0, height)), Qt::IntersectClip);
        for (const Placed& at : placed) {
            painter.save();
            // The move comes before the scaling because x and the top are in surface units. A line
            // draws itself at its own offset within the paragraph, so minus that offset brings it
            // to the top chosen here, also when a paragraph continues from an earlier block.
            painter.translate(x, at.top);
            painter.scale(at.paragraph->scale, at.paragraph->scale);
            at.line.draw(&painter, QPointF(0, -at.line.y()));
            painter.restore();
        }
    });
}
