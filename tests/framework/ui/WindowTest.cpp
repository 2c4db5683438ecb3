/*
 * Drives windows and their controls through real Qt widgets and checks what comes back: events,
 * focus, geometry, menus, painting and closing. A test creates its window with Window::Create,
 * acts on it by a framework call or by a Qt event sent to the widget that Native hands out, then
 * compares a log or a position. Window::Create already raises the Open events, so tests that
 * compare the LoggingWindow's whole log clear it after the setup. Tests that depend on focus or
 * the keyboard go through ShowActive first. Closed windows and controls leave their lists at once,
 * while their deletion waits for Flush.
 */
#include "framework/Native.h"
#include "framework/app/Application.h"
#include "framework/app/MenuItem.h"
#include "framework/app/Screen.h"
#include "framework/core/Timer.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/ControlClose.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Window.h"
#include "framework/app/TestApplication.h"

#include <limits>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

// A window that logs its own events and those of its controls.
class LoggingWindow : public Window
{
public:
    // The handlers are set in the constructor, before the window opens, so the log catches the
    // Open events too. The order of the two new calls decides the controls' places in the list:
    // the field is 0 and the button 1.
    LoggingWindow()
    {
        Field = new TextField(this, QStringLiteral("TfName"));
        Field->SetBounds(10, 10, 120, 22);
        Button = new PushButton(this, QStringLiteral("PbOK"));
        Button->SetBounds(10, 40, 80, 22);
        Field->OnOpen = [this] { log << QStringLiteral("TfName.Open"); };
        Button->OnOpen = [this] { log << QStringLiteral("PbOK.Open"); };
        Button->OnAction = [this] { log << QStringLiteral("PbOK.Action"); };
        // Logs the text as it stands after the change, so setting "abc" gives
        // "TfName.TextChange:abc" and emptying the field leaves nothing after the colon.
        Field->OnTextChange = [this] { log << QStringLiteral("TfName.TextChange:") + Field->Text(); };
    }
    void Event_Open() override { log << QStringLiteral("Window.Open"); }
    void Event_Close() override { log << QStringLiteral("Window.Close"); }
    // True refuses the close. The call is logged before the answer, so a refused attempt leaves
    // its trace as well.
    bool Event_CancelClose(bool) override
    {
        log << QStringLiteral("Window.CancelClose");
        return refuseClose;
    }

    TextField* Field;
    PushButton* Button;
    QStringList log;
    bool refuseClose = false;
};

class WindowTest : public ApplicationTest
{
protected:
    // Shows the window and waits until it has the keyboard.
    static void ShowActive(Window* window)
    {
        window->Show();
        // ASSERT_TRUE needs a function that returns void, and a failure leaves this helper, not
        // the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*window)));
    }
};

TEST_F(WindowTest, ControlsOpenBeforeTheWindowInCreationOrder)
{
    // The three Open events are in the log by the time Create returns; the window need not be
    // shown for them.
    auto* window = Window::Create<LoggingWindow>();
    EXPECT_EQ(window->log, (QStringList{"TfName.Open", "PbOK.Open", "Window.Open"}));
    EXPECT_FALSE(window->Visible()) << "a created window stays hidden until shown";
    // Asks again for an opening that Create has done; the log has to stay at three entries.
    window->EnsureOpen();
    EXPECT_EQ(window->log.size(), 3) << "Open runs once";
}

TEST_F(WindowTest, ControlListKeepsCreationOrderAndChecksBounds)
{
    auto* window = Window::Create<LoggingWindow>();
    ASSERT_EQ(window->ControlCount(), 2);
    EXPECT_EQ(window->Control(0), window->Field);
    EXPECT_EQ(window->Control(1), window->Button);
    EXPECT_EQ(window->Control(1)->typeName(), "PushButton");
    // Index() is not the place in the list: the field sits at place 0 and still reports NoIndex.
    EXPECT_EQ(window->Control(0)->Index(), Control::NoIndex);
    // With two controls the valid places are 0 and 1, so 2 is the first one past the end.
    EXPECT_THROW(window->Control(2), OutOfBoundsException);
}

// Size and place are set while the window is hidden and read back once it shows. They describe the
// content, so the content widget measures exactly 500 by 300 and whatever the frame adds lies
// outside those numbers.
TEST_F(WindowTest, ContentGeometryExcludesTheMenuBarAndFrame)
{
    auto* window = Window::Create<LoggingWindow>();
    window->SetWidth(500);
    window->SetHeight(300);
    window->SetLeft(100);
    window->SetTop(120);
    window->Show();
    EXPECT_EQ(window->Width(), 500);
    EXPECT_EQ(window->Height(), 300);
    EXPECT_EQ(window->Left(), 100);
    EXPECT_EQ(window->Top(), 120);
    EXPECT_EQ(Native::ContentWidget(*window)->size(), QSize(500, 300));
    // Control coordinates are the content's.
    EXPECT_EQ(Native::Widget(*window->Field)->mapTo(Native::ContentWidget(*window), QPoint(0, 0)), QPoint(10, 10));
}

TEST_F(WindowTest, TheContentStaysWhereAskedWhenTheDecorationComesAfterTheFrameShows)
{
    // A window manager frames a window some time after it shows, moving
    // the content within the frame (by its border, its title bar). The
    // place asked before the window showed still holds afterwards, or a
    // window placed where it was left drifts at every start.
    auto* window = Window::Create<LoggingWindow>();
    QWidget* frame = Native::FrameWidget(*window);
    window->SetLeft(100);
    window->SetTop(120);
    window->Show();
    // Sent between Show and activation, this shift would read back as 101,140 if it were taken for
    // a real move. The window has to undo it and answer 100,120.
    frame->move(frame->pos() + QPoint(1, 20)); // as the decoration moves the content
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Left(), 100);
    EXPECT_EQ(window->Top(), 120);
    // Once shown, the window goes where it is put and stays there.
    window->SetLeft(300);
    // The same kind of shift, now that the window is active, counts as a real move: 300 + 5 reads
    // back as 305 and is not pulled back to 300.
    frame->move(frame->pos() + QPoint(5, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Left(), 305);
}

