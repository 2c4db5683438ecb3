// The started program's main window shows the print queue's count on its
// Print Later item, and the plain picture once the queue is empty.
#include "ShellTestSupport.h"

#include "app/BundlePictures.h"
#include "mainwindow/ToolbarCaptions.h"
#include "mainwindow/ToolbarLayoutEditor.h"
#include "mainwindow/WindowLayoutEditor.h"
#include "support/QueueLines.h"

namespace {

class PrintQueueBadgeTest : public ShellTest
{
};

TEST_F(PrintQueueBadgeTest, MainWindowBadgeFollowsTheQueue)
{
    Start();
    ToolbarLayoutEditor* tb = WindowLayoutEditor::Peek()->ToolbarLayoutEditor1;
    ModuleGlobals::PrintQueue = QueueLines::Records({"r\ta\t1\t\tAnn\t1.00\t", "r\ta\t2\t\tBob\t2.00\t"});
    WindowLayoutEditor::Peek()->updateBadge();
    EXPECT_NE(tb->Item(12)->Icon(), BundlePictures::PrintLaterPic());
    MainWindowModule::UpdatePrintQueueBadge(0);
    EXPECT_EQ(tb->Item(12)->Icon(), BundlePictures::PrintLaterPic());
}

} // namespace
