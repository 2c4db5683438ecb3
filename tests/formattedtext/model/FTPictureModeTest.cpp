// The picture under a point of the display, and the one picture in resize
// mode re-found on a mouse-down, forgotten and left.
#include "FTDrawingSupport.h"

#include "formattedtext/model/FTPicture.h"

#include <QImage>

namespace {

// Both pictures come from one helper, so a test calls twoPictures() before it uses picture(), and
// then sets resize flags or the document's record itself.
class FTPictureModeTest : public FTDrawingTest
{
protected:
    // A 40 x 30 picture after the first letter of each of two paragraphs, drawn.
    void twoPictures()
    {
        setText("ab\rcd");
        for (int p = 0; p < 2; ++p) {
            // Offset 1 splits the paragraph's text around the picture: "ab" becomes "a", the
            // picture, "b", which puts the picture at item index 1.
            doc->setInsertionPoint(p, 1, true);
            QImage image(40, 30, QImage::Format_ARGB32);
            image.fill(Qt::darkGreen);
            doc->insertPicture(image);
        }
        doc->compose();
        drawDisplay();
    }
    FTPicture& picture(int paragraph)
    {
        // The cast is unchecked, so it holds only while item 1 of the paragraph is the picture
        // that twoPictures() put there.
        return static_cast<FTPicture&>(*doc->getParagraph(paragraph)->getItem(1));
    }
};

TEST_F(FTPictureModeTest, ThePictureUnderAPointOfTheVisiblePages)
{
    twoPictures();
    FTPage* page = nullptr;
    int x = 0, y = 0;
    ASSERT_TRUE(doc->findPictureCoordinates(&picture(1), page, x, y));
    FTParagraph* paragraph = nullptr;
    FTPicture* found = nullptr;
    // Five units in from the corner just found stays well inside a 40 x 30 picture.
    ASSERT_TRUE(doc->isPointInPicture(x + 5, y + 5, 0, host.display.Height(), paragraph, found));
    EXPECT_EQ(found, &picture(1));
    EXPECT_EQ(paragraph, doc->getParagraph(1));
    EXPECT_FALSE(doc->isPointInPicture(x - 20, y + 5, 0, host.display.Height(), paragraph, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(paragraph, nullptr);
    // A miss on a visible page nulls both results, so a picture is put in first to show that a
    // miss below the pages writes nothing.
    found = &picture(0);
    EXPECT_FALSE(doc->isPointInPicture(x, 3000, 0, host.display.Height(), paragraph, found))
        << "below the last visible page";
    EXPECT_EQ(found, &picture(0)) << "left as passed";
}

TEST_F(FTPictureModeTest, AMouseDownReFindsTheFirstFlaggedPicture)
{
    twoPictures();
    // The flags are raised on the pictures alone; the document records neither until
    // findResizeModePicture looks for them.
    picture(0).setResizeMode(true);
    picture(1).setResizeMode(true);
    doc->findResizeModePicture(0, 0);
    EXPECT_EQ(doc->getResizePicture(), &picture(0)) << "the lower-numbered paragraph";
    EXPECT_EQ(doc->getResizeParagraph(), doc->getParagraph(0));
    doc->clearResizePicture();
    EXPECT_FALSE(doc->isInResizeMode());
    EXPECT_EQ(doc->getResizeHandle(), 0);
    EXPECT_TRUE(picture(0).isResizeMode()) << "clearing forgets the record, not the flag";
    doc->findResizeModePicture(0, 0);
    EXPECT_EQ(doc->getResizePicture(), &picture(0)) << "the same picture comes back";
}

TEST_F(FTPictureModeTest, LeavingResizeModeLowersEveryFlag)
{
    twoPictures();
    picture(1).setResizeMode(true);
    doc->setResizePicture(&picture(0), doc->getParagraph(0));
    doc->deselectResizePictures();
    EXPECT_FALSE(doc->isInResizeMode());
    // Leaving the mode sets the handle to -1, while clearing the record sets it to 0, so the later
    // 0 shows that the search cleared it.
    EXPECT_EQ(doc->getResizeHandle(), -1);
    EXPECT_FALSE(picture(0).isResizeMode());
    EXPECT_FALSE(picture(1).isResizeMode());
    doc->findResizeModePicture(0, 0);
    EXPECT_FALSE(doc->isInResizeMode()) << "no flag left: the record is cleared";
    EXPECT_EQ(doc->getResizeHandle(), 0);
}

} // namespace
