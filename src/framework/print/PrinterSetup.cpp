/*
 * Keeps a printer name, a page layout and two resolution limits, and works out the sizes in dots
 * at each call, so a change shows in the next answer. The resolution comes first: the printer's
 * highest, as the backend gave it, is cut by both limits, and the layout's pixel rectangles are
 * then computed at it. Defaults and the dialog come from the backend that is current at the time
 * of the call. The setup text carries the same state in and out.
 */
#include "framework/print/PrinterSetup.h"

#include "framework/print/PrintBackend.h"

#include <QPageLayout>
#include <QRect>
#include <QSizeF>
#include <QUrlQuery>

#include <algorithm>

struct PrinterSetup::State
{
    QString printerName;
    QPageLayout layout;
    int maxHorizontal = 72;
    int maxVertical = 72;
    // Asking a printer for its resolutions can take a round trip to the
    // print server: keep the answer for the printer it was asked of.
    mutable int highest = 0;
    // The printer that `highest` belongs to; another printerName makes the kept answer stale.
    mutable QString highestOf;
};

namespace {

QString Number(double value)
{
    // Up to ten significant digits, with a point for the decimal in every locale: 612 reads "612",
    // and a comma can serve as the separator between margins.
    return QString::number(value, 'g', 10);
}

// The resolution limited by a maximum, where -1 (or any value below 1)
// sets no limit.
int Limited(int resolution, int maximum)
{
    return maximum >= 1 ? std::min(resolution, maximum) : resolution;
}

} // namespace

// The name is set first because the default layout is asked for that printer.
PrinterSetup::PrinterSetup() : state(std::make_unique<State>())
{
    PrintBackend& backend = PrintBackend::Current();
    state->printerName = backend.DefaultPrinterName();
    state->layout = backend.DefaultPageLayout(state->printerName);
}

// Defined here, where State is complete, as the unique_ptr needs in order to delete it.
PrinterSetup::~PrinterSetup() = default;

// Copies are deep, the kept resolution included, so changing one setup leaves the other alone.
PrinterSetup::PrinterSetup(const PrinterSetup& other) : state(std::make_unique<State>(*other.state)) {}

PrinterSetup& PrinterSetup::operator=(const PrinterSetup& other)
{
    *state = *other.state;
    return *this;
}

bool PrinterSetup::PageSetupDialog()
{
    return PrintBackend::Current().PageSetupDialog(*this);
}

QString PrinterSetup::SetupString() const
{
    const QPageLayout& layout = state->layout;
    const QSizeF paper = layout.pageSize().size(QPageSize::Point);
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    QUrlQuery query;
    // Encoded before it joins the query, so that an "&" in a printer's name does not end the
    // field: "A&B" goes in as "A%26B".
    query.addQueryItem(QStringLiteral("printer"), QString::fromLatin1(QUrl::toPercentEncoding(state->printerName)));
    query.addQueryItem(QStringLiteral("paper"), QString::number(int(layout.pageSize().id())));
    // The paper's own size, not turned by the orientation: Letter reads "612x792" in landscape
    // too. It is what brings back a custom paper, whose id gives no dimensions.
    query.addQueryItem(QStringLiteral("size"), Number(paper.width()) + QLatin1Char('x') + Number(paper.height()));
    query.addQueryItem(QStringLiteral("orientation"),
                       layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                       : QStringLiteral("portrait"));
    query.addQueryItem(QStringLiteral("margins"), Number(margins.left()) + QLatin1Char(',') + Number(margins.top())
                                                      + QLatin1Char(',') + Number(margins.right()) + QLatin1Char(',')
                                                      + Number(margins.bottom()));
    query.addQueryItem(QStringLiteral("maxh"), QString::number(state->maxHorizontal));
    query.addQueryItem(QStringLiteral("maxv"), QString::number(state->maxVertical));
    return query.toString(QUrl::FullyEncoded);
}

