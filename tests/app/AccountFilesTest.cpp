// The names an account may take, and the safe names offered for those it
// may not.
#include "app/AccountFiles.h"

#include <gtest/gtest.h>

TEST(AccountFilesTest, ASafeNameCanNameTheAccountsFilesAndTakesNoOtherAccountsName)
{
    const QString tooLong(300, QLatin1Char('L'));
    // 101 two-byte letters: 202 bytes, one letter more than a name takes.
    const QString accented(101, QChar(0xE9));
    const struct {
        QString name;
        QStringList taken;
        QString safe;
    } cases[] = {
        {"../../outside", {}, "_.._outside"},
        {"..", {}, "Account"},
        {".hidden", {}, "hidden"},
        {"a/b\\c\td", {}, "a_b_c_d"},
        {"Vire", {}, "Vire 2"},
        {"Home/", {"home_"}, "Home_ 2"},
        {"x/", {"x_", "X_ 2"}, "x_ 3"},
        {tooLong, {}, QString(200, QLatin1Char('L'))},
        {tooLong, {QString(200, QLatin1Char('L'))}, QString(198, QLatin1Char('L')) + " 2"},
        {accented, {}, QString(100, QChar(0xE9))},
    };
    for (const auto& c : cases) {
        const QString safe = AccountFiles::SafeName(c.name, c.taken);
        EXPECT_EQ(safe, c.safe) << c.name.toStdString();
        EXPECT_TRUE(AccountFiles::IsValidNewName(safe)) << safe.toStdString();
    }
}
