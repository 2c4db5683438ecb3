/*
 * Puts the margins it is given, old or new, into the document by one path for both directions.
 */
#include "formattedtext/model/FTUndoMargins.h"

#include "formattedtext/model/FTDocument.h"

void FTUndoMargins::apply(const FTUtilities::DisplayMargins& margins)
{
    doc->setDisplayMargins(margins);
    controlDocument().markAllParagraphsDirty();
}
