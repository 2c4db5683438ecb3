/*
 * Checks which windows exist, which one is in front and who answers a menu choice. The window
 * tests create, show, close and quit, and read the results from the window list, the implicit
 * instance and the application's log. The menu tests share a fixture that builds a File and an
 * Edit menu, makes them the application's bar and binds two handlers on the application. A test
 * window binds a handler under one of the same names and keeps a log of its own, so the log that
 * receives a line tells who served the choice. Items and handlers are joined by item name, not by
 * caption.
 */
#include "framework/Native.h"
#include "framework/app/Application.h"
#include "framework/app/MenuItem.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Window.h"
#include "framework/app/TestApplication.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// Counts openings across SingleWindow objects, so the number survives the window that raised it.
// Nothing resets it between tests: a test that reads it has to set it to zero first.
int openedInstances = 0;

class SingleWindow : public Window
{
public:
    void Event_Open() override { ++openedInstances; }
    // False lets the close go on. The tests that close or quit expect this window to leave the
    // list, and a veto here would keep it there.
    bool Event_CancelClose(bool appQuitting) override
    {
        sawQuitting = appQuitting;
        return false;
    }
    bool sawQuitting = false;
};

using SingleWindowInstance = ImplicitInstance<SingleWindow>;

// Follows the implicit instance through two lives. The first Get makes a hidden window and opens
// it once, a second Get returns the same pointer, and after a Close the next Get makes a new
// window, which takes the counter from 1 to 2.
TEST_F(ApplicationTest, ImplicitInstanceIsMadeHiddenOpenedAndForgottenOnClose)
{
    openedInstances = 0;
    // Peek looks without making a window. Had it made one, the Get below would have found it
    // instead of making the first.
    EXPECT_EQ(SingleWindowInstance::Peek(), nullptr);
    SingleWindow* first = SingleWindowInstance::Get();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->Visible());
    EXPECT_EQ(openedInstances, 1);
    EXPECT_EQ(SingleWindowInstance::Get(), first) << "reading it again gives the same window";
    EXPECT_EQ(app->WindowCount(), 1) << "hidden windows are in the window list";

    first->Close();
    // Read before Flush on purpose: Close itself makes the instance forgotten, so a caller can ask
    // for a new one straight away.
    EXPECT_EQ(SingleWindowInstance::Peek(), nullptr);
    Flush();
    SingleWindow* second = SingleWindowInstance::Get();
    // The counter proves that a new window was made. Comparing the two pointers would not, as the
    // new window may be given the address of the old one.
    EXPECT_EQ(openedInstances, 2);
    second->Close();
    Flush();
}

// After a quit that went through, Get returns null instead of making a window. Code that may run
// during shutdown therefore has to test the pointer it gets.
TEST_F(ApplicationTest, ShutdownMakesNoImplicitInstance)
{
    app->AutoQuit = true;
    ASSERT_TRUE(app->Quit());
    EXPECT_TRUE(Application::ShuttingDown());
    EXPECT_EQ(SingleWindowInstance::Get(), nullptr);
    EXPECT_EQ(app->WindowCount(), 0);
}

// Shutdown stops the making of an instance, not the reading of a living one. Get still returns the
// window after BeginShutdown, and gives null once that window is closed.
TEST_F(ApplicationTest, AClosedInstanceIsNotMadeAgainOnceShutdownBegan)
{
    SingleWindow* instance = SingleWindowInstance::Get();
    app->BeginShutdown();
    EXPECT_EQ(SingleWindowInstance::Get(), instance) << "a living instance is still there";
    instance->Close();
    EXPECT_EQ(SingleWindowInstance::Get(), nullptr);
    EXPECT_EQ(app->WindowCount(), 0);
    Flush();
}

// The list runs from front to back. A new window goes to index 0, so the one made last comes first
// although both are hidden, and Show then moves the other to index 0. With two windows the valid
// indices are 0 and 1, so 2 throws.
TEST_F(ApplicationTest, WindowListFollowsCreationAndActivation)
{
    auto* back = Window::Create<Window>();
    auto* front = Window::Create<Window>();
    ASSERT_EQ(app->WindowCount(), 2);
    EXPECT_EQ(app->Window(0), front);
    EXPECT_EQ(app->Window(1), back);
    back->Show();
    EXPECT_EQ(app->Window(0), back);
    EXPECT_EQ(app->FrontWindow(), back) << "the front window is the first visible one";
    EXPECT_THROW(app->Window(2), OutOfBoundsException);
}

