// A list paragraph's label reads as text at its start: made from the list
// table's levels when the paragraph names only its list and level, or from
// its own numbering (\pn) when it has that.
#include "rtf/RTFReader.h"

#include <gtest/gtest.h>

namespace {

// Rebuilds the plain text of a document, one string per paragraph. Labels arrive through the same
// text event as the paragraph's own words, so they end up in front of them in the same string, and
// formatting is ignored.
class ParagraphReader : public RTFReader
{
public:
    // Starts with one empty string because text is appended to the last element; the list must
    // hold one before the first event arrives.
    QStringList paragraphs{QString()};

protected:
    void Event_TextSegment(const QString& text) override { paragraphs.last() += text; }
    void Event_NewParagraph() override { paragraphs << QString(); }
};

QStringList Paragraphs(const QByteArray& rtf)
{
    ParagraphReader reader;
    reader.parse(rtf);
    // A closing \par opens one more paragraph that gets no text, so that last empty string is
    // dropped. Just one is removed: text without a closing \par stays, and a document without any
    // text gives an empty list.
    if (reader.paragraphs.last().isEmpty())
        reader.paragraphs.removeLast();
    return reader.paragraphs;
}

// A list of three levels ("1.", "1.1", "a)") as list 7; a list of other
// formats as list 8: upper roman from 3 followed by a blank, then legal
// numbering followed by nothing that goes on when the level above
// advances, then two figures; bullets as list 9.
const QByteArray ListTable =
    "{\\*\\listtable"
    "{\\list\\listtemplateid1"
    "{\\listlevel\\levelnfc0\\levelnfcn0\\levelfollow0\\levelstartat1{\\leveltext\\leveltemplateid11\\'02\\'00.;}"
    "{\\levelnumbers\\'01;}\\fi-360\\li720}"
    "{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'03\\'00.\\'01;}{\\levelnumbers\\'01\\'03;}}"
    "{\\listlevel\\levelnfc4\\levelstartat1{\\leveltext\\'02\\'02);}{\\levelnumbers\\'01;}}"
    "{\\listname Outline;}\\listid7}"
    "{\\list\\listsimple"
    "{\\listlevel\\levelnfc1\\levelstartat3\\levelfollow1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}"
    "{\\listlevel\\levelnfc4\\levellegal\\levelnorestart\\levelfollow2{\\leveltext\\'03\\'00.\\'01;}{\\levelnumbers\\'01\\'03;}}"
    "{\\listlevel\\levelnfc22{\\leveltext\\'02(\\'02;}{\\levelnumbers\\'02;}}"
    "\\listid8}"
    "{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}\\f3}{\\listlevel\\levelnfc23{\\leveltext\\'01o;}}"
    "{\\listlevel\\levelnfc255{\\leveltext\\'00;}}\\listid9}"
    "}"
    "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}"
    "{\\listoverride\\listid8\\listoverridecount0\\ls2}{\\listoverride\\listid9\\listoverridecount0\\ls3}"
    "{\\listoverride\\listid7\\listoverridecount1{\\lfolevel\\listoverridestartat\\levelstartat5}\\ls4}}";

// Puts the tables before the text, as \ls numbers are looked up through the overrides: \ls1 and
// \ls4 lead to list 7, \ls2 to list 8, \ls3 to list 9. In a level text the first byte is the
// length and a byte such as \'00 or \'01 is the place of that level's number. So \'03\'00.\'01; is
// three characters long, and with counts 2 and 1 reads "2.1"; \levelnumbers names positions 1 and
// 3 as the places.
QByteArray WithListTable(const QByteArray& text) { return "{\\rtf1\\ansi" + ListTable + text + "}"; }

// An expected paragraph is the label, what follows it, and the text. What follows is a tab unless
// \levelfollow1 asks for a blank or \levelfollow2 for nothing, as in "III. x" and "3.1y".
struct ListCase
{
    const char* name;
    QByteArray rtf;
    QStringList paragraphs;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

// Three instantiations share this suite, so their prefixes (ListTable, ParagraphNumbering,
// SymbolFontBullets) have to differ.
class ListLabels : public testing::TestWithParam<ListCase>
{
};

TEST_P(ListLabels, ReadAsTextAtTheParagraphsStart)
{
    EXPECT_EQ(Paragraphs(GetParam().rtf), GetParam().paragraphs);
}

// The last \ilvl counts, and a level passed over is not advanced: "deeper" is a) under 2, yet the
// next level-1 item is still 2.1. The \levellegal level shows the roman III as 3, and
// \levelnorestart lets it go on to 4.3 after IV. \ls4 shares list 7's levels but counts alone from
// 5. A written 7. counts as one item, so 2. follows, not 8. Level 40 falls to the list's last
// level, -3 to its first. The broken text claims nine characters, so its ";" is text, and the
// place for the absent level 5 gives nothing.
INSTANTIATE_TEST_SUITE_P(
    ListTable, ListLabels,
    testing::Values(
        ListCase{"levels count apart, a deeper one restarting when one above it advances",
                 WithListTable("\\pard\\ls1 one\\par\\pard\\ls1\\ilvl1 one.one\\par\\pard\\ls1\\ilvl2 a\\par"
                               "\\pard\\ls1\\ilvl2 b\\par\\pard\\ls1\\ilvl1 one.two\\par\\pard\\ls1 two\\par"
                               "\\pard\\ls1\\ilvl1\\ilvl2 deeper\\par\\pard\\ls1\\ilvl1 two.one\\par\\pard plain\\par"),
                 {"1.\tone", "1.1\tone.one", "a)\ta", "b)\tb", "1.2\tone.two", "2.\ttwo", "a)\tdeeper",
                  "2.1\ttwo.one", "plain"}},
        ListCase{"formats, starts and what follows the label",
                 WithListTable("\\pard\\ls2 x\\par\\pard\\ls2\\ilvl1 y\\par\\pard\\ls2\\ilvl1 z\\par"
                               "\\pard\\ls2 w\\par\\pard\\ls2\\ilvl2 v\\par\\pard\\ls2\\ilvl1 u\\par"),
                 {"III. x", "3.1y", "3.2z", "IV. w", "(01\tv", "4.3u"}},
        ListCase{"bullets, a symbol font's as a bullet, and a level without a label",
                 WithListTable("\\pard\\ls3 dot\\par\\pard\\ls3\\ilvl1 circle\\par\\pard\\ls3\\ilvl2 none\\par"),
                 {QStringLiteral("•\tdot"), "o\tcircle", "\tnone"}},
        ListCase{"each list counts on its own, and an override starts anew",
                 WithListTable("\\pard\\ls1 a\\par\\pard\\ls4 b\\par\\pard\\ls1 c\\par\\pard\\ls4 d\\par"
                               "\\pard\\ls4\\ilvl1 e\\par"),
                 {"1.\ta", "5.\tb", "2.\tc", "6.\td", "6.1\te"}},
        ListCase{"a label written out is taken as it is, and counts",
                 WithListTable("{\\listtext\\pard\\plain 7.\\tab}\\pard\\ls1 a\\par\\pard\\ls1 b\\par"),
                 {"7.\ta", "2.\tb"}},
        ListCase{"a list table that is not an ignorable destination",
                 "{\\rtf1{\\listtable{\\list{\\listlevel\\levelnfc2{\\leveltext\\'02\\'00);}}\\listid3}}"
                 "{\\listoverridetable{\\listoverride\\listid3\\ls6}}\\pard\\ls6 a\\par\\pard\\ls6 b\\par}",
                 {"i)\ta", "ii)\tb"}},
        ListCase{"lists, levels and places the table lacks",
                 WithListTable("\\pard\\ls5 no override\\par\\pard\\ls1\\ilvl40 last level\\par"
                               "\\pard\\ls1\\ilvl-3 first level\\par"),
                 {"no override", "a)\tlast level", "1.\tfirst level"}},
        ListCase{"a broken level text gives what it holds",
                 "{\\rtf1{\\*\\listtable{\\list{\\listlevel{\\leveltext\\'09\\'00\\'05-;}{\\levelnumbers\\'01\\'02\\'09;}}"
                 "{\\listlevel}\\listid1}{\\list\\listid2}}{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}"
                 "{\\listoverride\\listid2\\ls2}{\\listoverride\\ls3}}"
                 "\\pard\\ls1 a\\par\\pard\\ls1\\ilvl1 b\\par\\pard\\ls2 c\\par\\pard\\ls3 d\\par}",
                 {"1-;\ta", "\tb", "c", "d"}}));

// Bullets, simple lists and outline levels keep separate counts, so I. is followed by II. whatever
// stands between. \pnrestart starts again at 1 after \sect; without it i. goes on to ii. A
// paragraph's words replace its section level's one by one: \pndec on level 2 turns (a) into (1),
// and a \pntxtb of its own still leaves the level's \pntxta, giving "[a)". With \pnprev the label
// above is put in front, so 1. and 2. make "1.2."; a blank written label gives way to the made
// one. A list still counts a paragraph that \pn labels, hence "2." after "A:".
INSTANTIATE_TEST_SUITE_P(
    ParagraphNumbering, ListLabels,
    testing::Values(
        ListCase{"outline levels, a deeper one restarting when one above it advances",
                 "{\\rtf1\\pard{\\*\\pn\\pnlvl1\\pnucrm{\\pntxta .}}A\\par\\pard{\\*\\pn\\pnlvl2\\pnucltr{\\pntxta .}}B\\par"
                 "\\pard{\\*\\pn\\pnlvl2\\pnucltr{\\pntxta .}}C\\par\\pard{\\*\\pn\\pnlvl1\\pnucrm{\\pntxta .}}D\\par"
                 "\\pard{\\*\\pn\\pnlvl2\\pnucltr{\\pntxtb (}{\\pntxta )}}E\\par}",
                 {"I.\tA", "A.\tB", "B.\tC", "II.\tD", "(A)\tE"}},
        ListCase{"a bullet and a simple list beside the outline levels, each counted apart",
                 "{\\rtf1\\pard{\\*\\pn\\pnlvl1\\pnucrm{\\pntxta .}}A\\par\\pard{\\*\\pn\\pnlvl3\\pnlvlblt{\\pntxtb\\bullet}}x\\par"
                 "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart4{\\pntxta .}}y\\par\\pard{\\*\\pn\\pnlvl1\\pnucrm{\\pntxta .}}B\\par"
                 "\\pard{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}z\\par}",
                 {"I.\tA", QStringLiteral("•\tx"), "4.\ty", "II.\tB", "5.\tz"}},
        ListCase{"numbering that restarts at each section, and numbering that goes on",
                 "{\\rtf1\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnrestart{\\pntxta .}}a\\par"
                 "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnrestart{\\pntxta .}}b\\par\\sect"
                 "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnrestart{\\pntxta .}}c\\par"
                 "\\pard\\ls2{\\*\\pn\\pnlvlbody\\pnlcrm{\\pntxta .}}d\\par\\sect"
                 "\\pard\\ls2{\\*\\pn\\pnlvlbody\\pnlcrm{\\pntxta .}}e\\par}",
                 {"1.\ta", "2.\tb", "1.\tc", "i.\td", "ii.\te"}},
        ListCase{"outline levels the section numbers, a paragraph's own words over its level's",
                 "{\\rtf1\\sectd{\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}"
                 "{\\*\\pnseclvl2\\pnlcltr\\pnstart1{\\pntxtb (}{\\pntxta )}}"
                 "\\pard{\\*\\pn\\pnlvl1}A\\par\\pard{\\*\\pn\\pnlvl2}B\\par\\pard{\\*\\pn\\pnlvl2}C\\par"
                 "\\pard{\\*\\pn\\pnlvl1}D\\par\\pard{\\*\\pn\\pnlvl2\\pndec}E\\par"
                 "\\pard{\\*\\pn\\pnlvl3\\pnlcrm}F\\par\\pard G\\par}",
                 {"I.\tA", "(a)\tB", "(b)\tC", "II.\tD", "(1)\tE", "i\tF", "G"}},
        ListCase{"a paragraph's own texts before and after its number take the place of its section level's",
                 "{\\rtf1\\sectd{\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}"
                 "{\\*\\pnseclvl2\\pnlcltr\\pnstart1{\\pntxtb (}{\\pntxta )}}"
                 "\\pard{\\*\\pn\\pnlvl1\\pnucrm\\pnstart1{\\pntxta .}}Word 95 heading\\par"
                 "\\pard{\\*\\pn\\pnlvl1\\pnucrm\\pnstart1{\\pntxta )}}own after\\par"
                 "\\pard{\\*\\pn\\pnlvl1\\pnucrm\\pnstart1{\\pntxtb (}}own before\\par"
                 "\\pard{\\*\\pn\\pnlvl2{\\pntxtb [}}own before, the level's after\\par}",
                 {"I.\tWord 95 heading", "II)\town after", "(III.\town before", "[a)\town before, the level's after"}},
        // AbiWord writes its sub-items at level 9 below a simple list's
        // items, with \pnprev, and blank labels before them.
        ListCase{"the level above's label goes first (\\pnprev), the count restarting under each of its numbers",
                 "{\\rtf1\\pard{\\listtext\\pard\\fi-431\\li720  \t}{\\*\\pn\\pnql\\pnstart1\\pnlvlbody\\pndec{\\pntxtb }{\\pntxta .}}"
                 "\\ls1\\ilvl0 One\\par"
                 "\\pard{\\listtext\\pard  \t}{\\*\\pn\\pnql\\pnstart1\\pnprev\\pnlvl9\\pndec{\\pntxtb }{\\pntxta .}}\\ls1\\ilvl1 Sub one\\par"
                 "\\pard{\\*\\pn\\pnql\\pnstart1\\pnprev\\pnlvl9\\pndec{\\pntxtb }{\\pntxta .}}\\ls1\\ilvl1 Sub two\\par"
                 "\\pard{\\*\\pn\\pnql\\pnstart1\\pnlvlbody\\pndec{\\pntxtb }{\\pntxta .}}\\ls1\\ilvl0 Two\\par"
                 "\\pard{\\*\\pn\\pnql\\pnstart1\\pnprev\\pnlvl9\\pndec{\\pntxtb }{\\pntxta .}}\\ls1\\ilvl1 Under two\\par"
                 "\\pard{\\*\\pn\\pnql\\pnstart1\\pnlvlbody\\pndec{\\pntxtb }{\\pntxta .}}\\ls2\\ilvl0 Other list\\par"
                 "\\pard{\\*\\pn\\pnql\\pnstart1\\pnprev\\pnlvl9\\pnlcltr{\\pntxtb }{\\pntxta .}}\\ls2\\ilvl1 Letter a\\par"
                 "\\pard{\\*\\pn\\pnql\\pnstart1\\pnprev\\pnlvl9\\pnlcltr{\\pntxtb }{\\pntxta .}}\\ls2\\ilvl1 Letter b\\par}",
                 {"1.\tOne", "1.1.\tSub one", "1.2.\tSub two", "2.\tTwo", "2.1.\tUnder two", "1.\tOther list",
                  "1.a.\tLetter a", "1.b.\tLetter b"}},
        ListCase{"outline levels each showing the one above",
                 "{\\rtf1\\pard{\\*\\pn\\pnlvl1\\pndec{\\pntxta .}}A\\par\\pard{\\*\\pn\\pnlvl2\\pnprev\\pndec{\\pntxta .}}B\\par"
                 "\\pard{\\*\\pn\\pnlvl3\\pnprev\\pnlcltr{\\pntxta )}}C\\par\\pard{\\*\\pn\\pnlvl3\\pnlcltr{\\pntxta )}}D\\par"
                 "\\pard{\\*\\pn\\pnlvl2\\pnprev\\pndec{\\pntxta .}}E\\par}",
                 {"1.\tA", "1.1.\tB", "1.1.a)\tC", "b)\tD", "1.2.\tE"}},
        ListCase{"the paragraph's numbering before its list's",
                 WithListTable("\\pard\\ls1{\\*\\pn\\pnlvlbody\\pnucltr{\\pntxta :}}a\\par\\pard\\ls1 b\\par"),
                 {"A:\ta", "2.\tb"}}));

// Word writes every bulleted item's label in a symbol font (\fcharset2):
// Symbol's dot B7, Wingdings' square A7 and arrow D8. Those bytes are the
// font's symbols whatever the letter's code page, on each road a label
// comes by: written before the item (\listtext, \pntext) or made from its
// numbering in the font \pnf names.
std::vector<ListCase> SymbolBulletCases()
{
    // The same bytes mean something else in these code pages: B7 is a middle dot in 1252, a
    // half-width katakana in 932 and the first byte of a two-byte character in 936. Decoding a
    // label by the document's code page would therefore fail at least one case.
    static const char* const codePages[] = {"1252", "932", "936"};
    std::vector<ListCase> cases;
    // Each document has four paragraphs. The first two get their labels from \listtext in Symbol
    // and Wingdings; no list table is present, so \ls1 could supply none. The third has both a
    // \pntext and a \pn bullet but must show a single label. The fourth has just \pn, so its label
    // is made from \pntxtb in the font \pnf2 names. Square and arrow are expected as the same
    // round bullet as the dot, since all symbol font bullets read as one character.
    for (const char* codePage : codePages)
        cases.push_back(ListCase{
            codePage,
            QByteArray("{\\rtf1\\ansi\\ansicpg") + codePage
                + "{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f2\\fbidi\\froman\\fcharset2\\fprq2 Symbol;}"
                  "{\\f3\\fbidi\\fnil\\fcharset2\\fprq2 Wingdings;}}"
                  "{\\listtext\\pard\\plain\\f2\\fs20 \\'b7\\tab}\\pard\\ls1 dot\\par"
                  "{\\listtext\\pard\\plain\\f3\\fs20 \\'a7\\tab}\\pard\\ls1\\ilvl1 square\\par"
                  "{\\pntext\\f3\\'d8\\tab}\\pard{\\*\\pn\\pnlvlblt\\pnf3\\pnindent360{\\pntxtb\\'d8}}arrow\\par"
                  "\\pard{\\*\\pn\\pnlvlblt\\pnf2\\pnindent360{\\pntxtb\\'b7}}made\\par}",
            {QStringLiteral("•\tdot"), QStringLiteral("•\tsquare"), QStringLiteral("•\tarrow"), QStringLiteral("•\tmade")}});
    return cases;
}

// The cases are built by a loop at run time, so they come in through ValuesIn, which keeps its own
// copies of the returned vector's elements. A failing case is shown by its code page.
INSTANTIATE_TEST_SUITE_P(SymbolFontBullets, ListLabels, testing::ValuesIn(SymbolBulletCases()));

} // namespace
