// What each element printer draws, read from the pixels of printed pages:
// writing lines of a blank check, print flags, borders, the page offsets,
// pictures and cutting lines.
#include "framework/Native.h"
#include "PrintTestSupport.h"

#include "app/Preferences.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovableTextArea.h"
#include "framework/gfx/Picture.h"
#include "framework/gfx/RGBSurface.h"
#include "framework/ui/TextArea.h"
#include "print/BackPicture.h"
#include "print/PrintCheck.h"

#include <QImage>

namespace {

constexpr int Dpi = 150;

class PrintedElementsTest : public PrintTest
{
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        pages = &UsePictures(Dpi);
        SetUpPage();
        LS = ModuleGlobals::LayoutScale;
        PS = ModuleGlobals::PrintScale;
    }
    // Prints the face once per offset on one page; the page.
    const Picture& Print(std::initializer_list<int> tops = {0})
    {
        std::shared_ptr<Graphics> g = OpenJob();
        for (int y : tops)
            PrintModule::PrintCheck(g.get(), *checkFace, y);
        g->EndJob();
        return *pages->JobPages(pages->JobCount() - 1).front();
    }
    // Pixels darker than mid-grey in the rectangle.
    static int Ink(const Picture& page, const QRect& r)
    {
        const QImage& image = Native::Image(page);
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ++ink;
        return ink;
    }
    static QRgb At(const Picture& page, int x, int y) { return Native::Image(page).pixel(x, y); }
    // A layout rectangle on the printed page of a check at the top.
    QRect OnPage(const RectControl& c) const
    {
        return QRect(int(c.Left() * LS), int(c.Top() * LS), int(c.Width() * LS), int(c.Height() * LS));
    }
    static std::shared_ptr<Picture> Filled(int w, int h, Color color)
    {
        auto p = std::make_shared<Picture>(w, h, 32);
        p->Graphics().SetForeColor(color);
        p->Graphics().FillRect(0, 0, w, h);
        return p;
    }

    PicturePrintBackend* pages = nullptr;
    double LS = 0;
    double PS = 0;
};

TEST_F(PrintedElementsTest, ABlankCheckPrintsWritingLinesAndItsNumber)
{
    MakeStandardFace();
    for (const char* amount : {"", "-5"}) {
        SCOPED_TRACE(amount);
        s.TfAmount->SetText(QString::fromLatin1(amount));
        const Picture& page = Print();
        for (MovingTextField* f : {s.TfPayee, s.TfDate, s.TfFor, s.TfAmount}) {
            SCOPED_TRACE(f->Name().toStdString());
            const int y = int((f->Top() + 0.8 * f->Height()) * LS);
            const int x1 = int(f->Left() * LS);
            const int x2 = int((f->Left() + f->Width()) * LS - 12 * LS);
            EXPECT_EQ(Ink(page, QRect(QPoint(x1, y), QPoint(x2, y))), x2 - x1 + 1) << "the whole line";
            EXPECT_EQ(Ink(page, QRect(QPoint(x1, int(f->Top() * LS)), QPoint(x2, y - 1))), 0) << "no text";
            if (f != s.TfAmount) { // the dollar box lies around the amount
                EXPECT_EQ(Ink(page, QRect(x2 + 1, y, 3, 1)), 0) << "the line stops 8 points short";
            }
        }
        EXPECT_GT(Ink(page, OnPage(*s.TfCheckNo)), 20) << "the number prints";
        const QRect words = OnPage(*s.LblLetterAmount);
        const int y = int((s.LblLetterAmount->Top() + 0.7 * s.LblLetterAmount->Height()) * LS);
        if (QString::fromLatin1(amount).isEmpty())
            EXPECT_EQ(Ink(page, QRect(QPoint(words.left(), y), QPoint(int((100 + 510) * LS), y))),
                      int(610 * LS) - words.left() + 1);
        else
            EXPECT_EQ(Ink(page, words), 0) << "below 0 the amount in words prints nothing";
        EXPECT_GT(Ink(page, OnPage(*s.LblPayTo)), 20) << "captions print";
    }
}

