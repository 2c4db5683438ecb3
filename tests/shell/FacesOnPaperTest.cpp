// The paper shows what the face shows: each line of the personal check's
// stub reads on paper as it reads on the face.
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
    // The words printed within the element's rectangle, left to right and
    // line by line, one blank between them.
    QString PrintedIn(const RectControl& element) const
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
        QStringList texts;
        for (const PdfText::Word& w : inside)
            texts << w.text;
        return texts.join(QLatin1Char(' '));
    }
    static QString Shown(const MovableLabel& label)
    {
        return QString(label.Text()).replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified();
    }

    WindowLayoutEditor* main_ = nullptr;
};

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
