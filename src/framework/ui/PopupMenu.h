#pragma once
// A pop-up menu of rows. ListIndex is the chosen row (-1 none); Change
// fires whenever it changes, chosen by the user or set by code (not for a
// row set to itself).
#include "framework/ui/Control.h"

#include <QVariant>

class QComboBox;

class PopupMenu : public RectControl
{
public:
    PopupMenu(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("PopupMenu"); }

    void AddRow(const QString& text);
    void AddRows(const QStringList& texts);
    void InsertRow(int row, const QString& text);
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListCount() const;
    // The text of a row; OutOfBoundsException for a row that does not exist.
    QString List(int row) const;
    void SetList(int row, const QString& text);
    QVariant RowTag(int row) const;
    void SetRowTag(int row, const QVariant& tag);
    int ListIndex() const;
    void SetListIndex(int row);
    // The text of the chosen row (a combo box: the text typed).
    virtual QString Text() const;

    virtual void Event_Change();
    std::function<void()> OnChange;

    void CopyFrom(const RectControl& design) override;

protected:
    PopupMenu(::Window* host, const QString& name, int index, bool editable);
    QComboBox* combo() const;

private:
    void CheckRow(int row) const;
};
