/*
 * Builds the letter by appending to one byte array: a fixed header, then whole paragraphs until
 * the asked size is reached, then the closing brace. One seeded generator picks the runs, fonts,
 * looks, words and links in sequence, so a draw added or dropped changes the text after it.
 * Hanging indents and pictures follow the paragraph count instead and take no draws.
 */
#pragma once
// Generates RTF letters of any size for the RTF benchmarks: a header with
// fonts and colours, then paragraphs of mixed runs (bold, italic, underline,
// fonts, sizes, colours, accented characters as \'hh, tabs), with a link
// field now and then and a small PNG picture every few hundred paragraphs.
// The same size and seed always give the same text.
#include "rtf/RTFUtilities.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <cstdint>

namespace RtfLetter {

class Random
{
public:
    // A state of 0 would stay 0 through the shifts and xors and make each draw 0, so seed 0
    // becomes 1.
    explicit Random(uint32_t seed) : state(seed ? seed : 1) {}
    uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    uint32_t below(uint32_t n) { return next() % n; }

private:
    uint32_t state;
};

inline QByteArray PictureGroup()
{
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            if ((x * y) % 7 == 0)
                image.setPixelColor(x, y, QColor(20 * (x % 12), 10 * y, 200));
    return RTFUtilities::pictureToRTF(image);
}

inline QByteArray Generate(qsizetype targetBytes, uint32_t seed = 2024)
{
    static const char* const words[] = {
        "Dear", "customer", "thank", "you", "for", "your", "payment", "of", "the", "invoice", "dated",
        "March", "amount", "account", "check", "enclosed", "please", "find", "regards", "bank", "letter",
        "sincerely", "balance", "due", "number", "received", "with", "and", "our", "records"};
    static const char* const accented[] = {"caf\\'e9", "r\\'e9sum\\'e9", "na\\'efve", "\\'c0 bient\\'f4t", "M\\'fcller", "se\\'f1or"};
    const QByteArray picture = PictureGroup();
    Random random(seed);
    QByteArray rtf;
    rtf.reserve(targetBytes + 4096);
    rtf += "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Helvetica;}"
           "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\fmodern\\fcharset0 Courier New;}"
           "{\\f3\\fnil\\fcharset0 Georgia;}}\r\n"
           "{\\colortbl;\\red0\\green0\\blue0;\\red200\\green0\\blue0;\\red0\\green120\\blue0;"
           "\\red0\\green0\\blue255;\\red90\\green90\\blue90;}\r\n"
           "\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt1440\\margb1440\r\n";
    int paragraph = 0;
    // The size is tested only between paragraphs, so the groups stay balanced and the letter ends
    // somewhat past targetBytes; a target smaller than the header gives no paragraphs.
    while (rtf.size() < targetBytes) {
        ++paragraph;
        rtf += "{\\pard\\ql\\sb120\\sa120";
        if (paragraph % 3 == 0)
            rtf += "\\li720\\fi-360\\tx1440\\tx2880";
        rtf += ' ';
        const int runs = 3 + int(random.below(6));
        for (int r = 0; r < runs; ++r) {
            // \fs counts half-points: 20 to 30 in steps of 2 is 10 to 15 points.
            rtf += "{\\f" + QByteArray::number(random.below(4)) + "\\fs" + QByteArray::number(20 + 2 * random.below(6));
            // Four independent bits: 5, for example, gives bold and underline, and 0 leaves the
            // run plain.
            const uint32_t look = random.below(16);
            if (look & 1)
                rtf += "\\b";
            if (look & 2)
                rtf += "\\i";
            if (look & 4)
                rtf += "\\ul";
            // Picks entries 2 to 5 of the colour table: entry 0 is the empty one before the first
            // semicolon and entry 1 is black.
            if (look & 8)
                rtf += "\\cf" + QByteArray::number(2 + random.below(4));
            // This space ends the last control word; without it \b and "Dear" would run together
            // as \bDear.
            rtf += ' ';
            const int count = 4 + int(random.below(12));
            for (int w = 0; w < count; ++w) {
                if (random.below(9) == 0)
                    rtf += accented[random.below(6)];
                else
                    rtf += words[random.below(30)];
                rtf += random.below(10) == 0 ? "\\tab " : " ";
            }
            rtf += '}';
            if (random.below(40) == 0)
                rtf += "{\\field{\\*\\fldinst{HYPERLINK \"https://bank.example.com/statement?id="
                       + QByteArray::number(random.below(100000)) + "\"}}{\\fldrslt \\ul\\cf4 online statement}}";
        }
        if (paragraph % 300 == 0)
            rtf += picture;
        // \par stands inside the group, so the paragraph ends while its own indents and spacing
        // are still in force.
        rtf += "\\par}\r\n";
    }
    rtf += '}';
    return rtf;
}

} // namespace RtfLetter