TEST_F(WindowTest, AWindowOpensWithItsWholeFrameOnTheScreen)
{
    const QRect area = AvailableAreas().first();
    // Three places where a window of 400 by 300 would not fit: starting 100 short of the right
    // edge, far off to the left, and with a negative top.
    for (const QPoint asked : {QPoint(area.right() - 100, 40), QPoint(-5000, 40), QPoint(60, -30)}) {
        // Names the asked place in a failure message, which would otherwise not tell which round
        // of the loop failed.
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(asked.x()).arg(asked.y()).toStdString());
        auto* window = Window::Create<LoggingWindow>();
        window->SetWidth(400);
        window->SetHeight(300);
        window->SetLeft(asked.x());
        window->SetTop(asked.y());
        ShowActive(window);
        QCoreApplication::processEvents();
        // Bounds() takes in the frame, so the title bar and borders have to be on the screen as
        // well as the content.
        EXPECT_TRUE(area.contains(window->Bounds())) << "frame " << window->Bounds().x() << "," << window->Bounds().y();
        // Once open, the window goes where the program puts it.
        window->SetLeft(asked.x());
        // The same place that was corrected at opening is now kept, so the frame must no longer
        // lie wholly inside the area.
        window->SetTop(asked.y());
        EXPECT_FALSE(area.contains(window->Bounds()));
        window->Close();
    }
}

TEST_F(WindowTest, PositionsAtTheEndsOfTheIntRangeSaturate)
{
    auto* window = Window::Create<LoggingWindow>();
    // The same window goes through the values twice, first hidden and then shown, since a place
    // can be set in either state.
    for (const bool shown : {false, true}) {
        if (shown)
            window->Show();
        // For the smallest int the offset from 100 is -2147483648 - 100, which an int cannot hold.
        // That value cannot be negated in an int either.
        for (const int value : {std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1,
                                std::numeric_limits<int>::max()}) {
            SCOPED_TRACE(value);
            // From a place on screen: the offset to the new place is what overflowed.
            window->SetLeft(100);
            window->SetTop(120);
            window->SetLeft(value);
            window->SetTop(value);
            // QWIDGETSIZE_MAX is Qt's limit for a widget's side, 16777215, so the place must end
            // within 16777315 of zero either way.
            EXPECT_LE(std::abs(window->Left()), QWIDGETSIZE_MAX + 100);
            EXPECT_LE(std::abs(window->Top()), QWIDGETSIZE_MAX + 100);
        }
        // Also shows that an extreme value leaves nothing behind that would disturb the next
        // ordinary place.
        window->SetLeft(100);
        window->SetTop(120);
        EXPECT_EQ(window->Left(), 100) << "the window comes back";
        EXPECT_EQ(window->Top(), 120);
    }
}

TEST_F(WindowTest, TextChangeFiresForCodeChangesButNotForTheSameText)
{
    auto* window = Window::Create<LoggingWindow>();
    // Drops the Open events logged during creation, so that the comparison below sees the text
    // changes alone.
    window->log.clear();
    window->Field->SetText(QStringLiteral("abc"));
    window->Field->SetText(QStringLiteral("abc"));
    // A null QString empties the field. That is a change from "abc" and raises the event, while
    // the repeated "abc" before it raised none.
    window->Field->SetText(QString());
    EXPECT_EQ(window->log, (QStringList{"TfName.TextChange:abc", "TfName.TextChange:"}));
}

TEST_F(WindowTest, PushFiresActionOnlyWhenEnabled)
{
    auto* window = Window::Create<LoggingWindow>();
    window->log.clear();
    // Push() runs the handler before it returns, so the log can be compared without running the
    // event loop. The second push meets a disabled button and adds nothing.
    window->Button->Push();
    window->Button->SetEnabled(false);
    window->Button->Push();
    EXPECT_EQ(window->log, QStringList{"PbOK.Action"});
}

TEST_F(WindowTest, ClickingAButtonFiresAction)
{
    auto* window = Window::Create<LoggingWindow>();
    ShowActive(window);
    window->log.clear();
    // With no position given, QTest clicks the middle of the widget. Unlike Push(), this takes the
    // way of a user's click through Qt's mouse events.
    QTest::mouseClick(Native::Widget(*window->Button), Qt::LeftButton);
    EXPECT_EQ(window->log, QStringList{"PbOK.Action"});
}

TEST_F(WindowTest, KeysReachKeyDownWithTheFrameworkCodes)
{
    auto* window = Window::Create<LoggingWindow>();
    ShowActive(window);
    window->Field->SetFocus();
    QStringList keys;
    // A key arrives as a string; its first character's code is kept as a decimal number, which
    // makes control characters readable in a failure.
    window->Field->OnKeyDown = [&keys](const QString& key) {
        keys << QString::number(key.at(0).unicode());
        return true; // consumed: the field types nothing
    };
    // The order here is the order of the codes expected below, compared one by one; a key added
    // here needs its code at the same place there.
    const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> presses = {
        {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Escape, Qt::NoModifier},    {Qt::Key_Left, Qt::NoModifier},
        {Qt::Key_Right, Qt::NoModifier},     {Qt::Key_Up, Qt::NoModifier},
        {Qt::Key_Down, Qt::NoModifier},      {Qt::Key_Home, Qt::NoModifier},
        {Qt::Key_End, Qt::NoModifier},       {Qt::Key_PageUp, Qt::NoModifier},
        {Qt::Key_PageDown, Qt::NoModifier},  {Qt::Key_Delete, Qt::NoModifier},
        {Qt::Key_A, Qt::NoModifier},
    };
    for (const auto& [key, modifiers] : presses)
        QTest::keyClick(Native::Widget(*window->Field), key, modifiers);
    // Return gives 13 but Enter on the keypad 3, so the two stay distinct. The arrows run from 28
    // to 31 as left, right, up and down, and A without Shift arrives as 97, the small letter.
    EXPECT_EQ(keys, (QStringList{"8", "9", "13", "3", "27", "28", "29", "30", "31", "1", "4", "11", "12", "127", "97"}));
    EXPECT_EQ(window->Field->Text(), QString()) << "consumed keys type nothing";
    EXPECT_TRUE(window->Field->HasFocus()) << "a consumed tab moves no focus";
}

