// A whole letter is composed on several threads, what they will measure
// measured ahead; what it lays out must be exactly what composing its
// paragraphs one at a time on one thread does.
#include "FTTestSupport.h"

#include "FTLayoutOf.h"
#include "formattedtext/model/FTQtTextMeasurer.h"
#include "formattedtext/model/FTThreads.h"

#include <set>
#include <thread>

class FTParallelCompositionTest : public FTModelTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        FTModelTest::SetUp();
        if (GetParam())
            FTUtilities::setMeasurer(std::make_shared<FTQtTextMeasurer>());
    }

    // The threads are made however busy the machine running the tests is.
    const FTThreads::EveryCoreFree everyCoreFree;
};

TEST_P(FTParallelCompositionTest, AWholeLetterLaysOutAsParagraphByParagraph)
{
    const QByteArray letter = FTLayoutOf::generatedLetter(3000);
    doc->setRTF(letter);
    ASSERT_GE(doc->getParagraphCount(), 3000);
    int pictures = 0;
    for (int i = 0; i < doc->getParagraphCount(); ++i)
        for (int k = 0; k < doc->getParagraph(i)->getItemCount(); ++k)
            pictures += doc->getParagraph(i)->getItem(k)->kind() == FTObject::Kind::Picture;
    ASSERT_GT(pictures, 100);
    doc->markAllParagraphsDirty();
    doc->markAllPagesDirty();
    doc->compose();
    const QStringList whole = FTLayoutOf::layoutOf(*doc);

    // The same letter, its paragraphs composed one after the other here,
    // by a measurer that knows no word yet: what the threads measured ahead
    // of composing is what measuring as they go measures.
    if (GetParam())
        FTUtilities::setMeasurer(std::make_shared<FTQtTextMeasurer>());
    FTStandardHost otherHost;
    FTDocument& other = otherHost.open();
    other.setRTF(letter);
    other.markAllParagraphsDirty();
    for (int i = 0; i < other.getParagraphCount(); ++i)
        other.getParagraph(i)->composeLines();
    other.markAllPagesDirty();
    other.compose();
    EXPECT_GT(other.getNumberOfPages(), 20);
    FTLayoutOf::expectSameLayout(whole, FTLayoutOf::layoutOf(other));

    // Laid out again from scratch, on threads again: the same once more.
    doc->markAllParagraphsDirty();
    doc->markAllPagesDirty();
    doc->compose();
    FTLayoutOf::expectSameLayout(FTLayoutOf::layoutOf(*doc), whole);
    EXPECT_EQ(doc->getLastComposition().composedParagraphs, doc->getParagraphCount());
}

INSTANTIATE_TEST_SUITE_P(Measurers, FTParallelCompositionTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "QtFonts" : "FixedPitch"; });

TEST(FTThreadSafetyTest, IdsDrawnOnSeveralThreadsAreAllDifferent)
{
    constexpr int threads = 4, perThread = 50000;
    std::vector<std::vector<int32_t>> drawn(threads);
    std::vector<std::thread> workers;
    for (auto& ids : drawn)
        workers.emplace_back([&ids] {
            for (int i = 0; i < perThread; ++i)
                ids.push_back(FTUtilities::getNewId());
        });
    for (auto& worker : workers)
        worker.join();
    std::set<int32_t> all;
    for (const auto& ids : drawn)
        all.insert(ids.begin(), ids.end());
    EXPECT_EQ(all.size(), size_t(threads * perThread));
}
