/*
 * Checks editing at document level: text, breaks, pictures and formatting go in through the caret,
 * a selection or explicit ranges, and the results are read back as paragraph texts, runs and caret
 * offsets. Positions are pairs of paragraph index and character offset, both counted from 0, and a
 * picture or tab takes up one offset. The fixture's doc and host work together: the host decides
 * whether pictures are allowed and at what scale they are shown, and the document applies this
 * when it inserts or rescales. Tests that look at runs or page layout after an edit generally call
 * compose() first.
 */
#include "FTTestSupport.h"

#include "formattedtext/model/FTPicture.h"

#include <QImage>

class FTDocumentEditTest : public FTModelTest
{
protected:
    QImage image(int w, int h)
    {
        QImage i(w, h, QImage::Format_ARGB32);
        // A QImage built from a size and format has uninitialised pixels, so they are given a
        // defined colour.
        i.fill(Qt::green);
        return i;
    }
};

TEST_F(FTDocumentEditTest, PastingTextWithBreaksMakesParagraphs)
{
    setText(QStringLiteral("start "));
    doc->setInsertionPoint(0, 6, false);
    // Two breaks in a row leave an empty paragraph between them, and the caret ends up behind the
    // last inserted character, at offset 2 of "cd".
    doc->insertString(QStringLiteral("ab\r\rcd"), nullptr);
    EXPECT_EQ(paragraphTexts(), (QStringList{"start ab", "", "cd"}));
    EXPECT_EQ(doc->getInsertionOffset().paragraph, 2);
    EXPECT_EQ(doc->getInsertionOffset().offset, 2);
    // A "\r\n" pair counts as one break; taken as two it would put an empty paragraph between
    // "two" and "three".
    setText(QStringLiteral("one\ntwo\r\nthree\rfour"));
    EXPECT_EQ(paragraphTexts(), (QStringList{"one", "two", "three", "four"}));
}

TEST_F(FTDocumentEditTest, SegmentsKeepEveryDelimiter)
{
    EXPECT_EQ(FTDocument::segmentString(QStringLiteral("ab\rc\td")), (QStringList{"ab", "\r", "c", "\t", "d"}));
    EXPECT_EQ(FTDocument::splitString(QStringLiteral("a\r\rb"), QStringLiteral("\r")), (QStringList{"a", "\r", "\r", "b"}));
    // Delimiters come back as pieces of their own, with no empty strings between neighbours or at
    // the ends, so joining the pieces gives the input again.
    EXPECT_EQ(FTDocument::splitString(QStringLiteral("\r\r"), QStringLiteral("\r")), (QStringList{"\r", "\r"}));
}

TEST_F(FTDocumentEditTest, OnlyControlCharactersInsertNothing)
{
    setText(QStringLiteral("abc"));
    doc->setInsertionPoint(0, 1, false);
    // Both characters are dropped, so the text is unchanged and the caret must not advance past
    // offset 1.
    doc->insertString(QStringLiteral("\x01\x02"), nullptr);
    EXPECT_EQ(paragraphTexts(), (QStringList{"abc"}));
    EXPECT_EQ(doc->getInsertionOffset().offset, 1);
}

TEST_F(FTDocumentEditTest, ReturnOverASelectionReplacesIt)
{
    setText(QStringLiteral("one\rtwo\rthree"));
    doc->selectSegment(at(0, 1), at(2, 2));
    // The selection runs from after "o" to before "ree". It is removed first and the break goes in
    // at the gap, which puts the caret at the start of the second paragraph.
    doc->insertString(QStringLiteral("\r"), nullptr);
    EXPECT_EQ(paragraphTexts(), (QStringList{"o", "ree"}));
    EXPECT_EQ(doc->getInsertionOffset().paragraph, 1);
    EXPECT_EQ(doc->getInsertionOffset().offset, 0);
    EXPECT_FALSE(doc->isSelected());
}

