/*
 * Applies the edit-field settings before the base class handles the opening.
 */
#include "formattedtext/control/FTEditField.h"

void FTEditField::raiseOpen()
{
    setEditViewMode(0.06);
    ShowPilcrows = false;
    FormattedText::raiseOpen();
}
