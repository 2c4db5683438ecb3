// Content replacement and insertion, the pending style, the text-input
// client's view of the document, the pointer and the selection rectangle.
#include "FTControlSupport.h"

#include "formattedtext/model/FTCharacterStyle.h"
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTParagraph.h"
#include "formattedtext/model/FTPicture.h"
#include "formattedtext/model/FTStyleRun.h"
#include "framework/app/DragItem.h"
#include "framework/app/InputState.h"
#include "framework/app/MouseCursors.h"
#include "framework/Native.h"
#include "support/app/ScriptedInputState.h"

#include <QCoreApplication>

#include <optional>

namespace {

using FormattedTextContentTest = FTControlTest;

void fill(Picture& picture)
{
    picture.Graphics().SetForeColor(Color::RGB(0x20, 0x60, 0xC0));
    picture.Graphics().FillRect(0, 0, picture.Width(), picture.Height());
}

TEST_F(FormattedTextContentTest, ReplacingTheTextLeavesOneParagraphPerLine)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    w->textChanges = 0;
    ft.setText(QString());
    // Setting an empty text is a change like any other and is reported once. The document keeps
    // one empty paragraph, so the caret has a place at offset 0.
    EXPECT_EQ(w->textChanges, 1);
    EXPECT_EQ(ft.getDoc()->getParagraphCount(), 1);
    EXPECT_EQ(ft.getDoc()->getInsertionOffset().offset, 0);
    // Both \r and \n end a paragraph here, hence three.
    ft.setText(QStringLiteral("one\rtwo\nthree"));
    EXPECT_EQ(ft.getDoc()->getParagraphCount(), 3);

    // Inside the caller's own bracket nothing is drawn until it ends.
    Graphics& g = *ft.getDisplay();
    // The display is painted red as a marker: while the pixel read below is still red, nothing has
    // drawn over it.
    g.SetForeColor(Color::RGB(0xFF, 0, 0));
    g.FillRect(0, 0, ft.getDisplayWidth(), ft.getDisplayHeight());
    // The call returns the former state, which is put back afterwards instead of a plain false, so
    // that such brackets can be nested.
    bool previous = ft.setInhibitUpdates(true);
    ft.setText(QStringLiteral("quiet"));
    EXPECT_EQ(displayPixel(ft, 300, 5), Color::RGB(0xFF, 0, 0));
    ft.setInhibitUpdates(previous);
    // Draws what the bracket held back; the marker pixel must now be covered.
    ft.updateFull();
    EXPECT_NE(displayPixel(ft, 300, 5), Color::RGB(0xFF, 0, 0));
}

TEST_F(FormattedTextContentTest, InsertionsGoInAtTheCaret)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    ft.setText(QStringLiteral("ab"));
    ft.setInsertionPoint(0, 1, true);
    w->textChanges = 0;
    // Three tabs go in with one report, and the caret moves from 1 to 1 + 3 = 4.
    ft.insertTab(3);
    EXPECT_EQ(w->textChanges, 1);
    EXPECT_EQ(ft.getDoc()->getParagraph(0)->getText(false), "a\t\t\tb");
    EXPECT_EQ(ft.getDoc()->getInsertionOffset().offset, 4);
    // A count of zero or less inserts nothing and reports nothing, so the counter stays at 1.
    ft.insertTab(0);
    ft.insertTab(-2);
    EXPECT_EQ(w->textChanges, 1);
    // The \r splits the paragraph at the caret: "x" ends the first one and "y" begins the second,
    // in front of the old "b". The whole insertion counts as one change.
    ft.insertText(QStringLiteral("x\ry"));
    EXPECT_EQ(ft.getDoc()->getParagraphCount(), 2);
    EXPECT_EQ(w->textChanges, 2);
}

