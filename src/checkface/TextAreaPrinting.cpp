/*
 * Asks the area for a printer of its styled text and has it draw the block.
 */
#include "checkface/TextAreaPrinting.h"

#include "framework/styled/StyledTextPrinter.h"
#include "framework/ui/TextArea.h"

void DrawTextBlock(Graphics& g, const TextArea& area, int x, int y, int width, int height, double sizeFactor)
{
    area.StyledTextPrinter(g, width, sizeFactor)->DrawBlock(x, y, height);
}