// The first close leaves one window and an empty log. The second leaves none, and the log must
// then hold the cancel question before the close event; the list comparison fixes that order.
TEST_F(ApplicationTest, AutoQuitWhenTheLastWindowClosesRaisesCancelClose)
{
    app->AutoQuit = true;
    auto* first = Window::Create<Window>();
    auto* second = Window::Create<Window>();
    first->Show();
    second->Show();
    first->Close();
    Flush();
    EXPECT_TRUE(app->log.isEmpty()) << "a window is still open";
    second->Close();
    Flush();
    EXPECT_EQ(app->log, (QStringList{"App.CancelClose", "App.Close"}));
}

// A cancelled quit leaves things as they were: Quit returns false, the shutdown flag stays clear
// and the window stays in the list. That is what lets the second Quit succeed and take the count
// from 1 to 0.
TEST_F(ApplicationTest, CancelCloseTrueCancelsTheQuit)
{
    auto* window = Window::Create<SingleWindow>();
    window->Show();
    app->cancelQuit = true;
    EXPECT_FALSE(app->Quit());
    EXPECT_FALSE(Application::ShuttingDown());
    EXPECT_EQ(app->WindowCount(), 1);
    app->cancelQuit = false;
    EXPECT_TRUE(app->Quit());
    EXPECT_EQ(app->WindowCount(), 0) << "quitting closes what is left";
    Flush();
}

// Menu routing ----------------------------------------------------------------

class MenuWindow : public Window
{
public:
    // Binds two names that the fixture also gives to its items. FilePrinte is bound on the
    // application as well, which makes the order of routing visible. EditFainterBackPicture
    // differs in case from the item's own name, so it is found only if case is ignored. Both
    // handlers return true, meaning the choice was served, and write to this window's log.
    MenuWindow()
    {
        Field = new TextField(this, QStringLiteral("TfNote"));
        Field->SetBounds(10, 10, 100, 22);
        AddMenuHandler(QStringLiteral("FilePrinte"), [this] {
            log << QStringLiteral("window print");
            return true;
        });
        AddMenuHandler(QStringLiteral("EditFainterBackPicture"), [this] {
            log << QStringLiteral("window fainter");
            return true;
        });
    }
    TextField* Field;
    QStringList log;
};

// Leaves two items without a handler on purpose: Copy, which a focused text field can answer, and
// Insert Row, which nobody answers.
class MenuTest : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        bar = std::make_unique<MenuBar>();
        // Append hands back the item it was given, so a menu can be filled or an item kept for the
        // tests in the same statement.
        MenuItem* file = bar->Append(new MenuItem(QStringLiteral("&File"), QStringLiteral("FileMenu")));
        print = file->Append(new MenuItem(QStringLiteral("Print"), QStringLiteral("FilePrinte")));
        print->SetKeyboardShortcut(QStringLiteral("Cmd+P"));
        quit = file->Append(new QuitMenuItem(QStringLiteral("&Quit"), QStringLiteral("FileQuit")));
        quit->SetKeyboardShortcut(QStringLiteral("Cmd+Q"));
        MenuItem* edit = bar->Append(new MenuItem(QStringLiteral("&Edit"), QStringLiteral("EditMenu")));
        copy = edit->Append(new MenuItem(QStringLiteral("&Copy"), QStringLiteral("EditCopy")));
        copy->SetKeyboardShortcut(QStringLiteral("Cmd+C"));
        // A caption of a single dash makes a separator. It takes index 1 in the Edit menu, which
        // puts Insert Row at 2 and Lighter at 3.
        edit->Append(new MenuItem(QStringLiteral("-"), QStringLiteral("EditSeparator1")));
        insertRow = edit->Append(new MenuItem(QStringLiteral("Insert Row"), QStringLiteral("EditInsertRow")));
        fainter = edit->Append(new MenuItem(QStringLiteral("Lighter"), QStringLiteral("EditFainterbackpicture")));
        app->SetMenuBar(bar.get());
        // Writes to the log instead of quitting, so a test can choose Quit and still look at the
        // application afterwards.
        app->AddMenuHandler(QStringLiteral("FileQuit"), [this] {
            app->log << QStringLiteral("app quit");
            return true;
        });
        app->AddMenuHandler(QStringLiteral("FilePrinte"), [this] {
            app->log << QStringLiteral("app print");
            return true;
        });
    }
    // The application was given a plain pointer to the bar, while the fixture owns it. The base
    // TearDown therefore runs first; freeing the bar before it would leave that pointer dangling
    // meanwhile.
    void TearDown() override
    {
        ApplicationTest::TearDown();
        bar.reset();
    }

    std::unique_ptr<MenuBar> bar;
    MenuItem *print, *quit, *copy, *insertRow, *fainter;
};

