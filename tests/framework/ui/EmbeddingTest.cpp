/*
 * Drives embedded containers, toolbars, popup menus and text input through live Qt widgets, then
 * checks what the framework reports back. Handlers and overridden events append strings to lists,
 * and the tests compare those lists, so both the content and the order of events count. Positions
 * are checked by adding offsets from window to host to control. The widgets underneath are reached
 * through Native, which lets Qt deliver clicks, keys and input method events as it would for a
 * user. Popups are modal, so the choice from one has to be queued before the action that opens it.
 */
#include "framework/Native.h"
#include "framework/app/MenuItem.h"
#include "framework/app/TestApplication.h"
#include "framework/ui/ContainerControl.h"
#include "framework/ui/Label.h"
#include "framework/ui/TextField.h"
#include "framework/ui/TextInputCanvas.h"
#include "framework/ui/Toolbar.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTimer>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Shared by every TextBlock in the process, and those made by other tests append to it too. A test
// that reads it must clear it first.
QStringList openOrder;

// A container with known geometry: its label sits at (2, 3) and its content measures 120 x 40. The
// expected rectangles and points in the tests are worked out from these numbers.
class TextBlock : public ContainerControl
{
public:
    TextBlock()
    {
        Caption = new Label(this, QStringLiteral("LblText"));
        Caption->SetBounds(2, 3, 50, 14);
        Caption->OnOpen = [] { openOrder << QStringLiteral("LblText.Open"); };
        // Embedding without a size takes this one, so changing it changes the rectangles expected
        // of both host and block.
        Native::ContentWidget(*this)->resize(120, 40);
    }
    QString typeName() const override { return QStringLiteral("TextBlock"); }
    void Event_Open() override { openOrder << QStringLiteral("TextBlock.Open"); }
    void Event_Close() override { openOrder << QStringLiteral("TextBlock.Close"); }
    Label* Caption;
};

using EmbeddingTest = ApplicationTest;

TEST_F(EmbeddingTest, HostEntryResolvesToTheContainer)
{
    openOrder.clear();
    auto* face = Window::Create<Window>();
    // Takes index 0 among the window's controls, which puts the host of the embedded block at
    // index 1.
    new TextField(face, QStringLiteral("TfDate"));
    auto* block = new TextBlock;
    block->SetName(QStringLiteral("TextBox1"));
    EmbeddedWindowControl* host = block->EmbedWithin(face, 30, 40);
    // The label opens before the container that holds it, and both do so during EmbedWithin,
    // before any call to Show.
    EXPECT_EQ(openOrder, (QStringList{"LblText.Open", "TextBlock.Open"})) << "a container opens when embedded";
    ASSERT_EQ(face->ControlCount(), 2);
    EXPECT_EQ(face->Control(1), host);
    EXPECT_EQ(host->typeName(), "EmbeddedWindowControl");
    EXPECT_EQ(host->Name(), "TextBox1");
    EXPECT_EQ(host->Container(), block);
    // The host and the container both answer with the place in the outer window, 30, 40, and the
    // content size.
    EXPECT_EQ(QRect(host->Left(), host->Top(), host->Width(), host->Height()), QRect(30, 40, 120, 40));
    EXPECT_EQ(QRect(block->Left(), block->Top(), block->Width(), block->Height()), QRect(30, 40, 120, 40));
    // Inside the container, coordinates are the container's.
    EXPECT_EQ(block->Caption->Left(), 2);
    // The offsets add up: 30 + 2 = 32 across and 40 + 3 = 43 down.
    EXPECT_EQ(Native::Widget(*block->Caption)->mapTo(Native::ContentWidget(*face), QPoint(0, 0)), QPoint(32, 43));
    // TrueWindow goes past the container to the outer window, while Window stops at the container
    // itself.
    EXPECT_EQ(block->Caption->TrueWindow(), face);
    EXPECT_EQ(block->Caption->Window(), block);

    face->Close();
    EXPECT_TRUE(openOrder.contains("TextBlock.Close")) << "the container closes with its window";
    Flush();
}

