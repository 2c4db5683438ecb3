#include "rtf/RTFReader.h"

#include "rtf/RTFCommandLog.h"
#include "rtf/RTFUtilities.h"

#include <algorithm>
#include <string>

namespace {
int HexValue(char digit)
{
    if (digit <= '9')
        return digit - '0';
    return (digit | 0x20) - 'a' + 10;
}
} // namespace

RTFReader::RTFReader(bool applyStyles)
    : applyStyles(applyStyles)
{
}

void RTFReader::parse(const QByteArray& rtf)
{
    Event_StartOfParsing();
    RTFLexer lex(rtf);
    lexer = &lex;
    RTFLexer::Token token;
    while (lex.NextToken(token))
        handleToken(token);

    // Groups the text left open end here: a link still shows its text, a
    // picture whose data was cut off gives none.
    const RTFStyleAttributes finalStyle = closingState ? *closingState : current.style;
    while (!saved.empty() || overflowDepth > 0 || current.destinationRoot || current.fieldRoot)
        closeGroup(true);
    current.style = finalStyle;
    lexer = nullptr;
    readNotes();
    Event_EndOfParsing(documentAttributes);
}

void RTFReader::handleToken(const RTFLexer::Token& token)
{
    if (token.Type == RTFLexer::TokenGroupEnd) {
        if (!lastWasGroupEnd)
            closingState = current.style;
        lastWasGroupEnd = true;
        --groupLevel;
        closeGroup(false);
        return;
    }
    if (lastWasGroupEnd) {
        lastWasGroupEnd = false;
        closingState.reset();
    }
    if (token.Type == RTFLexer::TokenGroupStart) {
        ++groupLevel;
        openGroup();
        return;
    }
    if (passedOverFrom > 0)
        return;
    switch (token.Type) {
    case RTFLexer::TokenControlWord:
        handleControlWord(token);
        break;
    case RTFLexer::TokenControlSymbol:
        handleControlSymbol(token);
        break;
    case RTFLexer::TokenText:
        handleTextRun(lexer->View(token.Value).data(), token.Value.Length);
        break;
    case RTFLexer::TokenHexCharacter:
        handleHexRun(token);
        break;
    default: // error tokens are passed over
        break;
    }
}

void RTFReader::openGroup()
{
    if (overflowDepth > 0 || saved.size() >= size_t(MaxSavedStates)) {
        ++overflowDepth;
        return;
    }
    saved.push_back(current);
    current.destinationRoot = false;
    current.fieldRoot = false;
    current.noteRoot = false;
    current.endsParagraph = false;
    if (current.destination == Destination::StyleSheet && int(saved.size()) == styleSheetDepth + 1)
        beginStyleEntry();
}

void RTFReader::closeGroup(bool atEnd)
{
    if (overflowDepth > 0) {
        if (overflowDepth == passedOverFrom)
            passedOverFrom = 0;
        --overflowDepth;
        return;
    }
    GroupState closed = std::move(current);
    if (!saved.empty()) {
        current = std::move(saved.back());
        saved.pop_back();
    } else {
        // A stray "}": nothing to restore, only the destination ends.
        current = closed;
        current.destination = Destination::Text;
        current.destinationRoot = false;
        current.fieldRoot = false;
        current.field = -1;
        current.noteRoot = false;
        current.note = -1;
        current.endsParagraph = false;
    }
    const int depth = int(saved.size());
    if (closed.destination == Destination::FontTable && fontEntry.open && depth < fontEntry.depth)
        finishFontEntry();
    if (closed.destination == Destination::StyleSheet && styleEntry.open && depth < styleEntry.depth)
        finishStyleEntry();
    if (closed.destinationRoot)
        finishDestination(closed, atEnd);
    if (closed.fieldRoot)
        finishField(closed);
    if (closed.noteRoot)
        finishNote(closed);
    // A header or footer stands apart from the text after it, also when
    // its writer ends it without \par (as AbiWord does).
    if (closed.endsParagraph && contentInParagraph)
        raiseNewParagraph();
}

bool RTFReader::setDestination(Destination destination)
{
    if (overflowDepth > 0) {
        // Groups this deep keep no state to come back to, so a destination
        // begun in one could not end with it: that group is passed over,
        // the text around it is kept.
        passedOverFrom = overflowDepth;
        return false;
    }
    if (current.destinationRoot)
        finishDestination(current, false);
    current.destination = destination;
    current.destinationRoot = true;
    return true;
}

