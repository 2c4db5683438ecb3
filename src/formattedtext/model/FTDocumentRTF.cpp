// The RTF and plain-text forms of the document.
#include "formattedtext/model/FTDocument.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FtRtfReader.h"
#include "rtf/RTFWriter.h"

#include <algorithm>
#include <optional>

// Turns the document into RTF or plain text and back. Writing sends the styles and the page set-up
// to the writer ahead of the paragraphs, for the whole document and for a chosen list alike.
// Reading parses into a scratch document first, so this one stays as it was until the parser is
// done; its content is then adopted whole or pasted at the caret. Pasting splits the caret's
// paragraph once for each piece after the first and places the new paragraphs together at the end.
void FTDocument::startRTF(RTFWriter& writer)
{
    for (const auto& [id, style] : characterStyles)
        style->getRTF(writer);
    for (const auto& style : paragraphStyles)
        style->getRTF(writer);
    putPageSetUp(writer);
}

void FTDocument::putPageSetUp(RTFWriter& writer) const
{
    writer.setPageSize(getPageWidth(), getPageHeight());
    writer.setDocumentMargins(getLeftMargin(), getRightMargin(), getTopMargin(), getBottomMargin());
}

// The room reserved is one and a half times the text plus 64 for each paragraph: 10000 characters
// in 100 paragraphs reserve 15000 + 6400 = 21400.
QByteArray FTDocument::getRTF()
{
    RTFWriter writer;
    // Room for the RTF at once, as much again as the text for its control
    // words: grown step by step, a long letter's RTF left the steps it
    // outgrew behind as room the program kept.
    writer.reserve(qsizetype(getLength()) * 3 / 2 + qsizetype(paragraphs.size()) * 64);
    startRTF(writer);
    for (const auto& p : paragraphs)
        p->getRTF(writer);
    return writer.getRTF();
}

// Even a short list is preceded by all the document's styles and its page set-up, as in getRTF, so
// the result does not lean on the document it came from.
QByteArray FTDocument::rtfOf(const std::vector<FTParagraphPtr>& list)
{
    RTFWriter writer;
    startRTF(writer);
    for (const auto& p : list)
        p->getRTF(writer);
    return writer.getRTF();
}

void FTDocument::setRTF(const QByteArray& rtf)
{
    auto scratch = makeScratch(false);
    // The reader is handed a document that already has a paragraph to write into.
    scratch->addNewParagraph(nullptr);
    FtRtfReader reader(*scratch, true, true);
    reader.parse(rtf);
    adoptContent(*scratch);
    if (parentControl)
        parentControl->update(true, true);
}

bool FTDocument::insertRtfString(const QByteArray& rtf)
{
    // False is returned for empty input alone.
    if (rtf.isEmpty())
        return false;
    if (insertionPoint->getCurrentParagraph()) {
        auto scratch = makeScratch(true);
        scratch->addNewParagraph(nullptr);
        FtRtfReader reader(*scratch, false, false);
        reader.parse(rtf);
        // Read whole: now the document changes.
        if (isSelected())
            deleteSelected();
        // The selection is gone by now, so the caret the pieces go to is the one the deletion
        // left.
        pasteParagraphs(scratch->paragraphs);
        // The scratch document's styles replace the lists here outright; a style that is to remain
        // must be in the scratch as well.
        paragraphStyles = scratch->paragraphStyles;
        characterStyles = scratch->characterStyles;
        if (parentControl)
            parentControl->update(true, true);
    }
    markDirtyParagraphsForSpellCheck();
    return true;
}

// The first piece brings its paragraph format only if there are several pieces and the caret
// stands at the paragraph's start. A single piece, or one put behind existing text, takes on the
// format it lands in.
void FTDocument::pasteParagraphs(const std::vector<FTParagraphPtr>& pieces)
{
    const bool atStart = insertionPoint->getOffset().offset <= 0;
    insertParagraphs(pieces, pieces.size() > 1 && atStart, false);
}

