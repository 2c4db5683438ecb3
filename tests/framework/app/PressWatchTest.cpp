// The press watch sees every press of the application once, however short,
// and nothing once stopped; the press still reaches its widget.
#include "framework/app/PressWatch.h"
#include "TestApplication.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace {

// Uses a plain Qt window instead of a framework one. The callbacks append to vectors, so a test
// can compare number, order and value, and the watch is left for the test to start.
class PressWatchTest : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        window.resize(200, 100);
        // A child that leaves presses to its parent: the press travels up.
        child = new QWidget(&window);
        // Lies clear of the field, which begins at x = 100, so a press in one cannot land in the
        // other.
        child->setGeometry(10, 10, 50, 50);
        field = new QLineEdit(&window);
        field->setGeometry(100, 10, 80, 24);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        watch.OnMousePress = [this](QPoint at) { presses.push_back(at); };
        watch.OnKeyPress = [this](int code) { keys.push_back(code); };
    }

    QWidget window;
    QWidget* child = nullptr;
    QLineEdit* field = nullptr;
    PressWatch watch;
    std::vector<QPoint> presses;
    std::vector<int> keys;
};

// The count goes from 0 before Start to 1 after the press and 2 after the double click, and stays
// there after Stop.
TEST_F(PressWatchTest, SeesEachPressOnceWhateverItsLengthAndOnlyWhileStarted)
{
    QTest::mouseClick(child, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(presses.empty()) << "not started yet";

    watch.Start();
    EXPECT_TRUE(watch.Watching());
    QTest::mousePress(child, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(child, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(presses.size(), 1u) << "one press, though it travelled from the child to the window";
    // Presses are reported in screen coordinates, so the point inside the child has to be mapped
    // before comparing.
    EXPECT_EQ(presses[0], child->mapToGlobal(QPoint(5, 5)));

    QTest::mouseDClick(field, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(presses.size(), 2u) << "the double click's second press counts once";

    QTest::keyClick(field, Qt::Key_Tab);
    QTest::keyClick(field, Qt::Key_Escape);
    QTest::keyClick(field, Qt::Key_A);
    // The letter A gives 0, so 0 is a real key code and cannot stand for "no key".
    EXPECT_EQ(keys, (std::vector<int>{48, 53, 0})) << "the original platform's key codes";

    // Removes the A typed above, so that the text can be compared with the x alone.
    field->clear();
    QTest::keyClicks(field, "x");
    EXPECT_EQ(field->text(), "x") << "the watch only looks";

    watch.Stop();
    EXPECT_FALSE(watch.Watching());
    QTest::mouseClick(child, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(presses.size(), 2u);
    // Three keys from the first list and the x make four; the Tab sent after Stop adds nothing.
    EXPECT_EQ(keys.size(), 4u);
}

// Stop is called from inside the watch's own callback, so it has to work in the middle of a
// report. The click on the child is recorded and the one on the field is not.
TEST_F(PressWatchTest, AWatchStoppedByItsOwnReportSeesNoMore)
{
    watch.OnMousePress = [this](QPoint at) {
        presses.push_back(at);
        watch.Stop();
    };
    watch.Start();
    QTest::mouseClick(child, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(presses.size(), 1u);
}

} // namespace
