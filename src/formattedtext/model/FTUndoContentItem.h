#pragma once
// One entry of a typing group: a run of characters typed one after the
// other inside one paragraph, or one Return key.
#include "formattedtext/model/FTInsertionOffset.h"

#include <QString>

class FTUndoContentItem
{
public:
    FTUndoContentItem(const FTInsertionOffset& position, bool isReturn)
        : startOffset(position.clone()), isReturn(isReturn)
    {
    }

    QString getContent() const { return content; }
    // True once a key or the content was stored.
    bool hasContent() const { return hasTyping; }
    bool hasEndPoint() const { return endOffset.isSet(); }
    void setContent(const QString& xml)
    {
        content = xml;
        hasTyping = true;
    }
    // A run: the position right after its last character. A Return: its
    // own position.
    void setEndPosition(const FTInsertionOffset& position)
    {
        endOffset = position.clone();
        hasTyping = true;
    }

    // Where the item's first key was typed (before it was inserted).
    FTInsertionOffset startOffset;
    // Unset until the first key.
    FTInsertionOffset endOffset;
    // A run's XML form, taken when the run is completed; empty for a Return.
    QString content;
    bool isReturn = false;
    bool hasTyping = false;
};
