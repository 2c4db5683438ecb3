#include "framework/ui/TextField.h"
#include "framework/Native.h"

#include "framework/ui/StandardEditItems.h"
#include "framework/ui/TextControls.h"

#include <QLineEdit>

TextField::TextField(::Window* host, const QString& name, int index) : TextEdit(host, name, index, new QLineEdit)
{
    edit()->setTextMargins(0, 0, 0, 0);
    QObject::connect(edit(), &QLineEdit::textChanged, edit(), [this] { Dispatch([this] { Event_TextChange(); }); });
    QObject::connect(edit(), &QLineEdit::selectionChanged, edit(), [this] { Dispatch([this] { Event_SelChange(); }); });
    QLineEdit* line = edit();
    AddStandardEditHandlers(*this, {[line] { line->undo(); }, [line] { line->cut(); }, [line] { line->copy(); },
                                    [line] { line->paste(); }, [line] { line->del(); }, [line] { line->selectAll(); }});
}

QLineEdit* TextField::edit() const
{
    return static_cast<QLineEdit*>(Native::Widget(*this));
}

QString TextField::Text() const
{
    return edit()->text();
}

void TextField::SetText(const QString& value)
{
    if (edit()->text() == value)
        return;
    edit()->setText(value);
}

int TextField::SelStart() const
{
    return edit()->hasSelectedText() ? edit()->selectionStart() : edit()->cursorPosition();
}

void TextField::SetSelStart(int value)
{
    edit()->setCursorPosition(std::clamp(value, 0, int(edit()->text().size())));
}

int TextField::SelLength() const
{
    return edit()->selectionLength();
}

void TextField::SetSelLength(int value)
{
    const int start = SelStart();
    edit()->setSelection(start, std::clamp(value, 0, int(edit()->text().size()) - start));
}

QString TextField::SelText() const
{
    return edit()->selectedText();
}

void TextField::SetSelText(const QString& value)
{
    edit()->insert(value);
}

void TextField::SelectAll()
{
    edit()->selectAll();
}

bool TextField::ReadOnly() const
{
    return edit()->isReadOnly();
}

void TextField::SetReadOnly(bool value)
{
    edit()->setReadOnly(value);
}

QString TextField::CueText() const
{
    return edit()->placeholderText();
}

void TextField::SetCueText(const QString& value)
{
    edit()->setPlaceholderText(value);
}

void TextField::SetLimitText(int value)
{
    limitText = value;
    edit()->setMaxLength(value > 0 ? value : 32767);
}

bool TextField::Password() const
{
    return edit()->echoMode() == QLineEdit::Password;
}

void TextField::SetPassword(bool value)
{
    edit()->setEchoMode(value ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::SetAlignment(int value)
{
    alignment = value;
    edit()->setAlignment(TextControls::HorizontalAlignment(value) | Qt::AlignVCenter);
}

bool TextField::HasBorder() const
{
    return edit()->hasFrame();
}

void TextField::SetHasBorder(bool value)
{
    edit()->setFrame(value);
}

void TextField::CopyFrom(const RectControl& design)
{
    RectControl::CopyFrom(design);
    if (auto* other = dynamic_cast<const TextField*>(&design)) {
        SetReadOnly(other->ReadOnly());
        SetCueText(other->CueText());
        SetLimitText(other->limitText);
        SetPassword(other->Password());
        SetAlignment(other->alignment);
        SetHasBorder(other->HasBorder());
        Mask = other->Mask;
        CopySharedFrom(*other);
        SetText(other->Text());
    }
}
