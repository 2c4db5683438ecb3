// Distinct texts without regard to case, sorted, packed: whether taken in
// one at a time or gathered and sorted at once, they are the same texts in
// the same order.
#include "support/ListedTexts.h"
#include "text/DistinctTexts.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// Every character, each its own text: what is held is one text for each
// case-folded form Qt gives the one-character string, strictly ascending in
// that form. So folding a text a character at a time folds each character as
// folding the whole string does, in the planes beyond 16 bits as well.
TEST(DistinctTexts, EveryCharacterFoldsAsTheWholeStringFoldsIt)
{
    DistinctTexts::Gatherer gatherer(0x110000);
    std::vector<QString> folds;
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue; // a surrogate is no character alone
        // Not QString::fromUcs4, which takes U+FEFF for a byte-order mark.
        const QString text = QStringView(QChar::fromUcs4(c)).toString();
        gatherer.Add(text);
        folds.push_back(text.toCaseFolded());
    }
    const DistinctTexts held = gatherer.Sorted();
    std::sort(folds.begin(), folds.end());
    folds.erase(std::unique(folds.begin(), folds.end()), folds.end());
    ASSERT_EQ(held.size(), qsizetype(folds.size()));
    for (qsizetype i = 0; i < held.size(); ++i)
        ASSERT_EQ(held.at(i).toString().toCaseFolded(), folds[size_t(i)]) << "at " << i;
}

// Two texts are held in the order of their whole-string case-folded forms,
// and are one text when those forms are equal.
TEST(DistinctTexts, TwoTextsStandInTheOrderOfTheirWholeFoldedForms)
{
    const auto u = [](const char* utf8) { return QString::fromUtf8(utf8); };
    const struct {
        const char* what;
        QString a;
        QString b;
    } pairs[] = {
        {"sharp s is not ss", u("straße"), u("strasse")},
        {"capital sharp s folds to sharp s", u("STRAẞE"), u("straße")},
        {"final sigma folds to sigma", u("οδος"), u("ΟΔΟΣ")},
        {"final sigma beside a later letter", u("ς"), u("σα")},
        {"Turkish dotted capital I stays its own", u("İstanbul"), u("istanbul")},
        {"dotless i stays its own", u("ıI"), u("ii")},
        {"Kelvin sign folds to k", u("\u212Aelvin"), u("kelvin")},
        {"micro sign folds to mu", u("µs"), u("μS")},
        {"long s folds to s", u("ſun"), u("sun")},
        {"title-case digraph", u("ǅemal"), u("ǆemal")},
        {"ligature ff stays one character", u("ﬀ"), u("ff")},
        {"Deseret capital and small", u("\U00010400\U00010401"), u("\U00010428\U00010429")},
        {"Adlam capital and small", u("\U0001E900"), u("\U0001E922")},
        {"Osage after Deseret", u("\U000104B0"), u("\U00010428")},
        {"beyond 16 bits before the last of the 16-bit block", u("\U00010400"), u("Ａ")},
        {"Cherokee small folds to capital", u("\uAB70"), u("\u13A0")},
        {"a combining mark folds with its letter", u("E\u0301cole"), u("e\u0301cole")},
        {"a combining mark is not the precomposed letter", u("e\u0301"), u("é")},
        {"a combining mark after a prefix", u("Ab\u0301"), u("ab")},
        {"a prefix first", u("Acme"), u("acme corp")},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.what);
        const int order = pair.a.toCaseFolded().compare(pair.b.toCaseFolded());
        const QStringList held = order == 0 ? QStringList{pair.a}
                                 : order < 0 ? QStringList{pair.a, pair.b}
                                             : QStringList{pair.b, pair.a};
        EXPECT_EQ(Listed(Gathered({pair.a, pair.b})), held);
        EXPECT_EQ(Listed(AddedOneByOne({pair.a, pair.b})), held);
        EXPECT_EQ(Listed(AddedOneByOne({pair.b, pair.a})).size(), held.size());
    }
}

// A lone surrogate is kept as the unit it is, as a comparison without regard
// to case keeps it; folding the whole string would put U+FFFD in its place
// behind a letter that changes, and only then.
TEST(DistinctTexts, ALoneSurrogateIsItsOwnUnit)
{
    const QString upper = QStringLiteral("A") + QChar(0xDC00);
    const QString lower = QStringLiteral("a") + QChar(0xDC00);
    const QString replaced = QStringLiteral("a") + QChar(0xFFFD);
    ASSERT_EQ(upper.compare(lower, Qt::CaseInsensitive), 0);
    EXPECT_EQ(Listed(Gathered({upper, replaced, lower})), (QStringList{upper, replaced}));
    EXPECT_EQ(Listed(AddedOneByOne({upper, replaced, lower})), (QStringList{upper, replaced}));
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
