// Print from the main window: the check shown prints at the chosen
// position on the real faces and moves on to the next check, or the queue
// prints; a cancelled dialog or a failed job leaves everything as it was.
#include "PrintWorkflowTestSupport.h"

#include "checkface/MICRText.h"
#include "checkface/MovableTextArea.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/TextArea.h"
#include "support/Ink.h"

#include <algorithm>
#include <functional>
#include "app/CheckNumbers.h"

namespace {

class PrintCommandTest : public PrintWorkflowTest
{
};

TEST_F(PrintCommandTest, ACheckPrintsAtItsPositionAndTheFaceMovesToTheNextCheck)
{
    WindowLayoutEditor* main = StartMain({{"CheckPosition", "1"}, {"CurrentCheckNumber", "41"}});
    const int rows = Register().ListCount();
    ASSERT_EQ(ModuleGlobals::CurrentCheckRow, rows);
    Fill(*main, QStringLiteral("Oak Hall"), QStringLiteral("1,250.00"), QStringLiteral("0041"));
    ClickPrint(main);

    ASSERT_EQ(pdf->Files().size(), 1);
    EXPECT_EQ(Pages(), 1);
    const QList<PdfText::Word> words = Words();
    const QList<PdfText::Word> payee = Find(words, QStringLiteral("Oak"));
    ASSERT_EQ(payee.size(), 1);
    const double LS = 2.78;
    const int y = int(1 * 252 * 4.17); // the middle slot at 300 dpi
    EXPECT_NEAR(payee[0].xMin, int(main->TfPayee->textLeft() * LS) * 0.24, 1.5);
    EXPECT_GT(payee[0].yMax, (y + main->TfPayee->textTop() * LS) * 0.24);
    EXPECT_LT(payee[0].yMin, (y + main->TfPayee->textTop() * LS) * 0.24);
    // The MICR line ends with the number as the field shows it, without
    // its leading zeros.
    const QString number = CheckFaceModule::MICRText(QStringLiteral("41"));
    ASSERT_EQ(Find(words, number).size(), 1);
    const double baseline = Find(words, number)[0].yMax - 410.0 / 2048 * 12 * 4.17 * 0.24;
    EXPECT_NEAR(baseline, (y + main->MICRLineBox1->textTop() * LS) * 0.24, 0.3);
    EXPECT_NEAR((y + 252 * 4.17) * 0.24 - baseline, 72 * 3.0 / 16, 72 / 32.0) << "in the E-13B band";
    EXPECT_LE(Find(words, number)[0].xMax, (918 - 1.9375 * 108) * LS * 0.24 + 0.5) << "the amount field free";

    EXPECT_EQ(Register().ListCount(), rows + 1) << "the check is in the register";
    EXPECT_EQ(Register().Cell(rows, 2), "Oak Hall");
    EXPECT_EQ(QString::number(ModuleGlobals::NextCheckNumber()), "42");
    EXPECT_EQ(main->TfCheckNo->Text(), "42");
    EXPECT_TRUE(main->TfPayee->Text().isEmpty());
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, rows + 1);
    EXPECT_FALSE(ModuleGlobals::PrinterGraphics) << "the job is over";
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join("|").toStdString();

    // The second print asks for no page setup again.
    Fill(*main, QStringLiteral("Elm"), QStringLiteral("5"), QStringLiteral("42"));
    main->Workflow().Print();
    EXPECT_EQ(pdf->PageSetupDialogCount(), 1);
    EXPECT_EQ(pdf->Files().size(), 2);
}

TEST_F(PrintCommandTest, ACancelledDialogOrAFailedJobLeavesTheCheckAsItWas)
{
    WindowLayoutEditor* main = StartMain({{"CurrentCheckNumber", "7"}});
    const int rows = Register().ListCount();
    Fill(*main, QStringLiteral("Oak Hall"), QStringLiteral("12.00"), QStringLiteral("7"));
    auto unchanged = [&] {
        EXPECT_EQ(Register().ListCount(), rows);
        EXPECT_EQ(main->TfPayee->Text(), "Oak Hall");
        EXPECT_EQ(main->TfCheckNo->Text(), "7");
        EXPECT_EQ(QString::number(ModuleGlobals::NextCheckNumber()), "7");
        EXPECT_FALSE(ModuleGlobals::PrinterGraphics);
    };

    pdf->SetPrintDialogAnswer(false);
    ClickPrint(main);
    unchanged();
    EXPECT_TRUE(alerts.isEmpty()) << "a cancel is no failure";

    pdf->SetPrintDialogAnswer(true);
    pdf->SetJobsFailToStart(true);
    ClickPrint(main);
    unchanged();
    EXPECT_EQ(alerts, QStringList{"The printer could not be opened."});

    pdf->SetJobsFailToStart(false);
    pdf->SetJobsFailAtEnd(true);
    ClickPrint(main);
    unchanged();
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[1], "Printing failed.");
    EXPECT_EQ(alertDetails[1], TestPrintBackend::RefusedJob) << "what the printer said";

    // The page setup cannot be made: nothing either.
    ModuleGlobals::PageSetup.reset();
    pdf->SetPageSetupAction([](PrinterSetup&) { return false; });
    ClickPrint(main);
    unchanged();
}

