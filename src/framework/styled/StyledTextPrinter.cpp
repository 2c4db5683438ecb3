#include "framework/styled/StyledTextPrinter.h"

#include "framework/gfx/Fonts.h"
#include "framework/gfx/Graphics.h"
#include "framework/styled/StyledText.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <vector>

// One laid-out paragraph per block of the document, made on the first draw,
// when the device whose fonts measure the text is known.
struct StyledTextPrinter::Layouts
{
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
};

namespace {

QFont DeviceFont(const QTextCharFormat& format, const QTextDocument& document, double dotsPerPoint, double dpi)
{
    const QStringList families = format.fontFamilies().toStringList();
    const QString family = families.isEmpty() ? document.defaultFont().family() : families.first();
    const int weight = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() : document.defaultFont().weight();
    QFont font = Fonts::MakeFont(family, StyledText::SizeOf(format, document) * dotsPerPoint, weight >= QFont::Bold,
                                 format.fontItalic(), format.fontUnderline(), dpi);
    font.setStrikeOut(format.fontStrikeOut());
    return font;
}

std::unique_ptr<QTextLayout> LayOut(const QTextBlock& block, const QTextDocument& document, double width,
                                    double dotsPerPoint, QPaintDevice* device)
{
    const double dpi = device ? device->logicalDpiY() : 72.0;
    auto layout = std::make_unique<QTextLayout>(block.text(), DeviceFont(block.charFormat(), document, dotsPerPoint, dpi),
                                                device);
    QList<QTextLayout::FormatRange> formats;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        QTextCharFormat format;
        format.setFont(DeviceFont(fragment.charFormat(), document, dotsPerPoint, dpi));
        if (fragment.charFormat().hasProperty(QTextFormat::ForegroundBrush))
            format.setForeground(fragment.charFormat().foreground());
        format.setVerticalAlignment(fragment.charFormat().verticalAlignment());
        formats.append({fragment.position() - block.position(), fragment.length(), format});
    }
    layout->setFormats(formats);
    QTextOption option(block.blockFormat().alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    double y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

} // namespace

StyledTextPrinter::StyledTextPrinter(Graphics& g, double width, const QTextDocument& document)
    : g(g), width(width), document(document.clone())
{
}

StyledTextPrinter::~StyledTextPrinter() = default;

bool StyledTextPrinter::Eof() const
{
    return block >= document->blockCount();
}

void StyledTextPrinter::DrawBlock(double x, double y, double height)
{
    g.PaintNative([&](QPainter& painter) {
        if (!layouts) {
            layouts = std::make_unique<Layouts>();
            for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
                layouts->paragraphs.push_back(LayOut(b, *document, width, g.DotsPerPoint(), painter.device()));
        }
        painter.setPen(g.ForeColor().ToQColor());
        double top = y;
        while (!Eof()) {
            QTextLayout& layout = *layouts->paragraphs[size_t(block)];
            if (line >= layout.lineCount()) {
                ++block;
                line = 0;
                continue;
            }
            const QTextLine textLine = layout.lineAt(line);
            if (top + textLine.height() > y + height)
                return; // only whole lines
            textLine.draw(&painter, QPointF(x, top - textLine.y()));
            top += textLine.height();
            ++line;
        }
    });
}
