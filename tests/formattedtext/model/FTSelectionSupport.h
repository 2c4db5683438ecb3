#pragma once
// A headless host that counts the caret and selection notices the document
// sends and holds a pending character style, for the tests of positions,
// caret movement and the selection.
#include "FTTestSupport.h"

#include "formattedtext/model/FTCharacterStyle.h"

#include <tuple>
#include <vector>

class FTCountingHost : public FTStandardHost
{
public:
    void insertionPointChanged(const FTInsertionOffset&, const FTInsertionOffset&) override { ++caretEvents; }
    void selectionChanged() override { ++selectionEvents; }
    std::shared_ptr<FTCharacterStyle> getCurrentStyleBinding() const override { return pending; }

    int caretEvents = 0;
    int selectionEvents = 0;
    std::shared_ptr<FTCharacterStyle> pending;
};

class FTSelectionTest : public FTModelTestWith<FTCountingHost>
{
protected:
    // A text area `columns` fixed-pitch characters wide (6 units each).
    void setColumns(int columns, const QString& text)
    {
        doc->setPageSize(2.0 + columns * 6 / 72.0, 11.0);
        setText(text);
    }
    FTInsertionOffset caret() const { return doc->getInsertionOffset(); }
    std::tuple<int, int, bool> caretAt() const { return {caret().paragraph, caret().offset, caret().bias}; }
    void place(int paragraph, int offset, bool bias)
    {
        doc->getInsertionPoint().setInsertionPoint(paragraph, offset, true, bias);
    }
    int column() { return int(doc->getInsertionPoint().getCaretOffset(false)); }
    // The selection as (start paragraph, offset, end paragraph, offset).
    std::vector<int> range() const
    {
        FTInsertionOffset s, e;
        doc->getSelectionRange(s, e);
        return {s.paragraph, s.offset, e.paragraph, e.offset};
    }
};

// The caret as (paragraph, offset, bias).
#define EXPECT_CARET(p, o, b) EXPECT_EQ(caretAt(), std::make_tuple(p, o, b))
