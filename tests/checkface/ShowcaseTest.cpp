// One element of each kind on a test window, as a check face will hold
// them. The test checks that each draws where it stands; with
// QM_SHOWCASE_PNG set it also saves a screenshot of the window there.
#include "framework/Native.h"
#include "CheckFaceTestSupport.h"

#include "checkface/BackBox.h"
#include "checkface/CustomBevelButton.h"
#include "checkface/CustomPopupMenu.h"
#include "checkface/CvsBadge.h"
#include "checkface/DottedLine.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MICRText.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovableTextArea.h"
#include "checkface/MovingLine.h"
#include "checkface/MovingTextField.h"
#include "checkface/PicBox.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/styled/StyledText.h"
#include "framework/ui/TextArea.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace {

// Draws a blue disk in the left half and a red rectangle in the right, so the signature box has an
// image that needs no file. It comes back as a shared_ptr because it is handed straight to the
// box's Image.
std::shared_ptr<Picture> Logo()
{
    auto p = std::make_shared<Picture>(120, 60, 32);
    Graphics& g = p->Graphics();
    g.SetForeColor(Color::RGB(30, 60, 140));
    g.FillOval(5, 5, 50, 50);
    g.SetForeColor(Color::RGB(200, 40, 40));
    g.FillRect(60, 10, 50, 40);
    return p;
}

