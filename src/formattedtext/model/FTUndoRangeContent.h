#pragma once
// An edit that changed a range of the document without changing its
// extent, kept as the range's XML form before and after: undo and redo
// replace the range with one form or the other and select it.
#include "formattedtext/model/FTUndoBase.h"

class FTUndoRangeContent : public FTUndoBase
{
public:
    void undo() override { changeContent(originalContent); }
    void redo() override { changeContent(newContent); }
    bool fits(bool undoing) const override;

    QString newContent;
    QString originalContent;

protected:
    // wholeParagraphs: the form holds whole paragraphs, and every one of
    // them takes its stored attributes back.
    FTUndoRangeContent(FTUndoManager* manager, const QString& name, bool wholeParagraphs);

private:
    void changeContent(const QString& xml);

    bool wholeParagraphs;
};

// A change of the characters of a range (bold, font, colour, case, links).
class FTUndoContent : public FTUndoRangeContent
{
public:
    FTUndoContent(FTUndoManager* manager, const QString& name, const FTInsertionOffset& start,
                  const FTInsertionOffset& end, const QString& before, const QString& after);
};

// A change of paragraph attributes (alignment, spacing, margins, style),
// kept as the XML form of the whole paragraphs concerned.
class FTUndoParagraph : public FTUndoRangeContent
{
public:
    // The range grows to whole paragraphs; their form is taken now.
    FTUndoParagraph(FTUndoManager* manager, const QString& name, const FTInsertionOffset& start,
                    const FTInsertionOffset& end);
    // Takes the paragraphs' form again, after the change.
    void setNewContent();
};
