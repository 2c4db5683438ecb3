// The control words of the document content and of the character state.
#include "rtf/RTFReader.h"

#include "rtf/RTFLimits.h"

#include <cmath>

namespace {

// The one character that a special-character word stands for; 0 for others.
char16_t SpecialCharacter(RTFControlWord word)
{
    // The result 0 means "no such character", and callers test it in a condition. The left and
    // right quote words both give the straight quote, so \lquote and \rquote come out alike.
    switch (word) {
    case RTFControlWord::Tab: return u'\t';
    case RTFControlWord::LQuote:
    case RTFControlWord::RQuote: return u'\'';
    case RTFControlWord::LDblQuote:
    case RTFControlWord::RDblQuote: return u'"';
    case RTFControlWord::Bullet: return 0x2022;
    case RTFControlWord::EnDash: return 0x2013;
    case RTFControlWord::EmDash: return 0x2014;
    case RTFControlWord::EmSpace: return 0x2003;
    case RTFControlWord::EnSpace: return 0x2002;
    case RTFControlWord::QmSpace: return 0x2005;
    default: return 0;
    }
}

} // namespace

void RTFReader::handleControlWord(const RTFLexer::Token& token)
{
    if (current.destination == Destination::Skip)
        return;
    const std::string_view name = lexer->View(token.Name);
    // The look-up takes the word without its first character. The name must not be empty, as
    // substr(1) of an empty view throws.
    const RTFControlWord word = LookUpControlWord(name.substr(1));
    const int32_t n = parameter(*lexer, token);

    switch (word) {
    case RTFControlWord::U:
        handleUnicodeRun(token);
        return;
    case RTFControlWord::Uc:
        // A negative count is taken as 0. The count is part of the character style, so the closing
        // brace gives back the one the outer group had.
        current.style.unicodeSkipCount = std::max(n, 0);
        return;
    case RTFControlWord::NonShpPict: // the old form of a picture we read as \shppict
        // A picture written in both forms would otherwise be read twice.
        setDestination(Destination::Skip);
        return;
    default:
        break;
    }

    switch (current.destination) {
    case Destination::Text:
        handleTextWord(word, token, n);
        return;
    // The two destinations share their treatment of characters, formatting and unwanted groups,
    // but not of fields: a field inside a result is begun as a nested one, while a field inside an
    // instruction is skipped below.
    case Destination::LinkResult:
    case Destination::FieldInstruction:
        if (word == RTFControlWord::Field && current.destination == Destination::LinkResult)
            beginField();
        else if (word == RTFControlWord::FldRslt && current.destination == Destination::FieldInstruction)
            beginFieldResult(); // an instruction that is no group of its own ends at its result
        else if (word == RTFControlWord::Field || word == RTFControlWord::Pict
                 || word == RTFControlWord::ShpPict || word == RTFControlWord::DataField) {
            // A picture in an instruction is noted on the field before its group is skipped. This
            // must come before setDestination(), since the test reads the destination that the
            // call changes. There may be no current field, hence the null test.
            FieldRecord* field = currentField();
            if (field && word != RTFControlWord::Field && word != RTFControlWord::DataField
                && current.destination == Destination::FieldInstruction)
                field->pictureSeen = true;
            setDestination(Destination::Skip);
        } else if (const char16_t c = SpecialCharacter(word))
            deliverText(character(c));
        else if (!applyCharacterWord(word, token, n))
            reportUnknown(name, "RTFReader.ParseHyperlink");
        return;
    case Destination::Field:
        handleFieldWord(word, token, n);
        return;
    case Destination::Shape:
    case Destination::ShapeInstruction:
    case Destination::ShapePropertyName:
        handleShapeWord(word);
        return;
    case Destination::ShapePicture:
        // Words other than \pict are dropped here without a report.
        if (word == RTFControlWord::Pict) {
            setDestination(Destination::Picture);
            // A fresh record puts the scales back to 100 percent and drops the sizes, bytes and
            // half-read hex pair of the picture before.
            picture = PictureRecord{};
        }
        return;
    case Destination::Picture:
        handlePictureWord(word, token, n);
        return;
    case Destination::FontTable:
        handleFontTableWord(word, n, name);
        return;
    case Destination::ColorTable:
        handleColorTableWord(word, n, name);
        return;
    case Destination::StyleSheet:
        handleStyleSheetWord(word, token, n);
        return;
    case Destination::ListLabel:
    case Destination::Numbering:
    case Destination::NumberingBefore:
    case Destination::NumberingAfter:
    case Destination::ListTable:
    case Destination::LevelText:
    case Destination::LevelNumbers:
    case Destination::ListOverrideTable:
        handleListWord(word, token, n);
        return;
    // Skipped groups have returned at the top. The case stands here so that the switch names every
    // destination and needs no default, which lets a compiler warn when a new one is added.
    case Destination::Skip:
        return;
    }
}

