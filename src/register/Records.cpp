/*
 * Builds the register window and handles what the user does in its table: painting, clicking,
 * typing, tabbing and picking a suggestion. The table shows the rows of the current CheckRegister
 * as its model. Typed text is cleaned in Record_CellTextChange, and Record_CellAction later
 * formats an amount and restarts the balance walk from its row. RecordRow and RecordColumn carry
 * the cell a suggestion is meant for from the focus and Tab handling to the click in the list. The
 * constructor lends the register a callback that stores an open edit, and the destructor takes it
 * back.
 */
#include "register/Records.h"

#include "app/Alerts.h"
#include "app/BundlePictures.h"
#include "app/DataFolder.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "framework/app/Application.h"
#include "framework/app/Beep.h"
#include "framework/app/Keyboard.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/PushButton.h"
#include "register/AmountText.h"
#include "register/CheckRegister.h"
#include "register/DatePicker.h"
#include "register/MiniMenu.h"
#include "register/RegisterFile.h"
#include "register/RegisterModule.h"
#include "register/RegisterRow.h"
#include "register/RegisterServices.h"
#include "register/RunningBalance.h"
#include "rescale/Springlay.h"
#include "text/Check.h"

using namespace RegisterRow;

namespace {

// Returns the pointer by reference, so that Instance(), the destructor and the close callback set
// and clear one shared variable.
Records*& SingleInstance()
{
    static Records* instance = nullptr;
    return instance;
}

// The cells that hold amounts: the signed amount, and the balance (the
// opening balance is typed there).
bool IsAmountColumn(int column)
{
    return column == CellAmount || column == CellBalance;
}

// Suggestions are off unless the preference exists and reads "True" in upper or lower case;
// without loaded preferences they are off too.
bool SuggestionsWanted()
{
    const auto& prefs = ModuleGlobals::Prefs;
    return prefs && prefs->HasKey(QStringLiteral("SuggestContent"))
           && prefs->Value(QStringLiteral("SuggestContent")).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

} // namespace

// The controls must exist before FinishEditing is set, because StoreOpenEdit uses MiniMenu1 and
// Record without a null check.
Records::Records()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    CheckRegister::Current().FinishEditing = [this] { StoreOpenEdit(); };
}

Records::~Records()
{
    // The callback captured this window, so it must not outlive it.
    CheckRegister::Current().FinishEditing = nullptr;
    if (SingleInstance() == this)
        SingleInstance() = nullptr;
}

// `instance` is a reference to the shared pointer, which is therefore set before EnsureOpen runs:
// code that asks for the window while it opens gets this one, not a second. While the application
// shuts down no new window is made, so callers must expect nullptr then.
Records* Records::Instance()
{
    Records*& instance = SingleInstance();
    if (!instance && !Application::ShuttingDown()) {
        instance = new Records;
        instance->SetForgetOnClose([] { SingleInstance() = nullptr; });
        instance->EnsureOpen();
    }
    return instance;
}

// Unlike Instance(), this looks without creating, for callers that must not bring a window into
// being by asking.
bool Records::Exists()
{
    return SingleInstance() != nullptr;
}

void Records::Layout()
{
    SetTitle(QStringLiteral("Register"));
    SetWidth(936);
    SetHeight(442);
    SetMinWidth(800);
    SetMinHeight(290);
    SetMaxWidth(32000);
    SetMaxHeight(32000);
    SetFrame(FrameDocument);
    SetResizeable(true);
}