// Find searches down through the menus, while Child stops at the first level. Item counts from 0
// within one menu: the bar holds two menus, so Item(5) is out of range and throws.
TEST_F(MenuTest, ItemsAreFoundByNameWithoutRegardToCaseAndByPosition)
{
    EXPECT_EQ(bar->Find(QStringLiteral("editfainterBACKpicture")), fainter);
    EXPECT_EQ(bar->Child(QStringLiteral("editmenu"))->Item(3), fainter) << "separators count as positions";
    EXPECT_EQ(bar->Child(QStringLiteral("EditCopy")), nullptr) << "Child looks one level down only";
    EXPECT_THROW(bar->Item(5), OutOfBoundsException);
    EXPECT_TRUE(bar->Child(QStringLiteral("EditMenu"))->Item(1)->IsSeparator());
}

// What is enabled depends on who can be reached at the time of the call: Quit through the
// application, Lighter through the shown window, Insert Row through nobody.
TEST_F(MenuTest, AutoEnableFollowsTheReachableHandlers)
{
    auto* window = Window::Create<MenuWindow>();
    window->Show();
    app->EnableMenuItems(bar.get());
    EXPECT_TRUE(quit->Enabled()) << "the application's items are always reachable";
    EXPECT_TRUE(fainter->Enabled()) << "bound under another case of the same name";
    EXPECT_FALSE(insertRow->Enabled()) << "no handler anywhere";

    insertRow->SetAutoEnable(false);
    // Switched on by hand first. The item was already off from the check above, so without this
    // line the result below would prove nothing.
    insertRow->SetEnabled(true);
    app->EnableMenuItems(bar.get());
    EXPECT_FALSE(insertRow->Enabled()) << "an item that is not auto-enabled waits for EnableMenuItems";
}

TEST_F(MenuTest, RoutingTriesTheFocusThenTheFrontWindowThenTheApplication)
{
    auto* window = Window::Create<MenuWindow>();
    window->Show();
    // The result tells whether a handler served the item, and the two logs tell which one did.
    EXPECT_TRUE(app->ChooseMenuItem(print));
    EXPECT_EQ(window->log, QStringList{"window print"});
    EXPECT_FALSE(app->log.contains("app print")) << "the window's handler stops the routing";

    // Hiding is enough to take the window out of the route, though its handlers stay bound,
    // because the front window is the first visible one.
    window->Hide();
    EXPECT_TRUE(app->ChooseMenuItem(print));
    EXPECT_TRUE(app->log.contains("app print")) << "no window in front: the application serves it";

    EXPECT_FALSE(app->ChooseMenuItem(insertRow)) << "a disabled item runs nothing";
}

// The keys are sent to the native line edit, so the shortcut has to be caught before the field
// takes the key as typing. Cmd in a shortcut is Ctrl in the key event.
TEST_F(MenuTest, ShortcutsReachTheHandlersThroughTheKeyboard)
{
    auto* window = Window::Create<MenuWindow>();
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*window)));
    window->Field->SetFocus();
    QTest::keyClick(Native::Widget(*window->Field), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(window->log, QStringList{"window print"});
    EXPECT_EQ(window->Field->Text(), QString()) << "the shortcut is not typed";

    // The focused text field answers the standard Copy item.
    window->Field->SetText(QStringLiteral("copied"));
    // Copy needs a selection, and setting the text does not leave one to count on.
    static_cast<QLineEdit*>(Native::Widget(*window->Field))->selectAll();
    app->EnableMenuItems(bar.get());
    EXPECT_TRUE(copy->Enabled());
    QTest::keyClick(Native::Widget(*window->Field), Qt::Key_C, Qt::ControlModifier);
    // Emptied before the paste, so the text found below can have come only from the clipboard, and
    // so from the Copy shortcut.
    window->Field->SetText(QString());
    static_cast<QLineEdit*>(Native::Widget(*window->Field))->paste();
    EXPECT_EQ(window->Field->Text(), "copied");
}

