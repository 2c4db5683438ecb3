#pragma once
// The editor of a Listbox cell being edited: one line for a text-field
// cell, several wrapped lines for a text-area cell.
#include <QString>

#include <functional>

class QWidget;
class QLineEdit;
class QPlainTextEdit;

class ListboxActiveCell
{
public:
    // A new editor on `parent` holding `text`.
    ListboxActiveCell(QWidget* parent, bool multiLine, const QString& text);
    ~ListboxActiveCell() = default;
    ListboxActiveCell(const ListboxActiveCell&) = delete;
    ListboxActiveCell& operator=(const ListboxActiveCell&) = delete;

    QString Text() const;
    void SetText(const QString& value);
    int SelStart() const;
    void SetSelStart(int value);
    int SelLength() const;
    void SetSelLength(int value);
    void SelectAll();
    bool MultiLine() const { return area != nullptr; }
    // Called on every change of the edited text.
    void OnTextChanged(const std::function<void()>& handler);

private:
    friend struct Native;

    QLineEdit* line = nullptr;
    QPlainTextEdit* area = nullptr;
};
