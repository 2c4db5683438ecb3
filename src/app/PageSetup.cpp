#include "app/PageSetup.h"

#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "app/PrintHelpers.h"
#include "framework/app/Beep.h"
#include "framework/print/PrinterSetup.h"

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

// The resolution the page setup prints at; -1 is the printer's full one.
void LimitResolution(int dotsPerInch)
{
    PageSetup->SetMaxHorizontalResolution(dotsPerInch);
    PageSetup->SetMaxVerticalResolution(dotsPerInch);
}

// A printer that gives 72 dots per inch is not printed on: it beeps.
bool RefusedAt72()
{
    if (PageSetup->HorizontalResolution() != 72)
        return false;
    Beep();
    return true;
}

void ForgetPageSetup()
{
    PageSetup.reset();
    PageSetupString.clear();
}

// The register window's prints are made at 300 dots per inch at most.
constexpr int RegisterResolution = 300;

} // namespace

bool ensurePageSetup(bool showDialog)
{
    if (showDialog && !AskPageSetup(PageSetup))
        return false;
    for (;;) {
        if ((!PageSetup || PageSetupString.isEmpty()) && !AskPageSetup(nullptr)) {
            ForgetPageSetup();
            return false;
        }
        LimitResolution(-1);
        if (RefusedAt72())
            return false;
        if (PageSetup->PageHeight() >= PageSetup->PageWidth())
            break;
        ShowOKMessage(Messages::NoLandscapePlease());
        ForgetPageSetup();
    }
    SetPrintScales(PageSetup->HorizontalResolution());
    return true;
}

void SetPrintScales(int dotsPerInch)
{
    if (dotsPerInch == 300) {
        PrintScale = 4.17;
        LayoutScale = 2.78;
        return;
    }
    PrintScale = dotsPerInch / 72.0;
    LayoutScale = PrintScale * 0.6666666666;
}

bool ensureRegisterPageSetup()
{
    if (PageSetup)
        return true;
    if (!AskPageSetup(nullptr)) {
        ForgetPageSetup();
        return false;
    }
    LimitResolution(RegisterResolution);
    return !RefusedAt72();
}

void askRegisterPageSetup()
{
    if (!AskPageSetup(PageSetup))
        return;
    LimitResolution(RegisterResolution);
    SetPrintScales(PageSetup->HorizontalResolution());
}

} // namespace ModuleGlobals
