// The reader: never throws, raises one start and one end around everything
// else, delivers only well-formed text, and keeps every value it hands on
// within the limits that protect the document from outside input.
#include "FuzzCheck.h"
#include "framework/gfx/Picture.h"
#include "rtf/RTFLimits.h"
#include "rtf/RTFReader.h"

#include <cmath>

namespace {

// True when each surrogate in the UTF-16 text belongs to a high-low pair. D83D DE00 passes; DE00
// D83D fails at its first unit.
bool WellFormed(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

// Parsing drives the overrides below, and each checks the reader's state at the moment of its
// event. The two counters hold the event order and stay readable after the parse, for events that
// never came.
class CheckingReader : public RTFReader
{
public:
    int starts = 0;
    int ends = 0;

private:
    void inside() const { FUZZ_CHECK(starts == 1 && ends == 0); }

    void checkStyle() const
    {
        const RTFStyleAttributes& s = getCurrentStyle();
        FUZZ_CHECK(s.fontSize == 0 || (s.fontSize >= RTFLimits::MinFontSize && s.fontSize <= RTFLimits::MaxFontSize));
        FUZZ_CHECK(s.scriptLevel >= -1 && s.scriptLevel <= 1);
        FUZZ_CHECK(s.unicodeSkipCount >= 0);
        FUZZ_CHECK(WellFormed(s.font.font) && WellFormed(s.hyperlink));
    }

    void checkParagraph() const
    {
        const RTFParagraphAttributes& p = getCurrentParagraphAttributes();
        const double limit = double(RTFLimits::MaxLengthTwips);
        // Written as a range that must hold, so a NaN fails as well. Margins and indents may be
        // negative; the spacings and tab stops below may not.
        for (const double length : {p.leftMargin, p.rightMargin, p.firstIndent})
            FUZZ_CHECK(length >= -limit && length <= limit);
        for (const double spacing : {p.beforeSpace, p.afterspace, p.lineSpacing})
            FUZZ_CHECK(spacing >= 0 && spacing <= limit);
        for (const int32_t stop : p.tabStops)
            FUZZ_CHECK(stop >= 0 && stop <= limit);
    }

    // FUZZ_CHECK evaluates its condition once, so counting inside it is sound; a second start
    // makes 2 and fails.
    void Event_StartOfParsing() override { FUZZ_CHECK(++starts == 1 && ends == 0); }
    void Event_TextSegment(const QString& text) override
    {
        inside();
        FUZZ_CHECK(WellFormed(text));
        checkStyle();
    }
    void Event_EscapedCharacter(const QString& text) override
    {
        inside();
        FUZZ_CHECK(text.size() == 1);
    }
    void Event_NewParagraph() override
    {
        inside();
        checkParagraph();
        checkStyle();
    }
    void Event_NonbreakingSpace() override { inside(); }
    void Event_NonbreakingHyphen() override { inside(); }
    void Event_HyphenationPoint() override { inside(); }
    void Event_AddPicture(const QImage& picture, const QSizeF& shown, const QByteArray&) override
    {
        inside();
        FUZZ_CHECK(!picture.isNull());
        // Widened before multiplying: 65536 by 65536 would wrap to 0 in 32 bits and pass.
        FUZZ_CHECK(qint64(picture.width()) * picture.height() <= Picture::MaxPixels);
        FUZZ_CHECK(shown.width() >= 1 && shown.height() >= 1 && shown.width() <= 22 * 72 && shown.height() <= 22 * 72);
    }
    void Event_EndOfParsing(const RTFDocumentAttributes&) override
    {
        // An end without a start fails before it is counted. From here on ends is 1, so any later
        // event that calls inside() fails too.
        FUZZ_CHECK(starts == 1 && ++ends == 1);
        checkParagraph();
        checkStyle();
        for (const auto& style : getParagraphStyles()) {
            FUZZ_CHECK(!style->getStyleName().isEmpty() && WellFormed(style->getStyleName()));
            FUZZ_CHECK(style->fontSize.get() >= 0 && style->fontSize.get() <= RTFLimits::MaxFontSize);
            FUZZ_CHECK(std::abs(style->leftMargin.get()) <= 22 && std::abs(style->firstIndent.get()) <= 22);
            FUZZ_CHECK(style->beforeSpace.get() >= 0 && style->lineSpacing.get() >= 0);
        }
        for (const auto& style : getCharacterStyles())
            FUZZ_CHECK(!style->getStyleName().isEmpty() && WellFormed(style->getStyleName()));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckingReader reader;
    try {
        reader.parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (...) {
        // A string literal is never null, so its negation always fails and the message shows the
        // text. Failed checks in the callbacks abort instead of throwing, so this handler cannot
        // swallow them.
        FUZZ_CHECK(!"the reader threw");
    }
    // The callbacks judge only events that are raised; a reader that raised none would pass them
    // all and is caught here.
    FUZZ_CHECK(reader.starts == 1 && reader.ends == 1);
    return 0;
}
