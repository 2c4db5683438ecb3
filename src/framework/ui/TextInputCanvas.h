#pragma once
// A canvas that takes part in text input as the original platform's text
// system does: a key press first raises KeyDown (True consumes it); a key
// that is not consumed becomes either a command ("insertNewline:",
// "deleteBackward:", "moveLeft:" ...) raised through DoCommand, or typed
// text raised through InsertText. An input method's uncommitted text comes
// as SetIncompleteText and ends with InsertText or DiscardIncompleteText;
// the input method asks where the text is through the query events.
// Positions are flat character indexes of the client's text.
#include "framework/ui/Canvas.h"

#include <QRect>

#include <memory>
#include <optional>

class TextRange
{
public:
    TextRange() = default;
    TextRange(int location, int length) : Location(location), Length(length) {}
    int Location = 0;
    int Length = 0;
    int EndLocation() const { return Location + Length; }
};

class TextInputCanvas : public Canvas
{
public:
    TextInputCanvas(::Window* host, const QString& name, int index = NoIndex);
    QString typeName() const override { return QStringLiteral("TextInputCanvas"); }

    // The command selector for a key that is not typed, empty for text.
    static QString CommandForKey(int qtKey, Qt::KeyboardModifiers modifiers);

    virtual void Event_InsertText(const QString& text, std::shared_ptr<TextRange> range);
    virtual void Event_SetIncompleteText(const QString& text, std::shared_ptr<TextRange> replacementRange,
                                         std::shared_ptr<TextRange> relativeSelection);
    virtual void Event_DiscardIncompleteText();
    virtual bool Event_DoCommand(const QString& command);
    virtual std::shared_ptr<TextRange> Event_IncompleteTextRange();
    virtual std::shared_ptr<TextRange> Event_SelectedRange();
    virtual std::optional<QRect> Event_RectForRange(const std::shared_ptr<TextRange>& range);
    virtual int Event_BaselineAtIndex(int index);
    virtual int Event_CharacterAtPoint(int x, int y);
    virtual QString Event_FontNameAtLocation(int location);
    virtual int Event_FontSizeAtLocation(int location);
    virtual bool Event_IsEditable();
    virtual QString Event_TextForRange(const std::shared_ptr<TextRange>& range);
    virtual int Event_TextLength();

    std::function<void(const QString&, std::shared_ptr<TextRange>)> OnInsertText;
    std::function<void(const QString&, std::shared_ptr<TextRange>, std::shared_ptr<TextRange>)> OnSetIncompleteText;
    std::function<void()> OnDiscardIncompleteText;
    std::function<bool(const QString&)> OnDoCommand;

private:
    friend class TextInputWidget;
};
