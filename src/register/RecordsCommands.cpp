// The register window's own events, buttons, Tab handling and menu commands.
#include "register/Records.h"

#include "app/ModuleGlobals.h"
#include "app/PageSetup.h"
#include "app/PreferredText.h"
#include "framework/app/Dialogs.h"
#include "framework/app/Keyboard.h"
#include "framework/core/Timer.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/PushButton.h"
#include "register/MiniMenu.h"
#include "register/QueueRecordMatch.h"
#include "register/RegisterModule.h"
#include "register/RegisterRow.h"
#include "register/RegisterServices.h"
#include "rescale/Springlay.h"

#include <algorithm>

using namespace RegisterRow;

namespace {

// Register files: the account files and backups the user keeps, .tsv or .csv.
FileType RegisterFileType()
{
    FileType type;
    type.Name = QStringLiteral("Register files");
    type.Extensions = QStringLiteral(".tsv;.csv");
    type.MimeType = QStringLiteral("text/tab-separated-values");
    return type;
}

// Offered only when loading, so that a register file with another extension can still be chosen.
FileType AnyFileType()
{
    FileType type;
    type.Name = QStringLiteral("All files");
    type.Extensions = QStringLiteral(".*");
    return type;
}

// ApplyGeometry picks these by index and StoreGeometry pairs them with its values in this order.
// The spellings are the stored preference names: altering one would leave the user's saved value
// unread.
const char* const GeometryKeys[] = {"Records.Left", "Records.top", "Records.width", "Records.height"};

} // namespace

int Records::findselect() const
{
    return Record->ListIndex();
}

void Records::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("EditInsertRow"), [this] { return _EditInsertRow_Action(); });
    AddMenuHandler(QStringLiteral("EditRemoveRow"), [this] { return _EditRemoveRow_Action(); });
    AddMenuHandler(QStringLiteral("FileBackupRecords"), [this] { return _FileBackupRecords_Action(); });
    AddMenuHandler(QStringLiteral("FileLoadRecords"), [this] { return _FileLoadRecords_Action(); });
    AddMenuHandler(QStringLiteral("FilePrinte"), [this] { return _FilePrinte_Action(); });
    AddMenuHandler(QStringLiteral("FilePageSetup"), [this] { return _FilePageSetup_Action(); });
}

// Geometry -------------------------------------------------------------------

void Records::ApplyGeometry()
{
    const auto& prefs = ModuleGlobals::Prefs;
    if (!prefs)
        return;
    // The text is read as a double and then cut to a whole number: "812.6" gives 812, and text
    // that is no number gives 0.
    const auto value = [&](const char* key) { return int(prefs->Value(QString::fromLatin1(key)).toDouble()); };
    // Each key is tested by itself, so a missing one leaves that measure as Layout set it.
    if (prefs->HasKey(QString::fromLatin1(GeometryKeys[0])))
        SetLeft(value(GeometryKeys[0]));
    if (prefs->HasKey(QString::fromLatin1(GeometryKeys[1])))
        SetTop(value(GeometryKeys[1]));
    if (prefs->HasKey(QString::fromLatin1(GeometryKeys[2])))
        SetWidth(value(GeometryKeys[2]));
    if (prefs->HasKey(QString::fromLatin1(GeometryKeys[3])))
        SetHeight(value(GeometryKeys[3]));
}

void Records::StoreGeometry()
{
    const auto& prefs = ModuleGlobals::Prefs;
    if (!prefs)
        return;
    // Same order as GeometryKeys.
    const int values[] = {Left(), Top(), Width(), Height()};
    for (int i = 0; i < 4; ++i)
        prefs->Value(QString::fromLatin1(GeometryKeys[i]), QString::number(values[i]));
}

// Window events --------------------------------------------------------------

void Records::Event_Open()
{
    // Init comes before ApplyGeometry, because a stored size can resize the window and FitToWindow
    // then works through Springlay1.
    Springlay1->Init(this, 936, 432);
    ApplyGeometry();
}

// Stores the open edit and the window's place on every close request, whether the window goes or
// only hides. Returning true refuses the close.
bool Records::Event_CancelClose(bool)
{
    CommitEdit();
    StoreGeometry();
    Record->Invalidate(false);
    MiniMenu1->SetVisible(false);
    // This decides between closing and hiding; the event's own argument is not used.
    if (RegisterServices::QuitForGood())
        return false;
    // Until the application quits the window only hides: the table is the
    // register's one copy in memory.
    if (Visible())
        Hide();
    return true;
}

