#pragma once
// The print-queue window: the queued checks as a list, from which single
// checks or all of them can be taken out. OK gives the queue the records
// left, in their order; Cancel, Escape, Command-W and the close box leave
// the queue as it was.
#include "framework/ui/Window.h"
#include "text/QueueRecord.h"

#include <QList>

class Graphics;
class Listbox;
class PushButton;

class WindowPrintQueue : public Window
{
public:
    WindowPrintQueue();
    QString typeName() const override { return QStringLiteral("WindowPrintQueue"); }

    // The window's implicit instance, made when none is open.
    static WindowPrintQueue* Instance();

    Listbox* PrintList = nullptr;
    PushButton* PbCancel = nullptr;
    PushButton* PbRemove = nullptr;
    PushButton* PbDeleteAll = nullptr;
    PushButton* PbOK = nullptr;

    bool PrintList_CellBackgroundPaint(Graphics& g, int row, int column);
    // A payee or memo too long for its cell ends in an ellipsis; the
    // pointer over it shows the whole text.
    bool PrintList_CellTextPaint(Graphics& g, int row, int column, int x, int y);
    void PrintList_MouseMove(int x, int y);
    void PbRemove_Action();
    void PbDeleteAll_Action();
    void PbOK_Action();
    void Event_Open() override;
    bool Event_KeyDown(const QString& key) override;

private:
    // Widens the date, number and amount columns to their longest text.
    void FitColumns();
    // The width of a text in the list's font.
    double TextWidth(const QString& text) const;
    bool CutInItsCell(int row, int column) const;

    // The queue's records as the list shows them, row by row.
    QList<QueueRecord> records;
};
