// The undo manager's stack discipline, its recording rules and its guards.
#include "FTUndoTestSupport.h"

#include "formattedtext/model/FTUndoKeyDeletion.h"
#include "formattedtext/model/FTUndoTyping.h"
#include "formattedtext/model/FTUpdateGuard.h"
#include "framework/app/MouseCursors.h"

#include <stdexcept>

namespace {

// An item that only answers to its name, for the stack rules.
class NamedItem : public UndoItemInterface
{
public:
    explicit NamedItem(QString name, bool failing = false) : name(std::move(name)), failing(failing) {}
    void finish() override {}
    QString getUndoName() const override { return name; }
    bool isRedoable() const override { return true; }
    bool isUndoable() const override { return true; }
    void redo() override {}
    void undo() override
    {
        if (failing)
            throw std::runtime_error("broken item");
    }
    bool fits(bool) const override { return true; }

    QString name;
    bool failing;
};

} // namespace

class FTUndoManagerTest : public FTUndoTest
{
protected:
    // The names on the undo stack from the top, each undone in turn.
    QStringList undoAll()
    {
        QStringList names;
        while (undo->isUndoable()) {
            names << undo->getUndoName();
            undo->undo();
        }
        return names;
    }

    // The undo stack's items from the top, an empty typing group as "-".
    QStringList stack() const
    {
        QStringList out;
        for (int i = 0; UndoItemInterface* item = undo->peek(i); ++i)
            out << (item->isUndoable() ? item->getUndoName() : QStringLiteral("-"));
        return out;
    }

    void push(const QString& name) { undo->appendItem(std::make_unique<NamedItem>(name)); }
};

TEST_F(FTUndoManagerTest, OpeningLeavesOneEmptyGroupThatTheFirstKeyReplaces)
{
    EXPECT_EQ(stack(), QStringList{"-"});
    EXPECT_FALSE(undo->isUndoable());
    EXPECT_EQ(undo->getUndoName(), QString());
    type(QStringLiteral("a"));
    EXPECT_EQ(stack(), QStringList{"Typing"});
    auto* group = dynamic_cast<FTUndoTyping*>(undo->peek(0));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getContents().front().startOffset, at(0, 0));
}

