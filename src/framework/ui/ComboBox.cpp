#include "framework/ui/ComboBox.h"

#include <QComboBox>
#include <QLineEdit>

ComboBox::ComboBox(::Window* host, const QString& name, int index) : PopupMenu(host, name, index, true)
{
    AddEventSource(combo()->lineEdit(), MouseEvents | KeyEvents);
    QObject::connect(combo(), &QComboBox::editTextChanged, combo(), [this] {
        if (combo()->currentIndex() < 0 || combo()->currentText() != combo()->itemText(combo()->currentIndex()))
            Dispatch([this] { Event_Change(); });
    });
}

QString ComboBox::Text() const
{
    return combo()->currentText();
}

void ComboBox::SetText(const QString& value)
{
    if (combo()->currentText() != value)
        combo()->setEditText(value);
}
