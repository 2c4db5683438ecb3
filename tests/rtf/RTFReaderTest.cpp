/*
 * Feeds short RTF fragments to a RecordingReader and compares the events it raises, logged as
 * strings, with the list expected. The tables of ReadCase rows all run through one parameterised
 * test; in a log, "T:" stands before text and "P" marks a paragraph end, with the attributes in
 * force in braces. The tests at the end keep the reader itself, because they ask for its group
 * level, page settings or last state, or subclass RTFReader to act inside an event. The division
 * of text into segments is compared too, so joining or splitting runs differently fails a case
 * even when the text is unchanged.
 */
#include "RecordingReader.h"

#include <gtest/gtest.h>

namespace {

// One row of a table: an input and the events it must raise. An empty expected list still means
// "start" and "end", as the test adds both, so an empty input counts as a complete document.
struct ReadCase
{
    const char* name;
    QByteArray rtf;
    QStringList expected; // between "start" and "end"
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name for the
// parameter; without it a failure would show the struct as raw bytes. It has to stay in the
// namespace of ReadCase to be found.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReaderCases : public testing::TestWithParam<ReadCase>
{
};

TEST_P(ReaderCases, RaisesTheEvents)
{
    const ReadCase& c = GetParam();
    // A copy, because the parameter is const; the frame is added here so that no row has to repeat
    // it.
    QStringList expected = c.expected;
    expected.prepend("start");
    expected.append("end");
    EXPECT_EQ(RecordingReader::Read(c.rtf), expected) << c.name;
}

// Built from the code point, so it does not depend on the encoding of the source. As a QString it
// also makes "T:" + Eacute a concatenation, which two plain literals would not allow.
const QString Eacute = QString(QChar(0xE9));

// Plain characters and hex escapes arrive as separate segments, adjoining escapes as one: caf\'e9
// noir gives three segments, while \'e9\'e8x gives two. Decoding adjoining escapes together
// matters for double-byte code pages, where one character may take two of them. An escape without
// two hex digits yields no character: in a\'zz\'9 one z goes with the broken escape and the other
// is read as text. The blank that ends a control word belongs to the word, so "\ansi Hello"
// delivers no leading blank.
INSTANTIATE_TEST_SUITE_P(
    Core, ReaderCases,
    testing::Values(
        ReadCase{"plain", "{\\rtf1\\ansi Hello}", {"T:Hello"}},
        ReadCase{"empty", "", {}},
        ReadCase{"hex splits runs, formatting kept by the group",
                 "{\\rtf1\\ansi {\\b caf\\'e9 noir}}", {"T:caf {b}", "T:" + Eacute + " {b}", "T: noir {b}"}},
        ReadCase{"hex run decoded together", "{\\ansi \\'e9\\'e8x}",
                 {"T:" + Eacute + QChar(0xE8), "T:x"}},
        ReadCase{"ignorable destination", "{\\ansi {\\*\\generator Writer 1.0;}Text}", {"T:Text"}},
        ReadCase{"nothing of an ignorable destination is delivered", "{\\*\\foo {\\b x}\\~y\\\\z\\par}after",
                 {"T:after"}},
        ReadCase{"escaped characters", "\\\\\\{\\}", {"E:\\", "E:{", "E:}"}},
        ReadCase{"backslash and line feed is a paragraph", "a\\\nb", {"T:a", "P", "T:b"}},
        ReadCase{"backslash and carriage return too", "a\\\r\nb", {"T:a", "P", "T:b"}},
        ReadCase{"special symbols", "\\~\\_\\-", {"~", "_", "-"}},
        ReadCase{"stray group ends", "}}}", {}},
        ReadCase{"text after the last group", "{a}b", {"T:a", "T:b"}},
        ReadCase{"math group consumed", "{\\mmath a{b}c}d", {"T:d"}},
        ReadCase{"info group skipped", "{\\info{\\title T}{\\author A}}x", {"T:x"}},
        ReadCase{"error tokens passed over", "a\\'zz\\'9", {"T:a", "T:z"}}));

// The letter has no headers, footers or notes: their text is read as the
// letter's (a note's after it), each ending its last paragraph, also when
// its writer ends it without \par (as AbiWord does).
INSTANTIATE_TEST_SUITE_P(
    HeadersFootersAndNotes, ReaderCases,
    testing::Values(
        ReadCase{"a header and a footer without par",
                 "{\\rtf1{\\header\\pard\\plain Head text}{\\footer\\pard\\plain Foot text}\\sectd\\pard\\plain Body text\\par}",
                 {"T:Head text", "P {q?}", "T:Foot text", "P {q?}", "T:Body text", "P {q?}"}},
        ReadCase{"the headers and footers of first, left and right pages", "{\\headerl L}{\\headerf F}{\\footerr R}x",
                 {"T:L", "P", "T:F", "P", "T:R", "P", "T:x"}},
        ReadCase{"a header that ends with par adds no paragraph", "{\\header\\pard\\qc Head\\par}\\pard Body\\par",
                 {"T:Head", "P {qc}", "T:Body", "P {q?}"}},
        ReadCase{"a note without par keeps its paragraph's attributes", "A{\\footnote\\pard\\qc Note text}\\par",
                 {"T:A", "P", "T:__________", "P {q?}", "T:Note text", "P {qc}"}},
        ReadCase{"a comment without par", "A{\\*\\annotation\\pard\\qr Remark}\\par",
                 {"T:A", "P", "T:__________", "P {q?}", "T:[1] ", "T:Remark", "P {qr}"}}));

// Sizes are half points rounded up: \fs23 is 11.5 and gives 12, and \fs999999 is held at 1638. A
// missing colour number acts differently by word: \cf3 gives black text marked as coloured,
// \highlight9 no background at all. The later of two background words wins, so \cb1\highlight0
// leaves none. \b, \b1 and \b2 all switch bold on; only \b0 switches it off. With the symbol font,
// code page 936 would take B7 D8 as one double-byte character; the font's charset 2 gives U+F0B7
// and U+F0D8 instead.
INSTANTIATE_TEST_SUITE_P(
    CharacterWords, ReaderCases,
    testing::Values(
        ReadCase{"bold forms", "{\\b a}{\\b1 b}{\\b2 c}{\\b\\b0 d}", {"T:a {b}", "T:b {b}", "T:c {b}", "T:d"}},
        ReadCase{"ulnone", "{\\ul\\ulnone a}{\\ul0 b}{\\ul c}", {"T:a", "T:b", "T:c {ul}"}},
        // Other word processors' character backgrounds: \chcbpat and
        // \highlight, like \cb, name an entry of the colour table; the
        // automatic colour, or one the table lacks, is no background.
        ReadCase{"character backgrounds",
                 "{\\colortbl;\\red1\\green2\\blue3;\\red255\\green255\\blue0;}{\\chcbpat1 a}{\\highlight2 b}"
                 "{\\highlight9 c}{\\cb1\\highlight0 d}{\\cb0 e}",
                 {"T:a {cb=1,2,3}", "T:b {cb=255,255,0}", "T:c", "T:d", "T:e"}},
        // \fs0 states no size: the text takes the default size.
        ReadCase{"font size in half points", "{\\fs24 a}{\\fs23 b}{\\fs0 c}{\\fs999999 d}",
                 {"T:a {fs=12}", "T:b {fs=12}", "T:c", "T:d {fs=1638}"}},
        ReadCase{"state lasts until the group ends", "{\\b bold\\tab more}plain",
                 {"T:bold {b}", "T:\t {b}", "T:more {b}", "T:plain"}},
        ReadCase{"superscript ends with its group", "{\\super x}y", {"T:x {super}", "T:y"}},
        ReadCase{"script forms", "{\\super0 a}{\\sub b}{\\super\\nosupersub c}", {"T:a", "T:b {sub}", "T:c"}},
        ReadCase{"plain resets", "{\\b\\i\\ul a\\plain b}", {"T:a {b i ul}", "T:b"}},
        ReadCase{"cf0 is black and used", "{\\cf0 a}", {"T:a {cf=0,0,0}"}},
        ReadCase{"colour numbers", "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}{\\cf1 a}{\\cf2 b}{\\cf3 c}{\\cb1 d}",
                 {"T:a {cf=255,0,0}", "T:b {cf=0,0,255}", "T:c {cf=0,0,0}", "T:d {cb=255,0,0}"}},
        ReadCase{"character style number", "{\\cs5 a}", {"T:a {cs=5}"}},
        ReadCase{"special characters", "\\lquote\\rquote\\ldblquote\\rdblquote\\bullet\\endash\\emdash",
                 {"T:'", "T:'", "T:\"", "T:\"", "T:" + QString(QChar(0x2022)), "T:" + QString(QChar(0x2013)),
                  "T:" + QString(QChar(0x2014))}},
        ReadCase{"unknown word changes nothing", "{\\b\\foo a}", {"T:a {b}"}},
        ReadCase{"raised and lowered text", "{\\up6 a}{\\dn4 b}{\\up0 c}{\\dn d}", {"T:a {super}", "T:b {sub}", "T:c", "T:d {sub}"}},
        // Hidden text is not shown: none of it is delivered, and \v0 ends it.
        ReadCase{"hidden text", "a{\\v HIDDEN TEXT\\tab\\~\\_\\u8364?\\'e9\\{}b{\\v x\\v0 y}\\par",
                 {"T:a", "T:b", "T:y", "P"}},
        // Text that names no font, or one the table lacks, is in the \deff font.
        ReadCase{"default font", "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 Liberation Serif;}}a{\\f0 b}{\\f0\\plain c}{\\f9 d}}",
                 {"T:a {f=Liberation Serif}", "T:b {f=Arial}", "T:c {f=Liberation Serif}", "T:d {f=Liberation Serif}"}},
        ReadCase{"default font named after the table", "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Serif;}}\\deff1 a}",
                 {"T:a {f=Serif}"}},
        ReadCase{"a default font the table lacks is none", "{\\rtf1\\deff5{\\fonttbl{\\f0 Arial;}}a}", {"T:a"}},
        // A right-to-left run (\rtlch) shows the associated bold, italic and
        // size (\ab, \ai, \afs) where they are given, its own elsewhere; a
        // left-to-right one its own.
        ReadCase{"right-to-left runs", "{\\rtlch\\ab\\ai\\afs32 a}{\\b\\fs20\\rtlch\\afs32 b}{\\rtlch\\ab\\afs32\\ltrch\\fs20 c}"
                 "{\\ab\\afs40 d}{\\rtlch\\ab\\afs32\\plain e}",
                 {"T:a {b i fs=16}", "T:b {b fs=16}", "T:c {fs=10}", "T:d", "T:e"}},
        // A symbol font's bytes are its symbols (U+F000 + the byte), never
        // characters of the code page; its name is text all the same.
        ReadCase{"a symbol font's bytes are its symbols",
                 "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f2\\froman\\fcharset2 Symbol;}}{\\f2 \\'b7\\'d8a}}",
                 {QStringLiteral("T:\uF0B7\uF0D8 {f=Symbol}"), QStringLiteral("T:\uF061 {f=Symbol}")}},
        ReadCase{"a bullet written in a symbol font is a bullet in its item's font",
                 "{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0 Arial;}{\\f2\\fcharset2 Symbol;}}"
                 "{\\listtext\\pard\\plain\\f2\\fs20 \\'b7\\tab}\\pard\\plain\\f0 item\\par}",
                 {QStringLiteral("T:•\t {f=Arial fs=10}"), "T:item {f=Arial}", "P {q?}"}}));

INSTANTIATE_TEST_SUITE_P(
    Unicode, ReaderCases,
    testing::Values(
        ReadCase{"fallback dropped", "\\u8364?x", {"T:" + QString(QChar(0x20AC)), "T:x"}},
        ReadCase{"uc0 drops nothing", "\\uc0\\u8364?", {"T:" + QString(QChar(0x20AC)), "T:?"}},
        ReadCase{"surrogate pair", "\\uc0\\u-10179 \\u-8704 ", {"T:" + QString::fromUtf8("\xF0\x9F\x98\x80")}},
        // One program writes the halves of a pair with a \uc between them,
        // the second with its fallback.
        ReadCase{"surrogate pair across uc", "A\\uc0 \\u55357\\uc1 \\u56832\\'3f B",
                 {"T:A", "T:" + QString::fromUtf8("\xF0\x9F\x98\x80"), "T: B"}},
        ReadCase{"a high half then other text", "\\uc0\\u55357\\uc1 x", {"T:" + QString(QChar(0xFFFD)), "T:x"}},
        ReadCase{"text after two fallbacks comes after the characters", "\\u233?\\u232?abc",
                 {"T:" + Eacute + QChar(0xE8), "T:abc"}},
        ReadCase{"fallback hex counted", "\\u8364\\'80x", {"T:" + QString(QChar(0x20AC)), "T:x"}},
        ReadCase{"group end stops the skip", "{\\u8364}x", {"T:" + QString(QChar(0x20AC)), "T:x"}},
        ReadCase{"uc2", "\\uc2\\u8364??x", {"T:" + QString(QChar(0x20AC)), "T:x"}},
        ReadCase{"uc is scoped by the group", "{\\uc0 \\u8364?}\\u8364?", {"T:" + QString(QChar(0x20AC)), "T:?",
                                                                           "T:" + QString(QChar(0x20AC))}},
        ReadCase{"lone surrogate becomes U+FFFD", "\\uc0\\u-10179 x", {"T:" + QString(QChar(0xFFFD)), "T:x"}},
        ReadCase{"out of range value is dropped, its fallback too", "\\u70000?\\u-40000?x", {"T:x"}},
        ReadCase{"negative unit", "\\uc0\\u-1 ", {"T:" + QString(QChar(0xFFFF))}}));

// Paragraph words stay in force over \par until \pard, hence the growing tab list in the first
// case. After \pard the alignment is undefined, shown as q?, which differs from an explicit \ql.
// Lengths stop at 22 × 1440 = 31680 twips, and \sl loses its sign, which the smallest 32-bit value
// can only do if it is widened or clamped first. In tables a tab is held back until more text
// comes: of the four cells in \cell\cell b\cell\cell\row the first two give two tabs before b, and
// the last, empty one gives none.
INSTANTIATE_TEST_SUITE_P(
    ParagraphWords, ReaderCases,
    testing::Values(
        ReadCase{"tab stops accumulate until pard", "\\tx720\\tx1440\\par\\tx2160\\par\\pard\\par",
                 {"P {tx=720 tx=1440}", "P {tx=720 tx=1440 tx=2160}", "P {q?}"}},
        ReadCase{"tqr and tqc add no stop", "\\tqr\\tx5000\\tqc\\par", {"P {tx=5000}"}},
        ReadCase{"alignment", "\\qc\\par\\qr\\par\\ql\\par", {"P {qc}", "P {qr}", "P"}},
        ReadCase{"indents and spacing", "\\li720\\ri1440\\fi-360\\sb240\\sa120\\sl-360\\par",
                 {"P {li=720 ri=1440 fi=-360 sb=240 sa=120 sl=360}"}},
        ReadCase{"lengths are clamped to 22 inches, spacing to 0", "\\li99999999\\fi-99999999\\sb-5\\sl-2147483648\\par",
                 {"P {li=31680 fi=-31680 sl=31680}"}},
        ReadCase{"line is a paragraph", "a\\line b", {"T:a", "P", "T:b"}},
        ReadCase{"pagebb is a page break until the paragraph ends", "\\pard\\pagebb a\\par b\\par",
                 {"T:a", "P {q? pb}", "T:b", "P {q?}"}},
        // A page break after text starts the next paragraph's page; before
        // any text, its own, through a \pard as well.
        ReadCase{"page after text", "a\\page b\\par c\\par d\\par", {"T:a", "T:b", "P", "T:c", "P {pb}", "T:d", "P"}},
        ReadCase{"page before text", "a\\par\\page\\pard c\\par d\\par",
                 {"T:a", "P", "T:c", "P {q? pb}", "T:d", "P {q?}"}},
        ReadCase{"page at the end of a paragraph's text", "a{\\page}\\par b\\par", {"T:a", "P", "T:b", "P {pb}"}},
        // A table row is a paragraph, one tab between its cells, aligned
        // as its first cell; a paragraph end inside a cell is a blank.
        ReadCase{"table cells", "\\trowd\\cellx1000\\cellx3000\\pard\\intbl 3\\cell 450,00\\cell\\row after\\par",
                 {"T:3", "T:\t", "T:450,00", "P {q?}", "T:after", "P {q?}"}},
        ReadCase{"empty cells keep their places, the last adds no tab",
                 "\\trowd\\pard\\intbl\\cell\\cell b\\cell\\cell\\row", {"T:\t\t", "T:b", "P {q?}"}},
        ReadCase{"a row aligned as its first cell",
                 "\\trowd\\pard\\intbl\\qc a\\cell\\pard\\intbl\\qr 1\\cell\\row", {"T:a", "T:\t", "T:1", "P {qc}"}},
        ReadCase{"paragraphs in a cell", "\\trowd{\\intbl{\\pard x\\par y\\par}\\cell}{\\intbl{\\pard z\\par}\\cell}\\row",
                 {"T:x", "T: ", "T:y", "T:\t", "T:z", "P {q?}"}},
        ReadCase{"cbpat", "{\\colortbl;\\red1\\green2\\blue3;}\\cbpat1\\par\\cbpat0\\par\\cbpat7\\par",
                 {"P {bg=1,2,3}", "P", "P"}},
        ReadCase{"paragraph state is not scoped", "{\\qc a}\\par", {"T:a", "P {qc}"}},
        ReadCase{"right-to-left until ltrpar or pard", "\\rtlpar a\\par b\\par\\ltrpar c\\par\\rtlpar\\pard d\\par",
                 {"T:a", "P {rtl}", "T:b", "P {rtl}", "T:c", "P", "T:d", "P {q?}"}}));

// A note in a table cell reads as the same note outside a table does,
// each of its paragraphs its own; the cell's text goes on after it.
TEST(RTFReader, ANoteInATableCellKeepsItsParagraphs)
{
    // The first \chftn is the mark in the running text, the second the number inside the note;
    // both must come out as 1.
    const QByteArray note = "{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} First\\par\\pard\\qc Second\\par}";
    // The notes follow the text that refers to them, after a line of underscores in a paragraph of
    // its own. The first note paragraph is q? and the second qc, so each keeps its own alignment.
    const QStringList notes{"T:__________", "P {q?}", "T:1 {super}", "T: First", "P {q?}", "T:Second", "P {qc}"};
    // Drops the "start" and "end" entries, so that the log can be compared with the body events
    // and the notes joined together.
    const auto read = [](const QByteArray& rtf) {
        QStringList log = RecordingReader::Read(rtf);
        log.removeFirst();
        log.removeLast();
        return log;
    };
    // Outside a table the \par after B ends the paragraph first, and the notes come after that.
    EXPECT_EQ(read("\\pard A" + note + " B\\par"), QStringList({"T:A", "T:1 {super}", "T: B", "P {q?}"}) + notes);
    // In the cell the same \par becomes a blank before C, and the whole row ends in a single
    // paragraph. The \par words inside the note must not be turned into blanks like that, although
    // they too are read between \intbl and \cell.
    EXPECT_EQ(read("\\trowd\\pard\\intbl A" + note + " B\\par C\\cell D\\cell\\row"),
              QStringList({"T:A", "T:1 {super}", "T: B", "T: ", "T:C", "T:\t", "T:D", "P {q?}"}) + notes);
}

TEST(RTFReader, GroupLevelCountsEveryBrace)
{
    RecordingReader reader;
    reader.parse("}}}");
    EXPECT_EQ(reader.getGroupLevel(), -3);
    // The level carries over from the earlier parse on the same reader: two group starts and one
    // end add 1 to -3, which gives -2.
    reader.parse("{{a}");
    EXPECT_EQ(reader.getGroupLevel(), -2);
}

TEST(RTFReader, PageSettingsAreTakenAsRead)
{
    RecordingReader reader;
    reader.parse("{\\paperw11906\\paperh16838\\margl1000\\margr1001\\margt1002\\margb1003 x}");
    const RTFDocumentAttributes& d = reader.getDocumentAttributes();
    // The aggregate lists bottom, left, height, width, right, top. Every value in the input is
    // different, so a word stored in the wrong field would show.
    EXPECT_EQ(d, (RTFDocumentAttributes{1003, 1000, 16838, 11906, 1001, 1002}));
    EXPECT_TRUE(d.isUsable());
    // The defaults are 8.5 by 11 inches with margins of one inch, at 1440 twips to the inch.
    EXPECT_EQ(RTFDocumentAttributes{}, (RTFDocumentAttributes{1440, 1440, 15840, 12240, 1440, 1440}));
}

TEST(RTFReader, UnusablePageSettingsAreRecognised)
{
    struct Case
    {
        RTFDocumentAttributes d;
        bool usable;
    };
    // The limits are tested on both sides. Across the page 12240 - 6000 - 5520 leaves 720 twips,
    // half an inch, which is still usable, and one twip more of margin leaves 719, which is not.
    // The last row does the same down the page: 15840 - 7560 - 7561 = 719.
    const Case cases[] = {
        {{1440, 1440, 15840, 12240, 1440, 1440}, true},
        {{0, 0, 1440, 1440, 0, 0}, true},           // one inch, no margins
        {{0, 0, 1439, 12240, 0, 0}, false},         // below one inch
        {{0, 0, 31681, 12240, 0, 0}, false},        // above 22 inches
        {{1440, -1, 15840, 12240, 1440, 1440}, false}, // negative margin
        {{1440, 6000, 15840, 12240, 5521, 1440}, false}, // text area below half an inch
        {{1440, 6000, 15840, 12240, 5520, 1440}, true},
        {{7560, 1440, 15840, 12240, 1440, 7561}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.d.isUsable(), c.usable) << c.d.pageWidth << "x" << c.d.pageHeight;
}

// Each group inherits the state around it and adds to it, and each end takes back only what its
// own group changed. The text between the closing braces makes every step back visible: d has lost
// the underline, e the italic, f the bold.
TEST(RTFReader, CharacterStateIsRestoredAtEveryGroupEnd)
{
    RecordingReader reader;
    reader.parse("{\\b a{\\i b{\\ul c}d}e}f");
    EXPECT_EQ(reader.log, (QStringList{"start", "T:a {b}", "T:b {b i}", "T:c {b i ul}", "T:d {b i}", "T:e {b}", "T:f", "end"}));
}

TEST(RTFReader, TextNestedBeyondTheCapIsKeptAndTheStateComesBack)
{
    // Groups beyond the cap are read as part of the deepest group that
    // keeps its state; a destination begun that deep is passed over with
    // its group, the text around it kept.
    struct Case { const char* name; QByteArray deep; QStringList read; };
    // Each fragment switches italic on, which the outer group does not have. If the deep state
    // leaked out, the b after the closing braces would read {b i} instead of {b}.
    const Case cases[] = {
        {"text", "{\\i deep}", {"T:deep {b i}"}},
        {"paragraphs", "{\\i one\\par two}", {"T:one {b i}", "P", "T:two {b i}"}},
        {"an ignorable destination", "{\\i x{\\*\\foo hidden{y}}z}", {"T:x {b i}", "T:z {b i}"}},
        {"a picture", "{\\i x{\\pict\\pngblip 0011}z}", {"T:x {b i}", "T:z {b i}"}},
        {"a field", "{\\i x{\\field{\\*\\fldinst HYPERLINK \"h\"}{\\fldrslt r}}z}", {"T:x {b i}", "T:z {b i}"}},
    };
    for (const Case& c : cases) {
        QByteArray rtf = "{\\b a";
        // The depth has to exceed the reader's cap on saved states, or the loop would test
        // ordinary nesting; raise it if the cap grows beyond it.
        for (int i = 0; i < 5000; ++i)
            rtf += "{";
        rtf += c.deep;
        for (int i = 0; i < 5000; ++i)
            rtf += "}";
        // This b stands in the outer bold group again and c outside every group, so the pair shows
        // that ends beyond the cap did not remove states that were saved below it.
        rtf += "b}c";
        RecordingReader reader;
        reader.parse(rtf);
        QStringList expected{"start", "T:a {b}"};
        expected << c.read << "T:b {b}" << "T:c" << "end";
        EXPECT_EQ(reader.log, expected) << c.name;
        // Braces past the cap still count towards the level, otherwise it would not return to 0
        // here.
        EXPECT_EQ(reader.getGroupLevel(), 0) << c.name;
    }
}

TEST(RTFReader, EndOfParsingSeesTheStateInWhichTheLastParagraphEnded)
{
    // Takes its readings inside the end event, the moment at which a handler has to decide about a
    // last paragraph that no \par closed.
    struct Probe : RTFReader
    {
        RTFStyleAttributes atEnd;
        bool defined = false;
        void Event_EndOfParsing(const RTFDocumentAttributes&) override
        {
            atEnd = getCurrentStyle();
            defined = isParagraphDefinedSinceLastEnd();
        }
    };
    Probe probe;
    // The last group sets alignment, font and size but holds neither text nor \par. The end event
    // still sees Arial and 28 / 2 = 14 points although the closing braces have ended those groups,
    // and the paragraph counts as defined.
    probe.parse("{\\rtf1{\\fonttbl{\\f1\\fnil Arial;}}{\\pard a\\par}{\\pard\\qc \\f1 \\fs28 }}");
    EXPECT_EQ(probe.atEnd.font.font, "Arial");
    EXPECT_EQ(probe.atEnd.fontSize, 14);
    EXPECT_TRUE(probe.defined);
    EXPECT_EQ(probe.getCurrentParagraphAttributes().alignment, RTFUtilities::RTFAlignment::Center);

    Probe ended;
    // Only a group end follows the \par here, and that alone does not define a new paragraph.
    ended.parse("{\\pard a\\par}");
    EXPECT_FALSE(ended.defined);
}

// An exception thrown by a handler leaves parse() unchanged, and the end event is not raised
// afterwards. A handler that finishes its work in Event_EndOfParsing therefore cannot count on
// that call when one of its other events throws.
TEST(RTFReader, HandlerExceptionsReachTheCaller)
{
    struct Throwing : RTFReader
    {
        bool ended = false;
        void Event_TextSegment(const QString&) override { throw std::runtime_error("handler"); }
        void Event_EndOfParsing(const RTFDocumentAttributes&) override { ended = true; }
    };
    Throwing reader;
    EXPECT_THROW(reader.parse("x"), std::runtime_error);
    EXPECT_FALSE(reader.ended);
}

} // namespace
