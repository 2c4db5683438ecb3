#include <gtest/gtest.h>
#include <QString>

TEST(Smoke, BuildAndTestHarnessRun)
{
    EXPECT_EQ(QString("a").toUpper(), QString("A"));
}
