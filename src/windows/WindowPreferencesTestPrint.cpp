// The preferences window's test page.
#include "windows/WindowPreferences.h"

#include "framework/app/Beep.h"

void WindowPreferences::PbPrintTest_Action()
{
    // TEMPORARY: the test page prints through the check print engine, which
    // is not part of the program yet.
    Beep();
}