void RTFReader::finishDestination(GroupState& state, bool atEnd)
{
    switch (state.destination) {
    case Destination::FontTable:
        finishFontEntry();
        if (defaultFont)
            setDefaultFont(*defaultFont); // the text read so far named no font either
        break;
    case Destination::ColorTable:
        if (!atEnd) // a table the text cuts off keeps only its complete entries
            finishColorEntry();
        break;
    case Destination::StyleSheet:
        finishStyleEntry();
        break;
    case Destination::Picture:
        if (!atEnd)
            finishPicture();
        picture = PictureRecord{};
        break;
    case Destination::Numbering:
        sectionLevelRead = 0;
        break;
    default:
        break;
    }
    state.destinationRoot = false;
}

void RTFReader::handleControlSymbol(const RTFLexer::Token& token)
{
    const char symbol = lexer->View(token.Name)[1];
    if (symbol == '*') {
        handleStar();
        return;
    }
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        deliverText(character(symbol), true);
        return;
    default:
        break;
    }
    if (current.destination == Destination::Text) {
        const bool shown = !current.style.hidden;
        switch (symbol) {
        case '~':
            if (shown) {
                beginContent();
                if (!keepForNote(NoteEvent::Kind::NonbreakingSpace))
                    Event_NonbreakingSpace();
            }
            return;
        case '_':
            if (shown) {
                beginContent();
                if (!keepForNote(NoteEvent::Kind::NonbreakingHyphen))
                    Event_NonbreakingHyphen();
            }
            return;
        case '-':
            if (shown)
                Event_HyphenationPoint();
            return;
        case '\n':
        case '\r': raiseNewParagraph(); return;
        default: break;
        }
    } else if (current.destination == Destination::LinkResult) {
        // The visible text of a link is one segment: the special spaces and
        // hyphens become the plain characters the document would make of them.
        switch (symbol) {
        case '~': deliverText(QStringLiteral(" ")); return;
        case '_': deliverText(QStringLiteral("-")); return;
        case '-': return;
        default: break;
        }
    }
    reportUnknown(lexer->View(token.Name), "RTFReader.ParseControlSymbol");
}

// "\*" marks a destination that a reader may ignore. The few we read are
// taken; the group of any other is skipped whole.
void RTFReader::handleStar()
{
    if (current.destination == Destination::Skip || current.destination == Destination::StyleSheet)
        return; // a stylesheet reads "\*\cs" entries as any other
    RTFLexer::Token next;
    if (!lexer->NextToken(next))
        return;
    if (next.Type == RTFLexer::TokenControlWord) {
        const RTFControlWord word = LookUpControlWord(lexer->View(next.Name).substr(1));
        const bool taken = ((word == RTFControlWord::FldInst || word == RTFControlWord::FldRslt)
                            && current.destination == Destination::Field)
                           || ((word == RTFControlWord::ShpPict || word == RTFControlWord::Footnote
                                || word == RTFControlWord::Annotation || word == RTFControlWord::Pn
                                || word == RTFControlWord::PnSecLvl
                                || word == RTFControlWord::ListTable || word == RTFControlWord::ListOverrideTable)
                               && current.destination == Destination::Text)
                           || (word == RTFControlWord::ShpInst && current.destination == Destination::Shape);
        if (taken) {
            handleControlWord(next);
            return;
        }
    }
    lexer->Rewind(next);
    setDestination(Destination::Skip);
}

void RTFReader::handleTextRun(const char* bytes, int32_t length)
{
    switch (current.destination) {
    case Destination::Text:
    case Destination::LinkResult:
    case Destination::FieldInstruction:
    case Destination::ListLabel:
    case Destination::NumberingBefore:
    case Destination::NumberingAfter:
    case Destination::LevelText:
    case Destination::LevelNumbers:
        deliverText(decode(bytes, length));
        break;
    case Destination::FontTable:
        fontTableText(bytes, length);
        break;
    case Destination::StyleSheet:
        styleSheetText(bytes, length);
        break;
    case Destination::ColorTable:
        colorTableText(bytes, length);
        break;
    case Destination::Picture:
        pictureText(bytes, length);
        break;
    case Destination::ShapePropertyName:
        shapeProperty.append(bytes, length);
        break;
    default:
        break;
    }
}

