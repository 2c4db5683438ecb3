// Drag and drop: the selection dragged out of the control, and drops into
// it. A drag that comes back to this control (as the toolkit reports its
// source, never as the drag's data claims) moves its content; anything else
// is inserted at the point under the mouse with a "Drop" undo step: the
// control's XML form, a picture, RTF, another program's rich text (HTML,
// read as a paste reads it), text, or a file.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/control/FTTestDragItem.h"
#include "formattedtext/model/FTUndoManager.h"
#include "framework/app/DragItem.h"
#include "framework/gfx/Picture.h"
#include "framework/styled/StyledText.h"

#include <QImage>

std::unique_ptr<DragItem> FormattedText::handleContentDrag(int x, int y, bool test)
{
    if (!DragAndDrop)
        return nullptr;
    int left = 0, top = 0, width = 0, height = 0;
    findSelectionRectangle(left, top, width, height);
    // The rectangle keeps its distance to the mouse.
    left = x + (left - mouseDownX);
    top = y + (top - mouseDownY);
    std::unique_ptr<DragItem> item = test ? std::make_unique<FTTestDragItem>(this, left, top, width, height)
                                          : std::make_unique<DragItem>(this, left, top, width, height);
    FTInsertionOffset start, end;
    doc->getSelectionRange(start, end);
    item->Text = doc->getText(start, end);
    const FTDocument::RangeForms forms = doc->getRangeForms(start, end);
    item->SetRawData(QStringLiteral("FTDx"), forms.xml.toUtf8());
    item->SetRawData(QStringLiteral("RTF "), forms.rtf);
    item->SetPrivateRawData(QStringLiteral("FTDp"), QByteArray::number(dragIdentity));
    item->Drag();
    inDragAndDrop = true;
    return item;
}

void FormattedText::Event_DropObject(DragItem& item, int action)
{
    setInhibitUpdates(false);
    callDropObject(item, action);
}

void FormattedText::callDropObject(DragItem& item, int action)
{
    finishComposition();
    if (ReadOnly || !doc)
        return;
    if (OnDropObject && OnDropObject(item, action))
        return; // the host took it; DropObject of the base answers nothing
    // Display coordinates: the display lies one point inside the control.
    const int x = item.DropLeft - 1, y = item.DropTop - 1;
    FTParagraph* paragraph = nullptr;
    FTPicture* picture = nullptr;
    if (doc->isPointInPicture(x, y, yDisplayPosition, picDisplay ? picDisplay->Height() : 0, paragraph, picture))
        return; // not onto a picture
    FTInsertionOffset sourceStart, sourceEnd;
    doc->getSelectionRange(sourceStart, sourceEnd);
    const bool fromHere = item.Source() == this;
    const QStringList source = QString::fromLatin1(item.PrivateRawData(QStringLiteral("FTDp"))).split(QLatin1Char('/'));
    bool bias = false;
    doc->findInsertionPoint(x, y, bias);
    const FTInsertionOffset drop = doc->getInsertionOffset();
    if (fromHere && doc->isPositionSelected(drop))
        return; // the selection dropped onto itself
    bool changed = false;
    do {
        if (fromHere && item.RawDataAvailable(QStringLiteral("FTDx"))) {
            changed = true;
            if (source.size() <= 1)
                handleMoveContent(sourceStart, sourceEnd, drop);
            else
                handleMovePicture(doc->newInsertionOffset(source.value(1).toInt(), source.value(2).toInt()), drop);
            continue;
        }
        const FTUtilities::BeforeInsertion before = doc->beforeInsertion(drop);
        const auto placeCaret = [&] {
            doc->deselectAll();
            setInsertionPoint(drop, true);
        };
        if (item.RawDataAvailable(QStringLiteral("FTDx"))) {
            placeCaret();
            insertXML(QString::fromUtf8(item.RawData(QStringLiteral("FTDx"))));
        } else if (item.PictureAvailable()) {
            doc->deselectAll();
            doc->deselectResizePictures();
            setInsertionPoint(drop, true);
            insertPicture(item.Picture.get(), item.FolderItemAvailable() ? &item.FolderItem : nullptr);
        } else if (item.RawDataAvailable(QStringLiteral("RTF "))) {
            placeCaret();
            insertRTF(item.RawData(QStringLiteral("RTF ")));
        } else if (item.HTMLAvailable()) {
            placeCaret();
            insertRTF(StyledText::RTFFromHTML(item.HTML()));
        } else if (item.TextAvailable()) {
            placeCaret();
            insertText(item.Text);
        } else if (item.FolderItemAvailable()) {
            const FileDrop taken = handleFolderDrop(item.FolderItem, drop);
            if (taken == FileDrop::NotRead)
                continue; // the letter as it was: nothing to undo
            if (taken == FileDrop::PassedOn && OnDropFolderItem)
                OnDropFolderItem(item.FolderItem, drop);
        }
        const FTInsertionOffset dropEnd = doc->getInsertionOffset();
        undo->saveDrop(drop, dropEnd, doc->getXML(drop, dropEnd), sourceStart, sourceEnd, before);
        changed = true;
    } while (item.NextItem());
    if (changed)
        callTextChanged();
}

