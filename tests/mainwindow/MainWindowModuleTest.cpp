// The main window's own globals and their values before anything runs.
#include "mainwindow/MainWindowModule.h"

#include <gtest/gtest.h>

namespace {

TEST(MainWindowModuleTest, StartValuesBeforeAnyEvent)
{
    EXPECT_EQ(MainWindowModule::AccountMenu, nullptr);
    EXPECT_EQ(MainWindowModule::AccountToolButton, nullptr);
    EXPECT_EQ(MainWindowModule::QuitTimer, nullptr);
}

} // namespace
