/*
 * Tests width and height by one rule, in 64 bits so that subtracting large margins cannot
 * overflow: 12240 less two margins of 1440 leaves 9360, above the 720 needed.
 */
#include "rtf/RTFDocumentAttributes.h"

namespace {
constexpr int64_t MinPageSide = 1440;      // 1 inch
constexpr int64_t MaxPageSide = int64_t{22} * 1440; // 22 inches
constexpr int64_t MinTextArea = 720;       // half an inch

bool SideIsUsable(int64_t side, int64_t before, int64_t after)
{
    return side >= MinPageSide && side <= MaxPageSide && before >= 0 && after >= 0
           && side - before - after >= MinTextArea;
}
} // namespace

bool RTFDocumentAttributes::isUsable() const
{
    return SideIsUsable(pageWidth, leftMargin, rightMargin)
           && SideIsUsable(pageHeight, topMargin, bottomMargin);
}
