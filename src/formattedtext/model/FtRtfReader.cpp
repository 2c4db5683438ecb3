#include "formattedtext/model/FtRtfReader.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTNumeric.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTStyleRun.h"
#include "formattedtext/model/FTTab.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/TextFunctions.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {
// A paragraph takes no more tab stops than this from outside input.
constexpr size_t MaxTabStops = 1000;

// Four characters at a time: a lane below 0x20 borrows into its top bit,
// which a lane of 0x8000 or more has set already and so does not count.
bool hasCharacterBelowSpace(const QString& text)
{
    const char16_t* chars = reinterpret_cast<const char16_t*>(text.constData());
    const size_t n = size_t(text.size());
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        uint64_t four = 0;
        std::memcpy(&four, chars + i, sizeof four);
        if ((four - 0x0020002000200020ULL) & ~four & 0x8000800080008000ULL)
            return true;
    }
    for (; i < n; ++i)
        if (chars[i] < 0x20)
            return true;
    return false;
}
} // namespace

FtRtfReader::FtRtfReader(FTDocument& document, bool documentAttributes, bool applyStyles)
    : RTFReader(applyStyles), doc(document), useDocumentAttributes(documentAttributes)
{
    currentParagraph = doc.getParagraph(doc.getParagraphCount() - 1);
    if (!currentParagraph || currentParagraph->getLength() != 0)
        throw NilObjectException(QStringLiteral("FtRtfReader: the document ends in no empty paragraph"));
}

void FtRtfReader::addString(const QString& text)
{
    // Most text holds no tab and no control character: it is one piece.
    if (!hasCharacterBelowSpace(text)) {
        addPiece(text);
        return;
    }
    // Line endings and other control characters written as characters
    // (\u13, \'0d) cannot stand inside a paragraph; a tab can.
    const auto control = [](QChar c) { return c.unicode() < 0x20 && c != QLatin1Char('\t'); };
    QString cleaned;
    QStringView clean = text;
    if (std::any_of(text.cbegin(), text.cend(), control)) {
        cleaned.reserve(text.size());
        std::copy_if(text.cbegin(), text.cend(), std::back_inserter(cleaned), [&](QChar c) { return !control(c); });
        if (cleaned.isEmpty())
            return;
        clean = cleaned;
    }
    // A tab becomes an item of its own between the runs on either side.
    // The empty runs its sides make are left out where composing would drop
    // them anyway: the one before it when the text before it is in the
    // same look, the one after it when the text that follows is.
    for (qsizetype start = 0;;) {
        const qsizetype tab = clean.indexOf(QLatin1Char('\t'), start);
        const QStringView piece = clean.mid(start, tab < 0 ? -1 : tab - start);
        const bool kept = !piece.isEmpty() || (tab < 0 ? start == 0 : !openRun || getCurrentStyle() != openStyle);
        if (kept)
            addPiece(piece);
        else if (tab < 0)
            oweEmptyRun();
        if (tab < 0)
            break;
        addItem(std::make_shared<FTTab>(doc.parentControl, true));
        start = tab + 1;
    }
}

void FtRtfReader::addPiece(QStringView piece)
{
    // The text between two control words ("caf\'e9 ", "\tab") arrives in
    // pieces; a piece that looks like the run before it joins that run, as
    // composing the paragraph would join them, so that a long letter is
    // not first read into several times the runs it keeps. Text in the
    // look the open run was read in joins it without a run made to compare.
    const RTFStyleAttributes& style = getCurrentStyle();
    if (emptyRunOwed && !piece.isEmpty() && style == owedStyle)
        emptyRunOwed = false;
    if (!piece.isEmpty() && openRun && style == openStyle) {
        openText += piece;
        return;
    }
    auto run = makeRun(style);
    if (!piece.isEmpty() && openRun && openRun->isSameStyle(*run)) {
        openText += piece;
        openStyle = style;
        return;
    }
    addItem(run);
    if (!piece.isEmpty()) {
        openRun = run.get();
        openStyle = style;
        openText += piece; // empty since the last run took its text: its room is reused
    }
}

std::shared_ptr<FTStyleRun> FtRtfReader::makeRun(const RTFStyleAttributes& style) const
{
    auto run = std::make_shared<FTStyleRun>(doc.parentControl, true);
    run->copyStyleData(style);
    return run;
}

void FtRtfReader::oweEmptyRun()
{
    emptyRunOwed = true;
    owedStyle = getCurrentStyle();
}

void FtRtfReader::addItem(FTObjectPtr item)
{
    finishPending();
    items.push_back(std::move(item));
}

void FtRtfReader::finishPending()
{
    if (openRun) {
        openRun->setText(openText);
        openText.resize(0);
        openRun = nullptr;
    }
    if (emptyRunOwed) {
        emptyRunOwed = false;
        items.push_back(makeRun(owedStyle));
    }
}

void FtRtfReader::Event_AddPicture(const QImage& image, const QSizeF& shown, const QByteArray& encoded)
{
    auto picture = std::make_shared<FTPicture>(doc.parentControl, image, true, false);
    picture->FTObject::copyStyleData(getCurrentStyle());
    // The size the writing program showed it at, fitted into the text area.
    double width = std::max(shown.width(), 1.0), height = std::max(shown.height(), 1.0);
    const double boxWidth = doc.getMarginWidth() * 72, boxHeight = doc.getMarginHeight() * 72;
    const double fit = std::min({1.0, boxWidth / width, boxHeight / height});
    picture->setPictureSize(std::max(1, RoundToInt32(width * fit)), std::max(1, RoundToInt32(height * fit)));
    picture->keepEncodedOnly(encoded);
    addItem(picture);
}

void FtRtfReader::createNewParagraph(bool isLast)
{
    finishPending();
    // The attributes are set before the items go in: each setting resets
    // every item the paragraph holds.
    updateParagraphAttributes();
    // A picture the control refuses is left out.
    if (doc.parentControl && !doc.parentControl->AllowPictures)
        std::erase_if(items, [](const FTObjectPtr& i) { return i->kind() == FTObject::Kind::Picture; });
    currentParagraph->updatePositions(true);
    currentParagraph->insertObjects(0, items);
    currentParagraph->updatePositions(true);
    items.clear();
    updateStyleAttributes();
    FTParagraph* read = currentParagraph;
    if (!isLast) {
        // The paragraph the split makes keeps the look of the one before, but
        // not its page break: one that stays empty at the end would add a page.
        currentParagraph = doc.breakParagraph(*currentParagraph, currentParagraph->getLength());
        currentParagraph->setPageBreak(false);
    }
    // The paragraph read is tidied as composing it would first do, once the
    // split has taken the look at its end: the empty run every paragraph
    // read into meets goes now, its room reused by what is read next, not
    // left as a hole among a long letter's runs when composing drops it.
    read->optimizeParagraph();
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
    p.setRightToLeft(a.rightToLeft);
    std::vector<double> stops;
    for (size_t i = 0; i < a.tabStops.size() && i < MaxTabStops; ++i)
        stops.push_back(twipsToInches(a.tabStops[i]));
    p.setTabStops(1, stops);
    p.verifyAttibutes();
    p.reset();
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
    finishPending();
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