TEST_F(FTUndoManagerTest, KeysGroupIntoStepsAsTheyAreTyped)
{
    struct Case
    {
        const char* name;
        std::function<void()> keys;
        QStringList steps; // from the latest
    };
    const Case cases[] = {
        {"typing then two Backspaces", [&] { type("abc"); backspace(); backspace(); }, {"Backspace", "Typing"}},
        {"a key between two Backspaces", [&] { type("abc"); backspace(); type("d"); backspace(); },
         {"Backspace", "Typing", "Backspace", "Typing"}},
        {"a caret move between two Backspaces",
         [&] {
             type("abc");
             backspace();
             caretTo(0, 1);
             backspace();
         },
         {"Backspace", "Backspace", "Typing"}},
        {"a deleted selection between Backspaces",
         [&] {
             type("abcdef");
             backspace();
             select(0, 1, 0, 3);
             backspace();
             backspace();
         },
         {"Backspace", "Delete", "Backspace", "Typing"}},
        {"Backspace then forward delete", [&] { type("abc"); caretTo(0, 2); backspace(); forwardDelete(); },
         {"Forward Delete", "Backspace", "Typing"}},
        {"a Return opens a new step", [&] { type("ab\rcd"); }, {"Typing", "Typing"}},
        {"a Return first is a step with its paragraph", [&] { type("\rab\rcd"); }, {"Typing", "Typing"}},
        {"keys typed apart without a caret move",
         [&] {
             type("abc");
             doc->setInsertionPoint(0, 1, false); // moved by code, not recorded
             type("x");
         },
         {"Typing", "Typing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(QString());
        c.keys();
        EXPECT_EQ(undoAll(), c.steps);
        EXPECT_EQ(paragraphTexts(), QStringList{""});
    }
}

TEST_F(FTUndoManagerTest, ARunOfBackspacesIsOneItemUndoneAtOnce)
{
    start(QString());
    type("abc");
    backspace();
    backspace();
    auto* item = dynamic_cast<FTUndoBackspace*>(undo->peek(1));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(stack(), (QStringList{"-", "Backspace", "Typing"}));
    ASSERT_EQ(item->obj.size(), 2u);
    EXPECT_EQ(static_cast<FTStyleRun&>(*item->obj[0]).getText(), QStringLiteral("c"));
    EXPECT_EQ(static_cast<FTStyleRun&>(*item->obj[1]).getText(), QStringLiteral("b"));
    undo->undo();
    EXPECT_EQ(paragraphTexts(), QStringList{"abc"});
    EXPECT_EQ(doc->getInsertionOffset(), at(0, 3)); // where the first Backspace was pressed
    undo->redo();
    EXPECT_EQ(paragraphTexts(), QStringList{"a"});
}

TEST_F(FTUndoManagerTest, TheStackLimit)
{
    FTUndoManager zero(&host, 0); // taken as 1: two items at most
    zero.clear();
    for (const char* name : {"A", "B", "C"})
        zero.appendItem(std::make_unique<NamedItem>(name));
    EXPECT_EQ(zero.undoCount(), 2); // the newest item and the empty group above it
    EXPECT_EQ(zero.getUndoName(), QStringLiteral("C"));

    undo->setStackLimit(-5);
    EXPECT_EQ(undo->getStackLimit(), -1);

    // With a selection no typing group goes on top: three pushes under limit
    // 1 leave the last two.
    start(QStringLiteral("text"));
    select(0, 0, 0, 2);
    undo->setStackLimit(1);
    for (const char* name : {"A", "B", "C"})
        push(name);
    EXPECT_EQ(stack(), (QStringList{"C", "B"}));
    // A redo may pass the limit until the next push trims the stack again.
    undo->undo();
    undo->undo();
    undo->setStackLimit(0);
    EXPECT_EQ(undo->undoCount(), 0);
    undo->redo();
    undo->redo();
    EXPECT_EQ(stack(), (QStringList{"C", "B"}));
    push("D");
    EXPECT_EQ(stack(), QStringList{"D"});
}

TEST_F(FTUndoManagerTest, UndoLooksThroughTheEmptyGroup)
{
    undo->undo(); // only the empty group: dropped, nothing else
    EXPECT_EQ(undo->undoCount(), 0);
    EXPECT_EQ(host.updates, 0);
    type("a");
    EXPECT_EQ(stack(), QStringList{"Typing"});

    start(QStringLiteral("some words"));
    bold(0, 0, 0, 4);
    EXPECT_EQ(stack(), (QStringList{"-", "Bold"}));
    EXPECT_EQ(undo->getUndoName(), QStringLiteral("Bold"));
    undo->undo();
    EXPECT_EQ(undo->getRedoName(), QStringLiteral("Bold"));
    EXPECT_FALSE(undo->isUndoable());
    EXPECT_TRUE(undo->isRedoable());
    EXPECT_EQ(host.updates, 1);
}

TEST_F(FTUndoManagerTest, AKeyAfterAnUndoEndsTheRedoHistory)
{
    start(QStringLiteral("some words"));
    bold(0, 0, 0, 4);
    undo->undo();
    ASSERT_TRUE(undo->isRedoable());
    caretTo(0, 10);
    EXPECT_TRUE(undo->isRedoable()); // a caret move keeps it
    type("x");
    EXPECT_FALSE(undo->isRedoable());
}

TEST_F(FTUndoManagerTest, PictureSizesThatRecordNothing)
{
    struct Case
    {
        int oldWidth, oldHeight, newWidth, newHeight;
        bool recorded;
    };
    const Case cases[] = {{100, 50, 100, 50, false}, {100, 50, 0, 50, false}, {0, 50, 100, 50, false},
                          {100, 50, 120, 60, true}};
    for (const Case& c : cases) {
        start(QStringLiteral("x"));
        undo->saveImageChange(at(0, 1), c.oldWidth, c.oldHeight, c.newWidth, c.newHeight);
        EXPECT_EQ(undo->getUndoName(), c.recorded ? QStringLiteral("Image Resize") : QString())
            << c.newWidth << "x" << c.newHeight;
    }
}

TEST_F(FTUndoManagerTest, SecondPhasesFindTheirFirstPhase)
{
    start(QStringLiteral("text"));
    margins(1.5, 1, 1, 1);
    EXPECT_EQ(stack(), (QStringList{"-", "Margins"}));
    undo->undo();
    EXPECT_DOUBLE_EQ(doc->getLeftMargin(), 1.0);
    undo->redo();
    EXPECT_DOUBLE_EQ(doc->getLeftMargin(), 1.5);

    // Another item in between: the second phase finds nothing and the item
    // keeps only the margins from before.
    doc->setMargins(1, 1, 1, 1);
    start(QStringLiteral("text"));
    undo->saveOriginalMargins(QStringLiteral("Margins"));
    doc->setMargins(2, 1, 1, 1);
    bold(0, 0, 0, 2);
    undo->saveNewMargins();
    undo->undo(); // the bold
    undo->undo(); // the margins
    EXPECT_DOUBLE_EQ(doc->getLeftMargin(), 1.0);
    undo->redo();
    EXPECT_DOUBLE_EQ(doc->getLeftMargin(), 1.0);
}

TEST_F(FTUndoManagerTest, UndoRunsInsideTheUpdateBracket)
{
    start(QStringLiteral("text"));
    bold(0, 0, 0, 2);
    host.inhibitCalls = 0;
    undo->undo();
    EXPECT_EQ(host.inhibitCalls, 1);
    EXPECT_FALSE(host.inhibitUpdates);
    host.setInhibitUpdates(true); // an outer bracket stays
    undo->redo();
    EXPECT_TRUE(host.inhibitUpdates);
    host.setInhibitUpdates(false);

    // An item that fails halfway: updates come back on, the history goes
    // (nothing recorded can be trusted) and the error reaches the caller.
    push("Broken");
    undo->appendItem(std::make_unique<NamedItem>(QStringLiteral("Failing"), true));
    EXPECT_THROW(undo->undo(), std::runtime_error);
    EXPECT_FALSE(host.inhibitUpdates);
    EXPECT_FALSE(undo->isUndoable());
    EXPECT_FALSE(undo->isRedoable());
}

TEST_F(FTUndoManagerTest, TheGuardGivesBackTheWaitPointer)
{
    host.cursor = Cursors::IBeam;
    try {
        FTUpdateGuard guard(&host, true);
        EXPECT_EQ(host.cursor, Cursors::Wait);
        EXPECT_TRUE(host.inhibitUpdates);
        throw std::runtime_error("failed read");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(host.cursor, Cursors::IBeam);
    EXPECT_FALSE(host.inhibitUpdates);
}

TEST_F(FTUndoManagerTest, AnItemThatNoLongerFitsClearsTheHistory)
{
    start(QStringLiteral("one\rtwo\rthree"));
    caretTo(2, 5);
    type("abc");
    setText(QStringLiteral("short")); // replaced behind the history's back
    const QString before = state();
    undo->undo();
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(undo->isUndoable());
    EXPECT_FALSE(undo->isRedoable());
    EXPECT_EQ(stack(), QStringList{"-"});
}
