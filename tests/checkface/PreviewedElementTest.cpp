// The MICR line and the text blocks take their drag and print menu from the
// same plumbing as the single-control elements, through their preview: the
// same cases run through each, so that a difference one of them hides
// shows.
#include "framework/Native.h"
#include "CheckFaceTestSupport.h"

#include "app/Messages.h"
#include "checkface/MICRLineBox.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "framework/app/MenuItem.h"
#include "framework/ui/Canvas.h"

#include <functional>

namespace {

// An element seen through what the cases use: the container, its drag and
// margins, its preview and its "does not print" flag.
struct Previewed
{
    ContainerControl* element;
    MovableElementBase* movable;
    Canvas* preview;
    CountedFlag* invisible;
};

struct PreviewedCase
{
    const char* name;
    std::function<Previewed(Window* face)> make;
    // The preview's menu after the print items.
    QStringList ownItems;
};

template <class Block>
Previewed Embed(Block* block, Window* face, const QString& name, int left, int top, int width, int height)
{
    block->SetName(name);
    block->EmbedWithin(face, left, top, width, height);
    return {block, block, block->ShowMe, &block->Invisible};
}

const std::vector<PreviewedCase> Cases = {
    {"MICR line",
     [](Window* face) {
         return Embed(new MICRLineBox(), face, QStringLiteral("MICRLineBox1"), 262, 338, 534, 40);
     },
     {Messages::ResetOriginalPosition()}},
    {"text block",
     [](Window* face) { return Embed(new TextBox(), face, QStringLiteral("TextBox3"), 300, 181, 224, 197); },
     {Messages::EditText(), Messages::KeepEditorVisible()}},
    {"bank number",
     [](Window* face) { return Embed(new TextFieldBox(), face, QStringLiteral("TfBxBankNo"), 324, 124, 84, 35); },
     {Messages::EditText()}},
};

class PreviewedElementTest : public CheckFaceTest
{
protected:
    // Presses the preview (Option held or not), moves the pointer by dx
    // while the button is held, releases. Answers whether the press was
    // taken for a drag.
    bool PressAndMove(const Previewed& e, bool option, int dx)
    {
        input->option = option;
        input->button = true;
        input->mouse = QPoint(500, 500);
        const bool taken = e.preview->Event_MouseDown(3, 3);
        input->option = false;
        if (taken)
            MovePointer(e.movable->Drag(), dx, 0);
        e.preview->Event_MouseUp(0, 0);
        input->button = false;
        return taken;
    }
};

TEST_F(PreviewedElementTest, AnOptionPressOnThePreviewDragsTheElementAsFarAsItsLeftMargin)
{
    for (const PreviewedCase& c : Cases) {
        SCOPED_TRACE(c.name);
        MakeFace();
        const Previewed e = c.make(face);
        e.movable->marginLeft = 77;
        const int left = e.element->Left();

        EXPECT_FALSE(PressAndMove(e, false, -1000)) << "a plain press is not a drag";
        EXPECT_FALSE(e.movable->Drag().MouseClickDown);
        EXPECT_EQ(e.element->Left(), left);

        EXPECT_TRUE(PressAndMove(e, true, -1000));
        EXPECT_EQ(e.element->Left(), 77) << "stopped by its own left margin";
        EXPECT_FALSE(e.movable->Drag().MouseClickDown) << "the release ended the drag";
    }
}

TEST_F(PreviewedElementTest, ThePreviewsMenuOffersThePrintItemsFirstAndTheyMarkTheElement)
{
    for (const PreviewedCase& c : Cases) {
        SCOPED_TRACE(c.name);
        MakeFace();
        const Previewed e = c.make(face);
        MenuItem menu;
        ASSERT_TRUE(e.preview->Event_ConstructContextualMenu(menu, 0, 0));
        QStringList items;
        for (int i = 0; i < menu.Count(); ++i)
            items << menu.Item(i)->Text();
        EXPECT_EQ(items, QStringList({Messages::WillNotPrint(), Messages::WillPrint()}) + c.ownItems);
        ASSERT_GE(menu.Count(), 2);

        e.preview->Event_ContextualMenuAction(menu.Item(0));
        EXPECT_TRUE(*e.invisible);
        e.preview->Event_ContextualMenuAction(menu.Item(1));
        EXPECT_FALSE(*e.invisible);
    }
}

} // namespace