FormattedText::FileDrop FormattedText::handleFolderDrop(const FolderItem& file, const FTInsertionOffset& position)
{
    // Read before anything moves: a file that cannot be read changes nothing.
    const std::optional<QByteArray> bytes = readFileOrTell(file);
    if (!bytes)
        return FileDrop::NotRead;
    const auto placeCaret = [&] {
        doc->deselectAll();
        setInsertionPoint(position, true);
    };
    QSize stored;
    const QImage image = Picture::Decode(*bytes, &stored);
    if (toldTooLarge(file, stored))
        return FileDrop::NotRead; // the letter stays as it was
    if (!image.isNull()) {
        placeCaret();
        Picture picture(image);
        insertPicture(&picture, &file);
        return FileDrop::Inserted;
    }
    const QString extension = FTUtilities::getExtension(file.Name()).toLower();
    if (extension != QLatin1String("txt") && extension != QLatin1String("rtf"))
        return FileDrop::PassedOn;
    placeCaret();
    // By its name alone: an ".rtf" file is read as RTF whatever it holds.
    insertFileContent(*bytes, extension == QLatin1String("rtf"));
    return FileDrop::Inserted;
}

void FormattedText::handleMoveContent(const FTInsertionOffset& start, const FTInsertionOffset& end,
                                      const FTInsertionOffset& position)
{
    doc->markDirtySelectedParagraphs();
    const FTUtilities::ParagraphFormat first = doc->getParagraph(start.paragraph)->getFormat();
    const FTUtilities::ParagraphFormat last = doc->getParagraph(end.paragraph)->getFormat();
    const QString xml = doc->getXML(start, end);
    FTUtilities::ParagraphFormat destination;
    if (position.compare(end) > 0)
        handleMoveContentDown(xml, start, end, position, destination);
    else
        handleMoveContentUp(xml, position, destination);
    update(true, true);
    FTInsertionOffset newStart, newEnd;
    doc->getSelectionRange(newStart, newEnd);
    undo->saveMove(start, newStart, newEnd, xml, first, last, destination);
}

void FormattedText::handleMoveContentUp(const QString& xml, const FTInsertionOffset& position,
                                        FTUtilities::ParagraphFormat& destination)
{
    // The drop lies before the content: taking the content away leaves it in place.
    doc->deleteSelected();
    placeMovedContent(xml, position, destination);
}

void FormattedText::placeMovedContent(const QString& xml, const FTInsertionOffset& position,
                                      FTUtilities::ParagraphFormat& destination)
{
    destination = doc->getParagraph(position.paragraph)->getFormat();
    setInsertionPoint(position, false);
    insertXML(xml);
    doc->selectSegment(position, doc->getInsertionOffset());
}

void FormattedText::handleMoveContentDown(const QString& xml, const FTInsertionOffset& start,
                                          const FTInsertionOffset& end, const FTInsertionOffset& position,
                                          FTUtilities::ParagraphFormat& destination)
{
    // The drop lies after the content, so taking the content away shifts
    // it: it is found again by its distance from the document's end,
    // which the content before it does not change.
    doc->deselectAll();
    doc->setResizePicture();
    FTInsertionOffset drop = position;
    if (FTParagraph* p = drop.getParagraph(); p && drop.offset > p->getLength())
        drop.offset = p->getLength();
    const int last = doc->getParagraphCount() - 1;
    const int fromEnd = TIC_GetOffsetFromInsertionOffset(doc->newInsertionOffset(last, doc->getParagraph(last)->getLength()))
        - TIC_GetOffsetFromInsertionOffset(drop);
    doc->deleteRange(start, end);
    const int newLast = doc->getParagraphCount() - 1;
    drop = TIC_GetInsertionOffsetFromOffset(
        TIC_GetOffsetFromInsertionOffset(doc->newInsertionOffset(newLast, doc->getParagraph(newLast)->getLength()))
        - fromEnd);
    placeMovedContent(xml, drop, destination);
}
