/*
 * Joins a canvas that draws its own text to Qt's keyboard and input-method events. A key press is
 * first looked up as a named command and, failing that, its printable text is inserted; an input
 * method's committed text is inserted too, while its unfinished text is handed over as marked
 * text. In the other direction, Qt's queries about cursor, text and font are answered by asking
 * the canvas. The widget keeps no text or selection, so each answer comes from the canvas's Event_
 * methods, called through its Dispatch functions.
 */
#include "framework/ui/TextInputCanvas.h"
#include "framework/Native.h"

#include "framework/app/KeyCodes.h"
#include "framework/ui/CanvasWidget.h"
#include "framework/ui/Window.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

// The widget: keys not consumed by KeyDown (the control's event filter
// raised it already) become commands or text; input-method events become
// marked text.
class TextInputWidget final : public CanvasWidget
{
public:
    TextInputWidget()
    {
        // Without this attribute Qt sends the widget no input-method events.
        setAttribute(Qt::WA_InputMethodEnabled);
        setFocusPolicy(Qt::StrongFocus);
    }
    void SetClient(TextInputCanvas* canvas)
    {
        client = canvas;
        SetOwner(canvas);
    }

protected:
    bool event(QEvent* event) override
    {
        // Tab and Backtab are text-system commands here, not focus moves.
        if (event->type() == QEvent::KeyPress) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            // QWidget::event() would take Tab for a focus move before keyPressEvent() saw it.
            // Returning true does not hold back a key that was ignored: Qt also reads the event's
            // accepted flag when it decides whether the parent gets the key.
            return true;
        }
        return CanvasWidget::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Commands are looked up before text because keys such as Return, Tab and Backspace carry
        // control characters, which the test below would turn away.
        const QString command = TextInputCanvas::CommandForKey(event->key(), event->modifiers());
        if (!command.isEmpty()) {
            Run([&] { return client->Event_DoCommand(command); });
            return;
        }
        const QString text = event->text();
        const bool control = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
        // Leaves shortcuts and control characters (below 32, and 127 for delete) to the parent
        // widget. Alt is not tested, so a key that yields a printable character with it is still
        // inserted.
        if (control || text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127) {
            event->ignore();
            return;
        }
        Run([&] {
            client->Event_InsertText(text, nullptr);
            return true;
        });
    }

    void inputMethodEvent(QInputMethodEvent* event) override
    {
        const QString commit = event->commitString();
        const QString preedit = event->preeditString();
        std::shared_ptr<TextRange> replacement;
        if (event->replacementLength() > 0) {
            const std::shared_ptr<TextRange> selected = Query([&] { return client->Event_SelectedRange(); });
            const int base = selected ? selected->Location : 0;
            // Qt gives the replacement's start relative to the cursor, and it may be negative:
            // with the selection at 10, a start of -3 and a length of 3 give the range at 7, 3
            // long.
            replacement = std::make_shared<TextRange>(base + event->replacementStart(), event->replacementLength());
        }
        if (!commit.isEmpty())
            Run([&] {
                // The commit goes in before any new marked text, as one event can end a
                // composition and begin the next.
                client->Event_InsertText(commit, replacement);
                return true;
            });
        if (!preedit.isEmpty()) {
            // The caret stands at the end of the marked text unless the input method places it.
            // Its position counts from the start of the marked text, not of the document.
            int cursor = int(preedit.size());
            for (const QInputMethodEvent::Attribute& attribute : event->attributes())
                if (attribute.type == QInputMethodEvent::Cursor)
                    cursor = attribute.start;
            auto selection = std::make_shared<TextRange>(cursor, 0);
            Run([&] {
                // A commit in the same event has already used up the replacement range; passing it
                // again would replace text that was just inserted.
                client->Event_SetIncompleteText(preedit, commit.isEmpty() ? replacement : nullptr, selection);
                return true;
            });
        } else if (commit.isEmpty() && Query([&] { return client->Event_IncompleteTextRange(); })) {
            Run([&] {
                client->Event_DiscardIncompleteText();
                return true;
            });
        }
        event->accept();
    }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        switch (query) {
        case Qt::ImEnabled:
            return Query([&] { return client->Event_IsEditable(); });
        case Qt::ImCursorRectangle: {
            // Both calls run inside one Query, so if either throws the answer is an empty
            // rectangle.
            const std::optional<QRect> rect = Query([&] { return client->Event_RectForRange(client->Event_SelectedRange()); });
            return rect ? QVariant(*rect) : QVariant(QRect());
        }
        case Qt::ImCursorPosition:
        case Qt::ImAnchorPosition: {
            const std::shared_ptr<TextRange> selected = Query([&] { return client->Event_SelectedRange(); });
            if (!selected)
                return 0;
            // The cursor is reported at the selection's end and the anchor at its start, whichever
            // way the selection was made.
            return query == Qt::ImCursorPosition ? selected->EndLocation() : selected->Location;
        }
        case Qt::ImSurroundingText: {
            const int length = Query([&] { return client->Event_TextLength(); });
            return Query([&] { return client->Event_TextForRange(std::make_shared<TextRange>(0, length)); });
        }
        case Qt::ImFont: {
            const std::shared_ptr<TextRange> selected = Query([&] { return client->Event_SelectedRange(); });
            const int at = selected ? selected->Location : 0;
            QFont font(Query([&] { return client->Event_FontNameAtLocation(at); }));
            const int size = Query([&] { return client->Event_FontSizeAtLocation(at); });
            // QFont refuses a pixel size of zero or less, so the font then keeps its default size.
            if (size > 0)
                font.setPixelSize(size);
            return font;
        }
        default:
            return CanvasWidget::inputMethodQuery(query);
        }
    }

