#pragma once
// Letters whose text does not repeat, for every document benchmark: words
// drawn from a made-up vocabulary of some thousands of words with a natural
// (Zipf) frequency spread, in sentences with numbers and amounts; runs in
// mixed fonts, sizes and styles, headings, indented and tabbed paragraphs,
// pictures of varied sizes and page breaks. No page repeats another, so a
// cache of widths or shapes meets each word as often as in a real letter,
// not once per repeated page. The same size and seed always give the same
// letter. RtfLetter.h keeps the letter that repeats its text, as the second
// case.
#include "rtf/RTFUtilities.h"

#include <QByteArray>
#include <QImage>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace VariedLetter {

class Random
{
public:
    explicit Random(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t next()
    {
        // xorshift64*: fast, and good enough that no pattern shows in a page.
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return uint32_t((state * 0x2545F4914F6CDD1Dull) >> 32);
    }
    uint32_t below(uint32_t n) { return next() % n; }
    bool chance(uint32_t percent) { return below(100) < percent; }

private:
    uint64_t state;
};

constexpr int VocabularySize = 6000;

// Made-up words of one to four syllables, a few with accented letters
// (written as RTF \'hh escapes, as word processors write them).
inline std::vector<QByteArray> Vocabulary(Random& random)
{
    static const char* const onsets[] = {"b", "br", "c", "ch", "d", "dr", "f", "fl", "g", "gr", "h", "j", "k",
                                         "l", "m", "n", "p", "pl", "qu", "r", "s", "sh", "st", "t", "th", "tr",
                                         "v", "w", "z", ""};
    static const char* const vowels[] = {"a", "e", "i", "o", "u", "ai", "ea", "ou", "io", "y", "\\'e9", "\\'fc"};
    static const char* const codas[] = {"", "", "", "n", "r", "s", "t", "l", "m", "nd", "rk", "st", "x"};
    std::vector<QByteArray> words;
    QSet<QByteArray> seen;
    while (int(words.size()) < VocabularySize) {
        const int syllables = 1 + int(random.below(100) < 30 ? 0 : random.below(100) < 60 ? 1 : 1 + random.below(3));
        QByteArray word;
        for (int s = 0; s < syllables; ++s) {
            word += onsets[random.below(std::size(onsets))];
            // Accented vowels are rare, as in an English letter with names.
            word += vowels[random.below(random.chance(4) ? std::size(vowels) : std::size(vowels) - 2)];
            word += codas[random.below(std::size(codas))];
        }
        if (!seen.contains(word)) {
            seen.insert(word);
            words.push_back(word);
        }
    }
    return words;
}

// Draws vocabulary ranks with probability proportional to 1 / (rank + 1):
// a few words are very common, most are rare.
class Zipf
{
public:
    Zipf()
    {
        double sum = 0;
        cumulative.reserve(VocabularySize);
        for (int r = 0; r < VocabularySize; ++r)
            cumulative.push_back(sum += 1.0 / (r + 1));
    }
    int draw(Random& random) const
    {
        const double u = random.next() / 4294967296.0 * cumulative.back();
        return int(std::lower_bound(cumulative.begin(), cumulative.end(), u) - cumulative.begin());
    }

private:
    std::vector<double> cumulative;
};

inline QByteArray Picture(Random& random)
{
    const int w = 16 + int(random.below(120)), h = 12 + int(random.below(80));
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int a = 3 + int(random.below(9)), hue = int(random.below(360));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x * y + x) % a == 0)
                image.setPixelColor(x, y, QColor::fromHsv(hue, 180, 40 + (x + y) % 200));
    return RTFUtilities::pictureToRTF(image);
}

class Writer
{
public:
    explicit Writer(uint32_t seed) : random(seed), words(Vocabulary(random)) {}