TEST_F(WindowTest, KeyDownFalseLetsTheFieldType)
{
    auto* window = Window::Create<LoggingWindow>();
    ShowActive(window);
    window->Field->SetFocus();
    // The handler sees the key and declines it, so the field goes on to its ordinary typing.
    window->Field->OnKeyDown = [](const QString&) { return false; };
    QTest::keyClicks(Native::Widget(*window->Field), QStringLiteral("hi"));
    EXPECT_EQ(window->Field->Text(), "hi");
}

// A canvas whose MouseDown answer the test chooses.
struct MouseLog
{
    QStringList events;
    // Read at the moment of a press, so a test can change the answer between two presses on the
    // same canvas.
    bool claim = false;
};

// The handlers keep a reference to the log, so it must live as long as the canvas can receive
// mouse events. Logged places are the canvas's own: a press at 5,6 of its widget logs "Down 5,6"
// although the canvas lies at 50,60 in the window.
Canvas* MakeCanvas(Window* window, MouseLog& log)
{
    auto* canvas = new Canvas(window, QStringLiteral("Cvs"));
    canvas->SetBounds(50, 60, 100, 100);
    canvas->OnMouseDown = [&log](int x, int y) {
        log.events << QStringLiteral("Down %1,%2").arg(x).arg(y);
        return log.claim;
    };
    canvas->OnMouseDrag = [&log](int x, int y) { log.events << QStringLiteral("Drag %1,%2").arg(x).arg(y); };
    canvas->OnMouseUp = [&log](int x, int y) { log.events << QStringLiteral("Up %1,%2").arg(x).arg(y); };
    canvas->OnDoubleClick = [&log](int x, int y) { log.events << QStringLiteral("Double %1,%2").arg(x).arg(y); };
    canvas->OnMouseMove = [&log](int x, int y) { log.events << QStringLiteral("Move %1,%2").arg(x).arg(y); };
    return canvas;
}

// A move of the pointer with no button held, as the system sends it.
void PlainMove(QWidget* widget, QPoint at)
{
    // Both button arguments are NoButton, even where a test still has a press outstanding. This is
    // how a receiver can tell that a release went elsewhere.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

TEST_F(WindowTest, MouseDownTrueClaimsThePressForDragAndUp)
{
    auto* window = Window::Create<Window>();
    MouseLog log;
    log.claim = true;
    Canvas* canvas = MakeCanvas(window, log);
    ShowActive(window);
    QWidget* widget = Native::Widget(*canvas);
    // The claim turns the following move into a Drag and lets the release through as an Up. No
    // plain Move is logged in between.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
    QTest::mouseMove(widget, QPoint(20, 25));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 25));
    EXPECT_EQ(log.events, (QStringList{"Down 5,6", "Drag 20,25", "Up 20,25"}));
}

TEST_F(WindowTest, AContextualClickThatOpensAMenuLeavesNoDragBehind)
{
    auto* window = Window::Create<Window>();
    MouseLog log;
    Canvas* canvas = MakeCanvas(window, log);
    QWidget* widget = Native::Widget(*canvas);
    bool contextual = false;
    // Replaces the press handler from MakeCanvas; its drag, move and release handlers stay and
    // write to the same log.
    canvas->OnMouseDown = [&](int x, int y) {
        log.events << QStringLiteral("Down %1,%2").arg(x).arg(y);
        // Asked inside the handler, while the press is being handled. The variable is set anew by
        // every press, so the left press at the end can turn it back to false.
        contextual = IsContextualClick();
        // The menu takes the release of the press.
        QMenu menu;
        menu.addAction(QStringLiteral("Remove"));
        // exec() blocks in a loop of its own, so the closing has to be queued beforehand. The zero
        // timer fires once that loop runs; without it the test would hang here.
        QTimer::singleShot(0, &menu, [&menu] { menu.close(); });
        menu.exec(widget->mapToGlobal(QPoint(x, y)));
        // Claims the press although its release has gone to the menu, which is the state the rest
        // of the test examines.
        return true;
    };
    ShowActive(window);
    QTest::mousePress(widget, Qt::RightButton, Qt::NoModifier, QPoint(5, 6));
    EXPECT_TRUE(contextual);
    // Arrives without a button, so the claim from the press has to end here and both moves are
    // logged as Move, not Drag.
    PlainMove(widget, QPoint(20, 25));
    PlainMove(widget, QPoint(21, 25));
    EXPECT_EQ(log.events, (QStringList{"Down 5,6", "Move 20,25", "Move 21,25"}));
    // A release that arrives after the claim has ended must raise no Up.
    QTest::mouseRelease(widget, Qt::RightButton, Qt::NoModifier, QPoint(21, 25));
    EXPECT_FALSE(log.events.contains("Up 21,25"));

    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(7, 8));
    EXPECT_FALSE(contextual);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(7, 8));
}

TEST_F(WindowTest, AnotherWindowComingForwardEndsAClaimedPress)
{
    auto* window = Window::Create<Window>();
    MouseLog log;
    log.claim = true;
    Canvas* canvas = MakeCanvas(window, log);
    ShowActive(window);
    QWidget* widget = Native::Widget(*canvas);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
    auto* other = Window::Create<Window>();
    // Activating the second window has to end the first one's claim, although no release was sent.
    // The next move then counts as a plain Move, and the release after it goes unlogged.
    ShowActive(other);
    QTest::mouseMove(widget, QPoint(20, 25));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 25));
    EXPECT_EQ(log.events, (QStringList{"Down 5,6", "Move 20,25"}));
}