private:
    template <class Action>
    void Run(Action action)
    {
        client->DispatchBool([&] { return action(); });
    }

    // A query answered inside the exception guard: the default value when
    // the client throws.
    template <class Answer>
    auto Query(Answer answer) const -> decltype(answer())
    {
        decltype(answer()) result{};
        client->Dispatch([&] { result = answer(); });
        return result;
    }

    TextInputCanvas* client = nullptr;
};

TextInputCanvas::TextInputCanvas(::Window* host, const QString& name, int index)
    : Canvas(host, name, index, new TextInputWidget)
{
    // The widget is made as an argument to the base constructor, before there is a canvas to point
    // to. Until this call `client` is null, and the widget's handlers use it unchecked.
    static_cast<TextInputWidget*>(Native::Widget(*this))->SetClient(this);
    Native::Widget(*this)->setFocusPolicy(Qt::StrongFocus);
}

QString TextInputCanvas::CommandForKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Linux conventions: Ctrl (or Alt) with the arrows moves by words and
    // paragraphs, Home and End go to the line's ends and with Ctrl to the
    // document's, Ctrl with the delete keys deletes words.
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool word = modifiers & (Qt::ControlModifier | Qt::AltModifier);
    // Completes the arrow, Home and End commands: Ctrl+Shift+Left gives
    // "moveWordLeftAndModifySelection:", and Left alone "moveLeft:".
    const QString select = shift ? QStringLiteral("AndModifySelection:") : QStringLiteral(":");
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("insertNewline:");
    case Qt::Key_Tab: return QStringLiteral("insertTab:");
    case Qt::Key_Backtab: return QStringLiteral("insertBacktab:");
    case Qt::Key_Escape: return QStringLiteral("cancelOperation:");
    case Qt::Key_Backspace: return word ? QStringLiteral("deleteWordBackward:") : QStringLiteral("deleteBackward:");
    case Qt::Key_Delete: return word ? QStringLiteral("deleteWordForward:") : QStringLiteral("deleteForward:");
    case Qt::Key_Left: return (word ? QStringLiteral("moveWordLeft") : QStringLiteral("moveLeft")) + select;
    case Qt::Key_Right: return (word ? QStringLiteral("moveWordRight") : QStringLiteral("moveRight")) + select;
    case Qt::Key_Up: return (word ? QStringLiteral("moveToBeginningOfParagraph") : QStringLiteral("moveUp")) + select;
    case Qt::Key_Down: return (word ? QStringLiteral("moveToEndOfParagraph") : QStringLiteral("moveDown")) + select;
    case Qt::Key_Home:
        return (word ? QStringLiteral("moveToBeginningOfDocument") : QStringLiteral("moveToBeginningOfLine")) + select;
    case Qt::Key_End:
        return (word ? QStringLiteral("moveToEndOfDocument") : QStringLiteral("moveToEndOfLine")) + select;
    // Written out whole, since without Shift the page keys scroll instead of moving the caret and
    // so share no stem with the selecting form.
    case Qt::Key_PageUp: return shift ? QStringLiteral("pageUpAndModifySelection:") : QStringLiteral("scrollPageUp:");
    case Qt::Key_PageDown: return shift ? QStringLiteral("pageDownAndModifySelection:") : QStringLiteral("scrollPageDown:");
    // An empty name means the key is no command, and the widget goes on to try its text.
    default: return QString();
    }
}

void TextInputCanvas::Event_InsertText(const QString& text, std::shared_ptr<TextRange> range)
{
    if (OnInsertText)
        OnInsertText(text, std::move(range));
}

void TextInputCanvas::Event_SetIncompleteText(const QString& text, std::shared_ptr<TextRange> replacementRange,
                                              std::shared_ptr<TextRange> relativeSelection)
{
    if (OnSetIncompleteText)
        OnSetIncompleteText(text, std::move(replacementRange), std::move(relativeSelection));
}

void TextInputCanvas::Event_DiscardIncompleteText()
{
    if (OnDiscardIncompleteText)
        OnDiscardIncompleteText();
}

bool TextInputCanvas::Event_DoCommand(const QString& command)
{
    // With no handler set the command is reported as not done.
    return OnDoCommand ? OnDoCommand(command) : false;
}

// Together these answers describe an empty, editable text with the caret at 0 and nothing marked.
// The font size of 0 leaves the size in the ImFont answer at its default.
std::shared_ptr<TextRange> TextInputCanvas::Event_IncompleteTextRange() { return nullptr; }
std::shared_ptr<TextRange> TextInputCanvas::Event_SelectedRange() { return std::make_shared<TextRange>(0, 0); }
std::optional<QRect> TextInputCanvas::Event_RectForRange(const std::shared_ptr<TextRange>&) { return std::nullopt; }
int TextInputCanvas::Event_BaselineAtIndex(int) { return 0; }
int TextInputCanvas::Event_CharacterAtPoint(int, int) { return -1; }
QString TextInputCanvas::Event_FontNameAtLocation(int) { return QString(); }
int TextInputCanvas::Event_FontSizeAtLocation(int) { return 0; }
bool TextInputCanvas::Event_IsEditable() { return true; }
QString TextInputCanvas::Event_TextForRange(const std::shared_ptr<TextRange>&) { return QString(); }
int TextInputCanvas::Event_TextLength() { return 0; }
