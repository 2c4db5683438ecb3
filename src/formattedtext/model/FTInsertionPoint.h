#pragma once
// The caret of a document: its position, the position it had after its last
// change, its horizontal offset inside its line and the page slice showing
// it. Moves are clamped to the document and reported to the control.
#include "formattedtext/model/FTBase.h"
#include "formattedtext/model/FTInsertionOffset.h"
#include "formattedtext/model/FTParagraphProxy.h"

class FTParagraph;

class FTInsertionPoint : public FTBase
{
public:
    FTInsertionPoint(FTHost* parent, FTDocument* document, bool trackChanges);

    FTInsertionOffset getOffset() const { return io.clone(); }
    bool getBias() const { return io.bias; }
    void setBias(bool bias) { io.bias = bias; }
    FTParagraph* getCurrentParagraph() const;
    // The paragraph index is clamped to the document, the offset to the
    // paragraph (a caret never stands past a paragraph's end).
    void setInsertionPoint(int paragraph, int offset, bool calcCaret, bool bias);
    void setInsertionPoint(const FTInsertionOffset& position, bool calcCaret);
    void setInsertionPoint(FTParagraph* paragraph, int offset, bool calcCaret, bool bias);
    // `offset` counts from the first line the slice shows.
    void setInsertionPoint(FTParagraphProxy& proxy, int offset, bool calcCaret, bool bias);
    // Unset position, caret hidden; the previous position stays.
    void reset();
    void calculateCaretOffset();
    double getCaretOffset(bool recalculate = false);
    bool getCaretState() const { return caretState; }
    void setCaretState(bool visible) { caretState = visible; }
    // The caret offset runs from 0 to the paragraph's length; at the length
    // it stands after the last character, the end of the paragraph.
    bool isAtEndOfParagraph() const;
    // The height in display pixels from the top of the caret's slice down to
    // the bottom of the caret's line; 0 without a slice.
    int getHeightToOffset();
    // The id of the page slice that shows the caret; -1 when unknown.
    int getProxyId() const { return currentProxyParagraph; }
    void findProxy();
    // The slice showing the caret, recomposing once when its pages were rebuilt.
    FTParagraphProxyPtr getCurrentProxyParagraph();

private:
    FTInsertionOffset io;
    FTInsertionOffset previousInsertionOffset;
    double caretOffset = 0;
    bool caretState = false;
    int currentProxyParagraph = -1;
    bool setProxy = true;
    bool trackChanges;
};
