// Putting content into the document: replacing it whole, inserting at the
// caret, and the setters that go with them.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/model/FTCustom.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTTab.h"
#include "formattedtext/model/FTUndoManager.h"
#include "formattedtext/model/FTUpdateGuard.h"
#include "framework/app/MouseCursors.h"
#include "framework/gfx/Picture.h"

// Content that replaces the whole document goes through replaceContent, which empties the undo
// history and holds back redraws until the new text is in. The plain insertions change the
// document at the caret, redraw at once and save no undo step of their own. Their forms with undo
// wrap them in insertWithUndo, which reads the selection before the insertion and saves the step
// after it; page breaks and custom objects save theirs directly. The setters of the insertion
// point first finish any layout still waiting.
void FormattedText::setText(const QString& text)
{
    replaceContent([&] { doc->setText(text); });
}

void FormattedText::replaceContent(const std::function<void()>& replace)
{
    // The guard has to be released before either redraw below: updateFull and updateFirstPages
    // return at once while inhibitUpdates is set.
    FTUpdateGuard guard(this);
    // The old steps hold positions and text of the content being replaced and would not fit the
    // new.
    undo->clear();
    try {
        replace();
    } catch (...) {
        // A failed read leaves the document as it was; the display comes back.
        guard.release();
        updateFull();
        throw;
    }
    resize();
    callTextChanged();
    guard.release();
    // Lays out the pages up to the visible one and leaves the rest to the composition timer, so
    // code that needs the whole layout calls finishComposition first.
    updateFirstPages();
}

void FormattedText::setRTF(const QByteArray& rtf)
{
    if (!undo)
        return;
    replaceContent([&] { doc->setRTF(rtf); });
}

void FormattedText::setXML(const QString& xml)
{
    replaceContent([&] { doc->setXML(xml); });
}

void FormattedText::insertRTF(const QByteArray& rtf)
{
    QByteArray text = rtf;
    // The explicit length of 1 matters: a view made from the bare literal would end at the null
    // and be empty. The bytes a, 0, b become a, b.
    text.replace(QByteArrayView("\0", 1), QByteArrayView());
    doc->insertRtfString(text);
    callTextChanged();
    update(true, true);
}

void FormattedText::insertXML(const QString& xml)
{
    QString text = xml;
    text.remove(QChar(0));
    doc->pasteXml(text);
    callTextChanged();
    update(true, true);
}

void FormattedText::appendFormattedText(FormattedText& other)
{
    // With three paragraphs this is index 2, and the caret goes to that paragraph's end. It relies
    // on at least one paragraph, as a count of 0 would give -1.
    const int last = doc->getParagraphCount() - 1;
    doc->setInsertionPoint(last, doc->getParagraph(last)->getLength(), false);
    doc->insertXml(other.getDoc()->getXML(), true, true);
    update(true, true);
}

void FormattedText::insertText(const QString& text)
{
    doc->insertString(text, nullptr);
    callTextChanged();
    update(true, true);
}

void FormattedText::insertTab(int count)
{
    if (count < 1)
        return;
    // Each pass makes a tab object of its own; the notice and the redraw wait until all are in.
    for (int i = 0; i < count; ++i)
        doc->insertObject(std::make_shared<FTTab>(this, true));
    callTextChanged();
    update(true, true);
}

void FormattedText::insertPicture(const Picture* picture, const FolderItem* file)
{
    if (!picture)
        return;
    auto item = std::make_shared<FTPicture>(this, picture->ToImage(), true, false);
    if (file)
        item->associatedFolderItem = *file;
    doc->insertPicture(item);
    callTextChanged();
    update(true, true);
}

void FormattedText::insertFTPicture(const std::shared_ptr<FTPicture>& picture)
{
    insertObject(picture);
}

void FormattedText::insertObject(const std::shared_ptr<FTObject>& item)
{
    if (item)
        doc->insertObject(item);
    callTextChanged();
    update(true, true);
}

void FormattedText::insertPageBreak()
{
    FTInsertionOffset start = doc->getInsertionOffset();
    FTInsertionOffset end(doc.get());
    end.clear();
    QString content;
    if (doc->isSelected()) {
        doc->getSelectionRange(start, end);
        // The XML must be read before deleteSelected, while the text is still there. Without a
        // selection, content stays empty and end stays cleared.
        content = doc->getXML(start, end);
        doc->deleteSelected();
    }
    undo->savePageBreak(start, end, content);
    doc->insertPageBreak(start);
    callTextChanged();
    update(true, true);
}