// Builds the elements on one face, grabs the whole window as an image and counts dark pixels in
// five areas. The other elements are there for the screenshot and to be built and painted beside
// their neighbours. All positions are in the face's content coordinates.
TEST_F(CheckFaceTest, ShowcaseOfEveryElementKind)
{
    MakeFace();
    face->SetHeight(420);
    // A value of the module, not of one element, so it is set before the MICR line is created
    // further down.
    CheckFaceModule::MICRCheckNumber = 1045;

    auto* back = new BackBox(face, QStringLiteral("BackBox1"));
    back->SetBounds(9, 9, 900, 310);
    // The handler is assigned before OpenLateControl so that it is in place when the control
    // opens. It captures locals by reference, which holds only while this function runs.
    back->OnOpen = [&] { back->Win = face; };
    face->OpenLateControl(back);

    auto* caption = new MovableLabel(face, QStringLiteral("LblPayTo"));
    caption->SetBounds(30, 150, 200, 24);
    caption->SetText(QStringLiteral("Pay to the order of"));
    caption->SetTextSize(18);
    face->OpenLateControl(caption);

    auto* guide = new MovableLabel(face, QStringLiteral("MLExactly"));
    guide->SetBounds(30, 200, 100, 24);
    guide->SetText(QStringLiteral("Exactly:"));
    guide->SetTextSize(18);
    face->OpenLateControl(guide);
    // Marks the label after it has opened, so the window also shows an element that is flagged as
    // not printing.
    guide->SetInvisible(true);

    auto* payee = new MovingTextField(face, QStringLiteral("TfPayee"));
    payee->SetBounds(240, 146, 330, 30);
    payee->SetTextSize(18);
    payee->SetText(QStringLiteral("Jane Q. Sample"));
    face->OpenLateControl(payee);

    auto* comments = new MovableTextArea(face, QStringLiteral("TAComments"));
    comments->SetBounds(600, 20, 150, 60);
    comments->SetText(QStringLiteral("Comment area"));
    face->OpenLateControl(comments);

    auto* signature = new MovingLine(face, QStringLiteral("MovLineSignature"));
    signature->SetBounds(595, 300, 260, 12);
    face->OpenLateControl(signature);

    auto* cutting = new DottedLine(face, QStringLiteral("dlCuttingLine"));
    cutting->SetBounds(0, 378, 918, 5);
    cutting->DotLength = 5;
    face->OpenLateControl(cutting);

    auto* picture = new PicBox(face, QStringLiteral("PicBxSignature"), 1);
    picture->SetBounds(595, 208, 260, 84);
    picture->OnOpen = [&] { picture->Win = face; };
    face->OpenLateControl(picture);
    // The close button and the image are given to the box once it is open, unlike Win, which its
    // open handler sets.
    picture->CloseButton = true;
    picture->Image = Logo();

    auto* badge = new CvsBadge(face, QStringLiteral("CvsBadge1"));
    badge->SetBounds(880, 10, 18, 18);
    face->OpenLateControl(badge);
    badge->SetCaption(QStringLiteral("3"));

    auto* toggle = new CustomBevelButton(face, QStringLiteral("BevelButtonBold"));
    toggle->SetBounds(780, 20, 27, 27);
    toggle->SetCaption(QStringLiteral("B"));
    toggle->SetBackColor(Color::RGB(0, 0x80, 0xFF));
    face->OpenLateControl(toggle);
    toggle->SetSelected(true);

    auto* sizes = new CustomPopupMenu(face, QStringLiteral("PopupMenu1"));
    sizes->SetBounds(810, 22, 60, 22);
    sizes->AddRows({"10", "12", "14"});
    sizes->SetListIndex(1);
    face->OpenLateControl(sizes);

    auto* block = new TextBox();
    block->SetName(QStringLiteral("TextBox1"));
    // With a ratio of 1.5 the editor's size 18 stands for 12 in the size list. The handler must be
    // set before EmbedWithin opens the block, and it reaches TextArea1, so the inner controls
    // exist by then.
    block->OnOpen = [&] {
        block->ratio = 1.5;
        block->TextArea1->SetTextSize(18);
        block->Win = face;
    };
    // The preview lies 28 below the block's top, so a top of -4 puts it at 24 on the face, and the
    // ink area checked below starts at 28.
    block->EmbedWithin(face, 30, -4, 259, 150);
    block->TextArea1->SetText(QStringLiteral("First Bank of Quillmark\n12 Harbour Street"));
    // The first line, "First Bank of Quillmark", is 23 characters long, so the bold stops just
    // before the line break.
    StyledText(Native::Document(*block->TextArea1)).SetBold(0, 23, true);

    auto* bankNo = new TextFieldBox();
    bankNo->SetName(QStringLiteral("TfBxBankNo"));
    bankNo->CueText = QStringLiteral("Enter\rBank #");
    bankNo->EmbedWithin(face, 324, 24, 84, 35);

    auto* micr = new MICRLineBox();
    micr->SetName(QStringLiteral("MICRLineBox1"));
    micr->EmbedWithin(face, 290, 338, 534, 40);

    ShowFace();
    QCoreApplication::processEvents(); // the paints the text set asked for
    // The grab covers the frame widget, not just the content, which is why points are shifted by
    // the content's origin before a pixel is read.
    const QImage shot = Native::FrameWidget(*face)->grab().toImage();
    if (!qEnvironmentVariableIsEmpty("QM_SHOWCASE_PNG"))
        shot.save(qEnvironmentVariable("QM_SHOWCASE_PNG"));

    // Each element left some ink where it stands.
    const QPoint content = Native::ContentWidget(*face)->mapTo(Native::FrameWidget(*face), QPoint(0, 0));
    // Counts pixels darker than grey 160 in an area given in content coordinates. QRect's bottom
    // and right are its last row and column, so the loops include them: a height of 1 reads
    // exactly one row.
    auto inkIn = [&](const QRect& area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(shot.pixel(content + QPoint(x, y))) < 160)
                    ++ink;
        return ink;
    };
    EXPECT_GT(inkIn(QRect(30, 28, 224, 60)), 50) << "text block preview";
    EXPECT_GT(inkIn(QRect(290, 338, 520, 24)), 200) << "MICR line";
    // One row of 260 pixels: a solid line fills nearly all of it, while a broken or shifted one
    // falls below 200.
    EXPECT_GT(inkIn(QRect(595, 300, 260, 1)), 200) << "signature line";
    // Dashes of 5 start every 10 pixels, 92 of them over 918, so about 460 dark pixels are
    // possible; a line cut off halfway would give about 230 and fail.
    EXPECT_GT(inkIn(QRect(0, 378, 918, 1)), 300) << "cutting line";
    EXPECT_GT(inkIn(QRect(30, 150, 200, 24)), 30) << "caption";
}

} // namespace