// Consecutive "\'hh" characters are decoded together, so that a character
// of a multi-byte character set can span two of them.
void RTFReader::handleHexRun(const RTFLexer::Token& first)
{
    std::string bytes; // most runs are a character or two: no allocation
    RTFLexer::Token token = first;
    for (;;) {
        const std::string_view digits = lexer->View(token.Value);
        bytes += char(HexValue(digits[0]) * 16 + HexValue(digits[1]));
        if (!lexer->NextToken(token))
            break;
        if (token.Type != RTFLexer::TokenHexCharacter) {
            lexer->Rewind(token);
            break;
        }
    }
    if (isTextDestination())
        deliverText(decode(bytes.data(), int32_t(bytes.size())));
}

// A run of "\uN" words is gathered into one segment, so that a surrogate
// pair written as two words gives one character, also when a "\ucN"
// stands between the halves (as one program writes them). The fallback
// after each word (\uc units: a character, a control word or a hex
// character each) is skipped; a text run longer than what remains to skip
// delivers its rest.
void RTFReader::handleUnicodeRun(const RTFLexer::Token& first)
{
    std::u16string units;
    RTFLexer::Token token = first;
    for (;;) {
        const int32_t n = parameter(*lexer, token);
        if (n >= -32768 && n <= 65535)
            units += char16_t(n < 0 ? n + 65536 : n);
        int64_t skip = current.style.unicodeSkipCount;
        RTFLexer::Token fallback;
        while (skip > 0 && lexer->NextToken(fallback)) {
            if (fallback.Type == RTFLexer::TokenGroupStart || fallback.Type == RTFLexer::TokenGroupEnd) {
                lexer->Rewind(fallback);
                break;
            }
            if (fallback.Type == RTFLexer::TokenText) {
                if (skip >= fallback.Value.Length) {
                    skip -= fallback.Value.Length;
                } else {
                    flushUnicode(units);
                    handleTextRun(lexer->View(fallback.Value).data() + skip,
                                  fallback.Value.Length - int32_t(skip));
                    skip = 0;
                }
            } else if (fallback.Type != RTFLexer::TokenEndOfInput)
                --skip;
        }
        if (!nextUnicodeWord(token))
            break;
    }
    flushUnicode(units);
}

// Reads on to the next "\u" word of a run, taking the "\uc" words before
// it; false, with the lexer set back to it, at any other token.
bool RTFReader::nextUnicodeWord(RTFLexer::Token& token)
{
    while (lexer->NextToken(token)) {
        const std::string_view name =
            token.Type == RTFLexer::TokenControlWord ? lexer->View(token.Name) : std::string_view();
        if (name == "\\u")
            return true;
        if (name != "\\uc") {
            lexer->Rewind(token);
            return false;
        }
        current.style.unicodeSkipCount = std::max(parameter(*lexer, token), 0);
    }
    return false;
}