void PrinterSetup::SetSetupString(const QString& text)
{
    const QUrlQuery query(text);
    auto value = [&](const char* key) { return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded); };
    // Tested by presence: an empty name is a value to take over, while a missing field keeps the
    // old name.
    if (query.hasQueryItem(QStringLiteral("printer")))
        state->printerName = value("printer");

    QPageLayout& layout = state->layout;
    bool ok = false;
    const int id = value("paper").toInt(&ok);
    const QStringList size = value("size").split(QLatin1Char('x'));
    // The range is checked before the cast to the enum, and Custom falls through to the size.
    // There "612x792" splits into two numbers, while a missing size splits into one empty piece
    // and leaves the paper alone.
    if (ok && id >= 0 && id < int(QPageSize::LastPageSize) && QPageSize::PageSizeId(id) != QPageSize::Custom) {
        layout.setPageSize(QPageSize(QPageSize::PageSizeId(id)));
    } else if (size.size() == 2) {
        bool okWidth = false;
        bool okHeight = false;
        const QSizeF points(size[0].toDouble(&okWidth), size[1].toDouble(&okHeight));
        if (okWidth && okHeight && points.width() > 0 && points.height() > 0)
            layout.setPageSize(QPageSize(points, QPageSize::Point));
    }
    const QString orientation = value("orientation");
    if (orientation == QLatin1String("landscape"))
        layout.setOrientation(QPageLayout::Landscape);
    else if (orientation == QLatin1String("portrait"))
        layout.setOrientation(QPageLayout::Portrait);
    const QStringList margins = value("margins").split(QLatin1Char(','));
    // All four count or none does: "18,18,-1,18" leaves the present margins. They follow the paper
    // and the orientation, which decide how large a margin can be.
    if (margins.size() == 4) {
        double m[4];
        bool allOk = true;
        for (int i = 0; i < 4; ++i) {
            bool okField = false;
            m[i] = margins[i].toDouble(&okField);
            allOk = allOk && okField && m[i] >= 0;
        }
        if (allOk)
            layout.setMargins(QMarginsF(m[0], m[1], m[2], m[3]));
    }
    // A missing field reads as an empty string, which toInt refuses, so the limit stays. Zero and
    // negative numbers are taken, and set no limit.
    const int maxh = value("maxh").toInt(&ok);
    if (ok)
        state->maxHorizontal = maxh;
    const int maxv = value("maxv").toInt(&ok);
    if (ok)
        state->maxVertical = maxv;
}

int PrinterSetup::MaxHorizontalResolution() const
{
    return state->maxHorizontal;
}

void PrinterSetup::SetMaxHorizontalResolution(int dotsPerInch)
{
    state->maxHorizontal = dotsPerInch;
}

int PrinterSetup::MaxVerticalResolution() const
{
    return state->maxVertical;
}

void PrinterSetup::SetMaxVerticalResolution(int dotsPerInch)
{
    state->maxVertical = dotsPerInch;
}

int PrinterSetup::HorizontalResolution() const
{
    // The highest is kept before any limit, so the maxima can change without asking the printer
    // again; an answer of zero or less is asked for anew each time. A 600 dpi printer with maxima
    // 300 and -1 gives 300, and with the default maxima 72.
    if (state->highest <= 0 || state->highestOf != state->printerName) {
        state->highest = PrintBackend::Current().HighestResolution(state->printerName);
        state->highestOf = state->printerName;
    }
    return Limited(Limited(state->highest, state->maxHorizontal), state->maxVertical);
}

int PrinterSetup::VerticalResolution() const
{
    return HorizontalResolution();
}

int PrinterSetup::Width() const
{
    return state->layout.paintRectPixels(HorizontalResolution()).width();
}

int PrinterSetup::Height() const
{
    return state->layout.paintRectPixels(HorizontalResolution()).height();
}

int PrinterSetup::PageLeft() const
{
    // The layout measures from the paper's corner, the setup from the printable area's, hence the
    // sign: a quarter-inch margin at 300 dpi gives -75.
    return -state->layout.paintRectPixels(HorizontalResolution()).left();
}

int PrinterSetup::PageTop() const
{
    return -state->layout.paintRectPixels(HorizontalResolution()).top();
}

int PrinterSetup::PageWidth() const
{
    // The full rectangle follows the orientation: Letter at 300 dpi is 2550 dots wide in portrait
    // and 3300 in landscape.
    return state->layout.fullRectPixels(HorizontalResolution()).width();
}

int PrinterSetup::PageHeight() const
{
    return state->layout.fullRectPixels(HorizontalResolution()).height();
}

QString PrinterSetup::PaperName() const
{
    return state->layout.pageSize().name();
}

// Turned with the orientation as well: a landscape Letter is 792 points wide.
double PrinterSetup::PaperWidthPoints() const
{
    return state->layout.fullRect(QPageLayout::Point).width();
}

double PrinterSetup::PaperHeightPoints() const
{
    return state->layout.fullRect(QPageLayout::Point).height();
}

bool PrinterSetup::Landscape() const
{
    return state->layout.orientation() == QPageLayout::Landscape;
}

void PrinterSetup::SetLandscape(bool landscape)
{
    state->layout.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QString PrinterSetup::PrinterName() const
{
    return state->printerName;
}

// The layout stays as it is and does not become the new printer's default; the resolution is asked
// for again at its next use.
void PrinterSetup::SetPrinterName(const QString& name)
{
    state->printerName = name;
}

// The answer is a copy: changes to it count only once they are given back through SetPageLayout.
QPageLayout PrinterSetup::PageLayout() const
{
    return state->layout;
}

void PrinterSetup::SetPageLayout(const QPageLayout& layout)
{
    state->layout = layout;
}
