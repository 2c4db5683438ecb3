// List labels. A list paragraph's label (its number or bullet) is read as
// text at the paragraph's start, since the letter editor has no lists.
// Writers give it in three ways: written out before the paragraph
// ({\listtext 1.\tab}, {\pntext ...}); as the paragraph's numbering
// ({\*\pn \pndec{\pntxta .}}), with a blank label written (as AbiWord
// does); or only as the paragraph's list and level (\ls2\ilvl1), whose
// labels the list table describes. A label written out is taken as it is;
// a blank or missing one is made from the numbering, else from the list.
// Numbers are counted per list and level: a level restarts when one above
// it advances ("1.", "1.1", "1.2", "2.", "2.1").
#include "rtf/RTFReader.h"

#include <algorithm>

namespace {

// A bullet in a symbol font (Symbol's dot, Wingdings' square or arrow) is
// one of the font's symbol codes, which any other font shows as a box or
// not at all: it reads as a bullet.
constexpr QChar Bullet(char16_t(0x2022));

bool HoldsSymbols(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), RTFTextDecoder::IsSymbolCode);
}

QString BulletsForSymbols(QString text)
{
    for (QChar& c : text)
        if (RTFTextDecoder::IsSymbolCode(c))
            c = Bullet;
    return text;
}

} // namespace

QString RTFReader::FormatNumber(int number, NumberFormat format)
{
    const auto roman = [](int n) {
        static const std::pair<int, const char*> digits[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"},
                                                             {100, "c"},  {90, "xc"},  {50, "l"},  {40, "xl"},
                                                             {10, "x"},   {9, "ix"},   {5, "v"},   {4, "iv"},
                                                             {1, "i"}};
        QString out;
        for (const auto& [value, letters] : digits)
            for (; n >= value; n -= value)
                out += QLatin1String(letters);
        return out;
    };
    const auto alpha = [](int n) {
        QString out;
        for (; n > 0; n = (n - 1) / 26)
            out.prepend(QChar(u'a' + (n - 1) % 26));
        return out;
    };
    switch (format) {
    case NumberFormat::LeadingZero: return QString::number(number).rightJustified(2, QLatin1Char('0'));
    case NumberFormat::LowerAlpha: return alpha(number);
    case NumberFormat::UpperAlpha: return alpha(number).toUpper();
    case NumberFormat::LowerRoman: return roman(number);
    case NumberFormat::UpperRoman: return roman(number).toUpper();
    case NumberFormat::Arabic: break;
    }
    return QString::number(number);
}

void RTFReader::handleListWord(RTFControlWord word, const RTFLexer::Token& token, int32_t n)
{
    switch (current.destination) {
    case Destination::ListLabel:
        if (applyCharacterWord(word, token, n))
            return;
        if (word == RTFControlWord::Tab)
            deliverText(QStringLiteral("\t"));
        else if (word == RTFControlWord::Bullet)
            deliverText(QString(Bullet));
        return; // the label's own paragraph words are the paragraph's, which follow
    case Destination::ListTable:
    case Destination::LevelText:
    case Destination::LevelNumbers:
        handleListTableWord(word, token, n);
        return;
    case Destination::ListOverrideTable:
        handleListOverrideWord(word, n);
        return;
    default:
        handleNumberingWord(word, n);
        return;
    }
}

void RTFReader::handleListTableWord(RTFControlWord word, const RTFLexer::Token& token, int32_t n)
{
    if (word == RTFControlWord::List) {
        listDefinitions.emplace_back();
        return;
    }
    if (listDefinitions.empty())
        return;
    ListDefinition& list = listDefinitions.back();
    switch (word) {
    case RTFControlWord::ListId: listsById.insert(n, listDefinitions.size() - 1); return;
    case RTFControlWord::ListLevel: list.levels.emplace_back(); return;
    case RTFControlWord::ListName: setDestination(Destination::Skip); return;
    default: break;
    }
    if (list.levels.empty())
        return;
    ListLevelDefinition& level = list.levels.back();
    switch (word) {
    case RTFControlWord::LevelNfc:
        switch (n) {
        case 1: level.format = NumberFormat::UpperRoman; break;
        case 2: level.format = NumberFormat::LowerRoman; break;
        case 3: level.format = NumberFormat::UpperAlpha; break;
        case 4: level.format = NumberFormat::LowerAlpha; break;
        case 22: level.format = NumberFormat::LeadingZero; break;
        case 23: level.bullet = true; break;
        default: level.format = NumberFormat::Arabic; break;
        }
        break;
    case RTFControlWord::LevelStartAt: level.start = std::max(n, 0); break;
    case RTFControlWord::LevelFollow: level.follow = std::clamp(n, 0, 2); break;
    case RTFControlWord::LevelLegal: level.legal = lexer->View(token.Value) != "0"; break;
    case RTFControlWord::LevelNoRestart: level.noRestart = lexer->View(token.Value) != "0"; break;
    case RTFControlWord::LevelText: setDestination(Destination::LevelText); break;
    case RTFControlWord::LevelNumbers: setDestination(Destination::LevelNumbers); break;
    default: break;
    }
}

