// Every test executable starts here: a headless QApplication and a data
// folder of its own, so that no test reads or writes the user's files; and
// every test starts with no file remembered as unread by an earlier one.
#include "framework/io/UnreadFiles.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ForgetUnreadFiles : ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { UnreadFiles::Clear(); }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetUnreadFiles);
    return RUN_ALL_TESTS();
}