// Character formatting; false for a word that is none.
bool RTFReader::applyCharacterWord(RTFControlWord word, const RTFLexer::Token& token, int32_t n)
{
    // All changes go to the style of the current group, so they last until its closing brace at
    // most.
    RTFStyleAttributes& style = current.style;
    // Only the exact text "0" turns a property off. The text is compared rather than n so that a
    // word without a parameter, such as a bare \b, turns it on.
    const bool on = lexer->View(token.Value) != "0";
    switch (word) {
    case RTFControlWord::F:
        style.font = LookUpFont(n);
        applyDefaultFont(style); // a font the table lacks
        break;
    // \fs, \b and \i write to the style's own looks, \afs, \ab and \ai to the associated ones.
    // Every change here to either set, or to the direction, is followed by showLooks(); a new case
    // that touches them needs that call too.
    case RTFControlWord::Fs: // \fs0: none
    case RTFControlWord::AFs:
        (word == RTFControlWord::Fs ? style.own : style.associated).fontSize = RTFLimits::FontSizeFromHalfPoints(n);
        style.showLooks();
        break;
    case RTFControlWord::B:
    case RTFControlWord::AB:
        (word == RTFControlWord::B ? style.own : style.associated).bold = on;
        style.showLooks();
        break;
    case RTFControlWord::I:
    case RTFControlWord::AI:
        (word == RTFControlWord::I ? style.own : style.associated).italic = on;
        style.showLooks();
        break;
    case RTFControlWord::RtlCh:
    case RTFControlWord::LtrCh:
        style.rightToLeft = word == RTFControlWord::RtlCh;
        style.showLooks();
        break;
    case RTFControlWord::Ul: style.underline = on; break;
    case RTFControlWord::UlNone: style.underline = false; break;
    case RTFControlWord::Strike: style.strikeThrough = on; break;
    // Raised and lowered text (\up, \dn, in half points) shows as super- and subscript.
    case RTFControlWord::Super:
    case RTFControlWord::Up: style.scriptLevel = scriptValue(1, lexer->View(token.Value)); break;
    case RTFControlWord::Sub:
    case RTFControlWord::Dn: style.scriptLevel = scriptValue(-1, lexer->View(token.Value)); break;
    case RTFControlWord::NoSuperSub: style.scriptLevel = 0; break;
    case RTFControlWord::V: style.hidden = on; break;
    case RTFControlWord::Cs: style.characterStyle = n; break;
    case RTFControlWord::Cf: // the automatic colour of text is black
        // A number outside the table gives black as well, and the text colour counts as set in
        // either case.
        style.textColor = colorNumber(n).value_or(Color{});
        style.useForegroundColor = true;
        break;
    // A background in the automatic colour (or one the table lacks) is none.
    case RTFControlWord::Cb:
    case RTFControlWord::ChCbPat: // the character shading of other word processors
    case RTFControlWord::Highlight: {
        const std::optional<Color> color = colorNumber(n);
        // Without a colour the old backgroundColor stays in place, so it means something only
        // while this flag is true.
        style.useBackgroundColor = color.has_value();
        if (color)
            style.backgroundColor = *color;
        break;
    }
    case RTFControlWord::Plain:
        // The default font goes in after the reset, which would otherwise undo it.
        style.reset();
        applyDefaultFont(style);
        break;
    // False passes the word back: document text then tries it as a special character or a document
    // word, and a field reports it as unknown.
    default: return false;
    }
    return true;
}

