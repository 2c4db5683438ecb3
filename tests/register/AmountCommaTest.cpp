// The register's amount cells refuse the comma, as the check face's amount
// field does: a French-speaking user's "-125,40" must never be read as
// -12540. The first comma of a run warns in the user's language, aside,
// without a modal box that would take the keys typed after it; a comma
// that arrives another way (pasted) is dropped before it is stored.
#include "RecordsTestSupport.h"

#include "app/Messages.h"
#include "app/Translations.h"

using namespace RegisterRow;

namespace {

class AmountCommaTest : public RecordsTest, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        Translations::SetLanguage(GetParam());
        Fill({"03/01/17\t\t\tBeginning balance\t\t0.00\t+1000.00\t", "03/02/17\t101\tACME\tRent\t\t-250.00\t\t",
              "03/03/17\t102\tBank\tFees\t\t-5.00\t\t"});
        ShowWindow();
    }
    void TearDown() override
    {
        Translations::SetLanguage(QString());
        RecordsTest::TearDown();
    }
};

} // namespace

TEST_P(AmountCommaTest, ACommaTypedInAnAmountIsRefusedWithOneWarning)
{
    const QString warning = Messages::NoComma();
    if (QString(GetParam()) == "fr")
        EXPECT_TRUE(warning.startsWith("Ne tapez pas de virgules")) << "the warning in French";
    else
        EXPECT_TRUE(warning.startsWith("Do not type commas"));

    table->EditCell(1, CellAmount);
    QTest::keyClicks(Editor(), "-125,");
    EXPECT_EQ(Editor()->text(), "-125");
    ASSERT_EQ(dialogs->asides.size(), 1);
    EXPECT_EQ(dialogs->asides[0].message, warning);
    EXPECT_TRUE(alerts.isEmpty()) << "no modal box";
    QTest::keyClicks(Editor(), ".40");
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(table->Cell(1, CellAmount), "-125.40");

    // Later commas are refused without a word; the opening balance too.
    table->EditCell(0, CellBalance);
    Editor()->selectAll();
    QTest::keyClicks(Editor(), "1,000.50");
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(table->Cell(0, CellBalance), "+1000.50");
    EXPECT_EQ(dialogs->asides.size(), 1);

    // Commas are still welcome in a payee.
    table->EditCell(1, CellPayee);
    QTest::keyClicks(Editor(), "Smith, John");
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(table->Cell(1, CellPayee), "Smith, John");
}

TEST_P(AmountCommaTest, ACommaPastedIntoAnAmountNeverReachesTheCell)
{
    table->EditCell(2, CellAmount);
    table->ActiveCell()->SetText("-1,234.56");
    EXPECT_EQ(table->ActiveCell()->Text(), "-1234.56");
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(table->Cell(2, CellAmount), "-1234.56");
}

INSTANTIATE_TEST_SUITE_P(Languages, AmountCommaTest, ::testing::Values("en", "fr"));
