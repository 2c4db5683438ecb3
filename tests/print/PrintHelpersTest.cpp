// The OK box, and the one page-setup step
// with its print scales.
#include "PrintTestSupport.h"

#include "app/Messages.h"
#include "app/PrintHelpers.h"

namespace {

// Runs the OK box and the page-setup step against recorded dialogs and a PDF printer whose
// resolution each test picks. The setup, its string and the two scales are globals that outlive a
// call, so a second call finds them and asks nothing; a test that wants the dialog again clears
// the setup or its string, or forces it.
class PrintHelpersTest : public PrintTest
{
};

TEST_F(PrintHelpersTest, ShowOKMessageShowsACautionWithOneOKButton)
{
    // An empty text still brings up the box.
    ModuleGlobals::ShowOKMessage(QString());
    ASSERT_EQ(dialogs->messages.size(), 1);
    const MessageRequest& shown = dialogs->messages[0];
    EXPECT_EQ(shown.icon, 1);
    EXPECT_EQ(shown.actionCaption, "OK");
    EXPECT_FALSE(shown.cancelVisible);
    EXPECT_FALSE(shown.alternateVisible);
    EXPECT_TRUE(shown.message.isEmpty());
}

// The page-setup step, on a test printer whose dialog answers as told.
class PageSetupTest : public PrintTest
{
protected:
    PdfPrintBackend& Printer(int dpi)
    {
        PdfPrintBackend& pdf = UsePdf(dpi);
        backend = &pdf;
        return pdf;
    }
    // Null until Printer() runs, so each test calls that first.
    PdfPrintBackend* backend = nullptr;
};

TEST_F(PageSetupTest, TheFirstPrintAsksOnceAndTheSetupServesAfterwards)
{
    Printer(300);
    // Values no tested resolution gives, so the scales checked below must have been set by the
    // call.
    ModuleGlobals::PrintScale = 1;
    ModuleGlobals::LayoutScale = 1;
    EXPECT_TRUE(ModuleGlobals::ensurePageSetup());
    EXPECT_EQ(backend->PageSetupDialogCount(), 1);
    ASSERT_TRUE(ModuleGlobals::PageSetup);
    EXPECT_FALSE(ModuleGlobals::PageSetupString.isEmpty());
    EXPECT_EQ(ModuleGlobals::PageSetup->HorizontalResolution(), 300) << "the printer's full resolution";
    // 300 / 72 is 4.1666..., but at 300 dpi the scale is the rounded 4.17, and the layout scale is
    // two thirds of that.
    EXPECT_DOUBLE_EQ(ModuleGlobals::PrintScale, 4.17);
    EXPECT_DOUBLE_EQ(ModuleGlobals::LayoutScale, 2.78);
    EXPECT_TRUE(ModuleGlobals::ensurePageSetup());
    EXPECT_EQ(backend->PageSetupDialogCount(), 1) << "no dialog the second time";

    // A setup never confirmed (its string empty) counts as none.
    ModuleGlobals::PageSetupString.clear();
    EXPECT_TRUE(ModuleGlobals::ensurePageSetup());
    EXPECT_EQ(backend->PageSetupDialogCount(), 2);
}

TEST_F(PageSetupTest, ACancelledDialogKeepsNothingNew)
{
    Printer(300);
    backend->SetPageSetupAction([](PrinterSetup&) { return false; });
    EXPECT_FALSE(ModuleGlobals::ensurePageSetup());
    EXPECT_FALSE(ModuleGlobals::PageSetup);
    EXPECT_TRUE(ModuleGlobals::PageSetupString.isEmpty());

    backend->SetPageSetupAction({});
    ASSERT_TRUE(ModuleGlobals::ensurePageSetup());
    const std::shared_ptr<PrinterSetup> kept = ModuleGlobals::PageSetup;
    const QString keptString = ModuleGlobals::PageSetupString;
    // File > Page Setup, cancelled after the user turned the page sideways.
    backend->SetPageSetupAction([](PrinterSetup& setup) {
        // The change is made before the dialog is cancelled, so it must land on a copy. Comparing
        // the pointers alone would miss an edit in place, hence the last check on the kept setup.
        setup.SetLandscape(true);
        return false;
    });
    // With true the dialog comes up although a setup is kept.
    EXPECT_FALSE(ModuleGlobals::ensurePageSetup(true));
    EXPECT_EQ(ModuleGlobals::PageSetup, kept);
    EXPECT_EQ(ModuleGlobals::PageSetupString, keptString);
    EXPECT_FALSE(kept->Landscape());
}

TEST_F(PageSetupTest, APrinterAt72DotsPerInchBeepsEveryTimeAndKeepsItsSetup)
{
    Printer(72);
    EXPECT_FALSE(ModuleGlobals::ensurePageSetup());
    EXPECT_EQ(dialogs->beeps, 1);
    // Unlike a cancel, this refusal keeps the setup, so the next call beeps again without a second
    // dialog.
    EXPECT_TRUE(ModuleGlobals::PageSetup);
    EXPECT_FALSE(ModuleGlobals::ensurePageSetup());
    EXPECT_EQ(dialogs->beeps, 2);
    EXPECT_EQ(backend->PageSetupDialogCount(), 1);
}

TEST_F(PageSetupTest, ALandscapePageIsRefusedAndAskedForAgain)
{
    Printer(300);
    int asked = 0;
    backend->SetPageSetupAction([&asked](PrinterSetup& setup) {
        // Sideways on the first asking, upright on the second: one call asks twice and shows one
        // message.
        setup.SetLandscape(++asked == 1);
        return true;
    });
    EXPECT_TRUE(ModuleGlobals::ensurePageSetup());
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(dialogs->messages[0].message, Messages::NoLandscapePlease());
    EXPECT_FALSE(ModuleGlobals::PageSetup->Landscape());
}

TEST_F(PageSetupTest, ScalesFollowTheResolutionAndComeBackAt300)
{
    const struct
    {
        int dpi;
        double print;
        // The factor has ten digits, not 2.0 / 3, which would differ by more than EXPECT_DOUBLE_EQ
        // allows. At 144 dpi: 144 / 72 = 2.0, layout 1.3333333332.
        double layout;
    } cases[] = {{600, 600 / 72.0, 600 / 72.0 * 0.6666666666},
                 {300, 4.17, 2.78},
                 {144, 2.0, 2.0 * 0.6666666666},
                 {300, 4.17, 2.78}};
    for (const auto& c : cases) {
        Printer(c.dpi);
        // Without this the setup kept from the previous resolution would serve again.
        ModuleGlobals::PageSetup.reset();
        ASSERT_TRUE(ModuleGlobals::ensurePageSetup()) << c.dpi;
        EXPECT_DOUBLE_EQ(ModuleGlobals::PrintScale, c.print) << c.dpi;
        EXPECT_DOUBLE_EQ(ModuleGlobals::LayoutScale, c.layout) << c.dpi;
    }
}

} // namespace