// Delivers gathered UTF-16 units; a surrogate without its partner becomes U+FFFD.
void RTFReader::flushUnicode(std::u16string& units)
{
    if (units.empty())
        return;
    QString text(qsizetype(units.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (QChar::isHighSurrogate(unit) && i + 1 < units.size() && QChar::isLowSurrogate(units[i + 1])) {
            *out++ = QChar(unit);
            *out++ = QChar(units[++i]);
        } else if (QChar::isSurrogate(unit))
            *out++ = QChar(QChar::ReplacementCharacter);
        else
            *out++ = QChar(unit);
    }
    units.clear();
    if (isTextDestination())
        deliverText(text);
}

bool RTFReader::isTextDestination() const
{
    switch (current.destination) {
    case Destination::Text:
    case Destination::LinkResult:
    case Destination::FieldInstruction:
    case Destination::FontTable:
    case Destination::StyleSheet:
    case Destination::ListLabel:
    case Destination::NumberingBefore:
    case Destination::NumberingAfter:
    case Destination::LevelText:
    case Destination::LevelNumbers:
        return true;
    default:
        return false;
    }
}

// Decoded characters go where the current destination collects text.
// Hidden text (\v) is not shown or printed: it is not read into the document.
void RTFReader::deliverText(const QString& text, bool escaped)
{
    switch (current.destination) {
    case Destination::Text:
        if (current.style.hidden)
            break;
        beginContent();
        if (keepForNote(escaped ? NoteEvent::Kind::Escaped : NoteEvent::Kind::Text, text))
            break;
        if (escaped)
            Event_EscapedCharacter(text);
        else
            Event_TextSegment(text);
        break;
    case Destination::LinkResult:
        if (FieldRecord* field = currentField()) {
            if (current.style.hidden) {
                field->hiddenDisplay = true;
                break;
            }
            if (!field->displayStyle)
                field->displayStyle = current.style;
            field->display += text;
        }
        break;
    case Destination::FieldInstruction:
        if (FieldRecord* field = currentField())
            field->instruction += text;
        break;
    case Destination::FontTable:
        appendEntryName(fontEntry, text);
        break;
    case Destination::StyleSheet:
        appendEntryName(styleEntry, text);
        break;
    case Destination::ListLabel:
        if (listLabel && !current.style.hidden) {
            if (!listLabel->style)
                listLabel->style = current.style;
            listLabel->text += text;
        }
        break;
    case Destination::NumberingBefore:
    case Destination::NumberingAfter:
        if (ParagraphNumbering* read = numberingRead())
            (current.destination == Destination::NumberingBefore ? read->before : read->after) += text;
        break;
    case Destination::LevelText:
    case Destination::LevelNumbers:
        if (!listDefinitions.empty() && !listDefinitions.back().levels.empty()) {
            ListLevelDefinition& level = listDefinitions.back().levels.back();
            (current.destination == Destination::LevelText ? level.text : level.numbers) += text;
        }
        break;
    default:
        break;
    }
}

// A hidden paragraph end joins its paragraph to the next, as hidden text
// is not there.
void RTFReader::raiseNewParagraph()
{
    if (current.style.hidden)
        return;
    labelDelivered = false;
    listLabel.reset(); // the label of a list paragraph left empty
    if (keepForNote(NoteEvent::Kind::Paragraph)) {
        contentInParagraph = false;
        return;
    }
    Event_NewParagraph();
    breakAtThisParagraph = breakAtNextParagraph;
    breakAtNextParagraph = false;
    paragraph.pageBreak = breakAtThisParagraph;
    paragraphDefinedSinceEnd = false;
    contentInParagraph = false;
}

void RTFReader::pageBreak()
{
    if (contentInParagraph) {
        breakAtNextParagraph = true;
    } else {
        breakAtThisParagraph = true;
        paragraph.pageBreak = true;
    }
}

int32_t RTFReader::decodingCharacterSet() const
{
    if (current.destination == Destination::FontTable) {
        // A symbol font's name is text, not symbols.
        const int32_t set = fontEntry.open ? fonts.value(fontEntryNumber).characterSet : -1;
        return set == RTFTextDecoder::SymbolCharacterSet ? -1 : set;
    }
    if (current.destination == Destination::StyleSheet)
        return -1;
    return current.style.font.characterSet;
}

const QString& RTFReader::decode(const char* bytes, int32_t length)
{
    decoder.decode(bytes, length, decodingCharacterSet(), decoded);
    return decoded;
}

const QString& RTFReader::character(char16_t c)
{
    decoded.resize(1);
    decoded[0] = QChar(c);
    return decoded;
}

int32_t RTFReader::parameter(const RTFLexer& lexer, const RTFLexer::Token& token)
{
    return RTFUtilities::parameterValue(lexer.View(token.Value));
}

void RTFReader::reportUnknown(std::string_view word, const char* context) const
{
    if constexpr (RTFCommandLog::Enabled)
        RTFCommandLog::ReportUnknownCommand(QString::fromLatin1(word.data(), qsizetype(word.size())),
                                            QString::fromLatin1(context));
    else {
        Q_UNUSED(word)
        Q_UNUSED(context)
    }
}

std::vector<std::shared_ptr<RTFParagraphStyle>> RTFReader::getParagraphStyles() const
{
    return paragraphStyles.Values();
}

std::vector<std::shared_ptr<RTFCharacterStyle>> RTFReader::getCharacterStyles() const
{
    return characterStyles.Values();
}

Color RTFReader::LookUpColor(int64_t index) const
{
    if (index < 0 || index >= int64_t(INT32_MAX))
        return Color{};
    return colorNumber(int32_t(index + 1)).value_or(Color{});
}

RTFFont RTFReader::LookUpFont(int32_t number) const
{
    return fonts.value(number);
}
