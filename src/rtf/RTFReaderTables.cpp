// The font table, the colour table and the stylesheet.
#include "rtf/RTFReader.h"

#include "rtf/RTFLimits.h"

#include <algorithm>
#include <cstring>

namespace {

// The font number the reader keeps for the Symbol font of the Mac.
constexpr int32_t SymbolFontNumber = 2147483647;

} // namespace

void RTFReader::appendEntryName(TableEntry& entry, const QString& text)
{
    if (entry.open)
        entry.name += text;
}

// ----- font table -----

void RTFReader::beginFontTable()
{
    fonts.insert(SymbolFontNumber, RTFFont{77, QStringLiteral("Symbol")});
    fontEntry = TableEntry{};
}

void RTFReader::handleFontTableWord(RTFControlWord word, int32_t n, std::string_view name)
{
    switch (word) {
    case RTFControlWord::F:
        finishFontEntry();
        fonts.insert(n, RTFFont{});
        fontEntryNumber = n;
        fontEntry = TableEntry{true, int(saved.size()), QString()};
        break;
    case RTFControlWord::FCharset:
        if (fontEntry.open)
            fonts[fontEntryNumber].characterSet = n;
        break;
    default:
        reportUnknown(name, "RTFReader.ParseFontTable");
        break;
    }
}

// A font's name may come in pieces (text, hex characters, \u, escaped
// symbols); everything up to the ";" of a text run is the name.
void RTFReader::fontTableText(const char* bytes, int32_t length)
{
    if (!fontEntry.open)
        return;
    const void* semicolon = std::memchr(bytes, ';', size_t(length));
    const int32_t nameLength = semicolon ? int32_t(static_cast<const char*>(semicolon) - bytes) : length;
    appendEntryName(fontEntry, decode(bytes, nameLength));
    if (semicolon)
        finishFontEntry();
}

void RTFReader::finishFontEntry()
{
    if (!fontEntry.open)
        return;
    fonts[fontEntryNumber].font = fontEntry.name;
    fontEntry = TableEntry{};
}

// Text that names no font (or one the table lacks) is in the default font,
// from the start: every state open so far takes it once the table knows it.
void RTFReader::setDefaultFont(int32_t number)
{
    defaultFont = number;
    for (GroupState& state : saved)
        applyDefaultFont(state.style);
    applyDefaultFont(current.style);
}

void RTFReader::applyDefaultFont(RTFStyleAttributes& style) const
{
    if (defaultFont && style.font == RTFFont{})
        style.font = fonts.value(*defaultFont);
}

// ----- colour table -----

void RTFReader::handleColorTableWord(RTFControlWord word, int32_t n, std::string_view name)
{
    const int32_t component = std::clamp(n, 0, 255);
    switch (word) {
    case RTFControlWord::Red: red = component; break;
    case RTFControlWord::Green: green = component; break;
    case RTFControlWord::Blue: blue = component; break;
    default: reportUnknown(name, "RTFReader.ParseColorTable"); break;
    }
}

// A colour table replaces any read before it; its entries are numbered
// from 0 whatever the first one is (most programs leave entry 0 empty, as
// the automatic colour; some give it a colour of its own).
void RTFReader::beginColorTable()
{
    colors.clear();
    red = green = blue = -1;
}

// Each ";" ends an entry. An entry that gives no component is the
// automatic colour; a component it does not give is 0.
void RTFReader::colorTableText(const char* bytes, int32_t length)
{
    for (int32_t i = 0; i < length; ++i) {
        if (bytes[i] != ';')
            continue;
        if (red < 0 && green < 0 && blue < 0)
            colors.emplace_back();
        else
            colors.push_back(Color::RGB(std::max(red, 0), std::max(green, 0), std::max(blue, 0)));
        red = green = blue = -1;
    }
}

// The last entry counts without its ";" when the table's group ends.
void RTFReader::finishColorEntry()
{
    if (red >= 0 || green >= 0 || blue >= 0)
        colorTableText(";", 1);
}

std::optional<Color> RTFReader::colorNumber(int32_t number) const
{
    if (number < 0 || size_t(number) >= colors.size())
        return std::nullopt;
    return colors[size_t(number)];
}

// ----- stylesheet -----

void RTFReader::beginStyleEntry()
{
    finishStyleEntry();
    styleEntry = TableEntry{true, int(saved.size()), QString()};
    styleParagraph = std::make_shared<RTFParagraphStyle>(QStringLiteral("unknown"));
    styleCharacter.reset();
}

