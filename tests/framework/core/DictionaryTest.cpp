#include "framework/core/Dictionary.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

TEST(Dictionary, KeysIgnoreCaseAndKeepTheirFirstSpellingAndPlace)
{
    Dictionary d;
    d.Value("Zeta", "1");
    d.Value("alpha", "2");
    d.Value("\u00C9cole", "3");
    d.Value("ZETA", "4");
    d.Value("\u00E9COLE", "5");
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(d.Keys(), QStringList({"Zeta", "alpha", "\u00C9cole"}));
    EXPECT_EQ(d.Value("zeta"), "4");
    EXPECT_EQ(d.Value("\u00C9COLE"), "5");
    EXPECT_TRUE(d.HasKey("ALPHA"));
    EXPECT_TRUE(d.HasKey("\u00E9cole"));
    EXPECT_FALSE(d.HasKey("alph"));
    EXPECT_EQ(d.Key(2), "\u00C9cole");
}

TEST(Dictionary, MissingKeysThrowOrFallBack)
{
    Dictionary d;
    d.Value("a", "1");
    EXPECT_THROW(d.Value("b"), KeyNotFoundException);
    EXPECT_THROW(d.Remove("b"), KeyNotFoundException);
    EXPECT_THROW(d.Key(1), OutOfBoundsException);
    EXPECT_THROW(d.Key(-1), OutOfBoundsException);
    EXPECT_EQ(d.Lookup("b", "default"), "default");
    EXPECT_EQ(d.Lookup("A", "default"), "1");
    // An empty value is a value, not an absent key.
    d.Value("empty", "");
    EXPECT_TRUE(d.HasKey("EMPTY"));
    EXPECT_EQ(d.Lookup("empty", "x"), "");
}

TEST(Dictionary, RemoveKeepsTheOrderOfTheRest)
{
    Dictionary d;
    for (const char* key : {"one", "two", "three", "four"})
        d.Value(key, QString(key).toUpper());
    d.Remove("TWO");
    EXPECT_EQ(d.Keys(), QStringList({"one", "three", "four"}));
    EXPECT_EQ(d.Value("four"), "FOUR");
    EXPECT_EQ(d.Value("three"), "THREE");
    d.Value("Two", "again");
    EXPECT_EQ(d.Keys(), QStringList({"one", "three", "four", "Two"}));
    d.Remove("one");
    EXPECT_EQ(d.Value("two"), "again");
    QStringList seen;
    for (const auto& [key, value] : d)
        seen << key + "=" + value;
    EXPECT_EQ(seen, QStringList({"three=THREE", "four=FOUR", "Two=again"}));
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_FALSE(d.HasKey("three"));
}

TEST(Dictionary, HoldsOtherValueTypes)
{
    DictionaryOf<int> d;
    d.Value("Width", 10);
    d.Value("WIDTH", 12);
    EXPECT_EQ(d.Value("width"), 12);
    EXPECT_EQ(d.Values(), std::vector<int>({12}));
}

TEST(Dictionary, ItsRevisionGrowsWithEveryChangeAndNothingElse)
{
    Dictionary dictionary;
    quint64 seen = dictionary.Revision();
    const auto changed = [&] {
        const bool grew = dictionary.Revision() > seen;
        seen = dictionary.Revision();
        return grew;
    };
    const struct {
        const char* step;
        std::function<void()> apply;
        bool changes;
    } steps[] = {
        {"a new key", [&] { dictionary.Value("Key", "one"); }, true},
        {"its value again, in another case of the key", [&] { dictionary.Value("KEY", "one"); }, false},
        {"another value", [&] { dictionary.Value("key", "two"); }, true},
        {"a read", [&] { (void)dictionary.Lookup("key", QString()); }, false},
        {"a removal", [&] { dictionary.Remove("Key"); }, true},
        {"a clear of an empty dictionary", [&] { dictionary.Clear(); }, false},
        {"a clear", [&] { dictionary.Value("a", "b"); changed(); dictionary.Clear(); }, true},
    };
    for (const auto& s : steps) {
        s.apply();
        EXPECT_EQ(changed(), s.changes) << s.step;
    }
    // Values that cannot be compared count every write as a change.
    DictionaryOf<std::function<void()>> handlers;
    handlers.Value("a", [] {});
    const quint64 before = handlers.Revision();
    handlers.Value("a", [] {});
    EXPECT_GT(handlers.Revision(), before);
}