// What an element prints follows from its part on its face, never from its
// name: on a blank check the face's number prints whatever its name, the
// field named as the number but not the face's number is written by hand,
// and so is the face's amount in words under any name.
TEST_F(PrintedElementsTest, ElementsPrintByTheirPartOnTheFaceNotByTheirName)
{
    MakeStandardFace();
    s.TfAmount->SetText(QString());
    checkFace->TfCheckNo = s.TfPayee;
    checkFace->TfPayee = s.TfCheckNo;
    checkFace->LblLetterAmount = s.LblPayTo;
    const Picture& page = Print();
    EXPECT_GT(Ink(page, OnPage(*s.TfPayee)), 20) << "the face's number prints";
    const MovingTextField& named = *s.TfCheckNo;
    const int y = int((named.Top() + 0.8 * named.Height()) * LS);
    const int x1 = int(named.Left() * LS);
    const int x2 = int((named.Left() + named.Width()) * LS - 12 * LS);
    EXPECT_EQ(Ink(page, QRect(QPoint(x1, y), QPoint(x2, y))), x2 - x1 + 1) << "a writing line";
    EXPECT_EQ(Ink(page, QRect(QPoint(x1, int(named.Top() * LS)), QPoint(x2, y - 1))), 0) << "no number";
    const QRect words = OnPage(*s.LblPayTo);
    const int line = int((s.LblPayTo->Top() + 0.7 * s.LblPayTo->Height()) * LS);
    EXPECT_EQ(Ink(page, QRect(words.left(), words.top(), words.width(), line - words.top())), 0)
        << "no caption above the writing line";
    EXPECT_EQ(Ink(page, QRect(words.left(), line, words.width(), 1)), words.width());
    EXPECT_GT(Ink(page, OnPage(*s.LblLetterAmount)), 20) << "a caption named as the words prints its text";
}

TEST_F(PrintedElementsTest, ElementsMarkedDoNotPrintLeaveTheirPlaceEmpty)
{
    MakeStandardFace();
    s.TfPayee->SetInvisible(true);
    s.LblPayTo->SetInvisible(true);
    s.PicBoxDollar->Invisible = true;
    s.TfAmount->SetInvisible(true);
    s.MlPay->SetInvisible(true);
    s.MovLineSignature->Invisible = true;
    s.MICRLineBox1->Invisible = true;
    const Picture& page = Print();
    for (const RectControl* c : std::initializer_list<const RectControl*>{
             s.TfPayee, s.LblPayTo, s.PicBoxDollar, s.MovLineSignature, s.MLExactly})
        EXPECT_EQ(Ink(page, OnPage(*c)), 0) << c->Name().toStdString();
    EXPECT_EQ(Ink(page, QRect(int(262 * LS), int(338 * LS), int(534 * LS), int(40 * LS))), 0) << "MICR line";

    // A signature line that is hidden on its face does not print either.
    s.MovLineSignature->Invisible = false;
    s.MovLineSignature->SetVisible(false);
    EXPECT_EQ(Ink(Print(), OnPage(*s.MovLineSignature)), 0);
}

TEST_F(PrintedElementsTest, BordersFollowTheFaceAndEveryCheckStartsInBlack)
{
    MakeStandardFace();
    PrintModule::PrintBorders = true;
    const int second = int(252 * PS);
    const Picture& page = Print({0, second});
    EXPECT_EQ(At(page, int(8 * LS), int(8 * LS)), qRgb(0, 0, 0));
    EXPECT_EQ(At(page, int(8 * LS) + int(850 * LS) - 1, int(8 * LS) + int(312 * LS) - 1), qRgb(0, 0, 0));
    EXPECT_EQ(At(page, 5, int(252 * PS)), qRgb(0x80, 0x80, 0x80)) << "the check's foot, in grey";
    EXPECT_EQ(At(page, int(612 * PS) - 1, int(252 * PS)), qRgb(0x80, 0x80, 0x80)) << "across the page";
    // The second check's payee is as black as the first one's, though the
    // first check's borders left the surface grey.
    auto darkest = [&](int top) {
        int dark = 255;
        const QRect r = OnPage(*s.TfPayee).translated(0, top);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                dark = std::min(dark, qGray(Native::Image(page).pixel(x, y)));
        return dark;
    };
    EXPECT_LT(darkest(0), 40);
    EXPECT_LT(darkest(second), 40);

    ModuleGlobals::PersonalCheck = true; // the personal borders, whatever the face
    const Picture& personal = Print();
    EXPECT_EQ(At(personal, int(271 * LS), int(8 * LS)), qRgb(0, 0, 0));
    EXPECT_EQ(At(personal, int(259 * LS), int(100 * LS)), qRgb(0x80, 0x80, 0x80)) << "the stub's edge";
    EXPECT_EQ(At(personal, 5, int(304 * LS)), qRgb(0x80, 0x80, 0x80));
}

