#pragma once
// The undo tests' fixture: a host that records how the undo manager drives
// it, an undo manager, and the recording paths of the editor control (a key
// typed, Backspace, a formatting command, a paste ...) played against the
// document as the control plays them.
#include "FTTestSupport.h"

#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTUndoManager.h"

#include <QImage>
#include <functional>
#include <memory>

class FTUndoHost : public FTStandardHost
{
public:
    bool setInhibitUpdates(bool inhibit) override
    {
        if (inhibit)
            ++inhibitCalls;
        return FTHost::setInhibitUpdates(inhibit);
    }
    // The control recomposes and redraws; headless there is only the layout.
    void update(bool recompose, bool) override
    {
        ++updates;
        if (recompose && doc)
            doc->compose();
    }
    void invalidateBackground() override { ++backgroundInvalidations; }
    int getMouseCursor() const override { return cursor; }
    void setMouseCursor(int value) override { cursor = value; }

    int inhibitCalls = 0;
    int updates = 0;
    int backgroundInvalidations = 0;
    int cursor = -1;
};

class FTUndoTest : public FTModelTestWith<FTUndoHost>
{
protected:
    void SetUp() override
    {
        FTModelTestWith<FTUndoHost>::SetUp();
        undo = std::make_unique<FTUndoManager>(&host, 128);
        undo->clear();
    }
    void TearDown() override
    {
        undo.reset();
        FTModelTestWith<FTUndoHost>::TearDown();
    }

    // The whole document's XML form with equal neighbouring runs merged, so
    // that two documents with the same content compare equal.
    QString state()
    {
        doc->optimizeAllParagraphs();
        return doc->getXML();
    }

    // state() with the text style of empty paragraphs left out.
    QString contentState();

    // Replaces the content without recording anything (the control's setText).
    void start(const QString& text)
    {
        setText(text);
        undo->clear();
    }

    // A click: the selection ends and the caret moves.
    void caretTo(int paragraph, int offset)
    {
        doc->deselectAll();
        doc->setInsertionPoint(paragraph, offset, false);
        undo->startNewInsertion(doc->getInsertionOffset());
    }

    void select(int p1, int o1, int p2, int o2) { doc->selectSegment(at(p1, o1), at(p2, o2)); }

    void recordSelectionDelete(const QString& name)
    {
        FTInsertionOffset s, e;
        doc->getSelectionRange(s, e);
        undo->saveDelete(name, doc->getXML(s, e), s, e);
    }

    // Keys typed one by one ("\r" a Return), a selection typed over first.
    void type(const QString& keys)
    {
        for (const QChar c : keys)
            commit(QString(c));
    }
    // Text committed at once, as an input method commits it.
    void commit(const QString& text)
    {
        if (doc->isSelected()) {
            recordSelectionDelete(QStringLiteral("Delete"));
            doc->deleteSelected();
        }
        undo->saveTyping(text, doc->getInsertionOffset());
        doc->insertString(text, nullptr);
        doc->compose();
    }

    // Backspace and forward delete as the control records them: a
    // selection as a "Delete", else a copy of what the key removes.
    void backspace() { deleteKey(false); }
    void forwardDelete() { deleteKey(true); }
    void deleteKey(bool forward)
    {
        if (doc->isSelected() && !doc->isInResizeMode()) {
            recordSelectionDelete(QStringLiteral("Delete"));
            doc->deleteSelected();
            doc->compose();
            return;
        }
        FTInsertionOffset caret = doc->getInsertionOffset();
        FTParagraph* p = doc->getParagraph(caret.paragraph);
        std::shared_ptr<FTBase> removed;
        int position = forward ? caret.offset + 1 : caret.offset; // from 1
        if (doc->isInResizeMode())
            removed = doc->getResizePicture()->clone();
        else if (position >= 1 && position <= p->getLength())
            removed = characterAt(*p, position);
        FTParagraphPtr joined;
        doc->deleteCharacter(forward, joined);
        if (joined)
            removed = joined;
        if (!removed)
            return;
        if (forward)
            undo->saveForwardDelete(removed, doc->getInsertionPoint());
        else
            undo->saveBackspace(removed, doc->getInsertionPoint());
        doc->compose();
    }

    // A copy of the one character at a position (from 1): a one-character
    // style run or the inline item.
    static FTObjectPtr characterAt(FTParagraph& p, int position)
    {
        auto cut = p.clone(position, position);
        for (int i = 0; i < cut->getItemCount(); ++i)
            if (cut->getItem(i)->getLength() > 0)
                return cut->getItem(i);
        return nullptr;
    }