TEST_F(WindowTest, AWindowsOwnClaimedPressEndsOnAMoveWithNoButton)
{
    // A press on the window's bare content goes to the window's own events, not to a control's
    // handlers. The struct claims every press and logs drags and moves; presses and releases are
    // not logged, which is why two entries are expected.
    struct DragWindow : Window
    {
        bool Event_MouseDown(int, int) override { return true; }
        void Event_MouseDrag(int x, int y) override { log << QStringLiteral("Drag %1,%2").arg(x).arg(y); }
        void Event_MouseMove(int x, int y) override { log << QStringLiteral("Move %1,%2").arg(x).arg(y); }
        QStringList log;
    };
    auto* window = Window::Create<DragWindow>();
    ShowActive(window);
    QWidget* content = Native::ContentWidget(*window);
    QTest::mousePress(content, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseMove(content, QPoint(60, 60));
    // The button was never released, yet this move reports none held. It ends the claim, so 70,70
    // is logged as a Move where 60,60 was a Drag.
    PlainMove(content, QPoint(70, 70));
    QTest::mouseRelease(content, Qt::LeftButton, Qt::NoModifier, QPoint(70, 70));
    EXPECT_EQ(window->log, (QStringList{"Drag 60,60", "Move 70,70"}));
}

TEST_F(WindowTest, UnclaimedPressGetsNoUpButADoubleClick)
{
    auto* window = Window::Create<Window>();
    MouseLog log;
    Canvas* canvas = MakeCanvas(window, log);
    ShowActive(window);
    // QTest sends the whole sequence of presses and releases that makes up a double click. With no
    // press claimed, the log may hold a Double but no Up.
    QTest::mouseDClick(Native::Widget(*canvas), Qt::LeftButton, Qt::NoModifier, QPoint(7, 8));
    EXPECT_TRUE(log.events.contains("Double 7,8"));
    EXPECT_FALSE(log.events.filter("Up").size());

    log.events.clear();
    log.claim = true;
    QTest::mouseDClick(Native::Widget(*canvas), Qt::LeftButton, Qt::NoModifier, QPoint(7, 8));
    EXPECT_FALSE(log.events.contains("Double 7,8")) << "a claimed second press is no double click";
}

// A canvas that takes only some presses (a picture box lying over a field,
// moved by an Option-drag) hands the others to what lies beneath it.
TEST_F(WindowTest, AnUnclaimedPressGoesOnToTheControlBeneath)
{
    auto* window = Window::Create<LoggingWindow>();
    MouseLog log;
    Canvas* canvas = MakeCanvas(window, log);
    // The canvas spans 0 to 200 across and 0 to 100 down, which covers the field (10,10, 120 by
    // 22) and the button (10,40, 80 by 22). Lying at 0,0, it shares the window's coordinates.
    canvas->SetBounds(0, 0, 200, 100); // over the field and the button
    canvas->SetPassesUnclaimedPresses(true);
    ShowActive(window);
    window->Field->SetText(QStringLiteral("Payee"));
    // Takes the focus away first, so that a focused field afterwards can only be the work of the
    // click.
    window->ClearFocus();
    window->log.clear();
    QWidget* widget = Native::Widget(*canvas);
    // The point 125,21 lies 115 into a field 120 wide, beyond the end of "Payee". A caret placed
    // by the click therefore lands after the fifth letter.
    const QPoint fieldEnd(10 + 115, 10 + 11);

    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, fieldEnd);
    ASSERT_TRUE(window->Field->HasFocus()) << "the field beneath takes the focus";
    EXPECT_EQ(window->Field->SelStart(), 5) << "and the caret where the click fell";
    QTest::keyClicks(QApplication::focusWidget(), "s");
    EXPECT_EQ(window->Field->Text(), QStringLiteral("Payees")) << "the keys typed next land in it";
    EXPECT_EQ(log.events, QStringList{"Down 125,21"}) << "the canvas saw the press, not its release";

    // The point 20,21 lies over the text, which is "Payees" since the typed s; the selected word
    // is six letters long.
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 21));
    EXPECT_EQ(window->Field->SelLength(), 6) << "a double click selects the word beneath";
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(30, 51));
    EXPECT_TRUE(window->log.contains("PbOK.Action")) << "a click reaches a button beneath";

    // Two such canvases one on the other: the press goes on past both.
    MouseLog upperLog;
    // Made last and laid over the first canvas with the same bounds. It has a log of its own, so
    // its events do not mix into the one compared at the end.
    Canvas* upper = MakeCanvas(window, upperLog);
    upper->SetBounds(0, 0, 200, 100);
    upper->SetPassesUnclaimedPresses(true);
    upper->SetVisible(true);
    window->ClearFocus();
    QTest::mouseClick(Native::Widget(*upper), Qt::LeftButton, Qt::NoModifier, fieldEnd);
    EXPECT_TRUE(window->Field->HasFocus());
    upper->SetVisible(false);

    // The first canvas still holds a reference to this log, so the new answer applies from the
    // next press. Clearing the events drops the entries of the earlier clicks.
    log.claim = true;
    log.events.clear();
    window->ClearFocus();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, fieldEnd);
    EXPECT_FALSE(window->Field->HasFocus()) << "a claimed press stays with the canvas";
    EXPECT_EQ(log.events, (QStringList{"Down 125,21", "Up 125,21"}));
}

TEST_F(WindowTest, CancelCloseKeepsTheWindowOpen)
{
    auto* window = Window::Create<LoggingWindow>();
    window->Show();
    window->refuseClose = true;
    window->log.clear();
    // A refused close returns false and leaves the window visible and counted among the
    // application's windows.
    EXPECT_FALSE(window->Close());
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(app->WindowCount(), 1);
    window->refuseClose = false;
    EXPECT_TRUE(window->Close());
    // Both attempts ask CancelClose, but the accepted one alone goes on to raise Close.
    EXPECT_EQ(window->log, (QStringList{"Window.CancelClose", "Window.CancelClose", "Window.Close"}));
    // The count falls as soon as Close succeeds, before Flush gives the deletion its turn.
    EXPECT_EQ(app->WindowCount(), 0);
    Flush();
}