void RTFReader::handleListOverrideWord(RTFControlWord word, int32_t n)
{
    if (word == RTFControlWord::ListOverride) {
        listOverrides.emplace_back();
        return;
    }
    if (listOverrides.empty())
        return;
    ListOverride& override = listOverrides.back();
    switch (word) {
    case RTFControlWord::ListId: override.list = n; break;
    case RTFControlWord::Ls: overridesByNumber.insert(n, listOverrides.size() - 1); break;
    case RTFControlWord::LfoLevel:
        override.starts.emplace_back();
        override.startsRead = false;
        break;
    case RTFControlWord::ListOverrideStartAt: override.startsRead = true; break;
    case RTFControlWord::LevelStartAt:
        if (override.startsRead && !override.starts.empty())
            override.starts.back() = std::max(n, 0);
        break;
    default: break;
    }
}

RTFReader::ParagraphNumbering* RTFReader::numberingRead()
{
    if (sectionLevelRead > 0)
        return &*sectionLevels[size_t(sectionLevelRead - 1)];
    return numbering ? &*numbering : nullptr;
}

void RTFReader::handleNumberingWord(RTFControlWord word, int32_t n)
{
    ParagraphNumbering* const read = numberingRead();
    if (!read)
        return;
    ParagraphNumbering& target = *read;
    switch (word) {
    case RTFControlWord::PnLvl: {
        const int level = std::clamp(n, 1, ListLevels);
        // A paragraph's level is numbered as the section says, but for
        // what the paragraph's own words say after it.
        if (sectionLevelRead == 0 && sectionLevels[size_t(level - 1)])
            target = *sectionLevels[size_t(level - 1)];
        target.level = level;
        target.bullet = false;
        break;
    }
    case RTFControlWord::PnLvlBlt:
        target.bullet = true;
        target.level = 0;
        break;
    case RTFControlWord::PnLvlBody:
        target.bullet = false;
        target.level = 0;
        break;
    case RTFControlWord::PnRestart: target.restartAtSection = true; break;
    case RTFControlWord::PnPrev: target.previous = true; break;
    case RTFControlWord::PnDec: target.format = NumberFormat::Arabic; break;
    case RTFControlWord::PnUcrm: target.format = NumberFormat::UpperRoman; break;
    case RTFControlWord::PnLcrm: target.format = NumberFormat::LowerRoman; break;
    case RTFControlWord::PnUcltr: target.format = NumberFormat::UpperAlpha; break;
    case RTFControlWord::PnLcltr: target.format = NumberFormat::LowerAlpha; break;
    case RTFControlWord::PnStart: target.start = std::max(n, 0); break;
    // The font of the texts before and after the number, read next in groups of their own.
    case RTFControlWord::PnF: current.style.font = LookUpFont(n); break;
    // A paragraph's own text before or after its number takes the place
    // of its section level's ("I." stays "I." with the paragraph's "." too).
    case RTFControlWord::PnTxtB:
        target.before.clear();
        setDestination(Destination::NumberingBefore);
        break;
    case RTFControlWord::PnTxtA:
        target.after.clear();
        setDestination(Destination::NumberingAfter);
        break;
    case RTFControlWord::Bullet:
        if (current.destination == Destination::NumberingBefore)
            target.before += Bullet;
        else if (current.destination == Destination::NumberingAfter)
            target.after += Bullet;
        break;
    default: break;
    }
}

// The number a level gives next: its start the first time and after a
// level above it advanced, else one more. The levels below restart, but
// for those in levelsKeptAbove (a bit per level).
int RTFReader::Advance(ListCounts& counts, int level, int start, uint32_t levelsKeptAbove)
{
    int& number = counts.numbers[size_t(level)];
    number = number == 0 ? std::max(start, 1) : number + 1;
    for (int below = level + 1; below < ListLevels; ++below)
        if (!(levelsKeptAbove & (1u << below)))
            counts.numbers[size_t(below)] = 0;
    return number;
}