void RTFReader::handleStyleSheetWord(RTFControlWord word, const RTFLexer::Token& token, int32_t n)
{
    if (!styleEntry.open)
        return;
    if (word == RTFControlWord::Cs) {
        styleCharacter = std::make_shared<RTFCharacterStyle>(QStringLiteral("Unknown"));
        styleCharacter->setStyleNumber(n);
        return;
    }
    RTFCharacterStyle& style = styleCharacter ? *styleCharacter : *styleParagraph;
    const bool on = lexer->View(token.Value) != "0";
    switch (word) {
    case RTFControlWord::Cb:
    case RTFControlWord::ChCbPat:
        if (const auto color = colorNumber(n))
            style.backgroundColor.set(*color);
        return;
    case RTFControlWord::F: style.fontName.set(LookUpFont(n).font); return;
    case RTFControlWord::Fs: style.fontSize.set(RTFLimits::FontSizeFromHalfPoints(n)); return;
    case RTFControlWord::B: style.bold.set(on); return;
    case RTFControlWord::I: style.italic.set(on); return;
    case RTFControlWord::Strike: style.strikeThrough.set(on); return;
    case RTFControlWord::Ul: style.underline.set(on); return;
    case RTFControlWord::Super:
    case RTFControlWord::Up: style.scriptLevel.set(scriptValue(1, lexer->View(token.Value))); return;
    case RTFControlWord::Sub:
    case RTFControlWord::Dn: style.scriptLevel.set(scriptValue(-1, lexer->View(token.Value))); return;
    case RTFControlWord::Cf: style.textColor.set(colorNumber(n).value_or(Color{})); return;
    case RTFControlWord::S: style.setStyleNumber(n); return;
    default: break;
    }
    if (styleCharacter) {
        reportUnknown(lexer->View(token.Name), "RTFReader.ParseCharacterStyles");
        return;
    }
    using RTFUtilities::twipsToInches;
    RTFParagraphStyle& paragraphStyle = *styleParagraph;
    switch (word) {
    case RTFControlWord::Ql: paragraphStyle.alignment.set(1); break;
    case RTFControlWord::Qc: paragraphStyle.alignment.set(2); break;
    case RTFControlWord::Qr: paragraphStyle.alignment.set(3); break;
    case RTFControlWord::Li: paragraphStyle.leftMargin.set(twipsToInches(RTFLimits::Length(n))); break;
    case RTFControlWord::Ri: paragraphStyle.rightMargin.set(twipsToInches(RTFLimits::Length(n))); break;
    case RTFControlWord::Fi: paragraphStyle.firstIndent.set(twipsToInches(RTFLimits::Length(n))); break;
    case RTFControlWord::Sb: paragraphStyle.beforeSpace.set(twipsToInches(RTFLimits::Spacing(n))); break;
    case RTFControlWord::Sa: paragraphStyle.afterSpace.set(twipsToInches(RTFLimits::Spacing(n))); break;
    case RTFControlWord::Sl:
        paragraphStyle.lineSpacing.set(RTFLimits::Spacing(std::abs(int64_t(n))) / 240.0);
        break;
    case RTFControlWord::SlMult: break;
    default: reportUnknown(lexer->View(token.Name), "RTFReader.ParseStyleSheet"); break;
    }
}

void RTFReader::styleSheetText(const char* bytes, int32_t length)
{
    if (!styleEntry.open)
        return;
    const void* semicolon = std::memchr(bytes, ';', size_t(length));
    const int32_t nameLength = semicolon ? int32_t(static_cast<const char*>(semicolon) - bytes) : length;
    appendEntryName(styleEntry, decode(bytes, nameLength));
    if (semicolon)
        finishStyleEntry();
}

// Stores the entry under its name (names compare without regard to case, a
// later entry replacing an earlier one); an entry without a name is dropped.
void RTFReader::finishStyleEntry()
{
    if (!styleEntry.open)
        return;
    const QString name = styleEntry.name;
    styleEntry = TableEntry{};
    if (name.isEmpty())
        return;
    if (styleCharacter) {
        styleCharacter->SetStyleName(name);
        characterStyles.Value(name, styleCharacter);
    } else {
        styleParagraph->SetStyleName(name);
        paragraphStyles.Value(name, styleParagraph);
    }
    styleCharacter.reset();
    styleParagraph.reset();
}
