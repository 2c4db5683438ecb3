// The manual from the Window menu, through the application's own handler:
// one window, put at 100, 100 and brought to the front each time.
#include "ShellTestSupport.h"

#include "framework/app/MenuItem.h"
#include "framework/app/Screen.h"
#include "windows/Manual.h"

namespace {

class ManualMenuTest : public ShellTest
{
};

TEST_F(ManualMenuTest, TheWindowMenuItemPutsTheOneManualWindowAt100100AndBringsItToTheFront)
{
    Start();
    ASSERT_TRUE(app->ChooseMenuItem(app->MenuBar()->Find("WindowHelpManual")));
    Manual* manual = Manual::Instance();
    EXPECT_TRUE(manual->Visible());
    // At 100, 100 as far as the screen lets the whole window show: it opens
    // within reach.
    const QRect frame = manual->Bounds();
    const QPoint asked = frame.topLeft() + QPoint(100, 100) - QPoint(manual->Left(), manual->Top());
    EXPECT_EQ(frame.topLeft(), PlaceWithin(QRect(asked, frame.size()), AvailableAreas()));
    EXPECT_EQ(app->FrontWindow(), manual);

    manual->SetLeft(300);
    manual->SetTop(250);
    ASSERT_TRUE(app->ChooseMenuItem(app->MenuBar()->Find("WindowHelpManual")));
    EXPECT_EQ(Manual::Instance(), manual);
    EXPECT_EQ(manual->Left(), 100);
    EXPECT_EQ(manual->Top(), 100);
}

} // namespace