QString RTFReader::numberedLabel()
{
    if (!numbering)
        return listTableLabel();
    const QString before = BulletsForSymbols(numbering->before), after = BulletsForSymbols(numbering->after);
    if (numbering->bullet)
        return before + after + QLatin1Char('\t');
    const int level = std::clamp(numbering->level, 0, ListLevels);
    ListCounts& counts = level > 0 ? outlineCounts : listCounts[listNumber];
    counts.restartAtSection = counts.restartAtSection || numbering->restartAtSection;
    const size_t index = size_t(std::max(level - 1, 0));
    QString label;
    if (numbering->previous) {
        // The nearest level above that was numbered: AbiWord writes its
        // sub-items at level 9 below a simple list's items.
        for (int above = level - 1; above >= 0 && label.isEmpty(); --above)
            label = levelLabels[size_t(above)];
        if (countedUnder[size_t(level)] != label) {
            counts.numbers[index] = 0;
            countedUnder[size_t(level)] = label;
        }
    }
    const int number = Advance(counts, int(index), numbering->start, 0);
    label += before + FormatNumber(number, numbering->format) + after;
    levelLabels[size_t(level)] = label;
    for (size_t below = size_t(level) + 1; below < levelLabels.size(); ++below)
        levelLabels[below].clear();
    return label + QLatin1Char('\t');
}

QString RTFReader::listTableLabel()
{
    const auto override = overridesByNumber.constFind(listNumber);
    if (listNumber == 0 || override == overridesByNumber.cend())
        return {};
    const ListOverride& numbers = listOverrides[*override];
    const auto list = listsById.constFind(numbers.list);
    if (list == listsById.cend() || listDefinitions[*list].levels.empty())
        return {};
    const std::vector<ListLevelDefinition>& levels = listDefinitions[*list].levels;
    const int levelCount = std::min(int(levels.size()), ListLevels);
    const auto start = [&](int level) {
        const bool overridden = size_t(level) < numbers.starts.size() && numbers.starts[size_t(level)];
        return overridden ? *numbers.starts[size_t(level)] : levels[size_t(level)].start;
    };
    uint32_t kept = 0;
    for (int level = 0; level < levelCount; ++level)
        if (levels[size_t(level)].noRestart)
            kept |= 1u << level;
    const int level = std::clamp(int(listLevel), 0, levelCount - 1);
    const ListLevelDefinition& definition = levels[size_t(level)];
    ListCounts& counts = listCounts[listNumber];
    if (!definition.bullet)
        Advance(counts, level, start(level), kept);

    // The text's first character is its length; the numbers stand where
    // \levelnumbers says, each character there naming its level (a text
    // without them marks its numbers by those characters alone).
    const qsizetype length =
        definition.text.isEmpty() ? 0 : std::min(qsizetype(definition.text[0].unicode()), definition.text.size() - 1);
    QString label;
    for (qsizetype i = 1; i <= length; ++i) {
        const QChar c = definition.text[i];
        const bool place = definition.numbers.isEmpty() ? c.unicode() < ListLevels
                                                          : definition.numbers.contains(QChar(char16_t(i)));
        if (place && c.unicode() < levelCount) {
            const int of = c.unicode();
            const int number = counts.numbers[size_t(of)] ? counts.numbers[size_t(of)] : start(of);
            label += FormatNumber(number, definition.legal ? NumberFormat::Arabic : levels[size_t(of)].format);
        } else if (definition.bullet && RTFTextDecoder::IsSymbolCode(c))
            label += Bullet;
        else if (c.unicode() >= 0x20)
            label += c;
    }
    static const QString follows[] = {QStringLiteral("\t"), QStringLiteral(" "), QString()};
    return label + follows[definition.follow];
}

// A section break starts the numbers of numbering that says so (\pnrestart) anew.
void RTFReader::restartCountsAtSection()
{
    const auto restart = [](ListCounts& counts) {
        if (counts.restartAtSection)
            counts = ListCounts{};
    };
    restart(outlineCounts);
    for (ListCounts& counts : listCounts)
        restart(counts);
}

void RTFReader::deliverListLabel()
{
    std::optional<ListLabel> label = std::move(listLabel);
    listLabel.reset();
    const QString made = numberedLabel();
    const bool written = label && !label->text.trimmed().isEmpty();
    QString text = written || made.isEmpty() ? (label ? label->text : QString()) : made;
    if (text.isEmpty())
        return;
    RTFStyleAttributes style = label && label->style ? *label->style : current.style;
    if (written && HoldsSymbols(text)) {
        // A bullet written in a symbol font is a bullet in the font of the
        // text it labels, as a list's own bullets are.
        text = BulletsForSymbols(text);
        style.font = current.style.font;
        if (style.font.characterSet == RTFTextDecoder::SymbolCharacterSet)
            style.font = RTFFont{};
    }
    std::swap(current.style, style);
    if (!keepForNote(NoteEvent::Kind::Text, text))
        Event_TextSegment(text);
    std::swap(current.style, style);
}
