/*
 * Puts one interface over two Qt editors. The constructor makes either a QLineEdit or a
 * QPlainTextEdit and the other pointer stays null, so the later methods choose their branch by
 * testing `line`. The destructor leaves the editor alone: its life is that of a child of the
 * parent widget.
 */
#include "framework/ui/ListboxActiveCell.h"
#include "framework/Native.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

ListboxActiveCell::ListboxActiveCell(QWidget* parent, bool multiLine, const QString& text)
{
    if (multiLine) {
        area = new QPlainTextEdit(parent);
        area->setFrameShape(QFrame::NoFrame);
        area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->document()->setDocumentMargin(1);
        area->setPlainText(text);
    } else {
        line = new QLineEdit(parent);
        line->setFrame(false);
        line->setTextMargins(2, 0, 0, 0);
        line->setText(text);
    }
}

void ListboxActiveCell::OnTextChanged(const std::function<void()>& handler)
{
    // The connection belongs to the editor, not to this object, so whatever the handler captures
    // must last as long as the editor does. A second call adds a handler and does not replace the
    // first.
    if (line)
        QObject::connect(line, &QLineEdit::textChanged, line, [handler] { handler(); });
    else
        QObject::connect(area, &QPlainTextEdit::textChanged, area, [handler] { handler(); });
}

QWidget* Native::Widget(const ListboxActiveCell& cell)
{
    return cell.line ? static_cast<QWidget*>(cell.line) : cell.area;
}

QString ListboxActiveCell::Text() const
{
    return line ? line->text() : area->toPlainText();
}

void ListboxActiveCell::SetText(const QString& value)
{
    // Setting equal text again would still move the cursor and drop the selection and undo
    // history.
    if (Text() == value)
        return;
    if (line)
        line->setText(value);
    else
        area->setPlainText(value);
}

int ListboxActiveCell::SelStart() const
{
    // QLineEdit gives -1 as the selection start when nothing is selected, hence the cursor
    // position.
    if (line)
        return line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    return area->textCursor().selectionStart();
}

void ListboxActiveCell::SetSelStart(int value)
{
    value = std::clamp(value, 0, int(Text().size()));
    if (line) {
        line->setCursorPosition(value);
        return;
    }
    QTextCursor cursor = area->textCursor();
    cursor.setPosition(value);
    area->setTextCursor(cursor);
}

int ListboxActiveCell::SelLength() const
{
    if (line)
        return line->selectionLength();
    const QTextCursor cursor = area->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void ListboxActiveCell::SetSelLength(int value)
{
    const int start = SelStart();
    // Clamped to what follows the start: with "hello" and start 3, a length of 10 becomes 2.
    const int length = std::clamp(value, 0, int(Text().size()) - start);
    if (line) {
        line->setSelection(start, length);
        return;
    }
    QTextCursor cursor = area->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    area->setTextCursor(cursor);
}

void ListboxActiveCell::SelectAll()
{
    if (line)
        line->selectAll();
    else
        area->selectAll();
}