TEST_F(WindowTest, ExceptionInAHandlerReachesTheApplication)
{
    auto* window = Window::Create<LoggingWindow>();
    window->Button->OnAction = [] { throw NilObjectException(QStringLiteral("boom")); };
    // The exception does not come out of Push(). It is caught on the way and handed to the
    // application, whose log records its message.
    window->Button->Push();
    EXPECT_EQ(app->log, QStringList{"Unhandled:boom"});
    // The handler throws again and adds a second entry, which shows that events still reach the
    // button after the first failure.
    window->Button->Push();
    EXPECT_EQ(app->log.size(), 2) << "the program goes on running";
}

TEST_F(WindowTest, ClearFocusRaisesLostFocusAtOnce)
{
    auto* window = Window::Create<LoggingWindow>();
    QStringList focus;
    window->Field->OnGotFocus = [&focus] { focus << QStringLiteral("Got"); };
    window->Field->OnLostFocus = [&focus] { focus << QStringLiteral("Lost"); };
    ShowActive(window);
    window->Field->SetFocus();
    EXPECT_EQ(window->Focus(), window->Field);
    // No event loop runs between this call and the check, so LostFocus has to be raised inside it.
    // Afterwards the window reports no focused control at all.
    window->ClearFocus();
    EXPECT_EQ(focus, (QStringList{"Got", "Lost"}));
    EXPECT_EQ(window->Focus(), nullptr);
}

// A click that gives a field the focus leaves what its GotFocus selected,
// as the focus by Tab does: the press, its moves and its release place no
// caret. A field that selects nothing as it gets the focus takes the caret
// where it is clicked, and so does a later click in the focused field.
TEST_F(WindowTest, AClickThatGivesTheFocusKeepsWhatGotFocusSelected)
{
    auto* window = Window::Create<LoggingWindow>();
    // The handler reads this by reference, so the loop can switch the selecting on and off without
    // replacing the handler.
    bool selectOnFocus = true;
    window->Field->OnGotFocus = [&] {
        if (selectOnFocus)
            window->Field->SelectAll();
    };
    ShowActive(window);
    QWidget* field = Native::Widget(*window->Field);
    const struct {
        const char* name;
        bool selects;
        bool drags; // the button held and moved a little before its release
        int selLength;
    } cases[] = {
        {"selected on focus", true, false, 7},
        {"selected, the pointer moving while pressed", true, true, 7},
        {"nothing selected on focus", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->Field->SetText(QStringLiteral("1234.50"));
        // The previous round left the field focused; without this the press would be a later
        // click, not the one that gives the focus.
        window->ClearFocus();
        selectOnFocus = c.selects;
        // Five from the left edge, over the start of the text. A caret placed by this click would
        // go to 0 and wipe out the selection of 7 characters.
        const QPoint at(5, field->height() / 2);
        QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, at);
        if (c.drags) {
            // A move during a press changes no button itself, so its own button is NoButton while
            // the held buttons name the left one. In a text field such a drag would usually select
            // from the press onward, which must not replace the selection made on focus.
            QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(40, 0)), field->mapToGlobal(QPointF(at + QPoint(40, 0))),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &move);
        }
        QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, at + QPoint(c.drags ? 40 : 0, 0));
        ASSERT_TRUE(window->Field->HasFocus());
        EXPECT_EQ(window->Field->SelLength(), c.selLength);
        EXPECT_EQ(window->Field->SelStart(), 0) << "the click's place";
    }
    // A later click inside the focused field places the caret.
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 3, field->height() / 2));
    EXPECT_EQ(window->Field->SelLength(), 0);
    EXPECT_EQ(window->Field->SelStart(), 7);
}

TEST_F(WindowTest, AWindowSwitchMovesNoFocusAndMenuStateStaysWithItsWindow)
{
    // One shared bar, as the program's windows have; the field of window A
    // takes the Edit items over while it has the focus, as the letter
    // editor does.
    MenuBar bar;
    auto* edit = bar.Append(new MenuItem(QStringLiteral("&Edit"), QStringLiteral("EditMenu")));
    // One item shared by both windows; its AutoEnable state is what has to be kept apart for each
    // of them.
    MenuItem* cut = edit->Append(new MenuItem(QStringLiteral("Cu&t"), QStringLiteral("EditCut")));
    app->SetMenuBar(&bar);
    QStringList focus;
    auto* a = Window::Create<LoggingWindow>();
    a->Field->OnGotFocus = [&] {
        focus << QStringLiteral("A got");
        // Set while window A is in front, so it counts for A alone. The matching handler for the
        // lost focus sets it back.
        cut->SetAutoEnable(false);
    };
    a->Field->OnLostFocus = [&] {
        focus << QStringLiteral("A lost");
        cut->SetAutoEnable(true);
    };
    auto* b = Window::Create<LoggingWindow>();
    b->Field->OnGotFocus = [&] { focus << QStringLiteral("B got"); };
    b->Field->OnLostFocus = [&] { focus << QStringLiteral("B lost"); };

    ShowActive(a);
    a->Field->SetFocus();
    EXPECT_FALSE(cut->AutoEnable());
    ShowActive(b);
    // B's field gets its focus from this call, which accounts for "B got". No "A lost" may appear,
    // as A's field keeps its focus within its own window.
    b->Field->SetFocus();
    EXPECT_EQ(focus, (QStringList{"A got", "B got"})) << "a window switch is no focus move";
    EXPECT_EQ(a->Focus(), a->Field) << "the field stays focused inside its window";
    EXPECT_TRUE(cut->AutoEnable()) << "A's control changed the item for A's window only";
    // Brings the items up to date for the window now in front. With AutoEnable on again, Cut
    // follows what B's focused field can do.
    app->EnableMenuItems(&bar);
    EXPECT_TRUE(cut->Enabled()) << "B's field cuts";

    ShowActive(a);
    EXPECT_EQ(focus, (QStringList{"A got", "B got"}));
    EXPECT_FALSE(cut->AutoEnable()) << "A's own state comes back with it";
    // A's handlers refer to locals of this test, so the field gives up its focus while they still
    // exist.
    Native::Widget(*a->Field)->clearFocus();
    b->CloseNow();
    Flush();
    // The bar is a local variable, so the application has to let go of it before the test returns.
    app->SetMenuBar(nullptr);
}