// Whether a word is MICR text: symbols and digits of our E-13B font.
bool IsMICR(const QString& word)
{
    return !word.isEmpty()
        && std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() >= 0xF2 && c.unicode() <= 0xFF; });
}

TEST_F(PrintCommandTest, TheMICRFieldsStandOnTheirPositionsOnBothFacesAtEveryPosition)
{
    const struct {
        const char* account;
        const char* number;
    } lines[] = {{"1", "1"}, {"123456789012", "123456"}, {"0001 2345", "000042"}};
    for (const int dpi : {300, 600}) {
        for (const bool personal : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 dpi, %2").arg(dpi).arg(personal ? "personal" : "standard").toStdString());
            UsePdf(dpi);
            WindowLayoutEditor* main = StartMain({{"Personal", personal ? "True" : "False"}});
            CheckFace& face = main->FaceInUse();
            ASSERT_EQ(&face == main, !personal);
            const double PS = dpi == 300 ? 4.17 : dpi / 72.0;
            const double pt = 72.0 / dpi;
            const double height = personal ? 204 : 252;
            for (int position = 0; position < 3; ++position) {
                for (const auto& line : lines) {
                    SCOPED_TRACE(QStringLiteral("position %1, %2 %3").arg(position).arg(line.account, line.number)
                                     .toStdString());
                    ModuleGlobals::Prefs->Value(QStringLiteral("CheckPosition"), QString::number(position));
                    Fill(face, QStringLiteral("Oak Hall"), QStringLiteral("12.00"), QString::fromLatin1(line.number));
                    face.MICRLineBox1->TfAccountNo->SetText(QString::fromLatin1(line.account));
                    main->Workflow().Print();
                    // Positions count from the check's right edge as the face prints it.
                    const double LS = ModuleGlobals::LayoutScale;
                    const double right = 918 * LS * pt;
                    const double inch = 108 * LS * pt;
                    const QList<PdfText::Word> words = Words(int(pdf->Files().size()) - 1);
                    // A full on-us field joins the transit field in one word.
                    QList<PdfText::Word> transit;
                    for (const PdfText::Word& w : words)
                        if (w.text.startsWith(CheckFaceModule::MICRText(QStringLiteral("A123456789A"))))
                            transit << w;
                    ASSERT_EQ(transit.size(), 1);
                    EXPECT_NEAR(right - transit[0].xMin, (5 + 11.0 / 16) * inch, 72 / 16.0) << "position 43";
                    double rightmost = 0;
                    for (const PdfText::Word& w : words)
                        if (IsMICR(w.text))
                            rightmost = std::max(rightmost, w.xMax);
                    EXPECT_LE(rightmost, right - (1 + 15.0 / 16) * inch + 0.5) << "positions 1 to 13 free";
                    const double top = int(position * height * PS) * pt;
                    const double foot = top + height * PS * pt;
                    const double baseline = transit[0].yMax - 410.0 / 2048 * 12 * PS * pt;
                    EXPECT_NEAR(foot - baseline, 72 * 3.0 / 16, 72 / 32.0) << "in the E-13B band";
                    EXPECT_GE(transit[0].xMin, (personal ? 271 : 9) * LS * pt) << "on the check";
                }
            }
            app->AutoQuit = false;
            while (app->WindowCount() > 0)
                app->Window(0)->CloseNow();
            Flush();
            ModuleGlobals::PageSetup.reset();
        }
    }
}

// Where a typed text stands in its element on the screen, in layout pixels
// from the element's corner, to a quarter pixel: the element drawn four
// times as fine with its text and without it, the text's dark pixels
// being those that differ.
QRectF ShownInk(RectControl& element, const std::function<void(const QString&)>& setText, const QString& text)
{
    constexpr int fine = 4;
    QWidget* widget = Native::Widget(element);
    auto draw = [&](const QString& shown) {
        setText(shown);
        QImage image(widget->size() * fine, QImage::Format_RGB32);
        image.setDevicePixelRatio(fine);
        image.fill(Qt::white);
        // A preview takes presses only where it last drew: drawn within that
        // area, it would be drawn from the area's corner.
        widget->clearMask();
        widget->render(&image);
        return image;
    };
    const QImage blank = draw(QString());
    const QImage drawn = draw(text);
    int left = drawn.width(), top = drawn.height(), right = -1, bottom = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != blank.pixel(x, y) && Ink::IsDark(drawn.pixel(x, y))) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QRectF() : QRectF(QPointF(left, top) / fine, QPointF(right + 1, bottom + 1) / fine);
}