TEST_F(FormattedTextContentTest, PicturesAreFittedUnlessTheHostKeepsThem)
{
    auto* w = open<FTHostWindow>([](FTHostWindow& h) {
        h.ft->AllowPictures = true;
        h.ft->LeftMargin = h.ft->RightMargin = 1.0;
    });
    FormattedText& ft = *w->ft;
    w->textChanges = 0;
    // A null picture is ignored without a report.
    ft.insertPicture(nullptr, nullptr);
    EXPECT_EQ(w->textChanges, 0);

    // At 72 pixels to the inch the 6.5 inches between the margins are 468 pixels. 936 is twice
    // that, so the picture must be shown at half its width.
    Picture big(936, 100, 32);
    fill(big);
    FolderItem file(QStringLiteral("/tmp/logo.png"));
    ft.insertPicture(&big, &file);
    // The picture went in at the start of the empty letter and counts as one character, so it is
    // looked up at offset 1.
    auto* fitted = static_cast<FTPicture*>(ft.getDoc()->getPictureAtOffset(ft.getDoc()->newInsertionOffset(0, 1)));
    ASSERT_TRUE(fitted);
    EXPECT_NEAR(fitted->getWidth(1.0, 0), 468, 1) << "shown inside the 6.5-inch margin box";
    EXPECT_EQ(fitted->associatedFolderItem.ShellPath(), file.ShellPath());

    int asked = 0;
    // The handler compares with 936, the width of the original, and not with the 468 at which the
    // picture would be shown.
    ft.OnInsertImage = [&](FTPicture& picture) {
        ++asked;
        return picture.getOriginalPicture().width() == 936;
    };
    ft.insertPicture(&big, nullptr);
    EXPECT_EQ(asked, 1) << "the host is asked about the picture being inserted";
    // This entry takes a finished FTPicture and goes past OnInsertImage, so the count stays at 1.
    ft.insertFTPicture(std::make_shared<FTPicture>(&ft, Native::Image(big), true, false));
    EXPECT_EQ(asked, 1) << "a ready-made picture item is not offered";
}

TEST_F(FormattedTextContentTest, ReadOnlyChangesOnlyWhenItDiffersAndDropsAreRegisteredAtOpen)
{
    // ReadOnly is set while the window is being prepared. Drops are registered at the opening, so
    // lifting the read-only state afterwards does not bring them back.
    auto* w = open<FTHostWindow>([](FTHostWindow& h) { h.ft->ReadOnly = true; });
    FormattedText& ft = *w->ft;
    ft.setReadOnly(false);
    DragItem text;
    text.Text = QStringLiteral("dropped");
    EXPECT_FALSE(ft.AcceptsDrop(text)) << "a control that opened read-only accepts no drops";
    // The counterpart: the same drag item is accepted by a control that opened writable.
    auto* other = open();
    EXPECT_TRUE(other->ft->AcceptsDrop(text));
}

TEST_F(FormattedTextContentTest, ThePendingStyleComesFromTheTextAtTheSelectionsEnd)
{
    auto* w = open<FTProbeWindow>();
    FTProbe& ft = *w->ft;
    ft.setText(QStringLiteral("plain bold"));
    FTDocument& doc = *ft.getDoc();
    // Bold covers 6 to 10, the word "bold". A selection of 0 to 10 therefore starts in plain text
    // and ends in bold, and a bold binding shows that the end decides.
    doc.changeBoldStyle(doc.newInsertionOffset(0, 6), doc.newInsertionOffset(0, 10), true);
    ft.setSelectStyleBinding();
    EXPECT_FALSE(ft.getCurrentStyleBinding()) << "no selection, no binding";
    doc.selectSegment(0, 0, 0, 10);
    ft.setSelectStyleBinding();
    ASSERT_TRUE(ft.getCurrentStyleBinding());
    EXPECT_TRUE(ft.getCurrentStyleBinding()->bold.get());

    // An existing binding is kept whatever stands at the caret.
    doc.deselectAll();
    // Offset 2 lies inside the plain word, so a bold style found there can only be the binding's.
    doc.setInsertionPoint(0, 2, true);
    std::shared_ptr<FTCharacterStyle> style;
    std::shared_ptr<FTStyleRun> run;
    ft.findInsertionReferences(style, run);
    EXPECT_EQ(style, ft.getCurrentStyleBinding());
    EXPECT_TRUE(style->bold.get());
}