TEST_F(PrintedElementsTest, PageOffsetsMoveTheWholeCheck)
{
    MakeStandardFace();
    ModuleGlobals::Prefs->Value(QStringLiteral("LeftPage"), QStringLiteral("36.9"));
    ModuleGlobals::Prefs->Value(QStringLiteral("TopPage"), QStringLiteral("10"));
    const Picture& page = Print({20});
    EXPECT_DOUBLE_EQ(PrintModule::PageLeft, 36.9) << "the fraction prints";
    EXPECT_DOUBLE_EQ(PrintModule::PageTop, 10);
    const int dx = int(36.9 * PS);
    const int dy = int(10 * PS + 20);
    const int y = int(s.MovLineSignature->Top() * LS + dy);
    const int x1 = int(s.MovLineSignature->Left() * LS + dx);
    const int x2 = int((s.MovLineSignature->Left() + s.MovLineSignature->Width()) * LS + dx);
    EXPECT_EQ(Ink(page, QRect(QPoint(x1, y), QPoint(x2, y))), x2 - x1 + 1);
    EXPECT_EQ(Ink(page, QRect(QPoint(x1, y - 1), QPoint(x2, y - 1))), 0);
    EXPECT_EQ(Ink(page, QRect(x1 - 2, y, 2, 1)), 0);
}

TEST_F(PrintedElementsTest, SignaturePicturesFitTheirBoxFromItsTopLeftCorner)
{
    MakeStandardFace();
    s.PicBxSignature->Image = Filled(200, 100, Color::RGB(255, 0, 0));
    const QRect box = OnPage(*s.PicBxSignature);
    const int w = int(std::min(double(box.height()) / 100, double(box.width()) / 200) * 200);
    const Picture& page = Print();
    EXPECT_EQ(At(page, box.left(), box.top()), qRgb(255, 0, 0));
    EXPECT_EQ(At(page, box.left() + w - 1, box.top() + box.height() - 2), qRgb(255, 0, 0));
    EXPECT_EQ(At(page, box.left() + w + 1, box.top() + 2), qRgb(255, 255, 255)) << "not centred, not stretched";

    // A picture whose fitted width is less than a dot prints nothing and
    // stops nothing.
    s.PicBxSignature->Image = Filled(1, 5000, Color::RGB(255, 0, 0));
    const Picture& thin = Print();
    EXPECT_EQ(At(thin, box.left(), box.top()), qRgb(255, 255, 255));
    EXPECT_GT(Ink(thin, OnPage(*s.TfPayee)), 20) << "the rest of the check printed";
}

TEST_F(PrintedElementsTest, WhiteOfPicturesIsTransparentOnRequest)
{
    MakeStandardFace();
    s.BackBox1->Image = Filled(900, 310, Color::RGB(0, 0, 255));
    auto signature = Filled(260, 84, Color::RGB(255, 255, 255));
    signature->Graphics().SetForeColor(Color::RGB(0, 0, 0));
    signature->Graphics().FillRect(0, 0, 20, 20);
    s.PicBxSignature->Image = signature;
    const QRect box = OnPage(*s.PicBxSignature);
    for (const char* choice : {"false", "TRUE"}) {
        ModuleGlobals::Prefs->Value(QStringLiteral("MakePicturesWhiteTransparent"), QString::fromLatin1(choice));
        std::shared_ptr<Graphics> g = OpenJob();
        PrintModule::PrintBackPicture(g.get(), *face, 0);
        PrintModule::PrintCheck(g.get(), *checkFace, 0);
        g->EndJob();
        const Picture& page = *pages->JobPages(pages->JobCount() - 1).front();
        EXPECT_EQ(At(page, box.left() + 2, box.top() + 2), qRgb(0, 0, 0));
        const QRgb white = At(page, box.center().x(), box.center().y());
        EXPECT_EQ(white, QString::fromLatin1(choice) == "false" ? qRgb(255, 255, 255) : qRgb(0, 0, 255)) << choice;
        PrintedPictures::ForgetPrintSources();
    }
}

