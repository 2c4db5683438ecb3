#include "checkface/TextAreaPrinting.h"

#include "framework/styled/StyledTextPrinter.h"
#include "framework/ui/TextArea.h"

void DrawTextBlock(Graphics& g, const TextArea& area, int x, int y, int width)
{
    area.StyledTextPrinter(g, width)->DrawBlock(x, y, 720);
}
