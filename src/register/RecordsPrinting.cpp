// The two register prints: Printe, a scaled image of the table with the
// account name, a tinted heading row and page numbers; Print, a plain list
// at fixed fractions of the page width.
#include "register/Records.h"

#include "app/Alerts.h"
#include "app/ModuleGlobals.h"
#include "app/PageSetup.h"
#include "framework/gfx/Graphics.h"
#include "framework/print/OpenPrinter.h"
#include "framework/print/PrinterSetup.h"
#include "framework/ui/Listbox.h"
#include "register/RegisterRow.h"

#include <array>

using namespace RegisterRow;

namespace {

// Both prints show a row's first seven cells, date to balance, and leave out its comments. The
// arrays of headings, positions and widths all take their length from this.
constexpr int PrintedColumns = 7;

} // namespace

// Measures the page, the row height and the column edges once, then walks the rows page by page.
// The early returns come before PrinterGraphics is set, so a cancelled dialog leaves nothing to
// undo. With no rows no page is drawn, but the job is still ended.
void Records::Printe()
{
    CommitEdit();
    ClearFocus();
    if (!ModuleGlobals::ensureRegisterPageSetup())
        return;
    std::shared_ptr<Graphics> job = OpenPrinterDialog(ModuleGlobals::PageSetup);
    if (!job)
        return;
    ModuleGlobals::PrinterGraphics = job;
    Graphics& g = *job;

    const int H = ModuleGlobals::PageSetup->HorizontalResolution();
    const int V = ModuleGlobals::PageSetup->VerticalResolution();
    const int Q = int(0.2 * H);
    const int T = int(0.5 * V);
    const bool portrait = g.Width() < g.Height();
    const int PW = portrait ? int(7.5 * H) : 10 * V;
    const int PH = portrait ? 10 * V : int(6.5 * H);
    // One scale serves widths, row height and text, so the print keeps the table's proportions:
    // 2250 units of paper for a table 750 wide gives s = 3, and text of size 12 prints at 36.
    const double s = double(PW) / Record->Width();
    const double textSize = Record->TextSize() > 0 ? Record->TextSize() : 12;
    g.SetTextSize(s * textSize);
    // At least 1, because the next line divides by it.
    const int R = std::max(1, int(s * Record->RowHeight()));
    // Rows per page, not counting the heading row. With PH = 3000, T = 150 and R = 60, 2850 / 60
    // truncates to 47, and one more makes 48.
    const int N = (PH - T) / R + 1;
    const double D = s * 10;
    const int XR = int(Q + s * Record->Width());
    std::array<int, PrintedColumns + 1> a{};
    std::array<int, PrintedColumns> x{};
    std::array<int, PrintedColumns> w{};
    for (int c = 0; c < PrintedColumns; ++c) {
        x[c] = Q + a[c];
        // Each edge is cut to a whole unit before the next width is added. With s = 1.5 and widths
        // 75 and 51, the edges are 0, 112 and 188.
        a[c + 1] = int(a[c] + s * Record->Column(c).WidthActual);
        // The last column takes what is left of the table's width, so its tint reaches the right
        // border whatever the truncation or the column widths add up to.
        w[c] = c < PrintedColumns - 1 ? int(s * Record->Column(c).WidthActual) : int(s * Record->Width() - a[c]);
    }
    const QString headings[PrintedColumns] = {QStringLiteral("Date"), QStringLiteral("No."), QStringLiteral("Payee"),
                                              QStringLiteral("For"),  QString::fromUtf8("\u2714\uFE0E"),
                                              QStringLiteral("Amount"), QStringLiteral("Balance")};
    const Color black;

    int next = 0;
    const int count = Record->ListCount();
    for (int page = 1; next < count; ++page) {
        // Pages outside the chosen range still use up their rows, so that a row falls on the same
        // page, under the same number, whichever range is printed.
        const bool drawn = page >= g.FirstPage() && page <= g.LastPage();
        const int Y = T + R;
        int L = 0;
        if (drawn) {
            g.SetBold(true);
            const QString title = ModuleGlobals::Prefs ? ModuleGlobals::CurrentAccount() : QString();
            g.DrawString(title, Q + int((PW - g.StringWidth(title)) / 2), T);
            g.DrawLine(Q, Y - 1, XR, Y - 1);
            for (int c = 0; c < PrintedColumns; ++c) {
                g.SetForeColor(Color::FromInteger(0x66CCFF));
                g.FillRect(x[c], Y, w[c], R);
                g.SetForeColor(black);
                g.DrawString(headings[c], x[c] + D, Y + 0.6 * R);
                g.DrawLine(x[c], Y, x[c], Y + R);
            }
            g.DrawLine(XR, Y, XR, Y + R);
            g.DrawLine(Q, Y + R, XR, Y + R);
            g.SetBold(false);
        }
        // The tinting starts afresh on each page because it follows l, not next. L ends as the
        // number of rows on this page, which may be fewer than N on the last one.
        for (int l = 0; l < N && next < count; ++l, ++next, ++L) {
            if (!drawn)
                continue;
            const int y = Y + R + l * R;
            const double b = y + 0.7 * R;
            for (int c = 0; c < PrintedColumns; ++c) {
                if (l % 2 == 1) {
                    g.SetForeColor(Color::FromInteger(0xE4F1FF));
                    g.FillRect(x[c], y, w[c], R);
                    // Fill, text and lines share one colour, so black must be back before the
                    // text. The column line is drawn after the fill, which would otherwise cover
                    // it.
                    g.SetForeColor(black);
                }
                const QString text = Record->Cell(next, c);
                if (c <= CellMemo) {
                    g.DrawString(text, x[c] + D, b);
                } else if (c == CellCleared) {
                    if (Record->CellCheck(next, CellCleared))
                        g.DrawString(headings[CellCleared], x[c] + D, b);
                } else if (c == CellAmount) {
                    const double e = x[c] + s * Record->Column(c).WidthActual;
                    // Right-aligned, with the inset D kept free at the right edge. The balance
                    // below ends flush with its column's edge.
                    g.DrawString(text, e - (D + g.StringWidth(text)), b);
                } else {
                    const double e = x[c] + s * Record->Column(c).WidthActual;
                    g.DrawString(text, e - g.StringWidth(text), b);
                }
                g.DrawLine(x[c], y, x[c], y + R);
            }
            g.DrawLine(XR, y, XR, y + R);
        }
        if (drawn) {
            g.DrawLine(Q, Y + R + L * R, XR, Y + R + L * R);
            const QString number = QStringLiteral("Page ") + QString::number(page);
            // With L rows the bottom line lies at T + R * (L + 2), so the number comes one row
            // height below it, close under a short last page.
            g.DrawString(number, Q + int((PW - g.StringWidth(number)) / 2), T + R * (L + 3));
        }
        // Only a drawn page is ejected, and only when another will follow. For pages 2 to 3 of 5,
        // page 1 passes without a feed, one feed comes after page 2 and none after page 3.
        if (next < count && page < g.LastPage() && drawn)
            g.NextPage();
    }
    // The local job still holds the Graphics, so g stays valid for EndPrintJob after the global
    // has let go.
    ModuleGlobals::PrinterGraphics.reset();
    Alerts::EndPrintJob(g);
}