void FormattedText::insertWithUndo(const std::function<void()>& insert)
{
    if (ReadOnly)
        return;
    const int previousCursor = MouseCursor();
    setMouseCursor(Cursors::Wait);
    FTInsertionOffset start, end;
    // getSelectedXML also fills start and end. This and beforeInsertion must come before insert,
    // which changes the text they describe.
    const QString selected = doc->getSelectedXML(start, end);
    const FTUtilities::BeforeInsertion before = doc->beforeInsertion(start);
    try {
        insert();
    } catch (...) {
        // A failed insertion gets its cursor back but leaves no undo step, as savePaste is never
        // reached.
        setMouseCursor(previousCursor);
        throw;
    }
    FTInsertionOffset newOffset = doc->getInsertionOffset();
    // A caret past its paragraph's end counts at the end, and so does start.
    const int excess = newOffset.offset - doc->getParagraph(newOffset.paragraph)->getLength();
    // In a paragraph of length 10 with the caret at 11, excess is 1: newOffset becomes 10 and a
    // start of 6 becomes 5, so the distance between them stays 5.
    if (excess > 0) {
        newOffset.offset -= excess;
        start.offset -= excess;
    }
    undo->savePaste(start, end, newOffset, selected, before);
    // The insertions passed in have called this already; this second call comes after savePaste,
    // so a handler finds the new step in the history.
    callTextChanged();
    setMouseCursor(previousCursor);
}

void FormattedText::InsertTextWithUndo(const QString& text)
{
    insertWithUndo([&] { insertText(text); });
}

void FormattedText::InsertRTFWithUndo(const QByteArray& rtf)
{
    insertWithUndo([&] { insertRTF(rtf); });
}

void FormattedText::insertPictureWithUndo(const Picture* picture)
{
    // Nothing inserted, nothing recorded.
    if (picture)
        insertWithUndo([&] { insertPicture(picture, nullptr); });
}

void FormattedText::insertCustomObject(const std::shared_ptr<FTCustom>& item, const QString& undoName)
{
    FTInsertionOffset start, end;
    const QString selected = doc->getSelectedXML(start, end);
    const FTUtilities::BeforeInsertion before = doc->beforeInsertion(start);
    // The same order as in insertWithUndo: state read before, caret read after, then the step
    // saved, here under the caller's name.
    insertObject(item);
    FTInsertionOffset newOffset = doc->getInsertionOffset();
    undo->saveCustomInsertion(undoName, start, end, newOffset, selected, before);
}

void FormattedText::setParagraphStyle(int styleId)
{
    if (ReadOnly)
        return;
    undo->saveOriginalParagraph(QStringLiteral("Paragraph Style"));
    doc->setParagraphStyle(styleId);
    undo->saveNewParagraph();
    callTextChanged();
    // Unlike formatParagraphs, this marks every paragraph dirty, so the whole document is laid out
    // again.
    updateFull();
}

void FormattedText::setReadOnly(bool value)
{
    // An unchanged value returns here and spares the full layout that updateFull brings.
    if (value == ReadOnly)
        return;
    if (value) {
        setVisibleCursorState(true);
        doc->deselectResizePictures();
    }
    ReadOnly = value;
    updateFull();
}

void FormattedText::setInsertionPoint(const FTInsertionOffset& position, bool calcCaret)
{
    // After new content is set, later paragraphs may still wait for their layout; composing them
    // first lets the caret be placed in any of them. With nothing waiting, the call returns
    // quickly.
    finishComposition();
    doc->setInsertionPoint(position, calcCaret);
}

void FormattedText::setInsertionPoint(FTParagraph* paragraph, int offset, bool calcCaret)
{
    finishComposition();
    doc->setInsertionPoint(paragraph, offset, calcCaret);
}

void FormattedText::setInsertionPoint(int paragraphIndex, int offset, bool calcCaret)
{
    finishComposition();
    doc->setInsertionPoint(paragraphIndex, offset, calcCaret);
}

void FormattedText::setUpAcceptDrops()
{
    if (ReadOnly || !DragAndDrop)
        return;
    AcceptTextDrop();
    AcceptHTMLDrop();
    AcceptPictureDrop();
    // These type names have four characters each, so the space that ends the first is part of it.
    AcceptRawDataDrop(QStringLiteral("RTF "));
    AcceptRawDataDrop(QStringLiteral("FTDx"));
    AcceptRawDataDrop(QStringLiteral("FTDp"));
    // Files of any kind; the drop decides what it can read.
    AcceptFileDrop(QStringLiteral("FTDropType"));
}
