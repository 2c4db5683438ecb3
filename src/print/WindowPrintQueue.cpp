#include "print/WindowPrintQueue.h"

#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "framework/app/Application.h"
#include "framework/app/Keyboard.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/PushButton.h"

#include <algorithm>
#include <cmath>

namespace {

// A record's row: routing and account number in hidden columns, then the
// date before the number and the memo before the amount.
QStringList Row(const QueueRecord& record)
{
    if (!record.IsCheck())
        return {*record.unreadLine, QString(), QString(), QString(), QString(), QString(), QString()};
    const Check& c = record.check;
    return {record.routing, record.account, c.date, c.number, c.payee, c.memo,
            c.AmountFieldText()};
}

// The headings name what each shown column holds, in the register's words.
const char* const Headings[7] = {"", "", "Date", "No.", "To", "For", "Amount"};

// The designed share of the list's width of the date, number and amount
// columns; each takes more when its longest text needs it (an amount in the
// millions), the payee and memo sharing what is left.
constexpr int DesignedPercent[7] = {0, 0, 18, 10, 0, 0, 11};

// A cell's text stands 3 pixels from its edges, and a grid line beside it.
constexpr int TextInset = 3;
constexpr int CellPadding = 2 * TextInset + 1;

// The columns that share what the others leave, and may cut their text.
constexpr int PayeeColumn = 4;
constexpr int MemoColumn = 5;
// Amounts stand right-aligned, as in the register, and keep a gap to the
// column's edge (the list's frame beside the last column) wider than a
// cell's inset; the column is sized to hold the longest with that gap.
constexpr int AmountColumn = 6;
constexpr int AmountGap = 2 * TextInset;

PushButton* Button(Window* window, const QString& name, int left, int width, const QString& caption)
{
    auto* button = new PushButton(window, name);
    button->SetBounds(left, 391, width, 20);
    button->SetCaption(caption);
    return button;
}

} // namespace

WindowPrintQueue::WindowPrintQueue()
{
    SetTitle(Messages::ManagePrintQueue());
    SetFrame(FrameMovableModal);
    SetWidth(741);
    SetHeight(444);
    SetResizeable(false);
    SetMinimizeButton(false);
    SetMaximizeButton(false);
    SetHasBackColor(true);
    SetBackColor(Color::RGB(255, 255, 255));

    PrintList = new Listbox(this, QStringLiteral("PrintList"));
    PrintList->SetBounds(20, 20, 701, 338);
    PrintList->SetColumnCount(7);
    PrintList->SetColumnWidths(QStringLiteral("0,0,18%,10%,*,*,11%"));
    PrintList->SetHasHeading(true);
    for (int column = 0; column < 7; ++column)
        PrintList->SetHeading(column, QString::fromLatin1(Headings[column]));
    PrintList->SetTextSize(18);
    PrintList->SetColumnAlignment(AmountColumn, ListboxModel::AlignRight);
    PrintList->SetColumnAlignmentOffset(AmountColumn, -AmountGap);
    PrintList->SetGridLinesVertical(Listbox::GridThinSolid);
    PrintList->SetScrollBarVertical(true);
    PrintList->SetScrollBarHorizontal(false);
    PrintList->OnCellBackgroundPaint = [this](Graphics& g, int row, int column) {
        return PrintList_CellBackgroundPaint(g, row, column);
    };
    PrintList->OnCellTextPaint = [this](Graphics& g, int row, int column, int x, int y) {
        return PrintList_CellTextPaint(g, row, column, x, y);
    };
    PrintList->OnMouseMove = [this](int x, int y) { PrintList_MouseMove(x, y); };

    PbCancel = Button(this, QStringLiteral("PbCancel"), 20, 80, QStringLiteral("Cancel"));
    PbCancel->SetCancel(true);
    PbCancel->OnAction = [this] { Close(); };
    PbRemove = Button(this, QStringLiteral("PbRemove"), 219, 80, Messages::Remove());
    PbRemove->OnAction = [this] { PbRemove_Action(); };
    PbDeleteAll = Button(this, QStringLiteral("PbDeleteAll"), 417, 106, Messages::DeleteAll());
    PbDeleteAll->OnAction = [this] { PbDeleteAll_Action(); };
    PbOK = Button(this, QStringLiteral("PbOK"), 641, 80, QStringLiteral("OK"));
    PbOK->SetDefault(true);
    PbOK->OnAction = [this] { PbOK_Action(); };
}

