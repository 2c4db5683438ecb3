/*
 * Puts the page size it is given, old or new, into the document, and also invalidates the parent
 * control's background when there is such a control.
 */
#include "formattedtext/model/FTUndoPage.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTHost.h"

void FTUndoPage::apply(const FTUtilities::DocumentMargins& size)
{
    doc->setDocumentMargins(size);
    controlDocument().markAllParagraphsDirty();
    if (parentControl)
        parentControl->invalidateBackground();
}