TEST_F(FormattedTextContentTest, TheTextSystemSeesOneRunOfCharacters)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    EXPECT_EQ(ft.Event_TextLength(), 0);
    // The text as one run: a and b at 0 and 1, the two breaks at 2 and 3, c at 4, five characters
    // in all. The paragraph between the breaks is empty, so "c" is in paragraph 2.
    ft.setText(QStringLiteral("ab\r\rc"));
    EXPECT_EQ(ft.Event_TextLength(), 5);
    // The range is a location and a length, not an end: 3 characters from 1 are "b" and both
    // breaks.
    EXPECT_EQ(ft.Event_TextForRange(std::make_shared<TextRange>(1, 3)), "b\r\r");
    EXPECT_EQ(ft.Event_TextForRange(nullptr), QString());
    // Position 4 is the start of paragraph 2, and the place behind its "c" is position 5, the
    // length of the whole run.
    FTInsertionOffset c = ft.TIC_GetInsertionOffsetFromOffset(4);
    EXPECT_EQ(c.paragraph, 2);
    EXPECT_EQ(c.offset, 0);
    EXPECT_EQ(ft.TIC_GetOffsetFromInsertionOffset(ft.getDoc()->newInsertionOffset(2, 1)), 5);
    // Positions outside the text are clamped: below zero to the first paragraph, beyond the end to
    // the place behind "c", offset 1 of the last paragraph.
    EXPECT_EQ(ft.TIC_GetInsertionOffsetFromOffset(-3).paragraph, 0);
    EXPECT_EQ(ft.TIC_GetInsertionOffsetFromOffset(99).offset, 1);

    ft.setInsertionPoint(2, 1, true);
    auto range = ft.Event_SelectedRange();
    EXPECT_EQ(range->Location, 5);
    EXPECT_EQ(range->Length, 0);
    // From behind the "a", position 1, to the front of the "c", position 4: a length of 3, with
    // both paragraph breaks counted.
    ft.getDoc()->selectSegment(0, 1, 2, 0);
    range = ft.Event_SelectedRange();
    EXPECT_EQ(range->Location, 1);
    EXPECT_EQ(range->Length, 3);
    EXPECT_EQ(ft.Event_FontNameAtLocation(0), "Arial");
    EXPECT_EQ(ft.Event_FontSizeAtLocation(0), 12);
    // No text is being composed by an input method here, so there is no such range.
    EXPECT_EQ(ft.Event_IncompleteTextRange(), nullptr);
}

TEST_F(FormattedTextContentTest, TheRectangleForARangeMarksTheCaretOneLineHighAndCutsTheRange)
{
    auto* w = open();
    w->Show();
    FormattedText& ft = *w->ft;
    ft.setText(QStringLiteral("hello world"));
    ft.SetFocus();
    // Focus arrives through the event loop, hence a wait with a limit and not a plain check.
    QTRY_VERIFY_WITH_TIMEOUT(ft.getFocusState(), 5000);
    ft.setInsertionPoint(0, 6, true);
    ft.update(false, true);
    // Asks for 20 characters where only 5 are left: "hello world" has 11 and the range begins at
    // 6. The length is corrected in the shared range object itself, which the caller reads back.
    auto range = std::make_shared<TextRange>(6, 20);
    std::optional<QRect> rect = ft.Event_RectForRange(range);
    ASSERT_TRUE(rect);
    EXPECT_EQ(range->Length, 5) << "cut at the end of the line";
    // The rectangle stands at the caret, one pixel further right and down, and has no width: it
    // marks a place and does not cover the text of the range.
    EXPECT_EQ(rect->left(), ft.TIC_xCaret + 1);
    EXPECT_EQ(rect->top(), ft.TIC_yCaret + 1);
    EXPECT_EQ(rect->width(), 0);
    EXPECT_EQ(rect->height(), 25) << "the line with the space after its paragraph";
}

