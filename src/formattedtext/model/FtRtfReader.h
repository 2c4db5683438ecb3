#pragma once
// RTF read into a formatted-text document made for it, from its last
// paragraph on: text becomes style runs (tabs tab items), pictures picture
// items at the size the RTF shows them, each paragraph end puts what was
// collected into its paragraph and opens the next one; the end of the text
// takes the page set-up (when asked) and registers the stylesheet's styles.
#include "formattedtext/model/FTObject.h"
#include "rtf/RTFReader.h"

#include <memory>
#include <vector>

class FTDocument;
class FTParagraph;
class FTStyleRun;

class FtRtfReader : public RTFReader
{
public:
    // The document's last paragraph must be empty (a scratch document's
    // one paragraph): the text read goes in there and after it.
    FtRtfReader(FTDocument& doc, bool useDocumentAttributes, bool applyStyles);

protected:
    void Event_TextSegment(const QString& text) override { addString(text); }
    void Event_EscapedCharacter(const QString& text) override { addString(text); }
    void Event_NonbreakingHyphen() override { addString(QStringLiteral("-")); }
    void Event_NonbreakingSpace() override { addString(QStringLiteral(" ")); }
    void Event_AddPicture(const QImage& picture, const QSizeF& shown, const QByteArray& encoded) override;
    void Event_NewParagraph() override { createNewParagraph(false); }
    void Event_EndOfParsing(const RTFDocumentAttributes& attributes) override;

private:
    void addString(const QString& text);
    void addPiece(QStringView piece);
    std::shared_ptr<FTStyleRun> makeRun(const RTFStyleAttributes& style) const;
    void oweEmptyRun();
    void addItem(FTObjectPtr item);
    // Gives the open run its text and adds the empty run owed.
    void finishPending();
    void createNewParagraph(bool isLast);
    void updateParagraphAttributes();
    void updateStyleAttributes();

    FTDocument& doc;
    FTParagraph* currentParagraph = nullptr;
    std::vector<FTObjectPtr> items;
    // The open run: the last item, a run whose text is still arriving. Its
    // text gathers in openText and goes into it when anything follows;
    // openStyle is the look it was read in (or one that looks the same).
    FTStyleRun* openRun = nullptr;
    RTFStyleAttributes openStyle;
    QString openText;
    // The empty run after a tab waits for what follows: text in its look
    // makes it needless.
    bool emptyRunOwed = false;
    RTFStyleAttributes owedStyle;
    bool useDocumentAttributes;
};
