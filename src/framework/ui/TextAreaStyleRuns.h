#pragma once
// The style runs of a text area's text: the stretches of characters that
// share one format, in text order, as positions that SelStart and
// SelLength take. A paragraph's end belongs to its last run, so that
// resizing every run also resizes empty lines.
#include <vector>

class TextArea;

struct TextAreaStyleRun
{
    int StartPos = 0;
    int Length = 0;
};

std::vector<TextAreaStyleRun> StyleRuns(const TextArea& area);
