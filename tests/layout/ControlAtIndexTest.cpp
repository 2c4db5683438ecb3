/*
 * Checks that a typed lookup by window index returns the object that owns the control at that
 * index: null for an index the face does not reach, IllegalCastException for one of another type.
 */
#include "../checkface/CheckFaceTestSupport.h"

#include "checkface/MICRLineBox.h"
#include "checkface/MovableTextArea.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "layout/ControlAtIndex.h"

namespace {

TEST_F(CheckFaceTest, ControlAtIndexLeadsFromEachHostToItsOwnContainer)
{
    EXPECT_EQ(LayoutModule::ControlAtIndex<Control>(*MakeFace(), 0), nullptr);

    // Indexes follow the order of creation here, so the area takes 0, the two text boxes 1 and 2
    // and the bank box 3; moving a block changes the numbers expected below.
    auto* area = new MovableTextArea(face, QStringLiteral("TAComments"));
    auto* first = new TextBox();
    first->SetName(QStringLiteral("TextBox1"));
    first->EmbedWithin(face, 30, 0, 259, 150);
    auto* second = new TextBox();
    second->SetName(QStringLiteral("TextBox2"));
    second->EmbedWithin(face, 30, 200, 259, 60);
    auto* bank = new TextFieldBox();
    bank->EmbedWithin(face, 324, 24, 84, 35);

    EXPECT_EQ(LayoutModule::ControlAtIndex<MovableTextArea>(*face, 0), area);
    EXPECT_EQ(LayoutModule::ControlAtIndex<TextBox>(*face, 1), first);
    EXPECT_EQ(LayoutModule::ControlAtIndex<TextBox>(*face, 2), second);
    EXPECT_EQ(LayoutModule::ControlAtIndex<TextFieldBox>(*face, 3), bank);
    EXPECT_EQ(LayoutModule::ControlAtIndex<TextBox>(*face, face->ControlCount()), nullptr);
    EXPECT_THROW(LayoutModule::ControlAtIndex<MICRLineBox>(*face, 1), IllegalCastException);
    EXPECT_THROW(LayoutModule::ControlAtIndex<TextBox>(*face, 0), IllegalCastException);
}

} // namespace
