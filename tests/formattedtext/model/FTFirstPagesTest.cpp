// A letter read is composed as far as its first pages first, the rest in
// stretches after: whatever road finishes it, the letter is laid out as
// one whole composition lays it out.
#include "FTTestSupport.h"

#include "FTLayoutOf.h"

#include <QRegularExpression>

// Something done to the letter, by name.
struct NamedStep
{
    const char* name;
    std::function<void(FTDocument&)> run;
};

class FTFirstPagesTest : public FTModelTest
{
protected:
    void SetUp() override
    {
        FTModelTest::SetUp();
        letter = FTLayoutOf::generatedLetter(1500);
        doc->setRTF(letter);
        doc->markAllParagraphsDirty();
        doc->markAllPagesDirty();
        doc->compose();
        whole = FTLayoutOf::layoutOf(*doc);
        ASSERT_GT(doc->getNumberOfPages(), 20);
        wholePages = doc->getNumberOfPages();
    }

    // The letter read again, its first two pages composed.
    void readAgain()
    {
        doc->setRTF(letter);
        doc->markAllParagraphsDirty();
        doc->composeFirstPages(1);
    }

    QByteArray letter;
    QStringList whole;
    int wholePages = 0;
};

TEST_F(FTFirstPagesTest, TheFirstPagesAreWholeAndTheRestWaits)
{
    readAgain();
    ASSERT_TRUE(doc->isCompositionWaiting());
    const int composed = doc->getLastComposition().composedParagraphs;
    EXPECT_LT(composed, doc->getParagraphCount() / 10);
    EXPECT_GE(doc->getNumberOfPages(), 3);
    EXPECT_LT(doc->getNumberOfPages(), wholePages / 4);
    // The first two pages hold what the whole composition puts on them.
    const auto firstTwoPages = [](const QStringList& layout) {
        return layout.filter(QRegularExpression(QStringLiteral("^page [01] ")));
    };
    EXPECT_FALSE(firstTwoPages(whole).isEmpty());
    EXPECT_EQ(firstTwoPages(FTLayoutOf::layoutOf(*doc)), firstTwoPages(whole));
    // No paragraph still waiting shows on a page.
    for (int i = 0; i < doc->getNumberOfPages(); ++i)
        for (int k = 0; k < doc->getPage(i)->getParagraphCount(); ++k)
            EXPECT_LT(doc->getPage(i)->getParagraph(k)->getParent()->getAbsoluteIndex(), composed);
}

TEST_F(FTFirstPagesTest, EveryRoadThatFinishesLaysTheLetterOutWhole)
{
    const std::vector<NamedStep> roads{
        {"stretch by stretch", [](FTDocument& d) {
             while (d.composeWaiting(100)) {
             }
         }},
        {"one stretch of one paragraph, then compose", [](FTDocument& d) {
             d.composeWaiting(1);
             d.compose();
         }},
        {"compose at once", [](FTDocument& d) { d.compose(); }},
        {"stretches larger than the letter", [](FTDocument& d) { EXPECT_FALSE(d.composeWaiting(1 << 20)); }},
    };
    for (const NamedStep& road : roads) {
        readAgain();
        ASSERT_TRUE(doc->isCompositionWaiting()) << road.name;
        road.run(*doc);
        EXPECT_FALSE(doc->isCompositionWaiting()) << road.name;
        EXPECT_FALSE(doc->hasDirtyParagraphs()) << road.name;
        EXPECT_FALSE(doc->areAllPagesDirty()) << road.name;
        FTLayoutOf::expectSameLayout(FTLayoutOf::layoutOf(*doc), whole);
        // And an edit after it composes as it does after a whole composition.
        doc->getParagraph(doc->getParagraphCount() - 1)->makeDirty();
        doc->compose();
        FTLayoutOf::expectSameLayout(FTLayoutOf::layoutOf(*doc), whole);
    }
}

TEST_F(FTFirstPagesTest, ALetterChangedWhileItWaitsIsComposedWhole)
{
    const std::vector<NamedStep> changes{
        {"a paragraph added at the start", [](FTDocument& d) {
             d.setInsertionPoint(0, 0, false);
             d.insertString(QStringLiteral("A new first line\r"), nullptr);
         }},
        {"the first paragraph typed into", [](FTDocument& d) {
             d.setInsertionPoint(0, 0, false);
             d.insertString(QStringLiteral("Typed "), nullptr);
         }},
    };
    for (const NamedStep& change : changes) {
        readAgain();
        change.run(*doc);
        EXPECT_FALSE(doc->composeWaiting(100)) << change.name;
        EXPECT_FALSE(doc->isCompositionWaiting()) << change.name;
        const QStringList changed = FTLayoutOf::layoutOf(*doc);
        doc->markAllParagraphsDirty();
        doc->markAllPagesDirty();
        doc->compose();
        FTLayoutOf::expectSameLayout(changed, FTLayoutOf::layoutOf(*doc));
    }
}

TEST_F(FTFirstPagesTest, AShortLetterIsComposedWholeAtOnce)
{
    setText(QStringLiteral("one\rtwo\rthree"));
    doc->markAllParagraphsDirty();
    doc->composeFirstPages(1);
    EXPECT_FALSE(doc->isCompositionWaiting());
    EXPECT_EQ(doc->getNumberOfPages(), 1);
    EXPECT_EQ(doc->getPage(0)->getParagraphCount(), 3);
}