// Tries a word as character formatting, then as a special character, and last as a word of the
// document or paragraph. The paragraph and page settings changed in the switch are not part of the
// group state, so a closing brace does not undo them.
void RTFReader::handleTextWord(RTFControlWord word, const RTFLexer::Token& token, int32_t n)
{
    if (applyCharacterWord(word, token, n))
        return;
    if (const char16_t c = SpecialCharacter(word)) {
        deliverText(character(c));
        return;
    }
    using RTFLimits::Length;
    using RTFLimits::Spacing;
    switch (word) {
    case RTFControlWord::Ansi: decoder.setDocumentEncoding(TextEncoding::Windows1252); break;
    case RTFControlWord::Mac: decoder.setDocumentEncoding(TextEncoding::MacRoman); break;
    case RTFControlWord::Pc: decoder.setDocumentEncoding(TextEncoding::IBM437); break;
    case RTFControlWord::Pca: decoder.setDocumentEncoding(TextEncoding::IBM850); break;
    case RTFControlWord::AnsiCpg: decoder.setCodePage(n); break;
    case RTFControlWord::FontTbl:
        setDestination(Destination::FontTable);
        beginFontTable();
        break;
    case RTFControlWord::ColorTbl:
        setDestination(Destination::ColorTable);
        beginColorTable();
        break;
    case RTFControlWord::StyleSheet:
        setDestination(Destination::StyleSheet);
        // The depth is the number of saved states and not groupLevel, which also counts groups too
        // deep to be saved and can fall below zero after stray closing braces.
        styleSheetDepth = int(saved.size());
        beginStyleEntry();
        break;
    // The contents of these groups, such as the title in \info, would otherwise be read as text of
    // the letter.
    case RTFControlWord::Math:
    case RTFControlWord::Info:
    case RTFControlWord::NoNestTables:
        setDestination(Destination::Skip);
        break;
    case RTFControlWord::Deff: setDefaultFont(n); break;
    // Page sizes and margins are stored as given, in twips, without the limits that Length() and
    // Spacing() put on paragraph values: \paperw12240 stores 12240, which is 8.5 inches. The last
    // value read holds for the whole document.
    case RTFControlWord::PaperW: documentAttributes.pageWidth = n; break;
    case RTFControlWord::PaperH: documentAttributes.pageHeight = n; break;
    case RTFControlWord::MargL: documentAttributes.leftMargin = n; break;
    case RTFControlWord::MargR: documentAttributes.rightMargin = n; break;
    case RTFControlWord::MargT: documentAttributes.topMargin = n; break;
    case RTFControlWord::MargB: documentAttributes.bottomMargin = n; break;
    // A line break ends the paragraph just as \par does. In a table a row is a single paragraph,
    // so the break is only owed as a blank: "one\par two" in a cell reads "one two". Several
    // breaks in succession owe one blank, as it is a flag, and a break before any content is
    // dropped.
    case RTFControlWord::Line:
    case RTFControlWord::Par:
        // A note in a cell keeps its paragraphs: it is read after the letter.
        if (current.note >= 0 || (!rowOpen && !inCell))
            raiseNewParagraph();
        else if (contentInParagraph)
            cellBreakOwed = true;
        break;
    // \trowd and \intbl set separate flags, and either is enough to keep \par from ending the
    // paragraph. \pard clears only inCell, so a row stays open across the \pard of its cells.
    case RTFControlWord::TRowD: rowOpen = true; break;
    case RTFControlWord::InTbl: inCell = true; break;
    case RTFControlWord::Cell: endCell(); break;
    case RTFControlWord::Row: endRow(); break;
    case RTFControlWord::Header: current.endsParagraph = true; break; // its text is read as the letter's
    case RTFControlWord::Footnote: beginNote(NoteKind::Footnote); break;
    case RTFControlWord::Annotation: beginNote(NoteKind::Comment); break;
    case RTFControlWord::FtnAlt: makeEndnote(); break;
    case RTFControlWord::ChFtn: markNote(NoteKind::Footnote); break;
    case RTFControlWord::ChAtn: markNote(NoteKind::Comment); break;
    case RTFControlWord::FtnNAr: footnoteFormat = NumberFormat::Arabic; break;
    case RTFControlWord::FtnNAlc: footnoteFormat = NumberFormat::LowerAlpha; break;
    case RTFControlWord::FtnNAuc: footnoteFormat = NumberFormat::UpperAlpha; break;
    case RTFControlWord::FtnNRlc: footnoteFormat = NumberFormat::LowerRoman; break;
    case RTFControlWord::FtnNRuc: footnoteFormat = NumberFormat::UpperRoman; break;
    case RTFControlWord::AFtnNAr: endnoteFormat = NumberFormat::Arabic; break;
    case RTFControlWord::AFtnNAlc: endnoteFormat = NumberFormat::LowerAlpha; break;
    case RTFControlWord::AFtnNAuc: endnoteFormat = NumberFormat::UpperAlpha; break;
    case RTFControlWord::AFtnNRlc: endnoteFormat = NumberFormat::LowerRoman; break;
    case RTFControlWord::AFtnNRuc: endnoteFormat = NumberFormat::UpperRoman; break;
    case RTFControlWord::Page: pageBreak(); break;
    // Each \tx adds a stop to those already there; none replaces another.
    case RTFControlWord::Tx: paragraph.tabStops.push_back(Length(n, 0)); break;
    case RTFControlWord::Tqr:
    case RTFControlWord::Tqc: break; // the stop's alignment; the \tx that follows adds the stop
    case RTFControlWord::Pard:
        paragraph.reset();
        inCell = false;
        // Leaving the list clears only which numbering applies, not the counts reached, so a later
        // paragraph that names the same \ls can go on from the last number.
        numbering.reset();
        listNumber = 0;
        listLevel = 0;
        // This must follow reset(): a \page read before the paragraph's content still holds after
        // \pard, whereas a \pagebb before it is lost.
        paragraph.pageBreak = breakAtThisParagraph;
        paragraphDefinedSinceEnd = true;
        break;
    // These words have no effect and are listed only to keep them from being reported as unknown.
    case RTFControlWord::S:
    case RTFControlWord::SlMult: break;
    case RTFControlWord::Ql: paragraph.alignment = RTFUtilities::RTFAlignment::Left; break;
    case RTFControlWord::Qc: paragraph.alignment = RTFUtilities::RTFAlignment::Center; break;
    case RTFControlWord::Qr: paragraph.alignment = RTFUtilities::RTFAlignment::Right; break;
    case RTFControlWord::Sa: paragraph.afterspace = Spacing(n); break;
    case RTFControlWord::Sb: paragraph.beforeSpace = Spacing(n); break;
    // A negative \sl asks for exact spacing, and only its size is used: \sl-240 gives the same as
    // \sl240. The value is widened first because the lowest 32-bit number has no positive
    // counterpart in 32 bits.
    case RTFControlWord::Sl: paragraph.lineSpacing = Spacing(std::abs(int64_t(n))); break;
    case RTFControlWord::CbPat: // the automatic colour: no background
        // White stands for no background here, where the character words clear a flag instead.
        paragraph.backgroundColor = colorNumber(n).value_or(Color::RGB(255, 255, 255));
        break;
    case RTFControlWord::Li: paragraph.leftMargin = Length(n); break;
    case RTFControlWord::Ri: paragraph.rightMargin = Length(n); break;
    case RTFControlWord::Fi: paragraph.firstIndent = Length(n); break;
    case RTFControlWord::PageBB: paragraph.pageBreak = true; break;
    case RTFControlWord::RtlPar: paragraph.rightToLeft = true; break;
    case RTFControlWord::LtrPar: paragraph.rightToLeft = false; break;
    case RTFControlWord::Pict:
        setDestination(Destination::Picture);
        picture = PictureRecord{};
        break;
    case RTFControlWord::ShpPict: setDestination(Destination::ShapePicture); break;
    case RTFControlWord::Shp: beginShape(); break;
    case RTFControlWord::Field: beginField(); break;
    case RTFControlWord::ListText:
    case RTFControlWord::PnText:
        // In a group too deep to keep its state setDestination() returns false, and a label
        // already read must not be replaced by an empty one. The numbering words below test it for
        // the same reason.
        if (setDestination(Destination::ListLabel))
            listLabel = ListLabel{};
        break;
    case RTFControlWord::Pn:
        if (setDestination(Destination::Numbering))
            numbering = ParagraphNumbering{};
        break;
    case RTFControlWord::PnSecLvl:
        if (setDestination(Destination::Numbering)) {
            // The limit keeps the index inside the array: \pnseclvl0 defines level 1 at index 0,
            // and \pnseclvl12 defines level 9 at index 8. An earlier definition of the level is
            // replaced as a whole, so none of its words carry over.
            sectionLevelRead = std::clamp(n, 1, ListLevels);
            std::optional<ParagraphNumbering>& level = sectionLevels[size_t(sectionLevelRead - 1)];
            level = ParagraphNumbering{};
            level->level = sectionLevelRead;
        }
        break;
    // The list and level are only noted, without a range check. The label is made when the
    // paragraph's content begins, so \ls and \ilvl may come in either order.
    case RTFControlWord::Ls: listNumber = n; break;
    case RTFControlWord::Ilvl: listLevel = n; break;
    case RTFControlWord::ListTable: setDestination(Destination::ListTable); break;
    case RTFControlWord::ListOverrideTable: setDestination(Destination::ListOverrideTable); break;
    case RTFControlWord::Sect: restartCountsAtSection(); break;
    // An unknown word is reported and has no other effect, so text that follows it in the same
    // group is still read.
    default: reportUnknown(lexer->View(token.Name), "RTFReader.ParseControlWord"); break;
    }
}

// The script level of \super (1) or \sub (-1): off only for a parameter of 0.
int32_t RTFReader::scriptValue(int32_t level, std::string_view parameterText)
{
    // Blanks around the parameter are cut off first, so that one made of blanks alone counts as
    // missing.
    while (!parameterText.empty() && parameterText.front() == ' ')
        parameterText.remove_prefix(1);
    while (!parameterText.empty() && parameterText.back() == ' ')
        parameterText.remove_suffix(1);
    // A bare \super or \sub turns the script on.
    if (parameterText.empty())
        return level;
    // Neither the size nor the sign of the number matters: for level -1, both 6 and -6 give -1,
    // and 0 gives 0.
    return RTFUtilities::parameterValue(parameterText) == 0 ? 0 : level;
}