TEST_F(FTDocumentEditTest, BackspaceAndDeleteJoinParagraphsKeepingTheFirstsAttributes)
{
    setText(QStringLiteral("ab\rcd"));
    doc->getParagraph(1)->setAlignment(2);
    doc->setInsertionPoint(1, 0, false);
    FTParagraphPtr joined;
    // Backspace at offset 0 merges the paragraph into the one before it. The survivor keeps its
    // own alignment 1, while joined hands back the absorbed paragraph, still carrying alignment 2.
    EXPECT_TRUE(doc->deleteCharacter(false, joined));
    EXPECT_EQ(paragraphTexts(), (QStringList{"abcd"}));
    EXPECT_EQ(doc->getParagraph(0)->getAlignment(), 1);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->getAlignment(), 2);
    EXPECT_EQ(doc->getInsertionOffset().offset, 2);

    setText(QStringLiteral("ab\rcd"));
    doc->setInsertionPoint(0, 2, false);
    // Delete at the end of a paragraph makes the same join from the other side, with the caret
    // staying at the seam.
    EXPECT_TRUE(doc->deleteCharacter(true, joined));
    EXPECT_EQ(paragraphTexts(), (QStringList{"abcd"}));
    EXPECT_EQ(doc->getInsertionOffset().offset, 2);

    // At the very ends nothing happens.
    doc->setInsertionPoint(0, 0, false);
    EXPECT_FALSE(doc->deleteCharacter(false, joined));
    // The out parameter held a paragraph from an earlier join, so a call that does nothing has to
    // clear it.
    EXPECT_FALSE(joined);
    doc->setInsertionPoint(0, 4, false);
    EXPECT_FALSE(doc->deleteCharacter(true, joined));
    EXPECT_EQ(paragraphTexts(), (QStringList{"abcd"}));
}

TEST_F(FTDocumentEditTest, DeleteSegmentAcrossParagraphs)
{
    struct Case { int sp, so, ep, eo; QStringList after; };
    // Ranges are half open: offsets 1 to 4 of "abcdef" take out "bcd". Across paragraphs the head
    // of the first and the tail of the last are joined, so (0,3) to (2,1) leaves "abc" + "kl".
    // Deleting from the start of one paragraph to the end of another still leaves an empty
    // paragraph.
    const Case cases[] = {
        {0, 1, 0, 4, {"aef", "ghi", "jkl"}},
        {0, 3, 2, 1, {"abckl"}},
        {0, 6, 2, 0, {"abcdefjkl"}},
        {1, 0, 2, 3, {"abcdef", ""}},
        {2, 1, 0, 3, {"abckl"}}, // a reversed range is put in order
    };
    for (const auto& c : cases) {
        setText(QStringLiteral("abcdef\rghi\rjkl"));
        doc->deleteSegment(at(c.sp, c.so), at(c.ep, c.eo));
        doc->compose();
        EXPECT_EQ(paragraphTexts(), c.after) << c.sp << "," << c.so << " " << c.ep << "," << c.eo;
        // Removing paragraphs must not leave gaps in the numbering: each index has to match the
        // paragraph's place in the list.
        for (int i = 0; i < doc->getParagraphCount(); ++i)
            EXPECT_EQ(doc->getParagraph(i)->getAbsoluteIndex(), i);
    }
}

TEST_F(FTDocumentEditTest, DeleteAllLeavesOneEmptyParagraphAndOnePage)
{
    setText(QStringLiteral("a\rb\rc"));
    // The selection covers just part of the text, to show that deleteAll ignores its extent and
    // clears it as well.
    doc->selectSegment(at(0, 0), at(1, 1));
    doc->deleteAll();
    EXPECT_EQ(doc->getParagraphCount(), 1);
    EXPECT_EQ(doc->getNumberOfPages(), 1);
    EXPECT_FALSE(doc->isSelected());
    EXPECT_EQ(doc->getInsertionOffset().offset, 0);
    // The one paragraph that remains does not count as content.
    EXPECT_FALSE(doc->HasContent());
}