// With the caret at 5 in HelloWorld, three pieces A, B and C give HelloA, B and CWorld: each split
// is made just behind the piece inserted before it, so the text behind the caret travels on to the
// last paragraph. The caret ends between C and World.
void FTDocument::insertParagraphs(const std::vector<FTParagraphPtr>& pieces, bool firstTakesFormat,
                                  bool lastTakesFormat)
{
    FTParagraph* const caretParagraph = insertionPoint->getCurrentParagraph();
    if (!caretParagraph || pieces.empty())
        return;
    FTParagraph* p = caretParagraph;
    int offset = std::clamp(insertionPoint->getOffset().offset, 0, p->getLength());
    // The paragraph the last piece opens holds what stood behind the caret.
    // Split off the paragraph before it, it would carry that one's format:
    // it is given the caret paragraph's as it was.
    std::optional<FTUtilities::ParagraphFormat> own;
    // Taken before the loop, since the first piece may overwrite the caret paragraph's format.
    if (pieces.size() > 1 && !lastTakesFormat)
        own = caretParagraph->getFormat();
    // The split-off paragraphs are held here, outside the document's list, until placeParagraphs
    // puts them in behind the caret's paragraph.
    std::vector<FTParagraphPtr> created;
    for (size_t i = 0; i < pieces.size(); ++i) {
        FTParagraph& piece = *pieces[i];
        const bool last = i + 1 == pieces.size();
        if (i > 0) {
            created.push_back(splitParagraph(*p, offset));
            p = created.back().get();
            offset = 0;
        }
        std::vector<FTObjectPtr> moved;
        int length = 0;
        for (int k = 0; k < piece.getItemCount(); ++k) {
            auto item = piece.getItem(k);
            // Empty style runs are left out; other items of no length are kept, as they may be
            // more than a look.
            if (item->getLength() > 0 || item->kind() != FTObject::Kind::StyleRun) {
                moved.push_back(item);
                length += item->getLength();
            }
        }
        // Pieces between the first and the last always bring their format; the two flags govern
        // only the ends. A single piece counts as the first.
        if (i == 0 ? firstTakesFormat : !last || lastTakesFormat) {
            p->copyParagraphStyle(piece, false);
            piece.FTBase::copy(*p); // and the host's tag of it
        } else if (last && own) {
            p->setFormat(*own);
        }
        // A paragraph left empty keeps the look the piece's empty run had.
        if (moved.empty() && p->getLength() == 0 && piece.getItemCount() > 0)
            moved.push_back(piece.getItem(0));
        // An empty paragraph gives up its own items, so that the look of its old empty run does
        // not stay beside the new ones.
        if (p->getLength() == 0)
            p->clearItems(-1);
        // Positions are renewed before the insertion, because items may just have been cleared,
        // and again after it, because the next split counts on them.
        p->updatePositions(true);
        p->insertObjects(offset, moved);
        p->updatePositions(true);
        p->makeDirty();
        // The hint takes the offset where the piece begins, so it must be set before the length is
        // added.
        p->setComposeLinesHint(offset);
        offset += length;
    }
    placeParagraphs(*caretParagraph, created);
    // The caret may go into one of the new paragraphs, so it is set after they are placed.
    insertionPoint->setInsertionPoint(p, offset, false, false);
}

QString FTDocument::getText()
{
    QStringList pieces;
    for (const auto& p : paragraphs)
        pieces << p->getText(false);
    return pieces.join(QLatin1Char('\r'));
}

// Offsets lie between characters while the paragraph's getText takes the first and last character
// counted from one: offsets 2 to 5 of abcdefg ask for 3 to 5 and give cde. The start must not lie
// behind the end, or the walk over the middle paragraphs would not meet the last one.
QString FTDocument::getText(const FTInsertionOffset& start, const FTInsertionOffset& end)
{
    FTParagraph* first = getParagraph(start.paragraph);
    FTParagraph* last = getParagraph(end.paragraph);
    if (!first || !last)
        return QString();
    if (first->getId() == last->getId())
        return first->getText(start.offset + 1, end.offset);
    QStringList pieces;
    pieces << first->getText(start.offset + 1, first->getLength());
    for (int i = first->getAbsoluteIndex() + 1; i < getParagraphCount(); ++i) {
        FTParagraph* p = getParagraph(i);
        if (p->getId() == last->getId())
            break;
        pieces << p->getText(false);
    }
    pieces << last->getText(1, end.offset);
    return pieces.join(QLatin1Char('\r'));
}

void FTDocument::setText(const QString& text)
{
    const QString cleaned = FTUtilities::cleanText(text);
    // The resize picture and the selection refer to paragraphs, so they are let go before the
    // paragraphs are cleared.
    setResizePicture();
    if (isSelected())
        setSelectionRange();
    clearPages();
    clearParagraphs();
    if (cleaned.isEmpty()) {
        // Empty text still gives one paragraph, so the caret set below has a place to stand.
        addNewParagraph(nullptr);
    } else {
        // A closing return makes an empty paragraph: a return after one line of text gives two
        // paragraphs.
        for (const QString& line : cleaned.split(QLatin1Char('\r')))
            addNewParagraph(nullptr)->addText(line);
    }
    markAllPagesDirty();
    insertionPoint->reset();
    setInsertionPoint(0, 0, false);
}
