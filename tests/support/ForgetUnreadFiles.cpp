// Every test starts with no file remembered as unread by an earlier one:
// linked into each test program whose libraries read files (qm_test).
#include "framework/io/UnreadFiles.h"

#include <gtest/gtest.h>

namespace {

struct ForgetUnreadFiles : ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { UnreadFiles::Clear(); }
};

const bool listening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetUnreadFiles);
    return true;
}();

} // namespace
