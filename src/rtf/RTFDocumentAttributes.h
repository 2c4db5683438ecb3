#pragma once
// Page size and margins in twips; a US Letter page with one-inch margins
// until the RTF says otherwise.
#include <cstdint>

struct RTFDocumentAttributes
{
    int32_t bottomMargin = 1440;
    int32_t leftMargin = 1440;
    int32_t pageHeight = 15840;
    int32_t pageWidth = 12240;
    int32_t rightMargin = 1440;
    int32_t topMargin = 1440;

    // Whether a document may take these settings: a page of 1 to 22 inches a
    // side, no negative margin, and at least half an inch of text area each
    // way. A document keeps its own settings otherwise.
    bool isUsable() const;

    friend bool operator==(const RTFDocumentAttributes&, const RTFDocumentAttributes&) = default;
};
