/*
 * Adds free text to PopupMenu's combo box: Qt's editTextChanged runs through Dispatch to
 * Event_TextChanged and on to OnTextChanged.
 */
#include "framework/ui/ComboBox.h"

#include <QComboBox>
#include <QLineEdit>

ComboBox::ComboBox(::Window* host, const QString& name, int index) : PopupMenu(host, name, index, true)
{
    // The box keeps the focus and hands keys to its editor itself.
    AddEventSource(combo()->lineEdit(), MouseEvents);
    QObject::connect(combo(), &QComboBox::editTextChanged, combo(),
                     [this] { Dispatch([this] { Event_TextChanged(); }); });
}

QString ComboBox::Text() const
{
    return combo()->currentText();
}

void ComboBox::SetText(const QString& value)
{
    // Setting an equal text would still reset the editor's cursor and undo history.
    if (combo()->currentText() != value)
        combo()->setEditText(value);
}

void ComboBox::DisableAutoComplete()
{
    combo()->setCompleter(nullptr);
}

void ComboBox::Event_TextChanged()
{
    if (OnTextChanged)
        OnTextChanged();
}

void ComboBox::CopyFrom(const RectControl& design)
{
    PopupMenu::CopyFrom(design);
    if (auto* other = dynamic_cast<const ComboBox*>(&design)) {
        // Set before the text, so a text that changes on the next line already reaches the copied
        // handler.
        OnTextChanged = other->OnTextChanged;
        SetText(other->Text());
    }
}
