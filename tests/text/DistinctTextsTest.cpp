// Distinct texts without regard to case, sorted, packed: whether taken in
// one at a time or gathered and sorted at once, they are the same texts in
// the same order.
#include "support/ListedTexts.h"
#include "text/DistinctTexts.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

DistinctTexts Gathered(const QStringList& texts)
{
    DistinctTexts::Gatherer gatherer;
    for (const QString& text : texts)
        gatherer.Add(text);
    return gatherer.Sorted();
}

DistinctTexts AddedOneByOne(const QStringList& texts)
{
    DistinctTexts added;
    for (const QString& text : texts)
        added.Add(text);
    return added;
}

TEST(DistinctTexts, HoldEachTextOnceInFoldedOrderTheFirstFormStaying)
{
    const struct {
        const char* what;
        QStringList given;
        QStringList held;
    } cases[] = {
        {"nothing", {}, {}},
        {"empty texts are dropped", {"", "b", ""}, {"b"}},
        {"ordered without regard to case", {"beta", "Alpha", "gamma", "Delta"}, {"Alpha", "beta", "Delta", "gamma"}},
        {"the first form given stays", {"acme", "ACME", "Acme", "bank", "BANK"}, {"acme", "bank"}},
        {"a prefix before what continues it", {"Acme Corp", "acme", "Ac"}, {"Ac", "acme", "Acme Corp"}},
        {"accented letters fold with their case", {QString::fromUtf8("école"), QString::fromUtf8("École"),
                                                   QString::fromUtf8("Éclair"), "Eclair"},
         {"Eclair", QString::fromUtf8("Éclair"), QString::fromUtf8("école")}},
        {"beyond 16 bits, upper and lower case", {QString::fromUtf8("\U00010400x"), QString::fromUtf8("\U00010428X"),
                                                  QString::fromUtf8("🙂 Smile")},
         {QString::fromUtf8("\U00010400x"), QString::fromUtf8("🙂 Smile")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Listed(Gathered(c.given)), c.held);
        EXPECT_EQ(Listed(AddedOneByOne(c.given)), c.held);
    }
}

TEST(DistinctTexts, TakenInOneByOneInAnyOrderTheyAreWhatGatheringGives)
{
    QStringList texts;
    for (int i = 0; i < 400; ++i)
        texts << QStringLiteral("%1 payee %2").arg(i % 2 ? "Acme" : "acme").arg(i * 7919 % 211);
    texts << QString::fromUtf8("Ωμέγα") << QString::fromUtf8("ΩΜΈΓΑ") << QString() << "zeta";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(Listed(AddedOneByOne(texts)), Listed(Gathered(texts)));
        std::rotate(texts.begin(), texts.begin() + 97, texts.end());
    }
}

TEST(DistinctTexts, ACopyKeepsItsTextsWhenTheOtherChanges)
{
    DistinctTexts kept = Gathered({"b", "d"});
    const DistinctTexts shown = kept;
    kept.Add(QStringLiteral("a"));
    kept.Add(QStringLiteral("c"));
    EXPECT_EQ(Listed(shown), (QStringList{"b", "d"}));
    EXPECT_EQ(Listed(kept), (QStringList{"a", "b", "c", "d"}));
    kept.clear();
    EXPECT_TRUE(kept.isEmpty());
    EXPECT_EQ(Listed(shown), (QStringList{"b", "d"}));
}

} // namespace