// Works from the page's own width and height, not from the table's column widths, so columns
// resized on screen don't change this print.
void Records::Print()
{
    CommitEdit();
    auto setup = std::make_shared<PrinterSetup>();
    setup->PageSetupDialog();
    std::shared_ptr<Graphics> job = OpenPrinterDialog(setup);
    if (!job)
        return;
    Graphics& g = *job;
    const int WG = g.Width();
    const int HG = g.Height();
    g.SetTextSize(WG / 75.0);
    const double x[PrintedColumns] = {3, WG / 10.0, WG / 100.0 * 18, WG / 100.0 * 46,
                                      WG / 100.0 * 75, WG / 100.0 * 78, WG / 100.0 * 89};
    const double R = 2 * g.TextSize();
    // P is the highest row index on a page, not the count, as the loop runs to n <= P. A page 750
    // by 1000 gives text size 10, R = 20 and P = 47, so 48 rows.
    const int P = int(HG / R - 3);
    const double yB = HG - 1.2 * (R + 1);
    const QString headings[PrintedColumns] = {QStringLiteral(" Date"), QStringLiteral(" No"), QStringLiteral(" Payee"),
                                              QStringLiteral(" For"), QString::fromUtf8(" \u2714"),
                                              QStringLiteral(" Amount"), QStringLiteral(" Balance")};
    const Color black;
    const Color grey = Color::FromInteger(0xF0F0F0);

    int k = 0;
    const int count = Record->ListCount();
    for (int page = 1; k < count; ++page) {
        const bool drawn = page >= g.FirstPage() && page <= g.LastPage();
        for (int n = 0; n <= P && k < count; ++n, ++k) {
            if (!drawn)
                continue;
            const double b = 2 * R + n * R;
            if (n % 2 == 1) {
                g.SetForeColor(grey);
                g.FillRect(0, b - R / 1.5, WG, R);
                g.DrawLine(0, b, WG, b);
                g.SetForeColor(black);
            }
            for (int c = 0; c < PrintedColumns; ++c) {
                if (c != CellCleared)
                    g.DrawString(Record->Cell(k, c), x[c], b);
            }
            g.SetTextFont(QStringLiteral("Wingdings"));
            // Any state but Unchecked prints as cleared, an indeterminate one too.
            const bool cleared = Record->CellState(k, CellCleared) != ListboxModel::Unchecked;
            g.DrawString(QString(QChar(cleared ? 0xF0FE : 0xF0A8)), x[4] + (x[5] - x[4]) / 4, b);
            // The font must go back before the next row and the headings, or their text would come
            // out as Wingdings symbols.
            g.SetTextFont(QStringLiteral("System"));
        }
        if (drawn) {
            g.SetPenWidth(1);
            g.SetPenHeight(1);
            // The lines stand 3 units left of the text, which puts the first at 0. They are drawn
            // after the rows, so that the grey bands cannot cover them.
            for (double column : x)
                g.DrawLine(column - 3, 0, column - 3, yB);
            g.DrawLine(WG - 1, 0, WG - 1, yB);
            g.DrawLine(0, 0, WG, 0);
            g.SetBold(true);
            for (int c = 0; c < PrintedColumns; ++c)
                g.DrawString(headings[c], x[c], 0.85 * R);
            g.SetBold(false);
            g.DrawLine(0, 1.25 * R, WG, 1.25 * R);
            g.DrawLine(0, yB, WG, yB);
            const QString number = QStringLiteral("Page ") + QString::number(page);
            g.DrawString(number, (WG - g.StringWidth(number)) / 2, HG - 0.4 * R);
        }
        if (k < count && page + 1 <= g.LastPage() && drawn)
            g.NextPage();
    }
    Alerts::EndPrintJob(g);
}