TEST_F(PrintedElementsTest, CuttingLinesPrintDashesWhenAskedOrForTheTestPrint)
{
    MakeFace();
    auto* level = new DottedLine(face, QStringLiteral("dlCuttingLine"));
    level->SetBounds(40, 100, 60, 5); // printed from the page offset, not from its Left
    face->OpenLateControl(level);
    auto* upright = new DottedLine(face, QStringLiteral("dlVertical"));
    upright->SetBounds(200, 120, 7, 7); // as tall as wide: vertical
    face->OpenLateControl(upright);
    ModuleGlobals::LayoutScale = 2.5;
    EXPECT_EQ(Ink(Print(), QRect(0, 0, 600, 600)), 0) << "off by default";

    ModuleGlobals::Prefs->Value(QStringLiteral("PrintCutLine"), QStringLiteral("true"));
    const Picture& page = Print({3});
    const int y = 250 + 3;
    // Dashes at 0, 5, 10 ... each from x to x + 2, up to (40 + 60) * 2.5.
    for (int x = 0; x <= 255; ++x)
        EXPECT_EQ(qGray(At(page, x, y)) < 128, x % 5 <= 2 && x <= 252) << x;
    const int column = 500;
    for (int row = 3; row <= 340; ++row)
        EXPECT_EQ(qGray(At(page, column, row)) < 128, (row - 3) % 5 <= 2 && row <= 320) << row;

    ModuleGlobals::Prefs->Value(QStringLiteral("PrintCutLine"), QStringLiteral("False"));
    ModuleGlobals::TestPrintFlag = true;
    EXPECT_GT(Ink(Print(), QRect(0, 250, 255, 1)), 100);
}

TEST_F(PrintedElementsTest, TheDollarBoxPrintsTheFigureItsFaceShows)
{
    MakeStandardFace();
    s.TfAmount->SetInvisible(true);
    s.MlPay->SetInvisible(true);
    // Grey box pieces and black ink, left of the box (where "Pay" stands)
    // and in it; and how far right the grey box reaches.
    struct Figure
    {
        int greyRight = -1;
        int payInk = 0;
        int dollarInk = 0;
    };
    auto figure = [&] {
        const Picture& page = Print();
        const QRect box = OnPage(*s.PicBoxDollar).adjusted(0, 0, 0, int(20 * LS));
        const int payEnd = box.left() + int(40 * LS);
        Figure f;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb p = Native::Image(page).pixel(x, y);
                if (p == qRgb(0x50, 0x50, 0x50))
                    f.greyRight = std::max(f.greyRight, x);
                else if (qGray(p) < 40)
                    ++(x < payEnd ? f.payInk : f.dollarInk);
            }
        return f;
    };
    const Figure standard = figure();
    EXPECT_EQ(standard.payInk, 0) << "the standard face's \"Pay\" is the caption MlPay";
    EXPECT_GT(standard.dollarInk, 20) << "\"$\"";
    face->faceName = QStringLiteral("CCPersCheck");
    const Figure personal = figure();
    EXPECT_GT(personal.payInk, 20) << "the personal face's box carries its \"Pay\"";
    EXPECT_LT(personal.greyRight, standard.greyRight) << "one box piece fewer";

    s.PicBoxDollar->Invisible = true;
    EXPECT_EQ(Ink(Print(), OnPage(*s.PicBoxDollar)), 0);
}

