#pragma once
// A text area's styled text printed as a block of the check: wrapped at
// its width, from its top-left corner down the lines that fit in `height`
// printer dots, its sizes taken sizeFactor times.
class Graphics;
class TextArea;

// The height a text block of the check prints down to, whatever its box.
constexpr int TextBlockPrintHeight = 720;

void DrawTextBlock(Graphics& g, const TextArea& area, int x, int y, int width, int height, double sizeFactor = 1);
