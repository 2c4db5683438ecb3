#include "framework/core/Dictionary.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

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