void Records::Event_Resizing()
{
    FitToWindow();
}

void Records::Event_Resized()
{
    FitToWindow();
}

// SizAll must run first: the OK button copies the rescaled width of the Remove Row button, and the
// inset is taken from the table's rescaled text size. Text at 18 gives a factor of 18 / 12 = 1.5.
void Records::FitToWindow()
{
    Springlay1->SizAll(this, false, false);
    PbOK->SetWidth(BvlRemoveRow->Width());
    // The cents keep room in proportion to the rescaled text.
    RegisterRow::ScalePointInset(Record->Model(), Record->TextSize() / TableTextSize);
}

void Records::Event_Paint(Graphics&)
{
    PbOK->SetWidth(BvlRemoveRow->Width());
}

bool Records::Event_KeyDown(const QString& key)
{
    if (key.compare(QLatin1String("w"), Qt::CaseInsensitive) == 0 && Keyboard::AsyncCommandKey()) {
        Close();
        return true;
    }
    return false;
}

// Scrolls to the end of the register when the window is activated, if the rows do not fit. A table
// 338 high with rows 20 high fits 16; with 100 rows the scroll goes to 84, which shows rows 84 to
// 99.
void Records::Event_Activate()
{
    const int fit = Record->Height() / Record->RowHeight();
    if (fit < Record->ListCount() - 1)
        Record->SetScrollPosition(Record->ListCount() - fit);
}

// Controls -------------------------------------------------------------------

void Records::PbOK_Action()
{
    // The edit is stored first, so that the hidden window keeps no half-typed cell.
    CommitEdit();
    Hide();
}

void Records::CvsHeading_Paint(Graphics& g)
{
    g.SetForeColor(Color::FromInteger(0x66CCFF));
    g.FillRect(0, 0, g.Width(), g.Height());
    g.SetForeColor(Color());
    const int baseline = int(0.75 * g.Height());
    const QString headings[] = {QStringLiteral("Date"),
                                QStringLiteral("No."),
                                QStringLiteral("To"),
                                QStringLiteral("For"),
                                QString::fromUtf8("\u2714\uFE0E"),
                                QString::fromUtf8("Amount\uFE0E"),
                                QStringLiteral("Balance")};
    // Each heading stands in its own column, at the table's scale (whose
    // columns follow its width as its text does), no higher than its band
    // allows, and is cut at the column's edge rather than run into its
    // neighbour.
    const double scale = std::min(Record->TextSize() / TableTextSize, double(g.Height()) / HeadingHeight);
    int x = 0;
    for (int c = 0; c <= CellBalance; ++c) {
        // The balance takes whatever width is left, so the headings fill the band to its right
        // edge even when the column widths do not add up to it.
        const int width = c == CellBalance ? g.Width() - x : Record->Column(c).WidthActual;
        if (c > 0)
            g.DrawLine(x, 0, x, g.Height());
        // Coordinates inside the clip start at the column's own left edge. A width below zero,
        // possible when the columns before it fill the band, is raised to 0.
        const std::unique_ptr<Graphics> cell = g.Clip(x, 0, std::max(0, width), g.Height());
        // With table text at 18 and a band 30 high the scale is the smaller of 1.5 and 1.25, which
        // makes the heading 22.5.
        cell->SetTextSize(HeadingTextSize * scale);
        cell->SetBold(true);
        cell->SetForeColor(Color());
        if (c == CellCleared) {
            // The check mark stands centred; a column narrower than it cuts it.
            cell->DrawString(headings[c], std::max(0.0, (width - cell->StringWidth(headings[c])) / 2), baseline);
        } else {
            cell->DrawString(headings[c], 4, baseline, std::max(1, width - 4), true);
        }
        x += width;
    }
}

void Records::BvlInsertRow_Action()
{
    InsertRow();
}

// Adds a row at the end when nothing or the last row is selected, dated today; otherwise puts one
// in at the selected row, pushing that row down, with the date of the row above.
void Records::InsertRow()
{
    // Comes before the selection and row count are read, and before rows shift under an open edit.
    CommitEdit();
    int s = findselect();
    const int n = Record->ListCount();
    // A lone row is selected here and then counts as the last one, so the new row is added after
    // it.
    if (s == -1 && n == 1) {
        Record->SetListIndex(0);
        s = 0;
    }
    if (s == -1 || s == n - 1) {
        // A list of CellCount empty strings: every cell of the new row exists, and is blank.
        Record->AddRow(QStringList(CellCount));
        Record->SetListIndex(Record->ListCount() - 1);
        Record->SetScrollPosition(Record->ScrollPosition() + 1);
        Record->SetCell(findselect(), CellDate, ModuleGlobals::TodayShortDate());
        return;
    }
    Record->InsertRow(s, QString());
    Record->SetListIndex(s);
    // With row 4 selected, the new row becomes row 4 and takes the date of row 3. At row 0 there
    // is no row above, so the date stays empty.
    if (s > 0)
        Record->SetCell(s, CellDate, Record->Cell(s - 1, CellDate));
}