// Where the same text stands on the page, in layout pixels from the
// corner of `place` (where the drawing that shows it stands on the face):
// the dark pixels of the page near the text shown (a block's place is wide
// and tall), in the band of rows across its middle (a caption below may
// reach into the place).
QRectF PrintedInk(const QImage& page, const QRect& place, const QRectF& shown, double LS)
{
    const double near = 108 / 25.4 * 2; // 2 mm round the text shown
    const QRectF around = shown.adjusted(-near, -near, near, near).translated(place.topLeft());
    const QRectF searched = around.intersected(QRectF(place));
    const QRect box(int(searched.left() * LS), int(searched.top() * LS), int(searched.width() * LS),
                    int(searched.height() * LS));
    const int middle = int((place.top() + shown.center().y()) * LS) - box.top();
    for (const auto& [first, last] : Ink::DarkBands(page.copy(box)))
        if (first <= middle && middle <= last) {
            const Ink::Box ink = Ink::Dark(page, QRect(box.left(), box.top() + first, box.width(), last - first + 1));
            return QRectF(ink.x / LS - place.left(), ink.y / LS - place.top(), ink.w / LS, ink.h / LS);
        }
    return {};
}

TEST_F(PrintCommandTest, TypedTextsPrintWhereTheFaceShowsThemOnBothFacesAtEveryResolution)
{
    const double mm = 108 / 25.4; // layout pixels to the millimetre
    for (const int dpi : {300, 600}) {
        for (const bool personal : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 dpi, %2").arg(dpi).arg(personal ? "personal" : "standard").toStdString());
            UsePdf(dpi);
            WindowLayoutEditor* main = StartMain({{"Personal", personal ? "True" : "False"}, {"CheckPosition", "0"}});
            CheckFace& face = main->FaceInUse();
            Fill(face, QStringLiteral("Oak Hall"), QStringLiteral("250.00"), QStringLiteral("1045"));
            face.TfDate->SetText(QStringLiteral("03/14/2026"));
            struct Element
            {
                // The drawing that shows the text, and where it stands on the face.
                RectControl* shows;
                QRect place;
                QString text;
                std::function<void(const QString&)> setText;
            };
            const auto placeOf = [](const RectControl& c) { return QRect(c.Left(), c.Top(), c.Width(), c.Height()); };
            QList<Element> elements;
            for (MovingTextField* field : {face.TfPayee, face.TfAmount, face.TfFor, face.TfDate, face.TfCheckNo})
                elements << Element{field, placeOf(*field), field->Text(), [field](const QString& t) {
                                        field->SetCueText(QString());
                                        field->SetText(t);
                                    }};
            if (face.TAComments) {
                MovableTextArea* comments = face.TAComments;
                elements << Element{comments, placeOf(*comments), QStringLiteral("Paid in full"),
                                    [comments](const QString& t) { comments->SetText(t); }};
            }
            // A text block shows its text in its preview, drawn from its editor
            // at the screen's pixels, where the thin foot of a descender is too
            // light to count: their texts have none.
            const std::pair<TextBlock*, const char*> blocks[] = {{face.TextBox1, "First Bank of Oak"},
                                                                 {face.TextBox2, "12 Main Street"},
                                                                 {face.TextBox3, "Void if not cashed"},
                                                                 {face.TfBxBankNo, "12-345"}};
            for (const auto& [block, text] : blocks)
                elements << Element{block->ShowMe, placeOf(*block->ShowMe).translated(block->Left(), block->Top()),
                                    QString::fromLatin1(text),
                                    [block = block](const QString& t) { block->TextArea1->SetText(t); }};
            QList<QRectF> shown;
            for (const Element& e : elements)
                shown << ShownInk(*e.shows, e.setText, e.text);
            main->Workflow().Print();
            ASSERT_FALSE(pdf->Files().isEmpty());
            const QString png = dir.filePath(QStringLiteral("page"));
            const double LS = ModuleGlobals::LayoutScale;
            // The check's slot at the top of the page.
            PdfText::Run(QStringLiteral("pdftoppm"),
                         {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-H"), QString::number(int(400 * LS)),
                          QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf->Files().last(), png});
            const QImage page(png + QStringLiteral(".png"));
            ASSERT_FALSE(page.isNull());
            for (int i = 0; i < elements.size(); ++i) {
                SCOPED_TRACE(elements[i].text.toStdString());
                const QRectF printed = PrintedInk(page, elements[i].place, shown[i], LS);
                ASSERT_FALSE(shown[i].isEmpty());
                ASSERT_FALSE(printed.isEmpty());
                EXPECT_NEAR(printed.left(), shown[i].left(), 0.25 * mm) << "left";
                EXPECT_NEAR(printed.top(), shown[i].top(), 0.25 * mm) << "top";
                EXPECT_NEAR(printed.bottom(), shown[i].bottom(), 0.25 * mm) << "foot";
            }
            app->AutoQuit = false;
            while (app->WindowCount() > 0)
                app->Window(0)->CloseNow();
            Flush();
            ModuleGlobals::PageSetup.reset();
        }
    }
}

} // namespace
