// The print command of the check.
#include "checkface/WindowLayoutEditor.h"

#include "app/Alerts.h"

void WindowLayoutEditor::Printe()
{
    ClearFocus();
    Alerts::Show(QStringLiteral("Printing checks is not available yet."));
}
