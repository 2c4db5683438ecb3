#pragma once
// Copies of the paragraph pieces of a document range.
#include "formattedtext/model/FTParagraph.h"

#include <vector>

class FTSegment
{
public:
    // Appends a clone of the paragraph; a segment never shares a paragraph.
    void addParagraph(FTParagraph& paragraph) { items.push_back(paragraph.clone()); }
    // A copy of the paragraph cut to its characters start to end (from 1).
    void addParagraph(FTParagraph& paragraph, int start, int end) { items.push_back(paragraph.clone(start, end)); }
    int getNumberOfParagraphs() const { return int(items.size()); }
    const std::vector<FTParagraphPtr>& paragraphs() const { return items; }
    FTParagraphPtr getParagraph(int index) const
    {
        return index >= 0 && index < int(items.size()) ? items[size_t(index)] : nullptr;
    }
    void setParent(FTHost* parent)
    {
        for (const auto& p : items)
            p->setParent(parent);
    }

private:
    std::vector<FTParagraphPtr> items;
};
