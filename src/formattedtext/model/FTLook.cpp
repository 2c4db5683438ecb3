/*
 * Hashes a look field by field and hands it to keptRecord, which returns the record that items
 * point at. The hash must agree with the defaulted operator== of FTLook: looks that compare equal
 * have to hash equal.
 */
#include "formattedtext/model/FTLook.h"
#include "formattedtext/model/FTKeptRecord.h"

#include <functional>

namespace {
struct LookHash
{
    size_t operator()(const FTLook& look) const
    {
        size_t h = std::hash<double>()(look.colorOpacity);
        auto mix = [&h](size_t v) { mixIntoHash(h, v); };
        mix(std::hash<double>()(look.originalFontSize));
        // Hashed by address, as operator== compares them: equal font names at two addresses make
        // two looks.
        mix(std::hash<const void*>()(look.font));
        mix(std::hash<const void*>()(look.beforeCharacterStyle));
        mix(look.markColor.ToInteger());
        mix(look.textColor.ToInteger());
        mix(look.backgroundColor.ToInteger());
        mix(size_t(uint32_t(look.fontSize)));
        mix(size_t(uint32_t(look.characterStyle)));
        // scriptLevel fills bits 2 to 9, since -1 becomes 255 as a uint8_t; marked therefore
        // starts at bit 10.
        mix(size_t(look.bold) | size_t(look.italic) << 1 | size_t(uint8_t(look.scriptLevel)) << 2
            | size_t(look.marked) << 10 | size_t(look.strikeThrough) << 11 | size_t(look.underline) << 12
            | size_t(look.useBackgroundColor) << 13);
        return h;
    }
};
} // namespace

const FTLook* FTLook::kept(const FTLook& look)
{
    return keptRecord<FTLook, LookHash>(look);
}

const FTLook* FTLook::plain()
{
    static const FTLook* record = kept(FTLook());
    return record;
}
