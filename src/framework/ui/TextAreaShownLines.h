#pragma once
// The lines a text area shows, in a hidden editor of their own that draws
// them as the area would: a copy of the area's first paragraphs, as many as
// fill its view down to its scroll position, with the area's size, frame,
// colours, fonts, wrapping, scroll position and selection.
//
// A text area drawn into a picture while it is hidden (a check's text block
// shows such a picture) draws through it, so that only the lines that show
// are laid out: drawn itself, the area would lay its whole text out, and Qt
// would go on laying out a long text in the background for a second or
// more. The copy is made again only once the area's content has changed.
#include <QPointer>

class QTextEdit;
class QWidget;

class TextAreaShownLines
{
public:
    explicit TextAreaShownLines(QTextEdit& area);
    ~TextAreaShownLines();
    TextAreaShownLines(const TextAreaShownLines&) = delete;
    TextAreaShownLines& operator=(const TextAreaShownLines&) = delete;

    // The area's content or default font changed.
    void Forget() { copied = 0; }
    // The hidden editor, as the area stands now, ready to be drawn.
    QWidget& Widget();

private:
    void TakeLook();
    void CopyParagraphs(int count);
    void LayOut();
    bool FillsView() const;
    void TakeSelectionAndScroll();

    QTextEdit& area;
    QPointer<QTextEdit> copy;
    int copied = 0; // paragraphs copied; 0 until the copy is made again
};
