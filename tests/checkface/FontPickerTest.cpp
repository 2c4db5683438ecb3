/*
 * Drives the font picker against a caption on a test face, from opening it to what OK and Cancel
 * leave behind. The fixture builds the caption and opens the picker already filled; a test then
 * pushes the picker's buttons or sets its popup's row and compares the sample label with the
 * caption. Choices go to the sample first, and OK carries them to the caption, growing its box
 * where the text needs room. ElementHelpers::FontPickerWindow is the shared pointer to the open
 * picker, which must be null again after it closes. The double-press test replaces the clock so
 * that the gap between presses is exact.
 */
#include "CheckFaceTestSupport.h"

#include "checkface/CustomBevelButton.h"
#include "checkface/ElementHelpers.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovingTextField.h"
#include "checkface/WinMovableLabelFontPicker.h"
#include "framework/core/Ticks.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/Label.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/PushButton.h"

#include <QRect>
#include <QTimer>

#include <vector>

namespace {

class FontPickerTest : public CheckFaceTest
{
protected:
    void TearDown() override
    {
        // The double-press test installs a clock that reads one of its local variables by
        // reference. It must be taken out before the next test, or the clock would read a variable
        // that no longer exists.
        SetMicrosecondsSource({});
        CheckFaceTest::TearDown();
    }
    // Makes a new face on every call, so a test that calls it in a loop starts from a clean window
    // each time. Bounds, text and size are set before OpenLateControl, so the caption has them
    // when it opens.
    MovableLabel* MakeCaption(double size)
    {
        auto* label = new MovableLabel(MakeFace(), QStringLiteral("LblPayTo"));
        label->SetBounds(100, 120, 80, 20);
        label->SetText(QStringLiteral("Pay to"));
        label->SetTextSize(size);
        face->OpenLateControl(label);
        return label;
    }
    // A picker for the caption, filled as 100 ms after it opened.
    WinMovableLabelFontPicker* OpenFor(MovableLabel* caption)
    {
        WinMovableLabelFontPicker* picker = WinMovableLabelFontPicker::Open(caption);
        // Runs the timer's action directly instead of waiting for it. Without this call the tests
        // would look at the popup and the sample before they were filled.
        picker->TimerAppear_Action();
        return picker;
    }
};

struct SizeCase
{
    double caption;
    // Rows count up from 7 points, so row 5 is 12 points and row 21 is 28.
    int row;           // -1: no entry chosen
    double sample;
};

class PickerSizes : public FontPickerTest, public ::testing::WithParamInterface<SizeCase>
{
};

TEST_P(PickerSizes, ChoosesTheEntryOfTheCaptionsPointSize)
{
    const SizeCase& c = GetParam();
    WinMovableLabelFontPicker* picker = OpenFor(MakeCaption(c.caption));
    // With no entry chosen the popup's index is not checked; the sample's size still is, since it
    // must then equal the caption's own.
    if (c.row >= 0) {
        EXPECT_EQ(picker->PopupMenu2->ListIndex(), c.row);
    }
    EXPECT_DOUBLE_EQ(picker->LblSample->TextSize(), c.sample);
    picker->PbOK->Push();
    EXPECT_DOUBLE_EQ(picker->ML->TextSize(), c.sample) << "OK gives the caption the sample's size";
    picker->Close();
}

// Layout pixels are 1.5 times the points. 18 is 12 points, row 5. 20 would be 13.33 points, so row
// 6 (13 points) is chosen and the sample becomes 13 * 1.5 = 19.5. 9 and 45 would be 6 and 30
// points, which have no entry, and the size is kept as it is. 42 is 28 points, row 21.
INSTANTIATE_TEST_SUITE_P(Table, PickerSizes,
                         ::testing::Values(SizeCase{18, 5, 18}, SizeCase{20, 6, 19.5}, SizeCase{9, -1, 9},
                                           SizeCase{45, -1, 45}, SizeCase{42, 21, 42}));

TEST_F(FontPickerTest, ChoicesChangeTheSampleAndOKTheCaptionWhichKeepsThemAfterCancel)
{
    MovableLabel* caption = MakeCaption(18);
    WinMovableLabelFontPicker* picker = OpenFor(caption);
    EXPECT_EQ(picker->LblSample->Text(), "Pay to");
    EXPECT_EQ(picker->Left(), caption->Left() + 200);
    picker->BevelButtonBold->Push();
    EXPECT_TRUE(picker->LblSample->Bold());
    EXPECT_TRUE(picker->BevelButtonBold->Selected());
    EXPECT_FALSE(caption->Bold()) << "only the sample changes";
    // Choosing a popup row resizes the font list along with the sample: row 21 is 28 points, so
    // both go to 42 pixels.
    picker->PopupMenu2->SetListIndex(21);
    EXPECT_DOUBLE_EQ(picker->LblSample->TextSize(), 42);
    EXPECT_DOUBLE_EQ(picker->Listbox1->TextSize(), 42);
    picker->PbOK->Push();
    EXPECT_TRUE(caption->Bold());
    EXPECT_DOUBLE_EQ(caption->TextSize(), 42);
    // This second push comes after OK and so reaches the sample alone. Cancel then drops it, and
    // the caption must still be bold from the OK before.
    picker->BevelButtonBold->Push();
    picker->PbCancel->Push();
    EXPECT_TRUE(caption->Bold()) << "what OK applied stays";
    EXPECT_EQ(ElementHelpers::FontPickerWindow, nullptr) << "the closed picker is forgotten";
}

// A larger size picked grows the caption, from its left and top, until its
// whole text shows and prints; a smaller one leaves its box as it was.
TEST_F(FontPickerTest, OKGrowsTheCaptionToHoldItsWholeTextAtThePickedSize)
{
    const struct {
        const char* text;
        bool bold, multiline;
        int width, height;
        int row; // the popup's row: 7 points + row
    } cases[] = {
        {"Pay to:", true, true, 60, 32, 12},          // 19 points: it read "Pay"
        {"Pay to:", true, true, 60, 32, 21},          // 28 points
        {"To:", true, false, 30, 20, 7},              // the personal face's caption above 15 px
        {"Pay to\rthe order of", false, true, 73, 36, 10},
        {"Check No", false, false, 72, 20, 0},        // 7 points: smaller, the box stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MovableLabel* caption = MakeCaption(18);
        // Replaces the box and text that MakeCaption gave, before the picker opens, because the
        // picker takes its sample from the caption as it stands then.
        caption->SetBounds(100, 120, c.width, c.height);
        caption->SetText(QString::fromUtf8(c.text));
        caption->SetBold(c.bold);
        caption->SetMultiline(c.multiline);
        WinMovableLabelFontPicker* picker = OpenFor(caption);
        picker->PopupMenu2->SetListIndex(c.row);
        picker->PbOK->Push();
        EXPECT_EQ(caption->Left(), 100);
        EXPECT_EQ(caption->Top(), 120);
        EXPECT_GE(caption->Width(), c.width);
        EXPECT_GE(caption->Height(), c.height);
        // The picture is needed just for its Graphics, which measures text; nothing is drawn, so
        // one pixel is enough. Font, size and weight are read after OK, so the lines are measured
        // in the look the caption ended up with.
        Picture measure(1, 1);
        Graphics& g = measure.Graphics();
        g.SetTextFont(caption->TextFont());
        g.SetTextSize(caption->TextSize());
        g.SetBold(c.bold);
        const QStringList lines = caption->Lines(g);
        // Text measures can be fractions while the box has whole pixels, so half a pixel of excess
        // is allowed here and in the width check below.
        EXPECT_LE(lines.size() * g.TextHeight(), caption->Height() + 0.5) << "every line shows";
        for (const QString& line : lines)
            EXPECT_LE(g.StringWidth(line), caption->Width() + 0.5) << line.toStdString();
        // Joins the wrapped lines with blanks and turns the text's own line break into a blank
        // too. The two strings then differ only if wrapping lost or split a word, wherever the
        // breaks fell.
        EXPECT_EQ(lines.join(QLatin1Char(' ')).simplified(), caption->Text().replace(QLatin1Char('\r'), QLatin1Char(' ')))
            << "no word left out";
        // Row 0 is 7 points, 10.5 pixels, below the 18 the caption had, so the box has no reason
        // to change in either direction.
        if (c.row == 0) {
            EXPECT_EQ(caption->Width(), c.width);
            EXPECT_EQ(caption->Height(), c.height);
        }
        picker->Close();
    }
}

// A caption grows only into room no other element takes: at every size the
// picker offers, OK either gives the caption a box that holds its whole text
// and overlaps nothing it did not already lie on (so nothing covers a part
// of it, on the face or on paper), or leaves the caption as it was and says
// why; the fields beside it never move.
TEST_F(FontPickerTest, OKGivesACaptionOnlyRoomNoOtherElementTakes)
{
    struct Element
    {
        const char* name;
        QRect at;
    };
    // The room in each layout decides the refused row. In the first, the payee begins at 100 and
    // the caption at 30, which leaves 70 pixels across, and "Exactly:" at 187 leaves 50 down from
    // 137; 19 points (row 12) does not fit. With the payee at 200 the same row has 170 pixels
    // across and is accepted. In the personal layout 327 - 281 leaves 46 pixels beside the
    // caption.
    const struct {
        const char* face;
        const char* text;
        bool multiline;
        QRect caption;
        std::vector<Element> others;
        int refusedRow; // a size that must be refused there (-1: none)
        int acceptedRow;
    } cases[] = {
        {"standard: \"Pay to:\" before the payee, \"Exactly:\" below", "Pay to:", true, {30, 137, 60, 32},
         {{"card", {9, 9, 900, 310}}, {"TfPayee", {100, 135, 510, 27}}, {"MLExactly", {29, 187, 68, 27}}}, 12, 0},
        {"standard, the payee moved right by the user", "Pay to:", true, {30, 137, 60, 32},
         {{"card", {9, 9, 900, 310}}, {"TfPayee", {200, 135, 410, 27}}, {"MLExactly", {29, 187, 68, 27}}}, -1, 12},
        {"personal: \"To:\" before the payee, the amount in words below", "To:", false, {281, 106, 23, 20},
         {{"card", {272, 9, 637, 240}}, {"TfPayee", {327, 108, 313, 27}}, {"LblLetterAmount", {307, 130, 334, 38}}},
         21, 0},
        {"at the face's right edge", "Check No", false, {850, 24, 60, 20}, {}, 21, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        // The difference of the two limits is itself a valid row, hence the <=.
        for (int row = 0; row <= WinMovableLabelFontPicker::LargestPoints - WinMovableLabelFontPicker::SmallestPoints;
             ++row) {
            SCOPED_TRACE(row + WinMovableLabelFontPicker::SmallestPoints);
            // Each size gets a face of its own, because an accepted OK changes the caption's box
            // and size and would spoil the start for the next row.
            MakeFace();
            std::vector<RectControl*> others;
            for (const Element& e : c.others) {
                // Every neighbour is made as a MovingTextField, whatever its name says; for this
                // test the place it takes is what counts.
                auto* other = new MovingTextField(face, QString::fromLatin1(e.name));
                other->SetBounds(e.at.left(), e.at.top(), e.at.width(), e.at.height());
                face->OpenLateControl(other);
                others.push_back(other);
            }
            auto* caption = new MovableLabel(face, QStringLiteral("LblPayTo"));
            caption->SetBounds(c.caption.left(), c.caption.top(), c.caption.width(), c.caption.height());
            caption->SetText(QString::fromUtf8(c.text));
            caption->SetTextSize(15);
            caption->SetMultiline(c.multiline);
            face->OpenLateControl(caption);
            // An alert after OK is how the test tells a refusal from an acceptance, so those of
            // the previous row have to go first.
            alerts.clear();
            WinMovableLabelFontPicker* picker = OpenFor(caption);
            picker->PopupMenu2->SetListIndex(row);
            picker->PbOK->Push();
            const QRect box(caption->Left(), caption->Top(), caption->Width(), caption->Height());
            const bool taken = alerts.isEmpty();
            if (taken) {
                EXPECT_DOUBLE_EQ(caption->TextSize(), picker->LblSample->TextSize());
                EXPECT_EQ(box.topLeft(), c.caption.topLeft());
                // expandedTo takes the larger width and the larger height of the two sizes. The
                // result equals the box's own size exactly when neither side is below the
                // original.
                EXPECT_EQ(box.size(), box.size().expandedTo(c.caption.size())) << "never smaller";
                // QRect::right() is left + width - 1, the last column inside, so the limit is the
                // face's width less one.
                EXPECT_LE(box.right(), face->Width() - 1);
                const QSize needed = caption->SizeHoldingText(box.width());
                EXPECT_LE(needed.width(), box.width()) << "its whole text shows";
                EXPECT_LE(needed.height(), box.height()) << "every line shows";
                // An element that the caption lay on from the start, such as the card at 9, 9 that
                // surrounds it, is left out of the check. Otherwise every accepted size would fail
                // against it.
                for (size_t i = 0; i < others.size(); ++i)
                    if (!c.others[i].at.intersects(c.caption)) {
                        EXPECT_FALSE(box.intersects(c.others[i].at)) << c.others[i].name << " would cover it";
                    }
            } else {
                EXPECT_EQ(box, c.caption) << "a caption refused keeps its box";
                EXPECT_DOUBLE_EQ(caption->TextSize(), 15) << "and its look";
                // Has to stop the test on failure, since the next two lines read alerts[0].
                ASSERT_EQ(alerts.size(), 1);
                EXPECT_TRUE(alerts[0].contains(QString::fromUtf8(c.text)));
                EXPECT_TRUE(alerts[0].contains(QString::number(row + WinMovableLabelFontPicker::SmallestPoints)));
            }
            if (row == c.refusedRow) {
                EXPECT_FALSE(taken) << "the size that covered or cut it is refused";
            }
            if (row == c.acceptedRow) {
                EXPECT_TRUE(taken);
            }
            // Compares the neighbours in both outcomes, so neither a refusal nor a growth may push
            // them aside.
            for (size_t i = 0; i < others.size(); ++i)
                EXPECT_EQ(QRect(others[i]->Left(), others[i]->Top(), others[i]->Width(), others[i]->Height()),
                          c.others[i].at)
                    << "no element moved";
            picker->Close();
            face->Close();
        }
    }
}

TEST_F(FontPickerTest, SystemFontBecomesLucidaGrandeAndKeysSelectWithoutChangingTheSample)
{
    MovableLabel* caption = MakeCaption(18);
    caption->SetTextFont(QStringLiteral("System"));
    WinMovableLabelFontPicker* picker = OpenFor(caption);
    EXPECT_EQ(picker->LblSample->TextFont(), "LucidaGrande");
    ASSERT_GT(picker->Listbox1->ListCount(), 0);
    const QString first = picker->Listbox1->Cell(0, 0);
    // Sends the first letter of the first font's name in lower case, so the key must match without
    // regard to case. The match selects row 0, yet the sample must keep its font.
    EXPECT_TRUE(picker->Listbox1->Event_KeyDown(first.left(1).toLower()));
    EXPECT_EQ(picker->Listbox1->ListIndex(), 0);
    EXPECT_EQ(picker->LblSample->TextFont(), "LucidaGrande");
    picker->Close();
}

TEST_F(FontPickerTest, QuickSecondPressOpensThePickerAndAnOptionPressBetweenDoesNotCount)
{
    MovableLabel* caption = MakeCaption(18);
    int64_t now = 10'000'000; // microseconds
    SetMicrosecondsSource([&] { return now; });
    bool opened = false;
    // The press that opens the picker returns after the picker has closed, so what happens
    // meanwhile must be scheduled beforehand. The timer fires inside that press, notes whether the
    // picker belongs to this caption and pushes Cancel, which lets the press return.
    auto expectPicker = [&] {
        QTimer::singleShot(50, [&] {
            opened = ElementHelpers::FontPickerWindow && ElementHelpers::FontPickerWindow->ML == caption;
            if (ElementHelpers::FontPickerWindow)
                ElementHelpers::FontPickerWindow->PbCancel->Push();
        });
    };
    caption->Event_MouseDown(1, 1);
    now += 100'000;
    input->option = true;
    input->button = true;
    caption->Event_MouseDown(1, 1); // an Option-press leaves lastMouseDown alone
    input->option = false;
    input->button = false;
    // The clock now stands at 10.2 seconds: the plain press was at 10.0 and the Option-press at
    // 10.1.
    now += 100'000;
    expectPicker();
    caption->Event_MouseDown(1, 1); // 200 ms after the first plain press
    EXPECT_TRUE(opened);
    EXPECT_EQ(ElementHelpers::FontPickerWindow, nullptr);

    opened = false;
    // 600 ms after the last press is beyond the time allowed for a second one, so this press
    // starts over.
    now += 600'000;
    caption->Event_MouseDown(1, 1);
    EXPECT_FALSE(opened) << "too slow";
}

} // namespace