TEST_F(EmbeddingTest, AContainerTransparentWhereEmptyTakesPressesOnlyOnItsShownControls)
{
    auto* face = Window::Create<Window>();
    face->SetWidth(300);
    face->SetHeight(200);
    auto* field = new TextField(face, QStringLiteral("TfPayee"));
    field->SetBounds(10, 10, 200, 30);
    auto* block = new TextBlock;
    block->SetTransparentWhereEmpty();
    // The explicit 250 x 150 replaces the content's own size, so the block covers the whole field,
    // which ends at x 210 and y 40.
    block->EmbedWithin(face, 0, 0, 250, 150);
    face->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Native::FrameWidget(*face)));
    QWidget* content = Native::ContentWidget(*face);
    // Finds the widget at a point of the content and maps it back to its control, so the result
    // shows which control a press there would reach.
    const auto hit = [&](QPoint at) { return RectControl::FromWidget(content->childAt(at)); };

    // The caption (2, 3, 50 x 14) lies over the field's corner; the rest of
    // the block lets the field and the window have their presses.
    EXPECT_EQ(hit({20, 10}), block->Caption);
    EXPECT_EQ(hit({100, 20}), field);
    // This point is inside the block but below the field and off the caption. The raw widget is
    // tested here because there is no control to map back to.
    EXPECT_EQ(content->childAt(QPoint(100, 100)), nullptr);

    // The area follows the controls as they move, hide and show.
    block->Caption->SetLeft(90);
    // The caption now spans x 90 to 139, so x 20 falls through to the field and x 100 meets the
    // caption.
    EXPECT_EQ(hit({20, 10}), field);
    EXPECT_EQ(hit({100, 10}), block->Caption);
    block->Caption->SetVisible(false);
    EXPECT_EQ(hit({100, 10}), field);
    // Added after embedding, so the pressable area must also grow for controls that were not there
    // at the start. Qt keeps a child hidden when its parent is already visible, hence the explicit
    // SetVisible.
    auto* later = new Label(block, QStringLiteral("LblLater"));
    later->SetBounds(0, 90, 100, 20);
    later->SetVisible(true);
    EXPECT_EQ(hit({50, 95}), later);
    block->Caption->SetVisible(true);
    EXPECT_EQ(hit({100, 10}), block->Caption);
    face->CloseNow();
}

TEST_F(EmbeddingTest, ToolbarItemsByPositionAndNameOutsideTheContent)
{
    auto* window = Window::Create<Window>();
    auto* toolbar = new Toolbar(window, QStringLiteral("ToolbarLayoutEditor1"));
    for (const QString& name : {QStringLiteral("ToolItemFirst"), QStringLiteral("ToolItem1"), QStringLiteral("ToolItemBank")}) {
        auto* item = new ToolButton;
        item->Name = name;
        toolbar->Append(item);
    }
    toolbar->Item(1)->SetStyle(ToolButton::StyleFlexibleSpace);
    toolbar->Item(1)->SetCaption(QStringLiteral("Untitled"));
    toolbar->Item(2)->SetStyle(ToolButton::StyleDropDown);
    toolbar->Item(0)->SetCaption(QStringLiteral("First"));
    // Lookup by name ignores case. An unknown name gives null, whereas a position past the last
    // item, here 3 with items 0 to 2, throws.
    EXPECT_EQ(toolbar->Item(QStringLiteral("toolitembank")), toolbar->Item(2));
    EXPECT_EQ(toolbar->Item(QStringLiteral("nothing")), nullptr);
    EXPECT_THROW(toolbar->Item(3), OutOfBoundsException);
    EXPECT_EQ(window->ControlCount(), 1) << "the toolbar is one of the window's controls";

    window->SetHeight(300);
    window->Show();
    // Height counts the content alone; the frame widget is taller because it also holds the
    // toolbar.
    EXPECT_EQ(window->Height(), 300) << "the toolbar stands outside the content";
    EXPECT_GT(Native::FrameWidget(*window)->height(), 300);

    QStringList pressed;
    toolbar->OnAction = [&pressed](ToolButton* item) { pressed << item->Name; };
    QToolButton* first = nullptr;
    // The Qt button is found by its caption, so the caption must be unique among the toolbar's
    // buttons.
    for (QToolButton* button : Native::Widget(*toolbar)->findChildren<QToolButton*>())
        if (button->text() == QLatin1String("First"))
            first = button;
    ASSERT_NE(first, nullptr);
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(pressed, QStringList{"ToolItemFirst"});
}

