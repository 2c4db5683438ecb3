#pragma once
// A text area's styled text printed as a block of the check: wrapped at
// its width, from its top-left corner down at most 720 printer dots, its
// sizes taken sizeFactor times.
class Graphics;
class TextArea;

void DrawTextBlock(Graphics& g, const TextArea& area, int x, int y, int width, double sizeFactor = 1);
