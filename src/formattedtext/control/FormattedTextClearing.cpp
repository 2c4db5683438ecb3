// Removing the selection or the whole content for the host and the
// editing code; none of them records an undo step.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/model/FTUndoManager.h"

void FormattedText::deleteSelected()
{
    if (!doc->isSelected())
        return;
    doc->deleteSelected();
    callTextChanged();
    update(true, true);
}

void FormattedText::deselectAll()
{
    if (!doc->isSelected())
        return;
    doc->deselectAll();
    update(true, true);
}

void FormattedText::deleteAll()
{
    doc->deleteAll();
    setStyleBinding(nullptr);
    // Nothing of the history applies to an emptied document any more.
    undo->clear();
    resize();
    vScrollTo(0);
    hScrollTo(0);
    callTextChanged();
    updateFull();
}