TEST_F(FormattedTextContentTest, ThePointerShowsWhatLiesUnderIt)
{
    auto* w = open<FTProbeWindow>();
    w->Show();
    FTProbe& ft = *w->ft;
    ft.setText(QStringLiteral("see the link here"));
    FTDocument& doc = *ft.getDoc();
    doc.ChangeHyperLink(doc.newInsertionOffset(0, 8), doc.newInsertionOffset(0, 12),
                        QStringLiteral("https://example.com"), false);
    // The letter is composed before its line is asked for, since the mouse positions below are
    // taken from that line's baseline.
    doc.compose();
    ft.update(false, true);
    const int baseline = doc.getParagraph(0)->getLine(0)->getYPos();
    // The characters are 6 pixels wide here, so the link at offsets 8 to 12 spans 48 to 72. 10 * 6
    // - 3 = 57 lies in its second character, and 3 pixels above the baseline is within the line.
    ft.setMousePointer(10 * 6 - 3, baseline - 3);
    EXPECT_EQ(ft.MouseCursor(), Cursors::NoCursor) << "without the focus nothing changes";
    ft.SetFocus();
    QTRY_VERIFY_WITH_TIMEOUT(ft.getFocusState(), 5000);
    ft.setMousePointer(10 * 6 - 3, baseline - 3);
    EXPECT_EQ(ft.MouseCursor(), Cursors::FingerPointer);
    // 12 pixels in is still within the word "see", ordinary text, which gets the I-beam.
    ft.setMousePointer(2 * 6, baseline - 3);
    EXPECT_EQ(ft.MouseCursor(), Cursors::IBeam);
    ft.setMousePointer(ft.Width() - 10, baseline - 3);
    EXPECT_EQ(ft.MouseCursor(), Cursors::NoCursor) << "over the vertical scrollbar's strip";
}

TEST_F(FormattedTextContentTest, TypingHidesThePointerOnlyOverTheControlAndAMoveShowsItAgain)
{
    auto* w = open<FTProbeWindow>();
    w->Show();
    FTProbe& ft = *w->ft;
    // A scripted input state replaces the real one, so the pointer's place does not depend on the
    // machine's mouse. It is given in screen coordinates, which is why each point is mapped from
    // the control's own.
    auto input = std::make_shared<ScriptedInputState>();
    InputState::Install(input);
    input->mouse = Native::Widget(ft)->mapToGlobal(QPoint(100, 100));
    ft.setVisibleCursorState(false);
    EXPECT_TRUE(Cursors::IsHidden());
    EXPECT_FALSE(ft.pointerShown());
    // One pixel away from the scripted (100, 100), so this counts as a move.
    ft.callMouseMove(99, 99);
    EXPECT_FALSE(Cursors::IsHidden()) << "a move shows it";
    ft.setReadOnly(true);
    ft.setVisibleCursorState(false);
    EXPECT_FALSE(Cursors::IsHidden()) << "read-only never hides it";
    ft.setReadOnly(false);
    // Puts the state back to shown, so that the next check begins afresh.
    ft.setVisibleCursorState(true);
    input->mouse = Native::Widget(ft)->mapToGlobal(QPoint(ft.Width() + 10, 100));
    ft.setVisibleCursorState(false);
    EXPECT_FALSE(Cursors::IsHidden()) << "a pointer right of the control stays";
    // The installed state is shared by the whole program; left in place, it would feed this test's
    // mouse to later ones.
    InputState::Install(nullptr);
}

TEST_F(FormattedTextContentTest, TheSelectionRectangleLiesInTheWindowsCoordinates)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    int x = 0, y = 0, width = 0, height = 0;
    // With nothing selected the rectangle is that of the whole control.
    ft.findSelectionRectangle(x, y, width, height);
    EXPECT_EQ(QRect(x, y, width, height), QRect(ft.Left(), ft.Top(), ft.Width(), ft.Height()));

    ft.setNormalViewMode();
    ft.setText(QStringLiteral("Hello world\rsecond line"));
    ft.getDoc()->selectSegment(0, 6, 1, 6);
    ft.update(false, true);
    ft.findSelectionRectangle(x, y, width, height);
    // "world" from 36 on the first line, "second" from 0 on the next one.
    EXPECT_EQ(x, ft.Left() + 0);
    EXPECT_EQ(y, ft.Top() + 0);
    // The rectangle encloses both lines. At 6 pixels a character "world" reaches from 36 to 36 +
    // 30 = 66, while "second" starts at 0 and ends at 36: the left edge is the second line's and
    // the right edge the first line's.
    EXPECT_EQ(width, 36 + 30 - 0);
    EXPECT_GT(height, 15);
}

