/*
 * Shows completions in a floating list and types the rest of the chosen one into the control. Keys
 * reach the list first, then Event_KeyDown, which handles choosing and dismissing and hands other
 * keys to the control. After a key the control consumed, updateAutoComplete asks it for new
 * options and either refills the list through Display or hides it. The control, held as m_ft and
 * used without a null check, also does the closing, through hideAutoComplete.
 */
#include "formattedtext/control/FTAutoCompleteWindow.h"

#include "formattedtext/control/FormattedText.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/Listbox.h"

#include <algorithm>
#include <cmath>

FTAutoCompleteWindow::FTAutoCompleteWindow(FormattedText* control) : m_ft(control)
{
    SetFrame(FrameFloating);
    SetTitle(QString());
    SetCloseButton(false);
    SetResizeable(false);
    SetMaximizeButton(false);
    SetMinimizeButton(false);
    SetMinWidth(64);
    SetMinHeight(64);
    SetWidth(150);
    SetHeight(250);
    list = new Listbox(this, QStringLiteral("lbOption"));
    list->SetBounds(0, 0, 150, 250);
    // Locked to the right and bottom edges, the list follows the window when Display changes its
    // size.
    list->LockRight = true;
    list->LockBottom = true;
    list->SetColumnCount(1);
    list->SetHasHeading(false);
    list->RequiresSelection = true;
    list->SetScrollBarVertical(true);
    list->SetScrollBarHorizontal(false);
    list->SetAutoHideScrollbars(true);
    list->SetTextFont(QStringLiteral("System"));
    list->SetTextSize(0);
    // The list's own key handling first, then the window's.
    list->OnKeyDown = [this](const QString& key) { return lbOption_KeyDown(key) || Event_KeyDown(key); };
    list->OnMouseDown = [this](int x, int y) { return lbOption_MouseDown(x, y); };
    list->OnMouseUp = [this](int x, int y) { lbOption_MouseUp(x, y); };
    list->OnLostFocus = [this] { lbOption_LostFocus(); };
}

void FTAutoCompleteWindow::Event_Open()
{
    list->SetFocus();
}

void FTAutoCompleteWindow::Display(const QString& prefix, const std::vector<QString>& options)
{
    // Hidden while it is refilled, so that the refill loses no focus that counts.
    list->SetVisible(false);
    list->DeleteAllRows();
    for (const QString& option : options)
        list->AddRow(option);
    list->SetVisible(true);
    list->SetFocus();
    list->SetListIndex(0);
    m_sPrefix = prefix;
    // The rows plus 4, but no higher than the control: ten rows of 20 ask for 204, and a control
    // 120 high limits that to 120.
    SetHeight(std::min(list->RowHeight() * list->ListCount() + 4, m_ft->Height()));
    // Measured with the same font and size that the constructor gives the list; if one changes,
    // the other must too, or the width no longer suits the rows.
    Picture measure(1, 1, 32);
    Graphics& g = measure.Graphics();
    g.SetTextFont(QStringLiteral("System"));
    g.SetTextSize(0);
    double widest = 0;
    // Only the first 100 options are measured, which limits the work on long lists; a wider one
    // further down does not widen the window.
    for (size_t i = 0; i < options.size() && i < 100; ++i)
        widest = std::max(widest, g.StringWidth(options[i]));
    // Rounded up, then kept in range: 212.3 gives 213, 80 gives 150 and 420 gives 300.
    SetWidth(std::clamp(int(std::ceil(widest)), 150, 300));
}

void FTAutoCompleteWindow::accept(int row)
{
    // Everything needed later is copied to locals first, because members must not be used once
    // hideAutoComplete has closed this window.
    const QString completion = list->Cell(row, 0);
    const QString prefix = m_sPrefix;
    FormattedText* control = m_ft;
    control->hideAutoComplete(); // this window closes
    // Only the part after the prefix is inserted: prefix "wor" with "world" adds "ld". The cut
    // goes by length alone, so options must begin with the prefix. One that is no longer than it
    // adds nothing.
    if (completion.size() > prefix.size())
        control->insertText(completion.mid(prefix.size()));
}

bool FTAutoCompleteWindow::lbOption_KeyDown(const QString& key)
{
    if (key != QStringLiteral("\t"))
        return false;
    accept(list->ListIndex());
    return true;
}

// The press itself chooses nothing; the row is accepted on release.
bool FTAutoCompleteWindow::lbOption_MouseDown(int, int)
{
    return true;
}

void FTAutoCompleteWindow::lbOption_MouseUp(int x, int y)
{
    // The row under the pointer at release counts, so letting go outside the rows accepts nothing.
    const int row = list->RowFromXY(x, y);
    if (row >= 0 && row < list->ListCount())
        accept(row);
}

void FTAutoCompleteWindow::lbOption_LostFocus()
{
    // Display hides the list while refilling it, so a focus loss at that time does not dismiss it.
    if (list->Visible())
        m_ft->hideAutoComplete();
}

bool FTAutoCompleteWindow::Event_KeyDown(const QString& key)
{
    // An empty key becomes -1, which matches no case and goes on to the control.
    const int code = key.isEmpty() ? -1 : key.at(0).unicode();
    switch (code) {
    case 9:
    case 13: accept(list->ListIndex()); return true;
    case 27: m_ft->hideAutoComplete(); return true;
    // Up and Down (31) stop at the first and last row and do not wrap round.
    case 30: list->SetListIndex(std::max(0, list->ListIndex() - 1)); return true;
    case 31: list->SetListIndex(std::min(list->ListCount() - 1, list->ListIndex() + 1)); return true;
    default: break;
    }
    // Typing goes on in the control; the list follows the new prefix.
    const bool consumed = m_ft->callKeyDown(key);
    // A key the control did not consume leaves the list as it is.
    if (consumed)
        updateAutoComplete();
    return consumed;
}

void FTAutoCompleteWindow::updateAutoComplete()
{
    QString prefix;
    std::vector<QString> options;
    m_ft->getAutoCompleteOptions(prefix, options);
    if (options.empty())
        m_ft->hideAutoComplete();
    else
        Display(prefix, options);
}
