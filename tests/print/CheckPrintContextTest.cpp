// What a print of a face reads from it once, before any element prints:
// its check (the amount in cents by the one rule) and the texts for the
// letter, whether or not their elements print.
#include "PrintTestSupport.h"

#include "checkface/CheckPrintContext.h"
#include "framework/gfx/Picture.h"
#include "framework/ui/TextArea.h"

namespace {

class CheckPrintContextTest : public PrintTest
{
protected:
    CheckPrintContext Context() { return CheckPrintContext(page, *checkFace); }
    Picture sheet{20, 20, 32};
    Graphics& page = sheet.Graphics();
};

TEST_F(CheckPrintContextTest, TheCheckReadsTheFacesAmountFieldWithoutItsCommas)
{
    MakeFace();
    EXPECT_EQ(Context().check.cents, 0) << "a face without an amount field";
    // A field that is not the face's amount field is never read as one,
    // whatever it is named.
    auto* other = new MovingTextField(face, QStringLiteral("TfAmount"));
    face->OpenLateControl(other);
    other->SetText(QStringLiteral("75"));
    checkFace->TfPayee = other;
    auto* amount = new MovingTextField(face, QStringLiteral("Figures"));
    face->OpenLateControl(amount);
    checkFace->TfAmount = amount;
    const struct
    {
        const char* text;
        qint64 cents;
    } cases[] = {{"1,234,567.89", 123456789}, {"12.5", 1250}, {"", 0}, {"abc", 0}, {"-3", -300}, {"0", 0}};
    for (const auto& c : cases) {
        amount->SetText(QString::fromUtf8(c.text));
        EXPECT_EQ(Context().check.cents, c.cents) << c.text;
    }
}

TEST_F(CheckPrintContextTest, TheLetterKeepsTheFieldsAndBlocksAsTheFaceShowsThemPrintedOrNot)
{
    MakeStandardFace();
    s.TfPayee->SetInvisible(true);
    s.TextBox2->Invisible = true;
    s.TextBox1->TextArea1->SetText(QStringLiteral("First Bank"));
    s.TextBox2->TextArea1->SetText(QStringLiteral("Main Street"));
    const CheckPrintContext c = Context();
    EXPECT_EQ(c.kept.date, "03/14/2026");
    EXPECT_EQ(c.kept.number, "1045");
    EXPECT_EQ(c.kept.payee, "Jane Q. Sample");
    EXPECT_EQ(c.kept.amount, "1,234.50") << "as shown, not as the cents read";
    EXPECT_EQ(c.kept.memo, "Rent March");
    EXPECT_EQ(c.kept.blocks[0], "First Bank");
    EXPECT_EQ(c.kept.blocks[1], "Main Street");
    EXPECT_EQ(c.kept.blocks[2], "");
    EXPECT_EQ(c.check.cents, 123450);
    EXPECT_EQ(c.check.NumberValue(), 1045);
}

} // namespace