TEST_F(FormattedTextContentTest, DragAnchorsFallOnWordAndParagraphBoundaries)
{
    auto* w = open<FTProbeWindow>();
    FTProbe& ft = *w->ft;
    ft.setText(QStringLiteral("one two three"));
    FTDocument& doc = *ft.getDoc();
    // In "one two three" the word "two" covers 4 to 7 and the paragraph 0 to 13. The first
    // argument picks the unit, 2 for the word and 3 for the paragraph; true gives its end and
    // false its start. With 0 the offset 5 comes back as it was.
    FTInsertionOffset inTwo = doc.newInsertionOffset(0, 5);
    EXPECT_EQ(ft.findAnchorPosition(2, inTwo, true).offset, 7);
    EXPECT_EQ(ft.findAnchorPosition(2, inTwo, false).offset, 4);
    EXPECT_EQ(ft.findAnchorPosition(3, inTwo, true).offset, 13);
    EXPECT_EQ(ft.findAnchorPosition(3, inTwo, false).offset, 0);
    EXPECT_EQ(ft.findAnchorPosition(0, inTwo, false).offset, 5);
    // There is no paragraph 4: the answer is an offset that is not set, which callers must test
    // for, and not the nearest valid place.
    EXPECT_FALSE(ft.findAnchorPosition(2, doc.newInsertionOffset(4, 0), true).isSet());
}

} // namespace

namespace {

TEST_F(FormattedTextContentTest, ContentIsReplacedFromTheXmlAndRtfFormsWithOneTextChanged)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    auto* source = open();
    // A second control supplies the XML, with a bold second paragraph, so the comparison of both
    // XML forms below covers styles as well as text.
    source->ft->setText(QStringLiteral("first\rsecond"));
    source->ft->getDoc()->changeBoldStyle(source->ft->getDoc()->newInsertionOffset(1, 0),
                                          source->ft->getDoc()->newInsertionOffset(1, 6), true);
    w->textChanges = 0;
    ft.setXML(source->ft->getDoc()->getXML());
    EXPECT_EQ(w->textChanges, 1);
    ASSERT_EQ(ft.getDoc()->getParagraphCount(), 2);
    EXPECT_EQ(ft.getDoc()->getParagraph(1)->getText(false), "second");
    EXPECT_EQ(ft.getDoc()->getXML(), source->ft->getDoc()->getXML());

    ft.setRTF("{\\rtf1\\ansi {\\b bold} plain\\par next}");
    EXPECT_EQ(w->textChanges, 2);
    EXPECT_EQ(ft.getDoc()->getParagraph(0)->getText(false), "bold plain");

    // A form that does not read leaves the letter as it was and the display working.
    EXPECT_ANY_THROW(ft.setXML(QStringLiteral("<!DOCTYPE root [<!ENTITY a 'x'>]><root/>")));
    EXPECT_EQ(ft.getDoc()->getParagraph(0)->getText(false), "bold plain");
    // The failed read must also release the hold on drawing, or the control would stay frozen; and
    // it must not report a change, so the counter remains at 2.
    EXPECT_FALSE(ft.inhibitUpdates);
    EXPECT_EQ(w->textChanges, 2);
}

// The forms are read into a document of their own first: its caret, which
// walks through every paragraph read, is nobody's, and the control hears
// only of its letter's own caret.
TEST_F(FormattedTextContentTest, ReadingAFormReportsOnlyTheLettersOwnCaret)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    ft.setText(QStringLiteral("some text"));
    ft.setInsertionPoint(0, 4, true);
    std::vector<FTInsertionOffset> reported;
    ft.OnInsertionPointChanged = [&reported](const FTInsertionOffset&, const FTInsertionOffset& now) {
        reported.push_back(now);
    };
    const QByteArray rtf("{\\rtf1 one\\par two\\par three}");
    auto* source = open();
    source->ft->setRTF(rtf);
    // The XML is made from the same RTF, so both roads read the same three paragraphs.
    const QString xml = source->ft->getDoc()->getXML();
    for (const auto& read : std::vector<std::function<void()>>{[&] { ft.setRTF(rtf); }, [&] { ft.setXML(xml); }}) {
        // The caret starts away from the beginning each time, and the list is emptied after this
        // move, so that only reports made during the read are judged.
        ft.setInsertionPoint(0, 4, true);
        reported.clear();
        read();
        // Only the start of the letter may be reported; a paragraph of 1 or 2 would be the reading
        // document's caret leaking out. No report at all passes too, so the caret itself is
        // checked after the loop.
        for (const FTInsertionOffset& now : reported)
            EXPECT_TRUE(now.paragraph == 0 && now.offset == 0) << now.paragraph << " " << now.offset;
        EXPECT_EQ(ft.getDoc()->getInsertionOffset().paragraph, 0);
    }
}

