/*
 * Checks what the reader keeps from a document's colour table, font table and stylesheet. Each
 * test parses a fragment and then asks the reader by number (LookUpColor, LookUpFont) or for its
 * style lists; some also compare the event log, where the tables must leave no trace. The tables
 * live in the reader and outlast the parse, so a test uses a fresh reader for each independent
 * fragment.
 */
#include "RecordingReader.h"

#include <gtest/gtest.h>

namespace {

// Returns the reader it was given, which has to outlive the result; the tests here ignore that and
// query their own variable.
RecordingReader& Parse(RecordingReader& reader, const QByteArray& rtf)
{
    reader.parse(rtf);
    return reader;
}

// LookUpColor takes the colour number minus one.
TEST(RTFReaderColorTable, EveryEntryCountsWhateverTheFirstIs)
{
    RecordingReader r;
    Parse(r, "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}");
    EXPECT_EQ(r.LookUpColor(0), Color::RGB(255, 0, 0));
    EXPECT_EQ(r.LookUpColor(1), Color::RGB(0, 0, 255));
    // Numbers past the end of the table, and -1 for \cf0, give the default colour instead of
    // failing.
    EXPECT_EQ(r.LookUpColor(2), Color{});
    EXPECT_EQ(r.LookUpColor(-1), Color{});

    // No automatic first entry, as one word processor writes it: colour 0
    // is black, 1 red, 2 blue.
    RecordingReader noAuto;
    Parse(noAuto, "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}");
    EXPECT_EQ(noAuto.LookUpColor(0), Color::RGB(255, 0, 0));
    EXPECT_EQ(noAuto.LookUpColor(1), Color::RGB(0, 0, 255));
}

TEST(RTFReaderColorTable, EmptyTableGivesBlack)
{
    // The third table is never closed, so its pending \red5 does not become an entry. In a closed
    // table, an entry without its semicolon does count.
    for (const char* rtf : {"{\\colortbl;}", "{\\colortbl}", "{\\colortbl;\\red5"}) {
        RecordingReader r;
        Parse(r, rtf);
        EXPECT_EQ(r.LookUpColor(0), Color{}) << rtf;
    }
}

TEST(RTFReaderColorTable, AnIncompleteEntryIsAnEntryWithItsMissingComponentsZero)
{
    RecordingReader r;
    Parse(r, "{\\colortbl;\\red255\\green128;\\blue64;\\red1\\green2\\blue3}");
    EXPECT_EQ(r.LookUpColor(0), Color::RGB(255, 128, 0));
    EXPECT_EQ(r.LookUpColor(1), Color::RGB(0, 0, 64));
    EXPECT_EQ(r.LookUpColor(2), Color::RGB(1, 2, 3)) << "the last entry counts without its \";\"";
}

TEST(RTFReaderColorTable, ASecondTableReplacesTheFirstAndComponentsAreClamped)
{
    RecordingReader r;
    // The second table has one colour, so number 1, green 9 in the first, must be gone. 300 is
    // held at 255 and -5 at 0.
    Parse(r, "{\\colortbl;\\red1\\green1\\blue1;\\red9\\green9\\blue9;}{\\colortbl;\\red300\\green-5\\blue2;}");
    EXPECT_EQ(r.LookUpColor(0), Color::RGB(255, 0, 2));
    EXPECT_EQ(r.LookUpColor(1), Color{});
}

TEST(RTFReaderFontTable, ReadsEntriesWithAndWithoutGroups)
{
    // Both spellings must read alike: in the second, the next \f starts a new font instead of a
    // group. A font without \fcharset reports -1, and the \panose digits stay out of the name. The
    // largest int gives Symbol although no table declares it.
    for (const char* rtf : {"{\\fonttbl{\\f0\\fswiss\\fcharset0 Helvetica;}{\\f1{\\*\\panose 02020603050405020304}Times New Roman;}}",
                            "{\\fonttbl\\f0\\fswiss\\fcharset0 Helvetica;\\f1{\\*\\panose 0202}Times New Roman;}"}) {
        RecordingReader r;
        Parse(r, rtf);
        EXPECT_EQ(r.LookUpFont(0), (RTFFont{0, "Helvetica"})) << rtf;
        EXPECT_EQ(r.LookUpFont(1), (RTFFont{-1, "Times New Roman"})) << rtf;
        EXPECT_EQ(r.LookUpFont(2147483647), (RTFFont{77, "Symbol"}));
        EXPECT_EQ(r.LookUpFont(2), RTFFont{});
    }
}

TEST(RTFReaderFontTable, JoinsEveryPieceOfANameUpToItsSemicolon)
{
    RecordingReader r;
    // A semicolon written as \'3B is part of the name, while a bare one ends it; \f2 has none, so
    // its closing brace ends the name. The "?" after the euro's number is its fallback and is
    // skipped, as is the \falt group.
    Parse(r, "{\\fonttbl{\\f0\\fnil Caf\\'e9 \\{X\\}\\'3B\\u8364?Y;}{\\f1\\fnil Plain{\\*\\falt Other};}{\\f2 NoSemicolon}}");
    EXPECT_EQ(r.LookUpFont(0).font, QString::fromUtf8("Café {X};€Y"));
    EXPECT_EQ(r.LookUpFont(1).font, "Plain");
    EXPECT_EQ(r.LookUpFont(2).font, "NoSemicolon");
}

TEST(RTFReaderFontTable, LaterDeclarationWinsAndStrayCharsetChangesNothing)
{
    RecordingReader r;
    // The \fcharset77 and "stray;" come before any \f, so they belong to no font, and number 0
    // stays unset.
    Parse(r, "{\\fonttbl\\fcharset77 stray;{\\f3 First;}{\\f3\\fcharset128 Second;}}");
    EXPECT_EQ(r.LookUpFont(3), (RTFFont{128, "Second"}));
    EXPECT_EQ(r.LookUpFont(0), RTFFont{});
}

TEST(RTFReaderFontTable, FontTableEntryKeepsItsNameWhenTheStateLeavesIt)
{
    RecordingReader r;
    // Leaving a group or meeting \plain resets the current font. If that wrote through to the
    // table entry, the last run would lose its name.
    Parse(r, "{\\fonttbl{\\f1\\fcharset0 Arial;}}{\\f1 a}{\\plain b}{\\f1 c}");
    EXPECT_EQ(r.log, (QStringList{"start", "T:a {f=Arial}", "T:b", "T:c {f=Arial}", "end"}));
    EXPECT_EQ(r.LookUpFont(1), (RTFFont{0, "Arial"}));
}

TEST(RTFReaderFontTable, CharacterSetsChooseTheDecoding)
{
    struct Case
    {
        QByteArray rtf;
        QString expected;
    };
    const Case cases[] = {
        {"{\\fonttbl{\\f0\\fcharset77 M;}}\\f0 \\'8e", QString(QChar(0xE9))},          // Mac Roman
        {"{\\fonttbl{\\f0\\fcharset128 J;}}\\f0 \\'82\\'a0", QString(QChar(0x3042))},  // Shift JIS
        // The Mac sets above 77 are the Mac encodings of base number set − 77.
        {"{\\fonttbl{\\f0\\fcharset78 J;}}\\f0 \\'82\\'a0", QString(QChar(0x3042))},   // base 1, Japanese
        {"{\\fonttbl{\\f0\\fcharset83 G;}}\\f0 \\'c1", QString(QChar(0x039D))},          // base 6, Greek
        {"{\\fonttbl{\\f0\\fcharset84 C;}}\\f0 \\'80", QString(QChar(0x0410))},          // base 7, Cyrillic
        {"{\\fonttbl{\\f0\\fcharset106 E;}}\\f0 \\'88", QString(QChar(0x0105))},         // base 29, Central European
        {"{\\fonttbl{\\f0\\fcharset204 R;}}\\f0 \\'c0", QString(QChar(0x0410))},       // Windows-1251
        {"{\\fonttbl{\\f0\\fcharset238 E;}}\\f0 \\'b9", QString(QChar(0x0105))},       // Windows-1250
        {"\\ansi\\ansicpg1251 \\'c0", QString(QChar(0x0410))},                          // code page fallback
        {"\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 A;}}\\f0 \\'c0", QString(QChar(0x0410))},
        {"\\mac \\'8e", QString(QChar(0xE9))},
        {"\\pc \\'82", QString(QChar(0xE9))},
        {"\\pca \\'d0", QString(QChar(0x00F0))},
        {"\\'80", QString(QChar(0x20AC))},                                              // Windows-1252 by default
        {"{\\fonttbl{\\f0\\fcharset2 S;}}\\f0 \\'e9", QString(QChar(0xF0E9))},         // symbol: the font's own code
        {"{\\fonttbl{\\f0\\fcharset128 J;}}\\f0 \\'82", QString(QChar(0xFFFD))},       // cut multi-byte character
    };
    // Entry 1 is the text after "start"; value() gives an empty string if there is none, so the
    // case fails instead of crashing. section() cuts off the formatting after the first blank,
    // which works because no expected text contains one.
    for (const Case& c : cases)
        EXPECT_EQ(RecordingReader::Read(c.rtf).value(1).section(' ', 0, 0), "T:" + c.expected)
            << c.rtf.constData();
}

TEST(RTFReaderStyleSheet, ReadsParagraphAndCharacterStyles)
{
    RecordingReader r;
    // A style defines just the properties its words name, so Normal leaves alignment and bold
    // undefined. \fs counts half points, making 28 into 14, and \qc is alignment 2. \cf1 and \f0
    // are resolved through the tables in front.
    Parse(r, "{\\colortbl;\\red255\\green0\\blue0;}{\\fonttbl{\\f0 Helvetica;}}"
             "{\\stylesheet{\\s0 Normal;}{\\s1\\qc\\b\\fs28\\f0 Heading;}{\\*\\cs2\\additive\\i\\cf1 Emphasis;}}");
    const auto paragraphStyles = r.getParagraphStyles();
    ASSERT_EQ(paragraphStyles.size(), 2u);
    EXPECT_EQ(paragraphStyles[0]->getStyleName(), "Normal");
    EXPECT_FALSE(paragraphStyles[0]->alignment.isDefined() || paragraphStyles[0]->bold.isDefined());
    const auto& heading = *paragraphStyles[1];
    EXPECT_EQ(heading.getStyleName(), "Heading");
    EXPECT_EQ(heading.getStyleNumber(), 1);
    EXPECT_TRUE(heading.alignment.isDefined() && heading.bold.isDefined() && heading.fontSize.isDefined());
    EXPECT_EQ(heading.alignment.get(), 2);
    EXPECT_TRUE(heading.bold.get());
    EXPECT_EQ(heading.fontSize.get(), 14);
    EXPECT_EQ(heading.fontName.get(), "Helvetica");
    const auto characterStyles = r.getCharacterStyles();
    ASSERT_EQ(characterStyles.size(), 1u);
    EXPECT_EQ(characterStyles[0]->getStyleName(), "Emphasis");
    EXPECT_EQ(characterStyles[0]->getStyleNumber(), 2);
    EXPECT_TRUE(characterStyles[0]->italic.get());
    EXPECT_TRUE(characterStyles[0]->textColor.isDefined());
    EXPECT_EQ(characterStyles[0]->textColor.get(), Color::RGB(255, 0, 0));
}

TEST(RTFReaderStyleSheet, StyleWordsAndTheirUnits)
{
    RecordingReader r;
    // Indents are twips turned into inches: 720 / 1440 is 0.5 and -360 is -0.25. With \slmult1,
    // \sl counts 240ths of a line, so 360 is 1.5. The huge \sb is held at 22. \b0 defines bold as
    // false, which differs from not naming it.
    Parse(r, "{\\stylesheet{\\s3\\b0\\li720\\fi-360\\sl360\\slmult1\\sb99999999 Body;}}");
    const auto styles = r.getParagraphStyles();
    ASSERT_EQ(styles.size(), 1u);
    const auto& s = *styles[0];
    EXPECT_TRUE(s.bold.isDefined());
    EXPECT_FALSE(s.bold.get());
    EXPECT_DOUBLE_EQ(s.leftMargin.get(), 0.5);
    EXPECT_DOUBLE_EQ(s.firstIndent.get(), -0.25);
    EXPECT_DOUBLE_EQ(s.lineSpacing.get(), 1.5);
    EXPECT_DOUBLE_EQ(s.beforeSpace.get(), 22.0);
}

TEST(RTFReaderStyleSheet, NamesCompareWithoutCaseAndNamelessEntriesAreDropped)
{
    RecordingReader r;
    // "heading" takes the place of "Heading", so the first style is number 2. \s3 has no name and
    // is dropped, while the table style \ts11 is listed among the paragraph styles.
    Parse(r, "{\\stylesheet{\\s1\\b Heading;}{\\s2\\i heading;}{\\s3\\qc}{\\*\\ts11\\tsrowd Normal Table;}}");
    const auto styles = r.getParagraphStyles();
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_EQ(styles[0]->getStyleNumber(), 2);
    EXPECT_TRUE(styles[0]->italic.get());
    EXPECT_EQ(styles[1]->getStyleName(), "Normal Table");
}

TEST(RTFReaderStyleSheet, NoStylesheetGivesNoStyles)
{
    RecordingReader r;
    Parse(r, "{\\rtf1 x}");
    EXPECT_TRUE(r.getParagraphStyles().empty());
    EXPECT_TRUE(r.getCharacterStyles().empty());
    EXPECT_EQ(r.LookUpFont(0), RTFFont{});
}

TEST(RTFReaderTables, NothingOfATableReachesTheEvents)
{
    EXPECT_EQ(RecordingReader::Read("{\\fonttbl{\\f0 A;}}{\\colortbl;\\red1\\green1\\blue1;}{\\stylesheet{\\s0 N;}}x"),
              (QStringList{"start", "T:x", "end"}));
}

} // namespace