void Records::CreateControls()
{
    Record = new Listbox(this, QStringLiteral("Record"));
    Record->ShowModel(CheckRegister::Current().Rows());
    Record->SetBounds(20, 40, 896, 338);
    Record->SetTextFont(QStringLiteral("System"));
    Record->SetTextSize(TableTextSize);
    Record->SetColumnCount(CellCount);
    // The last six columns have no width: their cells belong to the row but do not show. The
    // heading canvas accordingly draws only the columns up to the balance.
    Record->SetColumnWidths(QStringLiteral("10%,8%,28%,29%,3%,11%,12%,0,0,0,0,0,0"));
    Record->SetHasHeading(false);
    Record->SetGridLinesVertical(Listbox::GridThinSolid);
    Record->SetGridLinesHorizontal(Listbox::GridNone);
    Record->SetScrollBarVertical(true);
    Record->SetScrollBarHorizontal(false);
    Record->SetHasBorder(true);
    Record->UseFocusRing = false;
    Record->OnCellBackgroundPaint = [this](Graphics& g, int r, int c) { return Record_CellBackgroundPaint(g, r, c); };
    Record->OnCellKeyDown = [this](int r, int c, const QString& key) { return Record_CellKeyDown(r, c, key); };
    Record->OnCellTextChange = [this](int r, int c) { Record_CellTextChange(r, c); };
    Record->OnCellAction = [this](int r, int c) { Record_CellAction(r, c); };
    Record->OnOpen = [this] { Record_Open(); };
    Record->OnCellTextPaint = [this](Graphics& g, int r, int c, int x, int y) { return Record_CellTextPaint(g, r, c, x, y); };
    Record->OnMouseDown = [this](int x, int y) { return Record_MouseDown(x, y); };
    Record->OnCellClick = [this](int r, int c, int x, int y) { return Record_CellClick(r, c, x, y); };
    Record->OnCellGotFocus = [this](int r, int c) { Record_CellGotFocus(r, c); };
    // The headings stand over the columns: they are drawn again when the
    // columns move, not each time the table draws a row (the heading lies
    // over the table's top edge, so redrawing it redraws the table there).
    Record->OnColumnWidthsChange = [this] {
        // The heading canvas is created after the table, so a width change before that finds it
        // still null.
        if (CvsHeading)
            CvsHeading->Invalidate(false);
    };

    PbOK = new PushButton(this, QStringLiteral("PbOK"));
    PbOK->SetBounds(766, 395, 150, 20);
    PbOK->SetCaption(QStringLiteral("OK"));
    PbOK->SetDefault(true);
    PbOK->OnAction = [this] { PbOK_Action(); };

    Springlay1 = new Springlay::Springlay;
    Springlay1->SetName(QStringLiteral("Springlay1"));
    // At x -32 and 20 wide it ends left of the window's edge, out of sight.
    Springlay1->EmbedWithin(this, -32, 46, 20, 20);

    CvsHeading = new Canvas(this, QStringLiteral("CvsHeading"));
    CvsHeading->SetBounds(20, 18, 896, HeadingHeight);
    CvsHeading->OnPaint = [this](Graphics& g) { CvsHeading_Paint(g); };

    BvlRemoveRow = new BevelButton(this, QStringLiteral("BvlRemoveRow"));
    BvlRemoveRow->SetBounds(218, 395, 150, 22);
    BvlRemoveRow->SetCaption(Messages::RemoveRow());
    BvlRemoveRow->OnAction = [this] { BvlRemoveRow_Action(); };

    BvlInsertRow = new BevelButton(this, QStringLiteral("BvlInsertRow"));
    BvlInsertRow->SetBounds(20, 395, 150, 22);
    BvlInsertRow->SetCaption(Messages::InsertRow());
    BvlInsertRow->OnAction = [this] { BvlInsertRow_Action(); };

    MiniMenu1 = new MiniMenu(this, QStringLiteral("MiniMenu1"));
    // Only a starting place: Record_CellGotFocus moves the list under the cell it serves.
    MiniMenu1->SetBounds(380, 390, 93, 34);
    MiniMenu1->SetColumnCount(1);
    MiniMenu1->OnCellClick = [this](int r, int c, int x, int y) { return MiniMenu1_CellClick(r, c, x, y); };
    MiniMenu1->OnCellBackgroundPaint = [this](Graphics& g, int r, int c) { return MiniMenu1_CellBackgroundPaint(g, r, c); };

    CvsPrint = new Canvas(this, QStringLiteral("CvsPrint"));
    CvsPrint->SetBounds(688, 387, 32, 32);
    CvsPrint->SetBackdrop(BundlePictures::Named(QStringLiteral("printer")));
    CvsPrint->OnMouseDown = [this](int x, int y) { return CvsPrint_MouseDown(x, y); };
    CvsPrint->OnMouseUp = [this](int x, int y) { CvsPrint_MouseUp(x, y); };
}

// The table ------------------------------------------------------------------

void Records::Record_Open()
{
    // The rows and their column kinds are the register's as its load left
    // them (RegisterFile::Load): the window, made at its first show, changes
    // neither.
    ApplyGeometry();
}

