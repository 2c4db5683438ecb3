#include "formattedtext/model/FtRtfReader.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTStyleRun.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/TextFunctions.h"

#include <algorithm>

namespace {
// A paragraph takes no more tab stops than this from outside input.
constexpr size_t MaxTabStops = 1000;
} // namespace

FtRtfReader::FtRtfReader(FTDocument& document, bool documentAttributes, bool applyStyles)
    : RTFReader(applyStyles), doc(document), useDocumentAttributes(documentAttributes)
{
    currentParagraph = doc.getInsertionPoint().getCurrentParagraph();
    if (!currentParagraph)
        throw NilObjectException(QStringLiteral("FtRtfReader: the caret stands in no paragraph"));
}

void FtRtfReader::addString(const QString& text)
{
    // Line endings and other control characters written as characters
    // (\u13, \'0d) cannot stand inside a paragraph; a tab can.
    QString cleaned = FTUtilities::cleanText(text);
    cleaned.remove(QLatin1Char('\r'));
    if (cleaned.isEmpty() && !text.isEmpty())
        return;
    auto run = std::make_shared<FTStyleRun>(doc.parentControl, cleaned, true, -1);
    run->copyStyleData(getCurrentStyle());
    if (run->text().find(U'\t') == FTText::npos) {
        addRun(run);
        return;
    }
    for (const auto& piece : run->splitOnTabs()) {
        if (piece->kind() == FTObject::Kind::StyleRun)
            addRun(std::static_pointer_cast<FTStyleRun>(piece));
        else
            items.push_back(piece);
    }
}

void FtRtfReader::addRun(const std::shared_ptr<FTStyleRun>& run)
{
    // The text between two control words ("caf\'e9 ", "\tab") arrives in
    // pieces; a piece that looks like the run before it joins that run, as
    // composing the paragraph would join them, so that a long letter is
    // not first read into several times the runs it keeps.
    if (run->getLength() > 0 && !items.empty() && items.back()->kind() == FTObject::Kind::StyleRun) {
        auto& last = static_cast<FTStyleRun&>(*items.back());
        if (last.getLength() > 0 && last.isSameStyle(*run)) {
            FTText joined = last.text();
            joined += run->text();
            last.setText(std::move(joined));
            return;
        }
    }
    items.push_back(run);
}

void FtRtfReader::Event_AddPicture(const QImage& image, const QSizeF& shown)
{
    auto picture = std::make_shared<FTPicture>(doc.parentControl, image, true, false);
    picture->FTObject::copyStyleData(getCurrentStyle());
    // The size the writing program showed it at, fitted into the text area.
    double width = std::max(shown.width(), 1.0), height = std::max(shown.height(), 1.0);
    const double boxWidth = doc.getMarginWidth() * 72, boxHeight = doc.getMarginHeight() * 72;
    const double fit = std::min({1.0, boxWidth / width, boxHeight / height});
    picture->setPictureSize(std::max(1, RoundToInt32(width * fit)), std::max(1, RoundToInt32(height * fit)));
    items.push_back(picture);
}

void FtRtfReader::createNewParagraph(bool isLast)
{
    const int before = currentParagraph->getLength();
    const int offset = std::clamp(doc.getInsertionOffset().offset, 0, before);
    // A picture the control refuses is left out, and so not counted.
    if (doc.parentControl && !doc.parentControl->AllowPictures)
        std::erase_if(items, [](const FTObjectPtr& i) { return i->kind() == FTObject::Kind::Picture; });
    int inserted = 0;
    for (const auto& item : items)
        inserted += item->getLength();
    currentParagraph->updatePositions(true);
    currentParagraph->insertObjects(offset, items);
    currentParagraph->updatePositions(true);
    items.clear();
    doc.setInsertionPoint(currentParagraph, offset + inserted, false);
    // The paragraph the first RTF paragraph joins keeps its own attributes
    // unless it was empty or the text went in at its start.
    if (!firstParagraph || before == 0 || offset == 0)
        updateParagraphAttributes();
    firstParagraph = false;
    if (!isLast)
        currentParagraph = doc.insertNewParagraph(currentParagraph, offset + inserted);
}

void FtRtfReader::updateParagraphAttributes()
{
    using RTFUtilities::twipsToInches;
    const RTFParagraphAttributes& a = getCurrentParagraphAttributes();
    FTParagraph& p = *currentParagraph;
    p.setBeforeSpace(twipsToInches(FTNumeric::toInt32(a.beforeSpace)));
    p.setAfterSpace(twipsToInches(FTNumeric::toInt32(a.afterspace)));
    p.setLineSpacing(a.lineSpacing / 240);
    p.setFirstIndent(twipsToInches(FTNumeric::toInt32(a.firstIndent)));
    p.setLeftMargin(twipsToInches(FTNumeric::toInt32(a.leftMargin)));
    p.setRightMargin(twipsToInches(FTNumeric::toInt32(a.rightMargin)));
    p.setBackgroundColor(a.backgroundColor);
    switch (a.alignment) {
    case RTFUtilities::RTFAlignment::Center: p.setAlignment(2); break;
    case RTFUtilities::RTFAlignment::Right: p.setAlignment(3); break;
    default: p.setAlignment(1); break;
    }
    p.setPageBreak(a.pageBreak);
    p.clearTabStops();
    for (size_t i = 0; i < a.tabStops.size() && i < MaxTabStops; ++i)
        p.addTabStop(1, twipsToInches(a.tabStops[i]));
    p.verifyAttibutes();
    p.reset();
    updateStyleAttributes();
}

void FtRtfReader::updateStyleAttributes()
{
    // An empty paragraph keeps the look that was current at its end, so
    // that typing into it continues in it.
    if (currentParagraph->getLength() != 0)
        return;
    RTFCharacterStyle rtfStyle(getCurrentStyle());
    FTCharacterStyle style(doc.parentControl, rtfStyle);
    currentParagraph->updateWithStyle(&style);
}

void FtRtfReader::Event_EndOfParsing(const RTFDocumentAttributes& a)
{
    if (!items.empty())
        createNewParagraph(true);
    // A page set-up that no document can take
    // leaves the document's own.
    if (useDocumentAttributes && a.isUsable()) {
        using RTFUtilities::twipsToInches;
        doc.setLeftMargin(twipsToInches(a.leftMargin));
        doc.setRightMargin(twipsToInches(a.rightMargin));
        doc.setTopMargin(twipsToInches(a.topMargin));
        doc.setBottomMargin(twipsToInches(a.bottomMargin));
        doc.setPageSize(twipsToInches(a.pageWidth), twipsToInches(a.pageHeight));
    }
    for (const auto& style : getParagraphStyles())
        doc.addParagraphStyle(std::make_shared<FTParagraphStyle>(doc.parentControl, *style));
    for (const auto& style : getCharacterStyles())
        doc.addCharacterStyle(std::make_shared<FTCharacterStyle>(doc.parentControl, *style));
}
