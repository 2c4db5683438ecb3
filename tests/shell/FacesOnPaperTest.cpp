// The paper shows what the face shows: each field prints its text on its
// one line inside its own place, a long text smaller rather than wrapped
// over the next field or cut, and each line of the personal check's stub
// reads on paper as it reads on the face.
#include "PrintWorkflowTestSupport.h"

#include "checkface/MovableLabel.h"

namespace {

// 300 dots per inch prints at the program's fixed scales; the PDF reads in
// points.
constexpr double LayoutToPoints = 2.78 * 72 / 300;

class FacesOnPaperTest : public PrintWorkflowTest
{
protected:
    CCPersCheck* StartPersonal(const QList<QPair<QString, QString>>& prefs = {})
    {
        QList<QPair<QString, QString>> all{{"Personal", "True"}};
        all += prefs;
        main_ = StartMain(all);
        CCPersCheck* personal = main_ ? main_->CCPersonalCheck : nullptr;
        EXPECT_NE(personal, nullptr);
        if (personal) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return personal->Visible(); }, 3000));
        }
        return personal;
    }
    // The words printed within the element's rectangle, line by line and
    // left to right.
    QList<PdfText::Word> WordsIn(const RectControl& element) const
    {
        QList<PdfText::Word> inside;
        for (const PdfText::Word& w : Words())
            if (w.xMin >= element.Left() * LayoutToPoints - 1
                && w.xMax <= (element.Left() + element.Width()) * LayoutToPoints + 1
                && w.yMin >= element.Top() * LayoutToPoints - 1
                && w.yMax <= (element.Top() + element.Height()) * LayoutToPoints + 1)
                inside << w;
        std::sort(inside.begin(), inside.end(), [](const PdfText::Word& a, const PdfText::Word& b) {
            return std::abs(a.yMin - b.yMin) > 1 ? a.yMin < b.yMin : a.xMin < b.xMin;
        });
        return inside;
    }
    // Those words, one blank between them.
    QString PrintedIn(const RectControl& element) const
    {
        QStringList texts;
        for (const PdfText::Word& w : WordsIn(element))
            texts << w.text;
        return texts.join(QLatin1Char(' '));
    }
    static QString Shown(const MovableLabel& label)
    {
        return QString(label.Text()).replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified();
    }

    // What each element shows of a check with long texts, before the
    // print moves the face on to the next check.
    static QList<QPair<const RectControl*, QString>> LongCheck(CheckFace& face)
    {
        Fill(face, QStringLiteral("Bartholomew Fitzgerald-Montgomery and Associates Consolidated Holdings LLC Trust"),
             QStringLiteral("987,654,321.99"), QStringLiteral("100015"));
        face.TfFor->SetText(QStringLiteral("Invoice 2024-0117 quarterly maintenance of the east wing boilers and the pumps now"));
        face.TfDate->SetText(QStringLiteral("December 30, 2026"));
        QList<QPair<const RectControl*, QString>> shown;
        for (MovingTextField* field : {face.TfPayee, face.TfFor, face.TfAmount, face.TfDate, face.TfCheckNo})
            shown.append({field, field->Text()});
        for (MovableLabel* label : {face.LblLetterAmount, face.mlDate, face.mlNumber, face.mlPay, face.mlTo, face.mlFor})
            if (label)
                shown.append({label, Shown(*label)});
        return shown;
    }

    WindowLayoutEditor* main_ = nullptr;
};

// An 80-character payee, an 82-character memo and an amount of nine
// digits on either face: each text prints whole inside its own field, on
// one line for a field, and the amount in words and the stub's lines whole
// inside their boxes, so that no element's words reach another's.
class LongTextsOnPaperTest : public FacesOnPaperTest, public testing::WithParamInterface<bool>
{
};

TEST_P(LongTextsOnPaperTest, ALongTextPrintsWholeInsideItsOwnPlace)
{
    CheckFace* face = nullptr;
    if (GetParam()) {
        face = StartPersonal();
    } else {
        main_ = StartMain();
        face = main_;
    }
    ASSERT_NE(face, nullptr);
    const QList<QPair<const RectControl*, QString>> shown = LongCheck(*face);
    ClickPrint(main_);
    ASSERT_EQ(pdf->Files().size(), 1);
    for (const auto& [element, text] : shown) {
        SCOPED_TRACE(element->Name().toStdString());
        EXPECT_EQ(PrintedIn(*element).toStdString(), text.toStdString());
        if (!dynamic_cast<const MovingTextField*>(element))
            continue;
        QList<double> baselines;
        for (const PdfText::Word& w : WordsIn(*element))
            baselines << w.yMax;
        ASSERT_FALSE(baselines.isEmpty());
        EXPECT_NEAR(*std::max_element(baselines.begin(), baselines.end()),
                    *std::min_element(baselines.begin(), baselines.end()), 0.5)
            << "one line";
    }
}

INSTANTIATE_TEST_SUITE_P(BothFaces, LongTextsOnPaperTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Personal" : "Standard"; });

// The stub as the face opens it (its number copied from the standard face)
// prints as it shows.
TEST_F(FacesOnPaperTest, TheStubReadsOnPaperAsOnTheFace)
{
    CCPersCheck* personal = StartPersonal({{"CurrentCheckNumber", "1000015"}});
    ASSERT_NE(personal, nullptr);
    EXPECT_EQ(personal->mlNumber->Text().toStdString(), "No: 1000015");
    personal->MICRLineBox1->TfRoutingNo->SetText(QStringLiteral("123456789"));
    personal->MICRLineBox1->TfAccountNo->SetText(QStringLiteral("1234567"));
    personal->TfPayee->SetText(QStringLiteral("Oak Hall"));
    personal->TfAmount->SetText(QStringLiteral("12.50"));
    personal->TfFor->SetText(QStringLiteral("Rent"));
    const std::vector<const MovableLabel*> stub{personal->mlDate, personal->mlNumber, personal->mlPay,
                                                personal->mlTo, personal->mlFor};
    QStringList shown;
    for (const MovableLabel* line : stub)
        shown << Shown(*line);
    ClickPrint(main_);
    ASSERT_EQ(pdf->Files().size(), 1);
    for (size_t i = 0; i < stub.size(); ++i)
        EXPECT_EQ(PrintedIn(*stub[i]).toStdString(), shown[int(i)].toStdString()) << stub[i]->Name().toStdString();
}

} // namespace
