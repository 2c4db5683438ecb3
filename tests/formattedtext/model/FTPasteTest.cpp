// Content copied from one letter and pasted into another through each of
// the forms a paste reads (the XML form, RTF): where the text lands and
// which paragraph format (alignment, tab stops) each paragraph ends with.
#include "FTTestSupport.h"

namespace {

// A paragraph's alignment and its own tab stops.
struct Format
{
    int alignment;
    std::vector<double> stops;
    friend bool operator==(const Format&, const Format&) = default;
};

std::ostream& operator<<(std::ostream& out, const Format& f)
{
    out << "a=" << f.alignment << " tx";
    for (double stop : f.stops)
        out << ' ' << stop;
    return out;
}

Format formatOf(const FTParagraph& p)
{
    Format f{p.getAlignment(), {}};
    for (const auto& stop : p.getFormat().tabStops)
        f.stops.push_back(stop.position);
    return f;
}

class FTPasteTest : public FTModelTest
{
protected:
    void SetUp() override
    {
        FTModelTest::SetUp();
        source = &other.open();
        source->insertString(QStringLiteral("alpha\rbeta\rgamma"), nullptr);
        for (int i = 0; i < 3; ++i) {
            source->getParagraph(i)->setAlignment(sourceFormats[i].alignment);
            source->getParagraph(i)->setTabStops(0, sourceFormats[i].stops);
        }
    }

    FTStandardHost other;
    FTDocument* source = nullptr;
    const Format own{1, {3}};
    const Format sourceFormats[3] = {{2, {1}}, {3, {2}}, {2, {2.5}}};
};

TEST_F(FTPasteTest, TextPastedIntoAParagraphKeepsItsFormatAndWholeParagraphsBringTheirs)
{
    struct Case
    {
        const char* name;
        int sp, so, ep, eo; // the range copied from the source
        QString target;
        int caret; // in the target's first paragraph
        QStringList texts;
        // Each paragraph's format: 'o' the target paragraph's own, or the
        // number of the source paragraph whose format it brings.
        const char* formats;
    };
    const Case cases[] = {
        {"a word into the middle", 1, 0, 1, 4, "Name\tValue", 4, {"Namebeta\tValue"}, "o"},
        {"a word at the start", 1, 0, 1, 4, "Name\tValue", 0, {"betaName\tValue"}, "o"},
        {"a word into an empty paragraph", 1, 0, 1, 4, "", 0, {"beta"}, "o"},
        {"a word before a tab that starts a paragraph", 1, 0, 1, 4, "\tValue", 0, {"beta\tValue"}, "o"},
        {"parts of two paragraphs into the middle", 0, 2, 1, 2, "Name\tValue", 4, {"Namepha", "be\tValue"}, "oo"},
        {"parts of two paragraphs at the start", 0, 2, 1, 2, "Name\tValue", 0, {"pha", "beName\tValue"}, "0o"},
        {"three paragraphs into the middle", 0, 2, 2, 2, "Name\tValue", 4, {"Namepha", "beta", "ga\tValue"},
         "o1o"},
        {"three paragraphs at the start", 0, 0, 2, 2, "Name\tValue", 0, {"alpha", "beta", "gaName\tValue"}, "01o"},
        {"a whole paragraph with its end at the start", 1, 0, 2, 0, "Name\tValue", 0, {"beta", "Name\tValue"},
         "1o"},
        {"a whole paragraph with its end into the middle", 1, 0, 2, 0, "Name\tValue", 4, {"Namebeta", "\tValue"},
         "oo"},
        {"whole paragraphs into an empty paragraph", 0, 0, 2, 0, "", 0, {"alpha", "beta", ""}, "01o"},
    };
    struct Road
    {
        const char* name;
        std::function<void(FTDocument&, const FTInsertionOffset&, const FTInsertionOffset&)> paste;
    };
    const Road roads[] = {
        {"the XML form",
         [&](FTDocument& d, const FTInsertionOffset& s, const FTInsertionOffset& e) {
             d.pasteXml(source->getXML(s, e));
         }},
        {"RTF",
         [&](FTDocument& d, const FTInsertionOffset& s, const FTInsertionOffset& e) {
             d.insertRtfString(source->getRangeForms(s, e).rtf);
         }},
    };
    for (const Road& road : roads) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(road.name) + ", " + c.name);
            // The target as a letter opened from its file holds it.
            doc->setRTF("{\\rtf1\\ansi " + c.target.toLatin1().replace('\t', "\\tab ") + "}");
            doc->getParagraph(0)->setTabStops(0, own.stops);
            doc->setInsertionPoint(0, c.caret, false);
            road.paste(*doc, FTInsertionOffset(source, c.sp, c.so, false), FTInsertionOffset(source, c.ep, c.eo, false));
            EXPECT_EQ(paragraphTexts(), c.texts);
            for (int i = 0; c.formats[i] && i < doc->getParagraphCount(); ++i) {
                const Format expected = c.formats[i] == 'o' ? own : sourceFormats[c.formats[i] - '0'];
                EXPECT_EQ(formatOf(*doc->getParagraph(i)), expected) << "paragraph " << i;
            }
        }
    }
}

} // namespace
