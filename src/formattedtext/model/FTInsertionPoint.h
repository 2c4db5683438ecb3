#pragma once
// The caret of a document: its position, the position it had after its last
// move, its horizontal offset inside its line and the page slice showing it.
// Moves are clamped to the document and reported to the control.
#include "formattedtext/model/FTBase.h"
#include "formattedtext/model/FTInsertionOffset.h"

class FTParagraph;

class FTInsertionPoint : public FTBase
{
public:
    FTInsertionPoint(FTHost* parent, FTDocument* document, bool trackChanges);

    const FTInsertionOffset& getOffset() const { return position; }
    const FTInsertionOffset& getPreviousOffset() const { return previous; }
    bool getBias() const { return position.bias || position.offset == 0; }
    FTParagraph* getCurrentParagraph() const;
    void setInsertionPoint(const FTInsertionOffset& offset, bool recompute);
    void setInsertionPoint(FTParagraph* paragraph, int offset, bool recompute, bool bias);
    void setInsertionPoint(int paragraph, int offset, bool recompute, bool bias);
    // Back to the start of the document without reporting a move.
    void reset();
    void calculateCaretOffset();
    double getCaretOffset() const { return caretOffset; }
    // The id of the page slice that shows the caret; -1 when unknown.
    int getProxyId() const { return proxyId; }
    void findProxy();

private:
    FTInsertionOffset position;
    FTInsertionOffset previous;
    double caretOffset = 0;
    int proxyId = -1;
    bool trackChanges;
};