// The row that moves up into the gap is selected, or the new last row if the bottom one went: of
// ten rows, removing 4 selects 4 and removing 9 selects 8. An emptied table selects nothing.
void Records::RemoveRowAndSelectNext(int row)
{
    Record->RemoveRow(row);
    if (Record->ListCount() > 0)
        Record->SetListIndex(row < Record->ListCount() ? row : Record->ListCount() - 1);
}

void Records::BvlRemoveRow_Action()
{
    RemoveSelectedRow();
}

bool Records::RemoveSelectedRow()
{
    // An open edit could still change the cells by which the queued check is matched, so it is
    // stored first.
    CommitEdit();
    const int r = findselect();
    const int n = Record->ListCount();
    if (r < 0 || r > n - 1)
        return false;
    // Only the removed row's own queued check leaves the print queue.
    const int record = QueueRecordMatch::RecordOfRow(ModuleGlobals::PrintQueue, Record->Model(), r);
    // The record was looked up while the row still stood in the table, since matching reads its
    // cells. The index is -1 for a deposit or a check that is not queued.
    if (record >= 0)
        ModuleGlobals::PrintQueue.removeAt(record);
    RegisterServices::PrintQueueChanged();
    RemoveRowAndSelectNext(r);
    if (Record->ListCount() == 0)
        AppendOpeningRow(Record->Model(), Opening::RemoveButton);
    // After the removal r names the row that followed, the first whose balance is out of date;
    // WalkBalancesFrom raises 0 to 1.
    WalkBalancesFrom(r);
    return true;
}

// Moves through a row from date to balance, then to the date of the next row; on the last row's
// balance it stays. Columns not named here do not move on.
void Records::MoveOnAfterTab(int row, int column)
{
    const int count = Record->ListCount();
    if (row < 0 || row >= count)
        return;
    switch (column) {
    case CellDate:
    case CellNumber:
    case CellPayee:
    case CellAmount:
        // Relies on the column order: each of these cells is followed directly by the next one to
        // edit. The memo has its own case because the cleared column lies between it and the
        // amount.
        Record->EditCell(row, column + 1);
        break;
    case CellMemo:
        Record->EditCell(row, CellAmount);
        break;
    case CellBalance:
        if (row < count - 1)
            Record->EditCell(row + 1, CellDate);
        break;
    default:
        break;
    }
}

bool Records::CvsPrint_MouseDown(int, int)
{
    return true;
}

// Printing waits for the release and happens only if that falls on the picture, so moving off it
// before letting go cancels the print.
void Records::CvsPrint_MouseUp(int x, int y)
{
    if (x >= 0 && x <= CvsPrint->Width() && y >= 0 && y <= CvsPrint->Height())
        Print();
}

// Menu commands --------------------------------------------------------------

bool Records::_EditInsertRow_Action()
{
    InsertRow();
    return true;
}

// Reports false when no row is selected, unlike the insert command, which reports true each time.
bool Records::_EditRemoveRow_Action()
{
    return RemoveSelectedRow();
}

bool Records::_FileBackupRecords_Action()
{
    const FolderItem file = GetSaveFolderItem({RegisterFileType()}, QStringLiteral("VellumarFile.csv"));
    // A cancelled dialog gives a null item, and nothing is written.
    if (!file.IsNull())
        RegisterModule::SaveRecords(file);
    return true;
}

bool Records::_FileLoadRecords_Action()
{
    const FolderItem file = GetOpenFolderItem({RegisterFileType(), AnyFileType()});
    // Cancelling leaves the present register untouched; past this point the chosen file's records
    // replace it.
    if (file.IsNull())
        return false;
    RegisterModule::LoadRecordsReplacing(file, RegisterModule::RecordsForm::RegisterFile);
    return true;
}

bool Records::_FilePrinte_Action()
{
    Printe();
    return true;
}

bool Records::_FilePageSetup_Action()
{
    ModuleGlobals::askRegisterPageSetup();
    return true;
}