TEST_F(WindowTest, ASizedWindowKeepsItsContentSizeWhenItsMenuBarComesOrGoes)
{
    // Windows are sized first and given their frame kind or bar after (as
    // the dialogs are): the bar taken away or added changes the frame, never
    // the content the code asked for.
    MenuBar appBar;
    appBar.Append(new MenuItem(QStringLiteral("&File"), QStringLiteral("FileMenu")));
    MenuBar ownBar;
    ownBar.Append(new MenuItem(QStringLiteral("&Edit"), QStringLiteral("EditMenu")));
    // Each row gives the state a window is sized in and the change that follows. Some changes
    // concern the window's frame, one its own bar, and the last one the application's bar, which
    // is why that row ignores its window argument.
    const struct {
        const char* name;
        Window::Frames before;
        bool resizeable;
        std::function<void(Window&)> change;
    } cases[] = {
        {"document becomes modal", Window::FrameDocument, true, [](Window& w) { w.SetFrame(Window::FrameModal); }},
        {"fixed document becomes a box", Window::FrameDocument, false,
         [](Window& w) { w.SetFrame(Window::FramePlainBox); }},
        {"floating becomes a document", Window::FrameFloating, true,
         [](Window& w) { w.SetFrame(Window::FrameDocument); }},
        {"fixed modal becomes modeless", Window::FrameModal, false,
         [](Window& w) { w.SetFrame(Window::FrameModeless); }},
        {"a bar of its own", Window::FrameDocument, true, [&](Window& w) { w.SetMenuBar(&ownBar); }},
        {"the application's bar goes", Window::FrameDocument, true, [&](Window&) { app->SetMenuBar(nullptr); }},
    };
    for (const auto& c : cases) {
        // Set anew for each round, since the last row takes the bar away from the application.
        app->SetMenuBar(&appBar);
        auto* window = Window::Create<Window>();
        window->SetFrame(c.before);
        window->SetResizeable(c.resizeable);
        window->SetWidth(320);
        window->SetHeight(210);
        // Comes after the sizing on purpose: the height asked for is 210, and a bar that comes or
        // goes must not add to it or take from it.
        c.change(*window);
        // Checked while hidden and again once shown, because showing is a second point at which
        // the frame could change the content's size.
        EXPECT_EQ(window->Height(), 210) << c.name;
        window->Show();
        QTRY_VERIFY(Native::FrameWidget(*window)->isVisible());
        EXPECT_EQ(window->Width(), 320) << c.name;
        EXPECT_EQ(window->Height(), 210) << c.name;
        EXPECT_EQ(Native::ContentWidget(*window)->size(), QSize(320, 210)) << c.name;
        window->CloseNow();
        Flush();
    }
    // Both bars are locals of this test; the application's reference is dropped before they go.
    app->SetMenuBar(nullptr);
}

TEST_F(WindowTest, WheelUpIsNegativeDeltaY)
{
    auto* window = Window::Create<Window>();
    auto* canvas = new Canvas(window, QStringLiteral("Cvs"));
    canvas->SetBounds(0, 0, 50, 50);
    int seen = 0;
    canvas->OnMouseWheel = [&seen](int, int, int, int deltaY) {
        seen = deltaY;
        return true;
    };
    // An angle of 120 is one notch of a usual wheel in Qt, and positive means turned up, away from
    // the user. The framework counts notches with the sign reversed, so 120 arrives as -1.
    QWheelEvent up(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Native::Widget(*canvas), &up);
    EXPECT_EQ(seen, -1);
}

} // namespace