TEST_F(FormattedTextContentTest, BeforeTheOpenRtfChangesNothing)
{
    // The window is made but not opened, so the control has no document yet: the call must return
    // without touching one and without a report.
    auto* w = new FTHostWindow();
    w->ft->setRTF("{\\rtf1 text}");
    EXPECT_EQ(w->textChanges, 0);
    EXPECT_FALSE(w->ft->getDoc());
}

TEST_F(FormattedTextContentTest, InsertedFormsGoInAtTheCaretWithoutTheirNulCharacters)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    ft.setText(QStringLiteral("ab"));
    ft.setInsertionPoint(0, 1, true);
    const char withNul[] = "{\\rtf1 X\0Y}";
    // The length is passed because a constructor given only the pointer would stop at the NUL
    // behind X. sizeof also counts the literal's closing NUL, which the - 1 leaves out.
    ft.insertRTF(QByteArray(withNul, sizeof withNul - 1));
    EXPECT_EQ(ft.getDoc()->getParagraph(0)->getText(false), "aXYb");
    auto* other = open();
    other->ft->setText(QStringLiteral("tail"));
    ft.insertXML(other->ft->getDoc()->getXML());
    EXPECT_TRUE(ft.getDoc()->getParagraph(0)->getText(false).contains(QStringLiteral("tail")));
}

TEST_F(FormattedTextContentTest, AnotherControlsContentIsAppendedBehindThisOne)
{
    auto* w = open();
    auto* other = open();
    w->ft->setText(QStringLiteral("mine"));
    other->ft->setText(QStringLiteral("theirs\rmore"));
    w->textChanges = other->textChanges = 0;
    // The first paragraph appended joins the last one here, so 1 + 2 paragraphs make 2 and not 3.
    // The other control keeps its letter, and neither host hears of a change.
    w->ft->appendFormattedText(*other->ft);
    FTDocument& doc = *w->ft->getDoc();
    ASSERT_EQ(doc.getParagraphCount(), 2);
    EXPECT_EQ(doc.getParagraph(0)->getText(false), "minetheirs");
    EXPECT_EQ(doc.getParagraph(1)->getText(false), "more");
    EXPECT_EQ(other->ft->getDoc()->getParagraphCount(), 2);
    EXPECT_EQ(w->textChanges + other->textChanges, 0);
}