    QByteArray header() const
    {
        return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Helvetica;}"
               "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\fmodern\\fcharset0 Courier New;}"
               "{\\f3\\fnil\\fcharset0 Georgia;}}\r\n"
               "{\\colortbl;\\red0\\green0\\blue0;\\red200\\green0\\blue0;\\red0\\green120\\blue0;"
               "\\red0\\green0\\blue255;\\red90\\green90\\blue90;}\r\n"
               "\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt1440\\margb1440\r\n";
    }

    // A word, now and then a number, an amount or a date instead.
    QByteArray word(bool capital)
    {
        const uint32_t kind = random.below(100);
        if (kind < 3)
            return QByteArray::number(random.below(100000));
        if (kind < 5)
            return "$" + QByteArray::number(1 + random.below(9)) + "," + QByteArray::number(100 + random.below(900))
                + "." + QByteArray::number(10 + random.below(90));
        if (kind < 6)
            return QByteArray::number(1 + random.below(28)) + "/" + QByteArray::number(1 + random.below(12)) + "/"
                + QByteArray::number(1990 + random.below(40));
        QByteArray w = words[size_t(zipf.draw(random))];
        if (capital && w[0] >= 'a' && w[0] <= 'z')
            w[0] = char(w[0] - 'a' + 'A');
        return w;
    }

    // Words of one look; a sentence ends now and then, a tab now and then.
    QByteArray runText(int count, bool& sentenceStart)
    {
        QByteArray text;
        for (int i = 0; i < count; ++i) {
            text += word(sentenceStart);
            sentenceStart = false;
            const uint32_t after = random.below(100);
            if (after < 10) {
                text += ". ";
                sentenceStart = true;
            } else if (after < 16) {
                text += ", ";
            } else if (after < 18) {
                text += "\\tab ";
            } else {
                text += ' ';
            }
        }
        return text;
    }

    QByteArray run(int count, bool& sentenceStart)
    {
        QByteArray rtf = "{";
        // The body font and size mostly; other fonts, sizes and styles now and then.
        rtf += "\\f" + QByteArray::number(random.chance(70) ? 0 : random.below(4));
        static const int sizes[] = {20, 22, 24, 24, 24, 26, 28, 18, 32};
        rtf += "\\fs" + QByteArray::number(random.chance(60) ? 24 : sizes[random.below(std::size(sizes))]);
        if (random.chance(15))
            rtf += "\\b";
        if (random.chance(12))
            rtf += "\\i";
        if (random.chance(5))
            rtf += "\\ul";
        if (random.chance(6))
            rtf += "\\cf" + QByteArray::number(2 + random.below(4));
        rtf += ' ';
        rtf += runText(count, sentenceStart);
        rtf += '}';
        return rtf;
    }

    QByteArray paragraph()
    {
        ++count;
        QByteArray rtf;
        if (count % 80 == 0)
            rtf += "\\page\r\n";
        const uint32_t kind = random.below(100);
        bool sentenceStart = true;
        if (kind < 8) { // a heading
            rtf += "{\\pard";
            rtf += random.chance(30) ? "\\qc" : "\\ql";
            rtf += "\\sb240\\sa120{\\f" + QByteArray::number(random.below(4)) + "\\fs"
                + QByteArray::number(28 + 4 * random.below(3)) + "\\b ";
            bool start = true;
            rtf += runText(2 + int(random.below(5)), start);
            rtf += "}\\par}\r\n";
            return rtf;
        }
        rtf += "{\\pard\\sa120";
        if (kind < 20)
            rtf += "\\li720\\fi-360\\tx720 ";
        else if (kind < 28)
            rtf += "\\tx2160\\tx4320\\tx6480 ";
        else
            rtf += random.chance(10) ? "\\qr " : random.chance(10) ? "\\qc " : "\\ql ";
        if (kind < 20)
            rtf += "{" + word(false) + ".\\tab }";
        const int runs = 1 + int(random.below(kind < 28 ? 3 : 6));
        for (int r = 0; r < runs; ++r)
            rtf += run(2 + int(random.below(kind < 28 ? 10 : 24)), sentenceStart);
        if (count % 97 == 0)
            rtf += Picture(random);
        rtf += "\\par}\r\n";
        return rtf;
    }

    // One paragraph of words in the body font, `bytes` long: the text of
    // one long paragraph.
    QByteArray onePlainParagraph(qsizetype bytes)
    {
        QByteArray text;
        text.reserve(bytes + 64);
        bool sentenceStart = true;
        while (text.size() < bytes) {
            text += word(sentenceStart);
            sentenceStart = random.chance(8);
            text += sentenceStart ? ". " : " ";
        }
        return text;
    }

    // A paragraph of a few words in one look: a line of an address or a note.
    QByteArray shortParagraph()
    {
        bool sentenceStart = true;
        return "{\\pard\\ql " + run(2 + int(random.below(10)), sentenceStart) + "\\par}\r\n";
    }

private:
    Random random;
    std::vector<QByteArray> words;
    Zipf zipf;
    int count = 0;
};

// The seed of the benchmarks' letter.
constexpr uint32_t Seed = 2024;

// A letter of about `bytes` bytes of RTF.
inline QByteArray Generate(qsizetype bytes, uint32_t seed = Seed)
{
    Writer writer(seed);
    QByteArray rtf = writer.header();
    rtf.reserve(bytes + 4096);
    while (rtf.size() < bytes)
        rtf += writer.paragraph();
    return rtf + '}';
}

// A text of `count` short paragraphs (shortParagraph) as RTF.
inline QByteArray ShortParagraphs(int count, uint32_t seed = 2026)
{
    Writer writer(seed);
    QByteArray rtf = writer.header();
    for (int i = 0; i < count; ++i)
        rtf += writer.shortParagraph();
    return rtf + '}';
}

// A letter of `count` paragraphs of about `bytes` characters of words each.
inline QByteArray Paragraphs(int count, qsizetype bytes, uint32_t seed = 2025)
{
    Writer writer(seed);
    QByteArray rtf = writer.header();
    for (int i = 0; i < count; ++i)
        rtf += "{\\pard\\ql\\f0\\fs24 " + writer.onePlainParagraph(bytes) + "\\par}";
    return rtf + '}';
}

// A letter of one paragraph of about `bytes` characters of words.
inline QByteArray OneParagraph(qsizetype bytes, uint32_t seed = 2025)
{
    return Paragraphs(1, bytes, seed);
}

} // namespace VariedLetter
