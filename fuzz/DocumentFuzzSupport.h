#pragma once
// What the document fuzz targets share: a real document on a headless host,
// measured with the fixed-pitch measurer (no fonts needed), and the checks
// that hold for any document once it is composed and paginated.
#include "FuzzCheck.h"

#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTFixedPitchMeasurer.h"
#include "formattedtext/model/FTStandardHost.h"

#include <memory>

namespace DocumentFuzz {

inline void UseFixedPitch()
{
    static const bool once = [] {
        FTUtilities::setMeasurer(std::make_shared<FTFixedPitchMeasurer>());
        return true;
    }();
    (void)once;
}

// Every paragraph's lines tile it, and every line is on a page.
inline void CheckComposed(FTDocument& doc)
{
    FUZZ_CHECK(doc.getParagraphCount() >= 1);
    FUZZ_CHECK(doc.getNumberOfPages() >= 1);
    int placed = 0, lines = 0;
    for (int i = 0; i < doc.getParagraphCount(); ++i) {
        FTParagraph& p = *doc.getParagraph(i);
        FUZZ_CHECK(p.getAbsoluteIndex() == i);
        int sum = 0;
        for (int l = 0; l < p.getLineCount(); ++l) {
            FUZZ_CHECK(p.getLine(l)->getParagraphOffset() == sum + 1);
            sum += p.getLine(l)->getLength();
        }
        FUZZ_CHECK(sum == p.getLength());
        lines += p.getLineCount();
    }
    for (int i = 0; i < doc.getNumberOfPages(); ++i)
        placed += doc.getPage(i)->getPageLineCount();
    FUZZ_CHECK(placed == lines);
}

} // namespace DocumentFuzz