WindowPrintQueue* WindowPrintQueue::Instance()
{
    return ImplicitInstance<WindowPrintQueue>::Get();
}

void WindowPrintQueue::Event_Open()
{
    records = ModuleGlobals::PrintQueue;
    for (const QueueRecord& record : records)
        PrintList->AddRow(Row(record));
    FitColumns();
}

double WindowPrintQueue::TextWidth(const QString& text) const
{
    Picture measure(1, 1);
    Graphics& g = measure.Graphics();
    g.SetTextFont(PrintList->TextFont());
    g.SetTextSize(PrintList->TextSize());
    return g.StringWidth(text);
}

void WindowPrintQueue::FitColumns()
{
    QStringList widths;
    for (int column = 0; column < 7; ++column) {
        if (column < 2) {
            widths << QStringLiteral("0");
            continue;
        }
        if (DesignedPercent[column] == 0) {
            widths << QStringLiteral("*");
            continue;
        }
        double longest = TextWidth(PrintList->Heading(column));
        for (int row = 0; row < PrintList->ListCount(); ++row)
            longest = std::max(longest, TextWidth(PrintList->Cell(row, column)));
        const int designed = PrintList->Width() * DesignedPercent[column] / 100;
        const int gap = column == AmountColumn ? AmountGap : 0;
        widths << QString::number(std::max(designed, int(std::ceil(longest)) + CellPadding + gap));
    }
    PrintList->SetColumnWidths(widths.join(QLatin1Char(',')));
}

bool WindowPrintQueue::PrintList_CellBackgroundPaint(Graphics& g, int row, int column)
{
    (void)column;
    if (row % 2 == 0) {
        g.SetForeColor(Color::FromInteger(0xF3F6FA));
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    return false;
}

bool WindowPrintQueue::CutInItsCell(int row, int column) const
{
    if ((column != PayeeColumn && column != MemoColumn) || row < 0 || row >= PrintList->ListCount())
        return false;
    return TextWidth(PrintList->Cell(row, column)) + CellPadding > PrintList->Column(column).WidthActual;
}

bool WindowPrintQueue::PrintList_CellTextPaint(Graphics& g, int row, int column, int x, int y)
{
    if (!CutInItsCell(row, column))
        return false;
    // Cut at a letter's end and marked so: the whole text shows as the
    // list's help tag under the pointer.
    g.DrawString(PrintList->Cell(row, column), x, y, g.Width() - x - TextInset - 1, true);
    return true;
}

void WindowPrintQueue::PrintList_MouseMove(int x, int y)
{
    const int row = PrintList->RowFromXY(x, y);
    const int column = PrintList->ColumnFromXY(x, y);
    PrintList->SetHelpTag(CutInItsCell(row, column) ? PrintList->Cell(row, column) : QString());
}

void WindowPrintQueue::PbRemove_Action()
{
    for (int row = 0; row < PrintList->ListCount(); ++row) {
        if (PrintList->Selected(row)) {
            PrintList->RemoveRow(row);
            records.removeAt(row);
            return;
        }
    }
}

void WindowPrintQueue::PbDeleteAll_Action()
{
    PrintList->DeleteAllRows();
    records.clear();
}

void WindowPrintQueue::PbOK_Action()
{
    ModuleGlobals::PrintQueue = records;
    Close();
}

bool WindowPrintQueue::Event_KeyDown(const QString& key)
{
    if (!TextEquals(key, QStringLiteral("W")) || !Keyboard::AsyncCommandKey())
        return false;
    Close();
    return true;
}
