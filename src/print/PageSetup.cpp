/*
 * Keeps a page setup ready for printing and derives the two drawing scales from its resolution.
 * PageSetup and PageSetupString are shared state, set together and cleared together.
 * ensurePageSetup sets the scales as its last step, so after a false result they are still the
 * earlier ones.
 */
#include "print/PageSetup.h"

#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "framework/app/Beep.h"
#include "framework/print/PrinterSetup.h"
#include "print/PrintHelpers.h"

#include <memory>

namespace ModuleGlobals {

namespace {

// Shows the page-setup dialog on a copy of `start`; the confirmed copy
// becomes the page setup, a cancel changes nothing.
bool AskPageSetup(const std::shared_ptr<PrinterSetup>& start)
{
    auto setup = start ? std::make_shared<PrinterSetup>(*start) : std::make_shared<PrinterSetup>();
    if (!setup->PageSetupDialog())
        return false;
    PageSetup = setup;
    PageSetupString = setup->SetupString();
    return true;
}

} // namespace

bool ensurePageSetup(bool showDialog)
{
    if (showDialog && !AskPageSetup(PageSetup))
        return false;
    // A landscape page clears the setup and goes round again, so the next pass asks with a fresh
    // dialog; a cancel there ends the loop with no setup kept.
    for (;;) {
        if ((!PageSetup || PageSetupString.isEmpty()) && !AskPageSetup(nullptr)) {
            PageSetup.reset();
            PageSetupString.clear();
            return false;
        }
        PageSetup->SetMaxHorizontalResolution(-1);
        PageSetup->SetMaxVerticalResolution(-1);
        if (PageSetup->HorizontalResolution() == 72) {
            Beep();
            return false;
        }
        if (PageSetup->PageHeight() >= PageSetup->PageWidth())
            break;
        ShowOKMessage(Messages::NoLandscapePlease());
        PageSetup.reset();
        PageSetupString.clear();
    }
    SetPrintScales(PageSetup->HorizontalResolution());
    return true;
}

void SetPrintScales(int dotsPerInch)
{
    // 300 dots an inch take rounded factors, 4.17 rather than 300 / 72 = 4.1667; at 600 the
    // general rule gives about 8.33 and 5.56.
    if (dotsPerInch == 300) {
        PrintScale = 4.17;
        LayoutScale = 2.78;
        return;
    }
    PrintScale = dotsPerInch / 72.0;
    LayoutScale = PrintScale * 0.6666666666;
}

} // namespace ModuleGlobals