// The item is added after the bar was handed to the application, and its handler is bound in lower
// case; the shortcut must work all the same. Cmd is written as Ctrl in Qt's notation, while the
// Shift and the question mark stay.
TEST_F(MenuTest, ShiftedShortcutsMatchTheirCharacter)
{
    MenuItem* manual = bar->Child(QStringLiteral("FileMenu"))->Append(new MenuItem(QStringLiteral("Help"), QStringLiteral("WindowHelpManual")));
    manual->SetKeyboardShortcut(QStringLiteral("Cmd+Shift+?"));
    EXPECT_EQ(manual->QtShortcut(), "Ctrl+Shift+?");
    int opened = 0;
    app->AddMenuHandler(QStringLiteral("windowhelpmanual"), [&opened] {
        ++opened;
        return true;
    });
    auto* window = Window::Create<MenuWindow>();
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*window)));
    window->Field->SetFocus();
    // The window binds neither of these two names, so both choices pass it by and end at the
    // application's handlers.
    QTest::keyClick(Native::Widget(*window->Field), Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(Native::Widget(*window->Field), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(app->log.contains("app quit")) << "Cmd+Q reaches the application's Quit handler";
}

// The window's native bar is built from the application's bar, so its two menus give two actions.
TEST_F(MenuTest, DocumentWindowsShowTheApplicationBar)
{
    auto* window = Window::Create<MenuWindow>();
    window->Show();
    QMenuBar* shown = Native::FrameWidget(*window)->menuBar();
    ASSERT_EQ(shown->actions().size(), 2);
    EXPECT_EQ(shown->actions().at(0)->text(), "&File");

    auto* dialog = Window::Create<Window>();
    dialog->SetFrame(Window::FrameMovableModal);
    // Asks for menuWidget because QMainWindow::menuBar makes an empty bar when there is none,
    // which would spoil the check.
    EXPECT_EQ(Native::FrameWidget(*dialog)->menuWidget(), nullptr) << "dialogs carry no menu bar";
}

// Changes made after the window was shown have to appear when the menu opens: an appended item is
// listed, and the enabled state is worked out again.
TEST_F(MenuTest, AMenuIsEnabledAndFilledAsItOpens)
{
    auto* window = Window::Create<MenuWindow>();
    window->Show();
    QMenu* edit = Native::FrameWidget(*window)->menuBar()->actions().at(1)->menu();
    ASSERT_NE(edit, nullptr);
    bar->Child(QStringLiteral("EditMenu"))->Append(new MenuItem(QStringLiteral("Added"), QStringLiteral("EditAdded")));
    // Set on by hand, so that the "(off)" found below shows that opening the menu decided anew.
    insertRow->SetEnabled(true);
    // Raising the signal directly runs the work done at opening without putting a popup on the
    // screen.
    emit edit->aboutToShow();
    QStringList shown;
    // Turns the menu into one list of strings, with a dash for a separator and a suffix for a
    // disabled item, so a single comparison checks order, captions and state.
    for (QAction* action : edit->actions())
        shown << (action->isSeparator() ? QStringLiteral("-") : action->text() + (action->isEnabled() ? "" : " (off)"));
    // No text field has the focus, so nothing serves Copy; no handler
    // anywhere serves Insert Row or the added item.
    EXPECT_EQ(shown, (QStringList{"&Copy (off)", "-", "Insert Row (off)", "Lighter", "Added (off)"}));
}

TEST_F(MenuTest, AWindowCanShowABarOfItsOwn)
{
    auto* window = Window::Create<MenuWindow>();
    MenuBar own;
    own.Append(new MenuItem(QStringLiteral("Other"), QStringLiteral("OtherMenu")));
    window->SetMenuBar(&own);
    window->Show();
    EXPECT_EQ(window->EffectiveMenuBar(), &own);
    EXPECT_EQ(Native::FrameWidget(*window)->menuBar()->actions().at(0)->text(), "Other");
    // Null brings the application's bar back. It also makes the window let go of the local bar
    // before that goes out of scope.
    window->SetMenuBar(nullptr);
    EXPECT_EQ(Native::FrameWidget(*window)->menuBar()->actions().at(0)->text(), "&File");
}

// An exception does not travel out of ChooseMenuItem. The application logs its message, and the
// choice counts as not served.
TEST_F(MenuTest, ExceptionInAMenuHandlerReachesTheApplication)
{
    // SetUp has already bound this name. The later binding takes over, since the log compared
    // below holds no "app quit" line.
    app->AddMenuHandler(QStringLiteral("FileQuit"), []() -> bool { throw OutOfBoundsException(QStringLiteral("menu")); });
    EXPECT_FALSE(app->ChooseMenuItem(quit));
    EXPECT_EQ(app->log, QStringList{"Unhandled:menu"});
}

} // namespace