    void bold(int p1, int o1, int p2, int o2)
    {
        FTInsertionOffset s = at(p1, o1), e = at(p2, o2);
        const QString before = doc->getXML(s, e);
        doc->changeBoldStyle(s, e, true);
        undo->saveContent(QStringLiteral("Bold"), s, e, before, doc->getXML(s, e));
        doc->compose();
    }

    void centre()
    {
        undo->saveOriginalParagraph(QStringLiteral("Center Alignment"));
        doc->setParagraphAlignment(2);
        undo->saveNewParagraph();
        doc->compose();
    }

    // The control's paste of an XML form over the selection.
    void paste(const QString& xml) { pasteBy([&] { doc->pasteXml(xml); }); }
    // The same of RTF.
    void pasteRtf(const QByteArray& rtf) { pasteBy([&] { doc->insertRtfString(rtf); }); }
    void pasteBy(const std::function<void()>& insert)
    {
        FTInsertionOffset s, e;
        const QString selected = doc->getSelectedXML(s, e);
        const auto before = doc->beforeInsertion(s);
        insert();
        FTInsertionOffset end = doc->getInsertionOffset();
        undo->savePaste(s, e, end, selected, before);
        doc->compose();
    }

    // Content dropped from elsewhere at a position.
    void drop(const QString& xml, int paragraph, int offset)
    {
        FTInsertionOffset s, e;
        doc->getSelectedXML(s, e);
        doc->deselectAll();
        FTInsertionOffset target = at(paragraph, offset);
        const auto before = doc->beforeInsertion(target);
        doc->setInsertionPoint(target, false);
        doc->pasteXml(xml);
        FTInsertionOffset end = doc->getInsertionOffset();
        undo->saveDrop(target, end, doc->getXML(target, end), s, e, before);
        doc->compose();
    }

    // The selection s..e dragged to a place, given as it stands once the
    // selection has left.
    void move(FTInsertionOffset s, FTInsertionOffset e, FTInsertionOffset target)
    {
        const QString content = doc->getXML(s, e);
        const auto firstPa = doc->getParagraph(s.paragraph)->getFormat();
        const auto lastPa = doc->getParagraph(e.paragraph)->getFormat();
        doc->deleteRange(s, e);
        const auto targetPa = doc->getParagraph(target.paragraph)->getFormat();
        doc->setInsertionPoint(target, false);
        doc->pasteXml(content);
        FTInsertionOffset end = doc->getInsertionOffset();
        doc->selectSegment(target, end);
        undo->saveMove(s, target, end, content, firstPa, lastPa, targetPa);
        doc->compose();
    }

    void pageBreak()
    {
        FTInsertionOffset s, e;
        QString replaced;
        if (doc->isSelected()) {
            doc->getSelectionRange(s, e);
            replaced = doc->getXML(s, e);
            doc->deleteSelected();
        } else {
            s = doc->getInsertionOffset();
        }
        undo->savePageBreak(s, e, replaced);
        doc->insertPageBreak(s);
        doc->compose();
    }

    // The first picture of a paragraph.
    FTPicture* pictureIn(int paragraph)
    {
        FTParagraph* p = doc->getParagraph(paragraph);
        for (int i = 0; i < p->getItemCount(); ++i)
            if (auto* picture = dynamic_cast<FTPicture*>(p->getItem(i).get()))
                return picture;
        return nullptr;
    }

    void insertPicture(int paragraph, int offset, int width, int height)
    {
        doc->setInsertionPoint(paragraph, offset, false);
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(qRgb(10, 120, 200));
        doc->insertPicture(image);
        doc->compose();
    }

    void resizePicture(FTPicture& picture, int width, int height)
    {
        const int oldWidth = int(picture.shownWidth()), oldHeight = int(picture.shownHeight());
        picture.setPictureSize(width, height);
        undo->saveImageChange(picture, oldWidth, oldHeight, width, height);
        doc->compose();
    }

    void pageSize(double width, double height)
    {
        undo->saveOriginalPage(QStringLiteral("Page Size"));
        doc->setPageSize(width, height);
        undo->saveNewPage();
        doc->compose();
    }

    void margins(double left, double right, double top, double bottom)
    {
        undo->saveOriginalMargins(QStringLiteral("Margins"));
        doc->setMargins(left, right, top, bottom);
        undo->saveNewMargins();
        doc->compose();
    }

    std::unique_ptr<FTUndoManager> undo;
};
