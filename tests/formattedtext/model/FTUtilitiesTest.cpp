/*
 * Pins the text helpers down with literal input and expected output, one group of helpers to a
 * test. The calls are mostly independent, but the id counter is kept between calls, so the order
 * of the calls in its test matters. The file type checks need real files on disk, which that test
 * makes in a temporary directory.
 */
#include "formattedtext/model/FTUtilities.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace FTUtilities;

TEST(FTUtilities, CleanTextMakesEveryLineEndingOneCrAndDropsControls)
{
    // The pair \r\n has to become a single \r; turning each character separately would give an
    // empty line between "a" and "b".
    EXPECT_EQ(cleanText(QStringLiteral("a\r\nb\nc\rd")), QStringLiteral("a\rb\rc\rd"));
    // The tab is the one control below the blank that stays here; \x7F in the next check stays
    // too.
    EXPECT_EQ(cleanText(QStringLiteral("x\x01y\ty\x07z\x0C!")), QStringLiteral("xy\tyz!"));
    EXPECT_EQ(cleanText(QString(QChar(0)) + QStringLiteral("é\x7F")), QStringLiteral("é\x7F"));
}

TEST(FTUtilities, WordDelimiters)
{
    for (const char* s : {" ", "-", "_", ".", "\t"})
        EXPECT_TRUE(isWordDelimiter(QString::fromLatin1(s))) << s;
    // An empty string is no delimiter, and neither is the apostrophe, which keeps "don't" one
    // word.
    for (const QString& s : {QString(), QStringLiteral("a"), QStringLiteral("7"), QStringLiteral("'"), QStringLiteral("é")})
        EXPECT_FALSE(isWordDelimiter(s)) << s.toStdString();
}

TEST(FTUtilities, WordBoundaries)
{
    const QString text = QStringLiteral("hello world");
    EXPECT_EQ(findWordBoundary(text, 1, true), 5);
    EXPECT_EQ(findWordBoundary(text, 11, false), 7);
    // Offset 6 is the "w": forward from there answers 5, the blank just before it, while from 8,
    // inside the word, the answer is the text's end, 11.
    EXPECT_EQ(findWordBoundary(text, 6, true), 5);
    EXPECT_EQ(findWordBoundary(text, 8, true), 11);
}

TEST(FTUtilities, IdsWrapAfterTheLargestInt32)
{
    // The counter starts one below the largest value, so the first id is the last that fits and
    // the next restarts at 1, never 0 or a negative number.
    setLastId(2147483646);
    EXPECT_EQ(getNewId(), 2147483647);
    EXPECT_EQ(getNewId(), 1);
}

TEST(FTUtilities, ScriptLevelToggles)
{
    // With true the target is -1, with false 1. Asking for the level already held goes back to 0,
    // and the opposite level is replaced directly.
    EXPECT_EQ(toggleScriptLevel(1, true), -1);
    EXPECT_EQ(toggleScriptLevel(-1, true), 0);
    EXPECT_EQ(toggleScriptLevel(0, false), 1);
    EXPECT_EQ(toggleScriptLevel(1, false), 0);
}

TEST(FTUtilities, ColourText)
{
    // The fallback colour: an empty text or one with a leading blank returns it whole, while "12"
    // is accepted and its missing parts read as 0.
    Color none = Color::RGB(1, 2, 3);
    EXPECT_EQ(colorToString(Color::RGB(0xFF, 0x80, 0)), QStringLiteral("255 128 0"));
    EXPECT_EQ(stringToColor(QStringLiteral("255 128 0"), none), Color::RGB(255, 128, 0));
    EXPECT_EQ(stringToColor(QString(), none), none);
    EXPECT_EQ(stringToColor(QStringLiteral(" 255 128 0"), none), none);
    EXPECT_EQ(stringToColor(QStringLiteral("12"), none), Color::RGB(12, 0, 0));
}

TEST(FTUtilities, FileTypesCompareWholeExtensionsWithoutCase)
{
    QTemporaryDir dir;
    auto touch = [&](const char* name) {
        QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    };
    EXPECT_TRUE(isImageFile(touch("photo.JPG")));
    EXPECT_FALSE(isImageFile(touch("notes.txt")));
    EXPECT_TRUE(isTextFile(touch("notes.txt")));
    // Partial extensions and names without one match nothing.
    EXPECT_FALSE(isImageFile(touch("odd.jpe")));
    EXPECT_FALSE(isImageFile(touch("odd.pn")));
    EXPECT_FALSE(isTextFile(touch("README")));
    EXPECT_FALSE(isTextFile(touch("trailing.")));
    // A fitting extension is not enough: the file must exist, which is why the other names are
    // created first.
    EXPECT_FALSE(isImageFile(dir.filePath(QStringLiteral("missing.png"))));
    EXPECT_EQ(getExtension(QStringLiteral("a.b.png")), QStringLiteral("png"));
    EXPECT_EQ(getExtension(QStringLiteral("dot.")), QString());
}

TEST(FTUtilities, AFilesTextIsUtf8ElseWindows1252)
{
    EXPECT_EQ(textOfFile("caf\xC3\xA9"), QStringLiteral("café"));
    // \xE9 followed by a blank is not valid UTF-8, so the whole text is read as Windows-1252,
    // where \x80 is the euro sign.
    EXPECT_EQ(textOfFile("caf\xE9 \x80"), QStringLiteral("café €"));
    EXPECT_TRUE(isRTF("{\\RTF1 x}"));
    EXPECT_FALSE(isRTF(" {\\rtf1 x}"));
}

TEST(FTUtilities, SystemQueries)
{
    EXPECT_GT(getDoubleClickTime(), 0);
    // Qt knows no version of a Linux system (it answers -1 for each part):
    // every part reads as zero, so the scroll bars take the older places.
    int major = -1, minor = -1, patch = -1;
    // The three start at -1 so that a call that wrote nothing would fail the checks for 0.
    getOSVersion(major, minor, patch);
    EXPECT_EQ(major, 0);
    EXPECT_EQ(minor, 0);
    EXPECT_EQ(patch, 0);
    EXPECT_EQ(getGraphicsScale(), 1.0);
    EXPECT_EQ(getBackingScaleFactor(), 1.0);
}
