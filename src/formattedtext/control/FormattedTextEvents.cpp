// The raisers through which the document model reaches the host's event
// handlers; an event without a handler answers no.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/control/FTSpellCheckWord.h"
#include "framework/core/Base64.h"

// Null comes back both when no handler is set and when the handler itself returns null, so the
// result cannot tell the two apart.
std::shared_ptr<FTParagraphStyle> FormattedText::callDefaultParagraphStyle()
{
    return OnDefaultParagraphStyle ? OnDefaultParagraphStyle() : nullptr;
}

void FormattedText::callDrawLine(FTParagraphProxy& proxy, FTLine& line, Graphics& g, bool a, int b, int c, double d,
                                 double e, int f, int h, int i, bool printing, double scale)
{
    if (OnDrawLine)
        OnDrawLine(proxy, line, g, a, b, c, d, e, f, h, i, printing, scale);
}

std::shared_ptr<FTPage> FormattedText::callNewPage()
{
    return OnNewPage ? OnNewPage() : nullptr;
}

void FormattedText::CallObjectDoubleClick(FTObject& item)
{
    if (OnObjectDoubleClick)
        OnObjectDoubleClick(item);
}

void FormattedText::callPrePageDraw(Graphics& g, FTPage& page, bool printing, double scale)
{
    if (OnPrePageDraw)
        OnPrePageDraw(g, page, printing, scale);
}

void FormattedText::callPostPageDraw(Graphics& g, FTPage& page, bool printing, double scale)
{
    if (OnPostPageDraw)
        OnPostPageDraw(g, page, printing, scale);
}

void FormattedText::callSelectionChangedEvent()
{
    if (OnSelectionChanged)
        OnSelectionChanged();
}

// Without a handler the list is empty, which reads the same as a paragraph with no words to
// report.
std::vector<FTSpellCheckWord> FormattedText::callSpellCheckParagraphEvent(const QString& text)
{
    return OnSpellCheckParagraph ? OnSpellCheckParagraph(text) : std::vector<FTSpellCheckWord>();
}

std::vector<std::pair<int, int>> FormattedText::callSpellCheckParagraph(const QString& text)
{
    std::vector<std::pair<int, int>> ranges;
    // The host reports a word by its first and last character, both included, while the ranges are
    // start and length. A word from 4 to 8 becomes (4, 5), hence the + 1.
    for (const FTSpellCheckWord& word : callSpellCheckParagraphEvent(text))
        ranges.emplace_back(word.wordStart, word.wordEnd - word.wordStart + 1);
    return ranges;
}

void FormattedText::callTextChanged()
{
    if (OnTextChanged)
        OnTextChanged();
}

void FormattedText::callUnrecognizedXmlObject(const XmlElement& element)
{
    if (OnUnrecognizedXmlObject)
        OnUnrecognizedXmlObject(element);
}

void FormattedText::callXmlDecodeTag(const QString& tag, FTBase* target)
{
    // The decoded text is made only for a handler.
    if (tag.isEmpty() || !OnXmlDecodeTag || !target)
        return;
    // Base64 is plain ASCII, so toLatin1 loses nothing of a valid tag; the decoded bytes are then
    // read as UTF-8, which keeps text outside Latin-1 intact.
    OnXmlDecodeTag(QString::fromUtf8(DecodeBase64(tag.toLatin1())), *target);
}

QString FormattedText::callXmlEncodeTag(FTBase* target)
{
    // A null target gives the same empty string as a missing handler, since the handler takes a
    // reference and cannot be called without one.
    return OnXmlEncodeTag && target ? OnXmlEncodeTag(*target) : QString();
}

std::shared_ptr<FTObject> FormattedText::callXmlObjectCreate(const XmlElement& element)
{
    return OnXmlObjectCreate ? OnXmlObjectCreate(element) : nullptr;
}

// False stands for three cases: no handler, a null picture, or a handler that answered false.
bool FormattedText::checkPicture(FTPicture* picture)
{
    return OnInsertImage && picture ? OnInsertImage(*picture) : false;
}

void FormattedText::insertionPointChanged(const FTInsertionOffset& previous, const FTInsertionOffset& current)
{
    callInsertionPointChangedEvent(previous, current);
}

void FormattedText::callInsertionPointChangedEvent(const FTInsertionOffset& previous, const FTInsertionOffset& current)
{
    // Until initialized is set, caret moves reach neither the host nor the live spelling check.
    if (!initialized)
        return;
    if (OnInsertionPointChanged)
        OnInsertionPointChanged(previous, current);
    // Runs whether or not a handler is set, and after it, so the host has already reacted to the
    // move when the spelling is checked.
    checkSpellingLive(previous, current);
}
