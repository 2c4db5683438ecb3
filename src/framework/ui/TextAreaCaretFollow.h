#pragma once
// Brings a text area's caret into view, on its first showing, once Qt's
// layout has reached it.
//
// Qt scrolls a text edit to its caret when it first shows; a long text it
// then lays out in the background, a stretch at a time, and the scroll it
// made before the caret's paragraph was laid out leaves the view in the
// middle of the text. Scrolling at once would make Qt lay out everything
// up to the caret in one go and freeze the window (close to a second for
// 40,000 paragraphs). So from the first showing until the layout is
// complete, each time the laid-out text grows the view is scrolled to the
// caret once the caret's paragraph is laid out. The following stops once
// the user scrolls or the text changes. Later showings keep the scroll
// position as Qt leaves it, as Qt's own scroll does.
#include <QObject>

class QTextEdit;

class TextAreaCaretFollow : public QObject
{
public:
    explicit TextAreaCaretFollow(QTextEdit& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayoutGrew();

    QTextEdit& area;
    bool shown = false;
    bool following = false;
};
