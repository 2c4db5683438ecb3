// The measurer adds up remembered widths of words where the framework
// measures whole stretches of text; letters must lay out exactly as when
// every stretch was measured whole and every line end searched character by
// character: the same line breaks, heights and pages for the layout tests'
// letter, generated letters, and the letters other word processors wrote.
// And a paragraph of any length is wrapped: no length is laid out as one
// line running off the page.
#include "FTTestSupport.h"

#include "../../../bench/VariedLetter.h"
#include "FTLayoutOf.h"
#include "FTRichDocument.h"
#include "formattedtext/model/FTQtTextMeasurer.h"
#include "framework/gfx/SurfaceFont.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <map>

namespace {

// Measures each stretch of text whole, through the framework's own measure.
class WholeTextMeasurer : public FTTextMeasurer
{
public:
    double ascent(const FTTextFont& font) override { return fontOf(font).Ascent(); }
    double height(const FTTextFont& font) override { return fontOf(font).Height(); }
    double width(const FTTextFont& font, const QString& text) override { return fontOf(font).Width(text); }

private:
    const SurfaceFont& fontOf(const FTTextFont& font)
    {
        const QString key = QStringLiteral("%1|%2|%3|%4").arg(font.family).arg(font.size).arg(font.bold).arg(font.italic);
        auto found = fonts.find(key);
        if (found == fonts.end())
            found = fonts.emplace(key, SurfaceFont(font.family, font.size, font.bold, font.italic)).first;
        return found->second;
    }
    std::map<QString, SurfaceFont> fonts;
};

// Every RTF letter of the test fixtures: the word processors' letters.
std::map<QString, QByteArray> foreignLetters()
{
    std::map<QString, QByteArray> letters;
    QDirIterator files(QStringLiteral(QM_FIXTURES_DIR), {QStringLiteral("*.rtf")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            letters[file.fileName()] = file.readAll();
    }
    return letters;
}

class FTPieceMeasureLayoutTest : public FTModelTest
{
protected:
    // The letter's layout with the given measurer.
    QStringList layoutWith(std::shared_ptr<FTTextMeasurer> measurer,
                           const std::function<void(FTDocument&, FTHost&)>& fill)
    {
        FTUtilities::setMeasurer(std::move(measurer));
        FTStandardHost host;
        FTDocument& d = host.open();
        fill(d, host);
        d.markAllParagraphsDirty();
        d.markAllPagesDirty();
        d.compose();
        return FTLayoutOf::layoutOf(d);
    }

    void expectLaidOutAsWhole(const std::function<void(FTDocument&, FTHost&)>& fill)
    {
        const QStringList whole = layoutWith(std::make_shared<WholeTextMeasurer>(), fill);
        ASSERT_GT(whole.size(), 3);
        FTLayoutOf::expectSameLayout(layoutWith(std::make_shared<FTQtTextMeasurer>(), fill), whole);
    }
};

TEST_F(FTPieceMeasureLayoutTest, TheLayoutTestsLetterLaysOutAsMeasuredWhole)
{
    expectLaidOutAsWhole([](FTDocument& d, FTHost& host) { FTRichDocument::fill(d, host); });
}

TEST_F(FTPieceMeasureLayoutTest, AGeneratedLetterLaysOutAsMeasuredWhole)
{
    const QByteArray letter = FTLayoutOf::generatedLetter(400);
    expectLaidOutAsWhole([&](FTDocument& d, FTHost&) { d.setRTF(letter); });
}

// The benchmarks' letter of varied words, fonts, sizes, tabs and pictures:
// line ends found from the widths of whole words fall where the search
// character by character puts them.
TEST_F(FTPieceMeasureLayoutTest, TheVariedLetterLaysOutAsMeasuredWhole)
{
    const QByteArray letter = VariedLetter::Generate(150000);
    expectLaidOutAsWhole([&](FTDocument& d, FTHost&) { d.setRTF(letter); });
}

// Capitals that kern with the blank after them (A, L, P, T, V, W, Y in
// Times and Arial, bold and italic) end the words, and the right indent
// moves the margin across the words a twip at a time: a word without its
// blanks is as wide as its letters shaped alone, kerning and all.
TEST_F(FTPieceMeasureLayoutTest, WordsEndingInKernedCapitalsEndLinesAsMeasuredWhole)
{
    for (const char* font : {"Times New Roman", "Arial"})
        for (const char* style : {"", "\\b", "\\i"}) {
            QByteArray letter = QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 ") + font + ";}}";
            for (int indent = 0; indent < 1400; indent += 7)
                letter += "\\pard\\ri" + QByteArray::number(indent) + "\\f0\\fs40" + style
                    + " SPA TALL STOP PAT SAY PAL TOPAY VAW SAW OPAL TRAY WAY CAP ALP TRAP YAY SLAW\\par";
            SCOPED_TRACE(std::string(font) + style);
            expectLaidOutAsWhole([&](FTDocument& d, FTHost&) { d.setRTF(letter + "}"); });
        }
}

TEST_F(FTPieceMeasureLayoutTest, ForeignLettersLayOutAsMeasuredWhole)
{
    const auto letters = foreignLetters();
    ASSERT_GE(letters.size(), 4u);
    for (const auto& [name, rtf] : letters) {
        SCOPED_TRACE(qPrintable(name));
        expectLaidOutAsWhole([&rtf = rtf](FTDocument& d, FTHost&) { d.setRTF(rtf); });
    }
}

// One paragraph of words of every length up to and past the length where
// a width measured whole runs out of range: lines no wider than the text
// area, as many as the text needs, every character on a line.
TEST_F(FTPieceMeasureLayoutTest, AParagraphOfAnyLengthIsWrapped)
{
    auto measurer = std::make_shared<FTQtTextMeasurer>();
    FTUtilities::setMeasurer(measurer);
    const QString sentence = QStringLiteral("Dear customer, we confirm the payment of the amount written on the check. ");
    for (int characters : {2000, 60000, 400000}) {
        SCOPED_TRACE(characters);
        FTStandardHost host;
        FTDocument& d = host.open();
        d.insertString(sentence.repeated(characters / int(sentence.size())), nullptr);
        d.compose();
        FTParagraph& p = *d.getParagraph(0);
        ASSERT_EQ(p.getItemCount(), 1);
        auto& run = static_cast<FTStyleRun&>(*p.getItem(0));
        const FTTextFont font{run.font(), double(run.getFontSize()), run.look().bold, run.look().italic};
        // The text needs at least its width over the text area's width in lines.
        const double wrap = p.getWrapWidth();
        const double textWidth = measurer->width(font, sentence) * (characters / int(sentence.size()));
        EXPECT_GE(p.getLineCount(), int(textWidth / wrap));
        EXPECT_LE(p.getLineCount(), int(textWidth / wrap * 1.2) + 1);
        int covered = 0;
        for (int i = 0; i < p.getLineCount(); ++i) {
            auto line = p.getLine(i);
            // What shows of the line: its text without the blanks it ends with.
            QString shown = line->getText();
            while (shown.endsWith(QLatin1Char(' ')))
                shown.chop(1);
            const double width = measurer->width(font, shown);
            ASSERT_LE(width, wrap) << "line " << i;
            if (i + 1 < p.getLineCount()) {
                ASSERT_GT(width, wrap * 0.75) << "line " << i;
            }
            covered += line->getLength();
        }
        EXPECT_EQ(covered, p.getLength());
        // The pages hold every line: some fifty lines a page.
        EXPECT_GE(d.getNumberOfPages(), p.getLineCount() / 60);
    }
}

} // namespace