// Tints every second row, starting with row 0, and draws the date picker's mark at the right end
// of each date cell. The mark is 0.8 of the row height wide, the same measure Record_MouseDown
// uses for its hot spot; change both together.
bool Records::Record_CellBackgroundPaint(Graphics& g, int row, int column)
{
    if (row % 2 == 0) {
        g.SetForeColor(Color::FromInteger(0xF3F6FA));
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    // Rows past the last one can be tinted, but get no mark, since there is no date to pick for
    // them.
    if (column == CellDate && row <= Record->LastIndex()) {
        const double size = 0.8 * Record->RowHeight();
        g.SetTextFont(QStringLiteral("Webdings"));
        g.SetTextSize(size);
        g.SetForeColor(Color::FromInteger(0x66CCFF));
        g.DrawString(QString(QChar(0xF0A6)), g.Width() - size, 0.7 * Record->RowHeight());
    }
    return true;
}

// Brings the balance up to date as cells are painted, and draws nothing itself. The row test keeps
// rows beyond the list away from the model.
bool Records::Record_CellTextPaint(Graphics&, int row, int column, int, int)
{
    if (row < Record->ListCount())
        RunningBalance::RecomputeForPaint(Record->Model(), row, column);
    // Holds the table at its left edge; the test spares a set call for each painted cell when it
    // already stands there.
    if (Record->ScrollPositionX() > 0)
        Record->SetScrollPositionX(0);
    return false;
}

// Does two separate things: it opens the clicked cell for editing, except in the first and last
// rows, and it opens the date picker when the click falls on the mark, in those two rows as well.
bool Records::Record_MouseDown(int x, int y)
{
    const int r = Record->RowFromXY(x, y);
    const int c = Record->ColumnFromXY(x, y);
    if (r >= 1 && r < Record->ListCount() - 1 && c >= 0)
        Record->EditCell(r, c);
    const int w = Record->Column(CellDate).WidthActual;
    const int h = Record->RowHeight();
    // With a date column 90 wide and rows 20 high the hot spot is x 75 to 89. x counts from the
    // table's left edge, so this relies on the date being the first column and on the table not
    // being scrolled sideways.
    if (x > w - 0.8 * h && x < w && r >= 0 && r < Record->ListCount()) {
        auto* picker = new DatePicker;
        picker->isRecords = true;
        picker->Row = r;
        picker->Column = c;
        picker->EnsureOpen();
        // One row is added so that the picker opens beneath the clicked row: row 5 with the table
        // scrolled to row 2 and rows 20 high gives (5 - 2 + 1) * 20 + 8 = 88 below the table's
        // top.
        picker->SetTop(Top() + Record->Top() + (r - Record->ScrollPosition() + 1) * h + 8);
        picker->SetLeft(Left() + Record->Left() + 8);
        DatePick = picker;
    }
    return false;
}

bool Records::Record_CellClick(int row, int column, int, int)
{
    CheckRegister::Current().OfferSuggestions(column);
    CellContent = Record->Cell(row, column);
    return false;
}

// Readies the suggestion list for a payee or memo cell: it notes the cell for MiniMenu1_CellClick,
// works out the place under it and asks for suggestions if the cell already has text. For other
// columns the noted cell stays as it was.
void Records::Record_CellGotFocus(int row, int column)
{
    if ((column != CellPayee && column != CellMemo) || !SuggestionsWanted())
        return;
    CheckRegister::Current().OfferSuggestions(column);
    CellContent = Record->Cell(row, column);
    RecordRow = row;
    RecordColumn = column;
    const int h = Record->RowHeight();
    // With the table's top at 40, rows 20 high, row 5 and the scroll at 2, this is 40 + 20 + 60 +
    // 1 = 121, one pixel below the row.
    Minitop = Record->Top() + h + (row - Record->ScrollPosition()) * h + 1;
    MiniLeft = Record->Left();
    for (int c = 0; c < column; ++c)
        MiniLeft += Record->Column(c).WidthActual;
    if (!CellContent.isEmpty())
        MiniMenu1->AutoComplete(CellContent);
    // AutoComplete only starts the wait, so the list can still be placed after the call. Its
    // height is kept, as AutoComplete1 sizes it to its content.
    MiniMenu1->SetBounds(MiniLeft, Minitop, Record->Column(column).WidthActual, MiniMenu1->Height());
}

// Returning true keeps the key from the cell, as for the comma in an amount; false lets it
// through.
bool Records::Record_CellKeyDown(int row, int column, const QString& key)
{
    // An empty key counts as 0 and reaches the default case, so at(0) is not called on an empty
    // string.
    switch (key.isEmpty() ? 0 : key.at(0).unicode()) {
    case 27:
    case 13:
        MiniMenu1->SetVisible(false);
        return false;
    case 9:
        MiniMenu1->SetVisible(false);
        // Noted before the editing moves on, so that Record_CellGotFocus can overwrite it if the
        // next cell is a payee or memo.
        RecordRow = row;
        RecordColumn = column;
        Record->SetScrollPositionX(0);
        // A repeated Tab is still swallowed, but moves nothing.
        if (!Keyboard::KeyRepeating())
            MoveOnAfterTab(row, column);
        Record->Invalidate(false);
        return true;
    case ',':
        if (!IsAmountColumn(column))
            return false;
        // A comma is no decimal point here: "125,40" would be read 12540.
        // The warning takes none of the keys typed after the comma: they
        // reach the cell, so "1,234.56" enters 1234.56.
        if (!commaWarned) {
            commaWarned = true;
            Alerts::ShowAside(Messages::NoComma());
        }
        return true;
    case 31:
        // The editing moves to the same column one row down, and in the next case one row up; at
        // either end of the table it stays.
        if (row < Record->LastIndex()) {
            MiniMenu1->SetVisible(false);
            Record->EditCell(row + 1, column);
        }
        return false;
    case 30:
        if (row >= 1) {
            MiniMenu1->SetVisible(false);
            Record->EditCell(row - 1, column);
        }
        return false;
    default:
        return false;
    }
}

void Records::Record_CellTextChange(int row, int column)
{
    ListboxActiveCell* active = Record->ActiveCell();
    if (!active)
        return;
    // A TAB or a line break would split the row in the register file; a
    // comma pasted into an amount would be dropped when it is read.
    const QString typed = active->Text();
    QString clean = CleanCellText(typed);
    if (IsAmountColumn(column))
        clean.remove(QLatin1Char(','));
    // Setting the text calls this handler again. That ends after one more pass only because
    // cleaning a clean text changes nothing, which CleanCellText must keep true.
    if (clean != typed) {
        const int caret = active->SelStart();
        active->SetText(clean);
        active->SetSelStart(caret);
        return; // the change of the cleaned text comes back here
    }
    const int count = Record->ListCount();
    // While typing, the first and last rows request no walk here: of ten rows, 1 to 8 do. An
    // amount in the last row gets its walk from Record_CellAction. The opening balance in row 0
    // counts from row 1 on.
    if (column == CellAmount && row >= 1 && row < count - 1)
        RegisterModule::RequestBalanceWalk(row);
    else if (column == CellBalance && row == 0 && count > 1)
        RegisterModule::RequestBalanceWalk(1);
    if ((column == CellPayee || column == CellMemo) && SuggestionsWanted() && !clean.isEmpty())
        MiniMenu1->AutoComplete(clean);
    if (clean.isEmpty())
        MiniMenu1->SetVisible(false);
}

// Gives a finished amount or balance its signed form and restarts the balances below it; other
// columns are left as typed.
void Records::Record_CellAction(int row, int column)
{
    if (!IsAmountColumn(column))
        return;
    QString text = Record->Cell(row, column);
    // The cut comes before the text is read as a number: "12345678901" has eleven characters and
    // becomes 1234567890. Balances are not cut.
    if (column == CellAmount && text.size() > 10) {
        Beep();
        text = text.left(10);
    }
    // Amounts and balances alike keep their sign, as the walk writes them.
    Record->SetCell(row, column, AmountText::Signed(Check::AmountValue(text)));
    // An amount, or the opening balance, changes every balance below it.
    if (column == CellAmount && row >= 1)
        WalkBalancesFrom(row);
    else if (column == CellBalance && row == 0)
        WalkBalancesFrom(1);
}

bool Records::MiniMenu1_CellClick(int row, int, int, int)
{
    // Only the payee or memo cell being edited takes a suggestion.
    const bool editingTarget = Record->IsEditing() && Record->EditRow() == RecordRow && Record->EditColumn() == RecordColumn;
    // The chosen text, like the editing test above, is taken before the list hides, so that
    // nothing the hiding sets off can change them.
    const QString chosen = MiniMenu1->Cell(row, 0);
    MiniMenu1->SetVisible(false);
    // A cell still being edited takes the text into its open editor. Otherwise it goes straight
    // into the table, after a check of row and column, since rows may have gone and Tab may have
    // noted a cell of another column.
    if (editingTarget)
        Record->ActiveCell()->SetText(chosen);
    else if (RecordRow < Record->ListCount() && (RecordColumn == CellPayee || RecordColumn == CellMemo))
        Record->SetCell(RecordRow, RecordColumn, chosen);
    return false;
}

bool Records::MiniMenu1_CellBackgroundPaint(Graphics& g, int, int)
{
    g.SetForeColor(Color::FromInteger(0xF8FAAF));
    g.FillRect(0, 0, g.Width(), g.Height());
    return false;
}

// Rows may have been removed while the picker stood open, so a cell that no longer exists is
// ignored.
void Records::ReturnFromDatePicker(int row, int column)
{
    if (row >= 0 && row < Record->ListCount() && column >= 0 && column < Record->ColumnCount())
        Record->EditCell(row, column);
}

// Goes through the register, which holds StoreOpenEdit as its FinishEditing callback, instead of
// ending the edit directly.
void Records::CommitEdit()
{
    CheckRegister::Current().Settled();
}

// Only hides the list when no cell is being edited, so it can be called at any time once the
// controls exist.
void Records::StoreOpenEdit()
{
    MiniMenu1->SetVisible(false);
    if (Record->IsEditing())
        Record->EndEditing();
}

// Row 0 holds the opening balance, which is typed and not computed, so a walk asked for from row 0
// starts at row 1.
void Records::WalkBalancesFrom(int row)
{
    RegisterModule::StartBalanceWalk(std::max(1, row));
}