// Pixels darker than mid-grey in an image.
int InkOf(const QImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

// The number of lines of text in a rectangle of an image: bands of rows
// holding ink, apart from one another by rows without.
int InkBands(const QImage& image, const QRect& r)
{
    int bands = 0;
    bool inBand = false;
    for (int y = std::max(0, r.top()); y <= std::min(image.height() - 1, r.bottom()); ++y) {
        bool ink = false;
        for (int x = std::max(0, r.left()); x <= std::min(image.width() - 1, r.right()) && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
        if (ink && !inBand)
            ++bands;
        inBand = ink;
    }
    return bands;
}

TEST_F(PrintedElementsTest, TheCommentAreaPrintsAtTheLayoutScaleAndKeepsItsSize)
{
    MakeFace();
    auto* area = new MovableTextArea(face, QStringLiteral("TAComments"));
    area->SetBounds(30, 40, 217, 60);
    area->SetTextSize(12);
    face->OpenLateControl(area);
    area->SetText(QStringLiteral("HHHH"));
    auto* amount = new MovingTextField(face, QStringLiteral("TfAmount"));
    face->OpenLateControl(amount);
    amount->SetText(QStringLiteral("5"));
    amount->SetInvisible(true);
    const Picture& page = Print();
    EXPECT_DOUBLE_EQ(area->TextSize(), 12);
    const QRect r(int(30 * LS), int(40 * LS), int(217 * LS), 720);
    EXPECT_GT(Ink(page, r), 20);
    EXPECT_EQ(Ink(page, QRect(0, 0, r.left(), 200)), 0);

    // A comment longer than its area prints the lines that fit in it, as
    // the face shows them: nothing below it, where the MICR line's band and
    // the next check lie.
    area->SetText(QStringLiteral("HHHH\rHHHH\rHHHH\rHHHH\rHHHH\rHHHH\rHHHH\rHHHH\rHHHH\rHHHH"));
    const QImage& longer = Native::Image(Print());
    const QRect box = OnPage(*area);
    EXPECT_GE(InkBands(longer, box), 2);
    EXPECT_EQ(Ink(Print(), QRect(0, box.bottom() + 1, box.right() + 1, 720)), 0);

    area->SetInvisible(true);
    EXPECT_EQ(Ink(Print(), r), 0);
}

// A caption shows on the face the lines it prints, broken at the same
// places, and the paper shows nothing of it beyond its box, as the face.
TEST_F(PrintedElementsTest, ACaptionPrintsTheLinesItsFaceShows)
{
    struct Case
    {
        const char* text;
        int width, height;
        double size;
        bool bold, multiline;
        bool shrinks = false;
    };
    // The amount in words of a large check, wider than its box on one line
    // and higher wrapped, shows and prints smaller, whole.
    const char* words = "Nine Trillion Eight Hundred Seventy Six Billion Five Hundred Forty Three Million Two Hundred "
                        "Ten Thousand Nine Hundred Eighty Seven Dollars and Sixty Five Cents";
    const Case cases[] = {
        {"Exactly:", 68, 27, 18, false, true},
        {"Pay to the order of", 73, 36, 21, false, true},
        {"Pay to:", 60, 32, 18, true, true},
        {"Check No", 72, 20, 15, false, false},
        {"Pay to\rthe order of", 73, 36, 12, false, true},
        {words, 510, 53, 18, false, true, true},
        {words, 334, 38, 13, false, true, true},
        {words, 217, 20, 15, false, false, true},
    };
    MakeFace();
    auto* amount = new MovingTextField(face, QStringLiteral("TfAmount"));
    face->OpenLateControl(amount);
    amount->SetText(QStringLiteral("5"));
    amount->SetInvisible(true);
    auto* caption = new MovableLabel(face, QStringLiteral("LblPayTo"));
    face->OpenLateControl(caption);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        caption->SetBounds(40, 60, c.width, c.height);
        caption->SetText(QString::fromUtf8(c.text));
        caption->SetTextSize(c.size);
        caption->SetBold(c.bold);
        caption->SetMultiline(c.multiline);
        caption->SetShrinkToFit(c.shrinks);
        const QImage shown = Native::Widget(*caption)->grab().toImage();
        const int onFace = InkBands(shown, shown.rect());
        ASSERT_GE(onFace, 1);
        if (c.shrinks) {
            // Every line of the text at the size that holds it within the
            // lines the box holds at the caption's own size (no lower than
            // its own lines reach), none cut at the box's right edge.
            Picture measure(1, 1, 32);
            Graphics& g = measure.Graphics();
            g.SetTextSize(c.size);
            const int boxLines = int(c.height / g.TextHeight());
            g.SetTextSize(g.FittingTextSize(caption->Text(), c.width, boxLines * g.TextHeight(), c.multiline));
            const double fitted = g.TextSize();
            EXPECT_EQ(onFace, g.WrappedLines(caption->Text(), c.multiline ? c.width : 0).size());
            EXPECT_LE(onFace, boxLines);
            // The same ink as the text at that size in a box with room to
            // spare: nothing of it is cut.
            caption->SetShrinkToFit(false);
            caption->SetTextSize(fitted);
            caption->SetBounds(40, 60, c.multiline ? c.width : 4 * c.width, 4 * c.height);
            const int whole = InkOf(Native::Widget(*caption)->grab().toImage());
            EXPECT_NEAR(InkOf(shown), whole, whole / 50.0);
            caption->SetBounds(40, 60, c.width, c.height);
            caption->SetTextSize(c.size);
            caption->SetShrinkToFit(true);
        }

        const QImage page = Native::Image(Print());
        const QRect box = OnPage(*caption);
        EXPECT_EQ(InkBands(page, box), onFace);
        EXPECT_EQ(InkBands(page, QRect(0, box.bottom() + 1, page.width(), 4 * box.height())), 0)
            << "nothing prints below the caption's box";
    }
}

} // namespace