namespace {

TEST_F(WindowTest, ShowModalKeepsTimersFiringAndReturnsWhenHidden)
{
    auto* dialog = Window::Create<LoggingWindow>();
    dialog->SetFrame(Window::FrameMovableModal);
    Timer timer;
    int ticks = 0;
    timer.SetPeriod(5);
    timer.AddActionHandler([&](Timer&) {
        // The third tick hides the dialog, and that ends ShowModal. If timers stood still during
        // the modal loop, the call would not return.
        if (++ticks == 3)
            dialog->Hide();
    });
    timer.SetMode(Timer::ModeMultiple);
    dialog->ShowModal();
    timer.SetMode(Timer::ModeOff);
    // Exactly three: the timer is switched off right after ShowModal returns, and no further tick
    // may slip in.
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(dialog->Visible());
}

TEST_F(WindowTest, ReturnAndEscapePressTheDefaultAndCancelButtons)
{
    auto* window = Window::Create<LoggingWindow>();
    auto* cancel = new PushButton(window, QStringLiteral("PbClear"));
    cancel->SetCancel(true);
    cancel->OnAction = [window] { window->log << QStringLiteral("PbClear.Action"); };
    window->Button->SetDefault(true);
    ShowActive(window);
    // Both keys are sent to the text field, which does not use them itself, so they have to travel
    // on from there to the window's default and cancel buttons.
    window->Field->SetFocus();
    window->log.clear();
    QTest::keyClick(Native::Widget(*window->Field), Qt::Key_Return);
    QTest::keyClick(Native::Widget(*window->Field), Qt::Key_Escape);
    EXPECT_EQ(window->log, (QStringList{"PbOK.Action", "PbClear.Action"}));
}

TEST_F(WindowTest, CanvasDrawsIntoAPictureThroughItsPaintEvent)
{
    auto* window = Window::Create<Window>();
    auto* canvas = new Canvas(window, QStringLiteral("BackBox1"));
    canvas->SetBounds(0, 0, 20, 10);
    canvas->OnPaint = [](Graphics& g) {
        g.SetForeColor(Color::RGB(255, 0, 0));
        g.FillRect(2, 3, 4, 5);
    };
    Picture picture(30, 20, 32);
    // The window is not shown: DrawInto runs the Paint handler on demand, with the canvas's origin
    // moved to 5,5 in the picture.
    canvas->DrawInto(picture.Graphics(), 5, 5);
    const QImage& image = Native::Image(picture);
    EXPECT_EQ(QColor(image.pixel(7, 8)), QColor(255, 0, 0)) << "the canvas's 2,3 lands at 7,8";
    // The last pixel inside the rectangle: 5 + 2 + 4 - 1 = 10 across and 5 + 3 + 5 - 1 = 12 down.
    // The white pixels at 11 and 6 lie just outside it.
    EXPECT_EQ(QColor(image.pixel(10, 12)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(11, 8)), QColor(255, 255, 255)) << "FillRect covers exactly its width";
    EXPECT_EQ(QColor(image.pixel(6, 8)), QColor(255, 255, 255));
}

TEST_F(WindowTest, LockedControlsFollowTheWindowSize)
{
    auto* window = Window::Create<Window>();
    window->SetWidth(400);
    window->SetHeight(300);
    auto* stretched = new TextField(window, QStringLiteral("TfWide"));
    stretched->SetBounds(10, 10, 100, 20);
    // With both sides held, the field keeps its left edge and its gap on the right. The window
    // grows by 100, so the width goes from 100 to 200.
    stretched->LockRight = true;
    auto* pinned = new PushButton(window, QStringLiteral("PbOK"));
    pinned->SetBounds(300, 250, 80, 20);
    // With the left and top released and the right and bottom locked, the button moves and keeps
    // its size: 300 + 100 = 400 across and 250 + 60 = 310 down.
    pinned->LockLeft = false;
    pinned->LockTop = false;
    pinned->LockRight = true;
    pinned->LockBottom = true;
    window->Show();
    window->SetWidth(500);
    window->SetHeight(360);
    EXPECT_EQ(stretched->Width(), 200);
    EXPECT_EQ(stretched->Left(), 10);
    EXPECT_EQ(pinned->Left(), 400);
    EXPECT_EQ(pinned->Top(), 310);
}

} // namespace

