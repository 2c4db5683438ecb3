#pragma once
// Text metrics for layout. The model measures through this interface so
// that composition runs headless and tests can use a fixed-pitch measurer.
// Sizes are in points; one point is one unit at scale 1.
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class FTCompactText;

struct FTTextFont
{
    QString family;
    double size = 12;
    bool bold = false;
    bool italic = false;
};

class FTTextMeasurer
{
public:
    // The widths of the stretches of one text, as the line-break search
    // asks for them, one after another, from a place on (its origin, where
    // a piece of the text starts: a line break in a long run asks for the
    // stretches from its line's start): width(j, k) is exactly what width()
    // gives for the characters (code points) after the first j up to the
    // k-th.
    class Beginnings
    {
    public:
        virtual ~Beginnings() = default;
        virtual double width(int from, int to) = 0;
        // The stretch from `from` on as far as a line of `room` reaches:
        // where the first piece whose end reaches the room ends, or the
        // text's end, in characters, and the stretch's width up to there.
        struct Extent
        {
            int end;
            double width;
        };
        virtual Extent extentWithin(int from, double room) = 0;
        // Where a line of at most `room` that starts after the first `from`
        // characters ends, found without measuring beginnings inside its
        // words: the line ends with the last word that fits (its blanks may
        // reach past the margin) or before the word the margin falls in,
        // and the stretch's width grows with every character, so that only
        // the widths of whole words tell where. `blankBefore`: a blank on
        // the line stands before the text, so that a line that starts with
        // the text may end before its first word. Nothing when the words do
        // not tell (a word the margin falls in that starts the line, a word
        // or a stretch exactly as wide as the room); the caller then
        // searches character by character.
        virtual std::optional<int> endAtWord(int /*from*/, int32_t /*room*/, bool /*blankBefore*/)
        {
            return std::nullopt;
        }
    };

    virtual ~FTTextMeasurer() = default;
    virtual double ascent(const FTTextFont& font) = 0;
    // Ascent plus descent: the line height of the font.
    virtual double height(const FTTextFont& font) = 0;
    virtual double width(const FTTextFont& font, const QString& text) = 0;
    // Measures each beginning asked for whole, unless the measurer knows a
    // cheaper way to the same widths. The text is read, as far as asked,
    // while the beginnings live: it must not change meanwhile.
    virtual std::unique_ptr<Beginnings> beginnings(const FTTextFont& font, const FTCompactText& text, int origin);
    // The texts of runs a composition is about to measure, walked by
    // calling `each` with every text and its font; each text stays where
    // it is, unchanged, until measuring ahead returns.
    using EachText = std::function<void(const FTTextFont& font, const FTCompactText& text)>;
    using Texts = std::function<void(const EachText& each)>;
    // Measures ahead, on up to `threads` threads, what measuring the texts
    // will ask of this measurer and of those made from it for other
    // threads, so that the threads that then compose the texts add up what
    // this one remembers; gives the threads composing them is worth (1:
    // compose them on the calling thread alone). Nothing by default.
    virtual unsigned measureAhead(const Texts& /*texts*/, unsigned threads) { return threads; }
    // A measurer with the same metrics for another thread; none when the
    // metrics cannot be had that way (work that would be spread over
    // threads then stays on one). It may read what this one remembers, so
    // this one is not used while the other is.
    virtual std::shared_ptr<FTTextMeasurer> forAnotherThread() const { return nullptr; }
    // Called on the thread that used this measurer, when it is done with it:
    // lets go of what belongs to that thread.
    virtual void threadDone() {}
    // Remembers what a measurer made by forAnotherThread() measured, once
    // its thread is done.
    virtual void rememberWidthsOf(const FTTextMeasurer&) {}
};