TEST_F(FTDocumentEditTest, PicturesAreFittedAndCountOneCharacter)
{
    setText(QStringLiteral("ab"));
    doc->setInsertionPoint(0, 1, false);
    doc->insertPicture(image(1000, 100)); // wider than the 468-unit text area
    FTParagraph& p = *doc->getParagraph(0);
    EXPECT_EQ(p.getLength(), 3);
    // With true, getText puts a null character in the picture's place, which keeps string
    // positions equal to document offsets.
    EXPECT_EQ(p.getText(true), QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    EXPECT_EQ(doc->getInsertionOffset().offset, 2);
    // Inserting at offset 1 split the run "ab", so the items are "a", the picture and "b". The
    // cast relies on this order.
    auto picture = std::static_pointer_cast<FTPicture>(p.getItem(1));
    int w = 0, h = 0;
    picture->getCurrentSize(w, h);
    EXPECT_LE(w, 468);
    // The width shrinks from 1000 to 468, so the height becomes 100 * 468 / 1000 = 46.8, rounded
    // to 47.
    EXPECT_EQ(h, 47); // proportions kept
    FTParagraphPtr joined;
    // The caret stands behind the picture, so a single backspace removes all of it.
    doc->deleteCharacter(false, joined);
    EXPECT_EQ(paragraphTexts(), (QStringList{"ab"}));
}

TEST_F(FTDocumentEditTest, ARefusedPictureLeavesEverythingAsItWas)
{
    setText(QStringLiteral("abcd"));
    host.AllowPictures = false;
    doc->selectSegment(at(0, 1), at(0, 3));
    // The host is asked before the selection is replaced; otherwise a refusal would already have
    // cost the user "bc".
    doc->insertPicture(image(10, 10));
    EXPECT_EQ(paragraphTexts(), (QStringList{"abcd"}));
    EXPECT_TRUE(doc->isSelected());
    doc->deselectAll();
    doc->setInsertionPoint(0, 2, false);
    // A ready-made object is refused in the same way, and the caret must not move on as if a
    // character had been added.
    doc->insertObject(std::make_shared<FTPicture>(&host, image(10, 10), true));
    EXPECT_EQ(doc->getInsertionOffset().offset, 2);
    EXPECT_EQ(doc->getParagraph(0)->getLength(), 4);
}

TEST_F(FTDocumentEditTest, PictureSizing)
{
    FTPicture picture(&host, image(61, 10), true);
    int w = 0, h = 0;
    picture.getCurrentSize(w, h);
    EXPECT_EQ(w, 61);
    EXPECT_EQ(h, 10); // no descent counted in the current size
    picture.setDescent(4);
    picture.getCurrentSize(w, h);
    EXPECT_EQ(h, 10);
    // Zero, negative and infinite factors are ignored, so the width is still 61 afterwards.
    picture.scalePicture(0);
    picture.scalePicture(-2);
    picture.scalePicture(std::numeric_limits<double>::infinity());
    picture.getCurrentSize(w, h);
    EXPECT_EQ(w, 61);
    // Fitting into a box clamps both sides, keeping the proportions.
    FTPicture tall(&host, image(100, 1000), true);
    int tw = 600, th = 6000;
    // tw and th are changed in place. The width limit brings 600 by 6000 to 468 by 4680, which is
    // still too high; the height limit then gives 648 and a width of 64.8, rounded to 65.
    tall.checkDimensions(tw, th, 468, 648, true);
    EXPECT_LE(tw, 468);
    EXPECT_LE(th, 648);
    EXPECT_EQ(th, 648);
    EXPECT_EQ(tw, 65);
}

TEST_F(FTDocumentEditTest, FormattingCommandsMapRangesOntoParagraphs)
{
    struct Case { int sp, so, ep, eo; std::vector<QString> bold; };
    const Case cases[] = {
        {0, 1, 0, 3, {"bc", "", ""}},
        {1, 0, 2, 0, {"", "defg", ""}},
        {0, 4, 1, 2, {"", "de", ""}},
        {2, 2, 0, 2, {"cd", "defg", "hi"}}, // reversed: put in order
        {0, 0, 9, 2, {"", "", ""}},         // an end paragraph that does not exist
    };
    for (const auto& c : cases) {
        setText(QStringLiteral("abcd\rdefg\rhijk"));
        doc->changeBoldStyle(at(c.sp, c.so), at(c.ep, c.eo), true);
        for (int i = 0; i < 3; ++i) {
            QString bold;
            FTParagraph* p = doc->getParagraph(i);
            // The bold runs are strung together, so the check does not depend on how many runs the
            // command made.
            for (int k = 0; k < p->getItemCount(); ++k)
                if (run(i, k).look().bold)
                    bold += run(i, k).getText(false);
            EXPECT_EQ(bold, c.bold[size_t(i)]) << c.sp << "," << c.so << " " << c.ep << "," << c.eo << " paragraph " << i;
        }
    }
}

TEST_F(FTDocumentEditTest, RemovingAHighlightFromPartOfARunIsNotMergedAway)
{
    setText(QStringLiteral("abcdef"));
    doc->changeBackgroundColor(at(0, 0), at(0, 6), Color::RGB(255, 255, 0));
    // Without a colour the call removes the highlight.
    doc->changeBackgroundColor(at(0, 2), at(0, 4));
    doc->compose();
    FTParagraph& p = *doc->getParagraph(0);
    // The runs are "ab", "cd" and "ef". The middle one differs from its neighbours just in having
    // no highlight, and that has to be enough to keep compose() from merging them.
    ASSERT_EQ(p.getItemCount(), 3);
    EXPECT_TRUE(run(0, 0).useBackgroundColor());
    EXPECT_FALSE(run(0, 1).useBackgroundColor());
    EXPECT_TRUE(run(0, 2).useBackgroundColor());
}

TEST_F(FTDocumentEditTest, TitleCaseAcrossRunsKeepsOneCapitalPerWord)
{
    setText(QStringLiteral("hello world"));
    // This splits the first word into the runs "hel" and "lo". Title case applied to each run on
    // its own would give "HelLo".
    doc->changeBoldStyle(at(0, 0), at(0, 3), true);
    doc->changeToTitleCase(at(0, 0), at(0, 11));
    EXPECT_EQ(doc->getParagraph(0)->getText(false), QStringLiteral("Hello World"));
    doc->changeToUpperCase(at(0, 0), at(0, 11));
    EXPECT_EQ(doc->getParagraph(0)->getText(false), QStringLiteral("HELLO WORLD"));
}

TEST_F(FTDocumentEditTest, ParagraphCommands)
{
    setText(QStringLiteral("a\rb\rc"));
    doc->selectSegment(at(0, 0), at(1, 1));
    // Alignment 7 and line spacing 0 are out of range and ignored, leaving the defaults of 1 and
    // 1.0.
    doc->setParagraphAlignment(7);
    doc->setLineSpacing(0);
    EXPECT_EQ(doc->getParagraph(0)->getAlignment(), 1);
    // A valid value reaches both selected paragraphs and stops short of the third.
    doc->setParagraphAlignment(3);
    EXPECT_EQ(doc->getParagraph(1)->getAlignment(), 3);
    EXPECT_EQ(doc->getParagraph(2)->getAlignment(), 1);
    EXPECT_EQ(doc->getParagraph(0)->getLineSpacing(), 1.0);
    // Unlike the bold command above, which does nothing when the end paragraph does not exist,
    // this one stops at the last paragraph and so colours it.
    doc->changeParagraphBackgroundColor(at(1, 0), at(9, 0), Color::RGB(1, 2, 3)); // clamped to the list
    EXPECT_EQ(doc->getParagraph(2)->getBackgroundColor(), Color::RGB(1, 2, 3));
}

TEST_F(FTDocumentEditTest, SegmentsCopyTheRangeAndLeaveTheDocument)
{
    setText(QStringLiteral("abcdef\rghi\rjkl"));
    FTSegment s = doc->getSegment(at(0, 4), at(2, 1));
    ASSERT_EQ(s.getNumberOfParagraphs(), 3);
    EXPECT_EQ(s.getParagraph(0)->getText(false), QStringLiteral("ef"));
    EXPECT_EQ(s.getParagraph(1)->getText(false), QStringLiteral("ghi"));
    EXPECT_EQ(s.getParagraph(2)->getText(false), QStringLiteral("j"));
    // An empty range gives a segment without paragraphs, not one with a single empty paragraph.
    EXPECT_EQ(doc->getSegment(at(1, 1), at(1, 1)).getNumberOfParagraphs(), 0);
    EXPECT_EQ(paragraphTexts(), (QStringList{"abcdef", "ghi", "jkl"}));
}

TEST_F(FTDocumentEditTest, TabsTypedAtTheCaret)
{
    setText(QStringLiteral("ab"));
    doc->setInsertionPoint(0, 1, false);
    doc->insertString(QStringLiteral("\t"), nullptr);
    EXPECT_EQ(doc->getParagraph(0)->getText(false), QStringLiteral("a\tb"));
    EXPECT_EQ(doc->getInsertionOffset().offset, 2);
    // The caret is behind the first tab, so "x", a tab and "y" go in before the "b".
    doc->insertString(QStringLiteral("x\ty"), nullptr);
    EXPECT_EQ(doc->getParagraph(0)->getText(false), QStringLiteral("a\tx\tyb"));
}

TEST_F(FTDocumentEditTest, PendingStyleAppliesToTypedText)
{
    setText(QStringLiteral("ab"));
    FTCharacterStyle bold(&host, QString());
    // Bold is the one value set on the style. It goes to the typed "cd" alone, which therefore
    // becomes a run of its own beside the plain "ab".
    bold.bold.set(true);
    doc->setInsertionPoint(0, 2, false);
    doc->insertString(QStringLiteral("cd"), &bold);
    doc->compose();
    FTParagraph& p = *doc->getParagraph(0);
    ASSERT_EQ(p.getItemCount(), 2);
    EXPECT_FALSE(run(0, 0).look().bold);
    EXPECT_TRUE(run(0, 1).look().bold);
    EXPECT_EQ(run(0, 1).getText(false), QStringLiteral("cd"));
}

TEST_F(FTDocumentEditTest, AScaleChangeKeepsPictureSizesInPoints)
{
    setText(QStringLiteral("x"));
    doc->setInsertionPoint(0, 1, false);
    doc->insertPicture(image(40, 30));
    auto picture = std::static_pointer_cast<FTPicture>(doc->getParagraph(0)->getItem(1));
    host.setScale(2.0, false);
    // Changing the host's scale is followed by scale() to bring the document's items up to date.
    // Sizes in points stay 40 by 30, while the display sizes double to 80 by 60.
    doc->scale();
    doc->compose();
    int w = 0, h = 0;
    picture->getCurrentSize(w, h);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);
    EXPECT_EQ(picture->displayWidth(), 80);
    EXPECT_EQ(picture->getPictureHeight(), 60);
    // Pictures that outgrow a smaller page are fitted again.
    host.setScale(1.0, false);
    doc->scale();
    picture->setPictureSize(600, 450);
    doc->checkPictureSizes();
    picture->getCurrentSize(w, h);
    EXPECT_EQ(w, 468);
    // The height follows the width: 450 * 468 / 600 = 351.
    EXPECT_EQ(h, 351);
}

TEST_F(FTDocumentEditTest, DeletingThePictureInResizeModeEndsResizeMode)
{
    for (bool forward : {false, true}) {
        setText(QStringLiteral("ab"));
        doc->setInsertionPoint(0, 1, false);
        doc->insertPicture(QImage(30, 20, QImage::Format_ARGB32));
        doc->compose();
        // The deletion stays within one paragraph, so p can still be read afterwards; picture
        // cannot.
        FTParagraph* p = doc->getParagraph(0);
        auto* picture = dynamic_cast<FTPicture*>(p->getItem(1).get());
        ASSERT_NE(picture, nullptr);
        doc->setResizePicture(picture, p);
        FTParagraphPtr joined;
        // In resize mode both directions must take the picture itself. Taking a neighbouring
        // letter would leave the picture's null character in the text, and it would no longer read
        // "ab".
        doc->deleteCharacter(forward, joined);
        EXPECT_EQ(p->getText(true), QStringLiteral("ab")) << forward;
        EXPECT_FALSE(doc->isInResizeMode()) << forward; // nothing points at the deleted picture
        doc->deselectAll();
        // Leaving resize mode again, with no picture given, must work without touching the one
        // already deleted.
        doc->setResizePicture();
    }
}