// A letter read shows its first pages at once and is composed on the idle
// turns of the event loop after; whatever meets it before (a key, a
// command, the mouse, a print) finds the whole letter laid out.
TEST_F(FormattedTextContentTest, ALetterReadShowsItsFirstPagesAndComposesTheRestAfter)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    FTDocument& doc = *ft.getDoc();
    const int lines = 3000;
    // Run before every road, since each road leaves the letter fully composed. With 3000 lines,
    // fewer than 3000 / 20 = 150 paragraphs may be composed when the read returns.
    const auto readTheLetter = [&] {
        ft.setText(QStringList(lines, QStringLiteral("a line of the letter that fills most of its width")).join(QLatin1Char('\r')));
        EXPECT_TRUE(doc.isCompositionWaiting());
        EXPECT_LT(doc.getLastComposition().composedParagraphs, lines / 20);
    };
    // Notes the page count and the last paragraph's lines, then marks everything dirty and
    // composes from scratch. A road that left part of the letter undone, or laid it out
    // differently, gives other numbers. The counts must be taken before the marking.
    const auto expectWhole = [&](const char* road) {
        EXPECT_FALSE(doc.isCompositionWaiting()) << road;
        const int pages = doc.getNumberOfPages();
        const int lastLines = doc.getParagraph(doc.getParagraphCount() - 1)->getLineCount();
        doc.markAllParagraphsDirty();
        doc.markAllPagesDirty();
        doc.compose();
        EXPECT_EQ(pages, doc.getNumberOfPages()) << road;
        EXPECT_EQ(lastLines, doc.getParagraph(doc.getParagraphCount() - 1)->getLineCount()) << road;
    };

    readTheLetter();
    EXPECT_GE(doc.getNumberOfPages(), 2);
    // Left alone, it is composed a stretch at a time, and the scrollbar
    // follows the pages.
    for (int turns = 0; doc.isCompositionWaiting() && turns < 10000; ++turns)
        QCoreApplication::processEvents();
    // The loop above stops after 10000 turns, so a composition that never finishes fails here or
    // in the next check and does not hang the test.
    EXPECT_GT(doc.getNumberOfPages(), 40);
    expectWhole("the idle turns");

    struct Road
    {
        const char* name;
        std::function<void()> meet;
    };
    // The handlers are called directly, with no turn of the event loop between the read and the
    // check, so it is the road itself that must finish the composition.
    const std::vector<Road> roads{
        {"a key typed", [&] { EXPECT_TRUE(ft.callKeyDown(QStringLiteral("x"))); }},
        {"the caret a line down", [&] { EXPECT_TRUE(ft.callDoCommand(QStringLiteral("moveDown:"))); }},
        {"Page Down", [&] { EXPECT_TRUE(ft.callDoCommand(QStringLiteral("pageDown:"))); }},
        {"a click", [&] {
             ft.callMouseDown(40, 40);
             ft.callMouseUp(40, 40);
         }},
        {"the wheel", [&] { ft.callMouseWheel(10, 10, 0, 3); }},
        {"the letter composed, as a print does", [&] { doc.compose(); }},
    };
    for (const Road& road : roads) {
        readTheLetter();
        road.meet();
        expectWhole(road.name);
    }
}

// A letter read into a window that shows it is painted at its first pages
// before any of the rest is composed: the idle turns after a read belong to
// that paint first. Then the rest is composed on the idle turns, as for a
// window not shown.
TEST_F(FormattedTextContentTest, AShownLetterIsPaintedBeforeTheRestIsComposed)
{
    struct Case
    {
        const char* name;
        bool shownBeforeTheRead;
    };
    for (const Case& c : {Case{"read, then the window shown (the start)", false},
                          Case{"read into the window shown (Open Letter)", true}}) {
        auto* w = open();
        FormattedText& ft = *w->ft;
        FTDocument& doc = *ft.getDoc();
        int paints = 0;
        std::optional<int> pagesAtThePaint;
        std::optional<bool> waitingAtThePaint;
        // Records the state at the first paint that shows the letter. Paints of the still empty
        // control, which has one paragraph, are skipped, and later paints do not overwrite the
        // record.
        ft.OnPaint = [&](Graphics&) {
            ++paints;
            if (doc.getParagraphCount() > 1 && !pagesAtThePaint) {
                pagesAtThePaint = doc.getNumberOfPages();
                waitingAtThePaint = doc.isCompositionWaiting();
            }
        };
        if (c.shownBeforeTheRead) {
            w->Show();
            QTRY_VERIFY_WITH_TIMEOUT(paints > 0, 5000);
        }
        ft.setText(QStringList(3000, QStringLiteral("a line of the letter that fills most of its width")).join(QLatin1Char('\r')));
        // Taken before the event loop runs again, so it counts just the pages composed by the read
        // itself.
        const int firstPages = doc.getNumberOfPages();
        ASSERT_TRUE(doc.isCompositionWaiting()) << c.name;
        if (!c.shownBeforeTheRead)
            w->Show();
        QTRY_VERIFY_WITH_TIMEOUT(pagesAtThePaint.has_value(), 5000);
        // The same page count at the paint, with composition still waiting, means no idle turn
        // added pages before the letter was seen.
        EXPECT_EQ(firstPages, *pagesAtThePaint) << c.name;
        EXPECT_TRUE(*waitingAtThePaint) << c.name;
        QTRY_VERIFY_WITH_TIMEOUT(!doc.isCompositionWaiting(), 20000);
        EXPECT_GT(doc.getNumberOfPages(), 40) << c.name;
        // The paint handler refers to locals of this turn of the loop, so the window is closed
        // before they go out of scope.
        w->CloseNow();
    }
}

} // namespace