// Chooses the entry of the popup menu that the next modal menu shows.
void ChooseInNextPopup(const QString& text)
{
    // The zero timer fires once an event loop runs, which is the menu's own loop while it is open.
    // Call this before opening the menu, since the opening call does not return until the menu
    // closes. The text is captured by value because this function has returned by then.
    QTimer::singleShot(0, [text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (action->text() == text)
                action->trigger();
        // Closes the menu even if no entry matched; otherwise its modal loop would keep the test
        // waiting.
        menu->close();
    });
}

TEST_F(EmbeddingTest, DropDownItemsAndContextualMenusReportTheEntryChosen)
{
    auto* window = Window::Create<Window>();
    auto* toolbar = new Toolbar(window, QStringLiteral("ToolbarLayoutEditor1"));
    auto* bank = new ToolButton;
    bank->Name = QStringLiteral("ToolItemBank");
    bank->SetCaption(QStringLiteral("Default"));
    bank->SetStyle(ToolButton::StyleDropDown);
    MenuItem accounts;
    accounts.Append(new MenuItem(QStringLiteral("Home"), QStringLiteral("Home")));
    accounts.Append(new MenuItem(QStringLiteral("Office"), QStringLiteral("Office")));
    bank->SetDropDownMenu(&accounts);
    toolbar->Append(bank);
    QStringList chosen;
    // Joins the item's name, not its caption, with the entry's text, which gives
    // "ToolItemBank:Office".
    toolbar->OnDropDownMenuAction = [&chosen](ToolButton* item, MenuItem* hit) { chosen << item->Name + ":" + hit->Text(); };
    window->Show();
    QToolButton* button = nullptr;
    for (QToolButton* candidate : Native::Widget(*toolbar)->findChildren<QToolButton*>())
        if (candidate->text() == QLatin1String("Default"))
            button = candidate;
    ASSERT_NE(button, nullptr);
    ChooseInNextPopup(QStringLiteral("Office"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(chosen, QStringList{"ToolItemBank:Office"});

    auto* field = new TextField(window, QStringLiteral("TfPayee"));
    field->OnConstructContextualMenu = [](MenuItem& base, int, int) {
        base.Append(new MenuItem(QStringLiteral("Suggest")));
        return true;
    };
    field->OnContextualMenuAction = [&chosen](MenuItem* hit) {
        chosen << hit->Text();
        return true;
    };
    ChooseInNextPopup(QStringLiteral("Suggest"));
    // The event carries the same point twice, in the field's coordinates and in the screen's, and
    // the two must agree.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), Native::Widget(*field)->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(Native::Widget(*field), &request);
    // The list still holds the toolbar's entry, so only the last one is compared.
    EXPECT_EQ(chosen.last(), "Suggest");
}

// A text-input client that logs what the text system tells it.
class InputLog : public TextInputCanvas
{
public:
    using TextInputCanvas::TextInputCanvas;
    // A range adds its location, so "a" at 4 logs "insert a @4"; a null range logs the text alone.
    // Inserting also ends any composition, so the marked range is dropped.
    void Event_InsertText(const QString& text, std::shared_ptr<TextRange> range) override
    {
        log << QStringLiteral("insert ") + text + (range ? QStringLiteral(" @%1").arg(range->Location) : QString());
        marked.reset();
    }
    void Event_SetIncompleteText(const QString& text, std::shared_ptr<TextRange>, std::shared_ptr<TextRange>) override
    {
        log << QStringLiteral("marked ") + text;
        // The range starts at 0 and is as long as the composed text, so "ni" gives 0 and 2.
        marked = std::make_shared<TextRange>(0, int(text.size()));
    }
    void Event_DiscardIncompleteText() override
    {
        log << QStringLiteral("discard");
        marked.reset();
    }
    bool Event_DoCommand(const QString& command) override
    {
        log << command;
        return true;
    }
    // Null means that nothing is being composed.
    std::shared_ptr<TextRange> Event_IncompleteTextRange() override { return marked; }
    QStringList log;
    std::shared_ptr<TextRange> marked;
};

TEST_F(EmbeddingTest, TextInputCanvasTurnsKeysIntoTextAndCommands)
{
    auto* window = Window::Create<Window>();
    auto* input = new InputLog(window, QStringLiteral("ft1"));
    input->SetBounds(0, 0, 200, 100);
    // Returning true consumes the key, so of "az" only "a" reaches the log.
    input->OnKeyDown = [](const QString& key) { return key == QStringLiteral("z"); };
    window->Show();
    // Key focus needs an active window, so this wait comes before SetFocus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*window)));
    input->SetFocus();
    QTest::keyClicks(Native::Widget(*input), QStringLiteral("az"));
    QTest::keyClick(Native::Widget(*input), Qt::Key_Return);
    QTest::keyClick(Native::Widget(*input), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(Native::Widget(*input), Qt::Key_Backspace, Qt::AltModifier);
    QTest::keyClick(Native::Widget(*input), Qt::Key_Tab);
    EXPECT_EQ(input->log, (QStringList{"insert a", "insertNewline:", "moveLeftAndModifySelection:",
                                       "deleteWordBackward:", "insertTab:"}));
    EXPECT_TRUE(input->HasFocus()) << "Tab is a command, not a focus move";

    input->log.clear();
    QInputMethodEvent compose(QStringLiteral("ni"), {});
    QCoreApplication::sendEvent(Native::Widget(*input), &compose);
    // An empty preedit with a commit string ends the composition by inserting, with no discard
    // logged.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("你"));
    QCoreApplication::sendEvent(Native::Widget(*input), &commit);
    QInputMethodEvent start(QStringLiteral("x"), {});
    QCoreApplication::sendEvent(Native::Widget(*input), &start);
    // Neither preedit nor commit text: the composition of "x" is dropped and logged as a discard.
    QInputMethodEvent cancel;
    QCoreApplication::sendEvent(Native::Widget(*input), &cancel);
    EXPECT_EQ(input->log, (QStringList{"marked ni", "insert 你", "marked x", "discard"}));
}

TEST_F(EmbeddingTest, EditingKeysFollowLinuxConventions)
{
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* command;
    };
    const Case cases[] = {
        {Qt::Key_Left, Qt::ControlModifier, "moveWordLeft:"},
        {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, "moveWordRightAndModifySelection:"},
        {Qt::Key_Up, Qt::ControlModifier, "moveToBeginningOfParagraph:"},
        {Qt::Key_Home, Qt::NoModifier, "moveToBeginningOfLine:"},
        {Qt::Key_End, Qt::ShiftModifier, "moveToEndOfLineAndModifySelection:"},
        {Qt::Key_Home, Qt::ControlModifier, "moveToBeginningOfDocument:"},
        {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, "moveToEndOfDocumentAndModifySelection:"},
        {Qt::Key_Backspace, Qt::ControlModifier, "deleteWordBackward:"},
        {Qt::Key_Delete, Qt::ControlModifier, "deleteWordForward:"},
        {Qt::Key_PageDown, Qt::NoModifier, "scrollPageDown:"},
    };
    // The mapping is static and needs no window. Each failure prints its command, and the
    // remaining rows still run.
    for (const Case& c : cases)
        EXPECT_EQ(TextInputCanvas::CommandForKey(c.key, c.modifiers), QString::fromLatin1(c.command)) << c.command;
}

TEST_F(EmbeddingTest, APointOfAControlInsideAContainerOnTheScreen)
{
    auto* face = Window::Create<Window>();
    auto* block = new TextBlock;
    block->EmbedWithin(face, 30, 40);
    face->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Native::FrameWidget(*face)));
    // Measured from the content's actual place on the screen, so the result doesn't depend on
    // where the window was put.
    const QPoint origin = Native::ContentWidget(*face)->mapToGlobal(QPoint(0, 0));
    // Host offset, caption offset and local point add up to 37 across and 49 down.
    EXPECT_EQ(block->Caption->LocalToGlobal(5, 6), origin + QPoint(30 + 2 + 5, 40 + 3 + 6));
}

} // namespace
