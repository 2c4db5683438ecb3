#include "framework/ui/TextAreaCaretFollow.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace {

// Qt clears a paragraph's lines when it must lay it out again (a change of
// text or width), so lines mean it is laid out as the area stands now.
bool LaidOut(const QTextBlock& block)
{
    return block.isValid() && block.layout() && block.layout()->lineCount() > 0;
}

} // namespace

TextAreaCaretFollow::TextAreaCaretFollow(QTextEdit& area) : QObject(&area), area(area)
{
    area.installEventFilter(this);
    QTextDocument* document = area.document();
    connect(document->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { LayoutGrew(); });
    connect(document, &QTextDocument::contentsChange, this, [this] { following = false; });
    connect(area.verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { following = false; });
}

bool TextAreaCaretFollow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &area) {
        if (event->type() == QEvent::Show && !shown) {
            shown = true;
            following = !LaidOut(area.document()->lastBlock());
        } else if (event->type() == QEvent::Hide) {
            following = false;
        }
    }
    return false;
}

void TextAreaCaretFollow::LayoutGrew()
{
    // Asked before the caret's paragraph is laid out, Qt would lay out
    // everything up to it at once.
    if (!following || !LaidOut(area.textCursor().block()))
        return;
    area.ensureCursorVisible();
    following = !LaidOut(area.document()->lastBlock());
}
