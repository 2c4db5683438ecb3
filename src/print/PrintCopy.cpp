/*
 * Makes the hidden print copy on first use and hands out its standard or personal face; the
 * personal one is embedded in the copy, so the copy has to exist first.
 */
#include "print/PrintCopy.h"

#include "app/ModuleGlobals.h"
#include "checkface/CCPersCheck.h"
#include "checkface/CheckHost.h"
#include "framework/core/RuntimeException.h"
#include "framework/ui/Window.h"
#include "print/PrintServices.h"

namespace ModuleGlobals {

CheckFace& PrintCopyFace(bool personal)
{
    if (!PrintWindow)
        PrintWindow = PrintServices::MakePrintCopy();
    if (!PrintWindow)
        throw NilObjectException(QStringLiteral("No main window to copy for printing"));
    if (!personal)
        return *PrintWindow;
    if (!PrintPersCheck)
        PrintPersCheck = PrintWindow->EmbedPersonalCheck();
    return *PrintPersCheck;
}

void ClosePrintCopy()
{
    if (PrintWindow)
        PrintWindow->Face().CloseNow();
    // Both pointers are dropped together, since the personal face came from the window just
    // closed.
    PrintWindow = nullptr;
    PrintPersCheck = nullptr;
}

} // namespace ModuleGlobals