namespace {

class ClickWindow : public Window
{
public:
    // Records the place in the content's coordinates and returns false, leaving the press
    // unclaimed.
    bool Event_MouseDown(int x, int y) override
    {
        clicks << QPoint(x, y);
        return false;
    }
    QList<QPoint> clicks;
};

TEST_F(WindowTest, TheWindowGetsOnlyThePressesOnItsOwnContent)
{
    auto* window = Window::Create<ClickWindow>();
    auto* label = new Label(window, QStringLiteral("LblFor"));
    label->SetBounds(10, 10, 60, 20);
    label->SetText(QStringLiteral("For"));
    ShowActive(window);
    // The place is within the label, which lies inside the window's content. The press must not
    // travel up to the window as well.
    QTest::mouseClick(Native::Widget(*label), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(window->clicks.isEmpty()) << "a press on a label is the label's";
    QTest::mouseClick(Native::ContentWidget(*window), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_EQ(window->clicks, QList<QPoint>{QPoint(200, 150)});
}

} // namespace

namespace {

TEST_F(WindowTest, CodeSizesAWindowTheUserMayNotResize)
{
    auto* window = Window::Create<Window>();
    // Set before the size, so the width and height below go to a window that is already fixed.
    window->SetResizeable(false);
    window->SetWidth(300);
    window->SetHeight(200);
    window->Show();
    EXPECT_EQ(window->Width(), 300);
    EXPECT_EQ(window->Height(), 200);
    // Equal minimum and maximum sizes are how Qt holds a widget to one size; both have to follow
    // the size set by code.
    EXPECT_EQ(Native::FrameWidget(*window)->minimumSize(), Native::FrameWidget(*window)->maximumSize());
}

} // namespace

namespace {

// Without a window manager nothing holds a window to its size limits but
// the window itself: sized smaller than its minimum (or larger than its
// maximum) from outside, it takes its limits again.
TEST_F(WindowTest, AWindowSizedPastItsLimitsFromOutsideTakesThemAgain)
{
    auto* window = Window::Create<Window>();
    window->SetMinWidth(400);
    window->SetMinHeight(300);
    window->SetMaxWidth(900);
    window->SetMaxHeight(700);
    window->SetWidth(500);
    window->SetHeight(400);
    window->Show();
    QWidget* frame = Native::FrameWidget(*window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    // What the frame adds around the content, such as a menu bar. The limits concern the content,
    // so this is added back when the frame is resized below.
    const QSize chrome = frame->size() - QSize(window->Width(), window->Height());
    // Each row gives the size asked for and the size that must result. A side is held on its own:
    // 1200 by 350 becomes 900 by 350, with the height left alone.
    const struct { int width, height, heldWidth, heldHeight; } sizes[] = {
        {200, 100, 400, 300},
        {1200, 350, 900, 350},
        {600, 800, 600, 700},
        {450, 320, 450, 320}, // within its limits: as given
    };
    for (const auto& s : sizes) {
        // Resizes the native window beneath the widget, not through the framework, so the request
        // arrives as one from the system would.
        frame->windowHandle()->resize(QSize(s.width, s.height) + chrome);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->Width(), s.heldWidth) << s.width << " x " << s.height;
        EXPECT_EQ(window->Height(), s.heldHeight) << s.width << " x " << s.height;
    }
}

TEST_F(WindowTest, TabFollowsTabIndexAndSkipsControlsThatAreNoTabStop)
{
    class Form : public Window
    {
    public:
        Form()
        {
            // The creation order (Second, Skipped, First) differs from the tab order, so a Tab
            // that followed creation would go wrong here. From index 0 it must pass index 1, which
            // is no tab stop, and reach index 2.
            Second = new TextField(this, QStringLiteral("TfSecond"));
            Skipped = new TextField(this, QStringLiteral("TfSkipped"));
            First = new TextField(this, QStringLiteral("TfFirst"));
            Second->SetTabIndex(2);
            Skipped->SetTabIndex(1);
            Skipped->SetTabStop(false);
            First->SetTabIndex(0);
        }
        TextField *First, *Second, *Skipped;
    };
    auto* form = Window::Create<Form>();
    ShowActive(form);
    form->First->SetFocus();
    QTest::keyClick(Native::Widget(*form->First), Qt::Key_Tab);
    EXPECT_EQ(form->Focus(), form->Second);
}

} // namespace

namespace {

class KeyWindow : public Window
{
public:
    // Returns true to consume the key, after keeping its text.
    bool Event_KeyDown(const QString& key) override
    {
        keys << key;
        return true;
    }
    QStringList keys;
};

TEST_F(WindowTest, KeysReachTheWindowWhenNoControlHasTheFocus)
{
    auto* window = Window::Create<KeyWindow>();
    auto* field = new TextField(window, QStringLiteral("TfMemo"));
    ShowActive(window);
    field->SetFocus();
    // The field had the focus and gives it up, so the key below finds no control to go to and
    // falls to the window.
    window->ClearFocus();
    QTest::keyClick(Native::FrameWidget(*window), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(window->keys, QStringList{"w"}) << "Command-W reaches the window as its letter";

    field->SetFocus();
    // The point lies on bare content, away from the field. No control takes the click, so the
    // focus must stay where it was.
    QTest::mouseClick(Native::ContentWidget(*window), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    EXPECT_EQ(window->Focus(), field) << "a click on the bare window keeps the focus";
}

} // namespace

namespace {

class PaintedWindow : public Window
{
public:
    void Event_Paint(Graphics& g) override
    {
        g.SetForeColor(Color::RGB(0, 0, 255));
        // Covers 10 to 14 in both directions, which leaves pixel 15 as the first one beyond it.
        g.FillRect(10, 10, 5, 5);
    }
};

TEST_F(WindowTest, TheWindowPaintsItsBackColorThenItsPaintEvent)
{
    auto* window = Window::Create<PaintedWindow>();
    window->SetWidth(40);
    window->SetHeight(30);
    window->SetBackColor(Color::RGB(228, 228, 228));
    // The colour alone is not relied on; the window is also told to use it.
    window->SetHasBackColor(true);
    QImage image(40, 30, QImage::Format_RGB32);
    Native::ContentWidget(*window)->render(&image);
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(228, 228, 228));
    // Blue here shows that the Paint event comes after the back colour, which would otherwise have
    // covered it. At 15,12 the back colour is untouched.
    EXPECT_EQ(QColor(image.pixel(12, 12)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(image.pixel(15, 12)), QColor(228, 228, 228));
}

} // namespace

namespace {


class SelfClosingWindow : public Window
{
public:
    SelfClosingWindow()
    {
        Button = new PushButton(this, QStringLiteral("PbCancel"));
        Button->OnAction = [this] {
            // Closes the window from within its own button's handler, so the window and the button
            // must outlive the rest of this lambda.
            Close();
            // A dialog's loop runs inside the handler, as a message box would.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            // Records what happened to the object during the loop; if it had been destroyed, the
            // destructor would have set gone.
            stillHereAfterLoop = !gone;
        };
    }
    ~SelfClosingWindow() override { gone = true; }
    PushButton* Button;
    // Static, because the test reads both flags when the window itself may no longer exist.
    static inline bool gone = false;
    static inline bool stillHereAfterLoop = false;
};

TEST_F(WindowTest, AClosedWindowWaitsForItsRunningEventsBeforeItGoes)
{
    // A static keeps its value between runs in one process, so it is reset before the window is
    // made.
    SelfClosingWindow::gone = false;
    auto* window = Window::Create<SelfClosingWindow>();
    window->Show();
    window->Button->Push();
    EXPECT_TRUE(SelfClosingWindow::stillHereAfterLoop);
    // The handler has returned by now, so nothing holds the window back and its deletion may go
    // ahead.
    Flush();
    EXPECT_TRUE(SelfClosingWindow::gone) << "deleted once its event is over";
}

} // namespace

TEST_F(WindowTest, AClosedControlLeavesTheControlListAtOnceAndIsDeletedLater)
{
    auto* window = Window::Create<LoggingWindow>();
    bool closed = false;
    window->Field->OnClose = [&closed] { closed = true; };
    // Raises the control's Close event before it returns, so the flag is checked with no event
    // loop in between.
    ControlClose::Close(*window->Field);
    EXPECT_TRUE(closed);
    // A walk over the list right after the close no longer meets it ...
    ASSERT_EQ(window->ControlCount(), 1);
    // The button moves up from place 1 to place 0, so places remembered from before the close no
    // longer hold.
    EXPECT_EQ(window->Control(0), window->Button);
    // ... while the object lives on until the event loop runs again.
    EXPECT_EQ(window->Field->Name(), QStringLiteral("TfName"));
    EXPECT_FALSE(window->Field->Visible());
    // The field is deleted in here, so window->Field must not be used after this line.
    Flush();
    EXPECT_EQ(window->ControlCount(), 1);
}

// Showing brings the window to the front, a minimized one included (a later
// start of the program asks the running one for its main window this way).
TEST_F(WindowTest, AMinimizedWindowComesBackWhenShown)
{
    auto* window = Window::Create<LoggingWindow>();
    window->Show();
    QWidget* frame = Native::FrameWidget(*window);
    frame->showMinimized();
    // Makes sure the window really is minimized, or the Show that follows would have nothing to
    // restore.
    ASSERT_TRUE(frame->isMinimized());
    window->Show();
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_TRUE(frame->isVisible());
}
