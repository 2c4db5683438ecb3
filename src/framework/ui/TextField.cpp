/*
 * Wraps a QLineEdit, which holds the text, selection and most settings, so that nearly every
 * method reads or writes the widget directly. The line edit's signals become the control's events,
 * each raised through Dispatch. A copy of the text is kept beside the widget only to tell
 * OnUserEdit what an edit replaced, which relies on textEdited arriving before textChanged.
 */
#include "framework/ui/TextField.h"
#include "framework/Native.h"

#include "framework/ui/ControlChanges.h"
#include "framework/ui/StandardEditItems.h"
#include "framework/ui/TextControls.h"

#include <algorithm>

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

TextField::TextField(::Window* host, const QString& name, int index) : TextEdit(host, name, index, new QLineEdit)
{
    edit()->setTextMargins(0, 0, 0, 0);
    // The line edit tells a change the user made before it tells the change.
    QObject::connect(edit(), &QLineEdit::textEdited, edit(), [this] {
        // Still the old text, since only textChanged renews it. It is copied because a handler
        // that sets the text anew makes textChanged overwrite `shown` while the handler runs.
        const QString before = shown;
        if (OnUserEdit)
            Dispatch([&] { OnUserEdit(before); });
    });
    QObject::connect(edit(), &QLineEdit::textChanged, edit(), [this] {
        // Renewed before the event is raised, so that a change made inside a TextChange handler
        // starts from the right text.
        shown = edit()->text();
        ControlChanges::Bump();
        Dispatch([this] { Event_TextChange(); });
    });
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
    // QLineEdit would clear the selection and the undo history and move the cursor to the end even
    // for an equal text.
    if (edit()->text() == value)
        return;
    edit()->setText(value);
}

int TextField::SelStart() const
{
    // selectionStart() is -1 when nothing is selected, so the cursor's position stands in.
    return edit()->hasSelectedText() ? edit()->selectionStart() : edit()->cursorPosition();
}

void TextField::SetSelStart(int value)
{
    // Moving the cursor drops the selection, so a caller sets the start first and the length after
    // it.
    edit()->setCursorPosition(std::clamp(value, 0, int(edit()->text().size())));
}

int TextField::SelLength() const
{
    return edit()->selectionLength();
}

void TextField::SetSelLength(int value)
{
    // The length is cut at the text's end: with 10 characters and a start of 7, a value of 5
    // selects 3.
    const int start = SelStart();
    edit()->setSelection(start, std::clamp(value, 0, int(edit()->text().size()) - start));
}

QString TextField::SelText() const
{
    return edit()->selectedText();
}

void TextField::SetSelText(const QString& value)
{
    // insert() replaces the selection, or adds at the cursor when there is none.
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
    // 32767 is QLineEdit's own default maximum, so zero or less restores it.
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

QPoint TextField::TextOrigin() const
{
    // The line edit's own layout: its contents inside the style's frame and
    // the text margins, a further margin of 2 pixels across and 1 down, and
    // the line centred in the height left.
    constexpr int horizontalMargin = 2;
    constexpr int verticalMargin = 1;
    const QLineEdit* line = edit();
    QStyleOptionFrame panel;
    panel.initFrom(line);
    panel.rect = line->contentsRect();
    panel.lineWidth = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, line) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (line->isReadOnly())
        panel.state |= QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;
    const QRect contents = line->style()->subElementRect(QStyle::SE_LineEditContents, &panel, line)
                               .marginsRemoved(line->textMargins());
    const QFontMetrics metrics = line->fontMetrics();
    const int height = std::max(metrics.boundingRect(line->text()).height(), metrics.height());
    // The added 1 rounds an odd remainder up: contents at y 3 and 20 high with a line of 15 give 3
    // + 6 / 2 = 6, and an ascent of 12 puts the baseline at 18.
    int top = contents.y() + (contents.height() - height + 1) / 2;
    if (line->alignment() & Qt::AlignTop)
        top = contents.y() + verticalMargin;
    else if (line->alignment() & Qt::AlignBottom)
        top = contents.y() + contents.height() - height - verticalMargin;
    return {contents.x() + horizontalMargin, top + metrics.ascent()};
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
        OnUserEdit = other->OnUserEdit;
        CopySharedFrom(*other);
        // Set last, when the limit is in force and the design's handlers are in place to hear of
        // the change.
        SetText(other->Text());
    }
}
