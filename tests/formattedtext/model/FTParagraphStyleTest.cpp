/*
 * Checks which attributes a paragraph style counts as defined, as opposed to the value it merely
 * reads as. The first test converts a stylesheet style with one attribute set, goes through a
 * table of such cases, and compares the names of the defined attributes with the expected list.
 * The second starts from a new style and follows definedness through setting, growing the font and
 * clearing. Both rely on definedNames(), so an attribute missing from it would go unnoticed.
 */
#include "FTTestSupport.h"

#include "formattedtext/model/FTParagraphStyle.h"
#include "rtf/RTFParagraphStyle.h"

#include <functional>

namespace {

// The names of the attributes a style defines.
QStringList definedNames(const CharacterStyleAttributes& c, const ParagraphStyleAttributes& p)
{
    // The names are added in alphabetical order, because callers compare the result with a sorted
    // list. A new attribute has to be put in at its alphabetical place, or equal sets would
    // compare as different.
    QStringList names;
    auto add = [&](const char* name, bool defined) {
        if (defined)
            names << QLatin1String(name);
    };
    add("afterSpace", p.afterSpace.isDefined());
    add("alignment", p.alignment.isDefined());
    add("backgroundColor", c.backgroundColor.isDefined());
    add("beforeSpace", p.beforeSpace.isDefined());
    add("bold", c.bold.isDefined());
    add("firstIndent", p.firstIndent.isDefined());
    add("fontName", c.fontName.isDefined());
    add("fontSize", c.fontSize.isDefined());
    add("italic", c.italic.isDefined());
    add("leftMargin", p.leftMargin.isDefined());
    add("lineSpacing", p.lineSpacing.isDefined());
    add("rightMargin", p.rightMargin.isDefined());
    add("scriptLevel", c.scriptLevel.isDefined());
    add("strikeThrough", c.strikeThrough.isDefined());
    add("textColor", c.textColor.isDefined());
    add("underline", c.underline.isDefined());
    return names;
}

// One attribute to carry over: define sets it on the stylesheet style, and carried checks the
// value on the converted one. The name must match the spelling in definedNames(). With taken false
// the name is not expected among the defined attributes.
struct StylesheetCase
{
    const char* name;
    std::function<void(RTFParagraphStyle&)> define;
    std::function<bool(const FTParagraphStyle&)> carried;
    bool taken = true;
};

class FTParagraphStyleTest : public FTModelTest
{
};

} // namespace

// A stylesheet's style becomes the document's with exactly what it defined,
// attribute by attribute, and strike-through always; its paragraph
// background is not taken.
TEST_F(FTParagraphStyleTest, AStylesheetStyleKeepsWhatItDefinesAndNothingElse)
{
    const Color red = Color::RGB(255, 0, 0);
    const StylesheetCase cases[] = {
        {"afterSpace", [](auto& s) { s.afterSpace.set(0.5); }, [](auto& f) { return f.afterSpace.get() == 0.5; }},
        {"alignment", [](auto& s) { s.alignment.set(3); }, [](auto& f) { return f.alignment.get() == 3; }},
        {"backgroundColor", [&](auto& s) { s.backgroundColor.set(red); },
         [&](auto& f) { return f.backgroundColor.get() == red; }},
        {"beforeSpace", [](auto& s) { s.beforeSpace.set(0.25); }, [](auto& f) { return f.beforeSpace.get() == 0.25; }},
        {"bold", [](auto& s) { s.bold.set(true); }, [](auto& f) { return f.bold.get(); }},
        {"firstIndent", [](auto& s) { s.firstIndent.set(-0.5); }, [](auto& f) { return f.firstIndent.get() == -0.5; }},
        {"fontName", [](auto& s) { s.fontName.set(QStringLiteral("Courier")); },
         [](auto& f) { return f.fontName.get() == QStringLiteral("Courier"); }},
        {"fontSize", [](auto& s) { s.fontSize.set(18); }, [](auto& f) { return f.fontSize.get() == 18; }},
        {"italic", [](auto& s) { s.italic.set(true); }, [](auto& f) { return f.italic.get(); }},
        {"leftMargin", [](auto& s) { s.leftMargin.set(1.5); }, [](auto& f) { return f.leftMargin.get() == 1.5; }},
        {"lineSpacing", [](auto& s) { s.lineSpacing.set(2.0); }, [](auto& f) { return f.lineSpacing.get() == 2.0; }},
        {"rightMargin", [](auto& s) { s.rightMargin.set(0.75); }, [](auto& f) { return f.rightMargin.get() == 0.75; }},
        {"scriptLevel", [](auto& s) { s.scriptLevel.set(-1); }, [](auto& f) { return f.scriptLevel.get() == -1; }},
        {"strikeThrough", [](auto& s) { s.strikeThrough.set(true); }, [](auto& f) { return f.strikeThrough.get(); }},
        {"textColor", [&](auto& s) { s.textColor.set(red); }, [&](auto& f) { return f.textColor.get() == red; }},
        {"underline", [](auto& s) { s.underline.set(true); }, [](auto& f) { return f.underline.get(); }},
        {"paragraphBackgroundColor", [&](auto& s) { s.paragraphBackgroundColor.set(red); },
         [](auto&) { return true; }, false},
    };
    for (const StylesheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new style for each case, so one attribute at a time is defined and any extra name in
        // the result comes from the conversion.
        RTFParagraphStyle read(QStringLiteral("S"));
        read.setStyleNumber(7);
        c.define(read);
        const FTParagraphStyle style(&host, read);
        QStringList expected{QStringLiteral("strikeThrough")};
        // strikeThrough is in the list from the start, so its own case must not add it again: a
        // second entry would make the lists differ.
        if (c.taken && !expected.contains(QLatin1String(c.name)))
            expected << QLatin1String(c.name);
        expected.sort();
        // The style is passed twice because it is both the character and the paragraph attributes
        // that definedNames() reads.
        EXPECT_EQ(definedNames(style, style), expected);
        EXPECT_TRUE(c.carried(style));
        EXPECT_EQ(style.getStyleName(), QStringLiteral("S"));
        EXPECT_EQ(style.getId(), 7);
    }
}

// A new style defines nothing and reads as no alignment and single spacing;
// clearing the background leaves it undefined and white.
TEST_F(FTParagraphStyleTest, ANewStyleDefinesNothing)
{
    FTParagraphStyle style(&host, QStringLiteral("New"));
    EXPECT_TRUE(definedNames(style, style).isEmpty());
    // An undefined attribute still returns a value from get(), here -1. valueOr(1) looks at
    // definedness instead and gives the caller's 1, so code needing a usable alignment should
    // prefer it.
    EXPECT_EQ(style.alignment.get(), -1);
    EXPECT_EQ(style.lineSpacing.get(), 1.0);
    EXPECT_EQ(style.alignment.valueOr(1), 1);

    style.backgroundColor.set(Color::RGB(1, 2, 3));
    style.makeFontBigger();
    EXPECT_EQ(definedNames(style, style), QStringList{QStringLiteral("backgroundColor")})
        << "a bigger font changes the size, not what the style defines";
    // Clearing must reset the value along with the flag; otherwise get() would still return the
    // colour 1, 2, 3 set above.
    style.clearBackgroundColor();
    EXPECT_FALSE(style.backgroundColor.isDefined());
    EXPECT_EQ(style.backgroundColor.get(), Color::RGB(255, 255, 255));
}
