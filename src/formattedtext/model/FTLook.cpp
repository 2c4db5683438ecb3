#include "formattedtext/model/FTLook.h"

#include <array>
#include <functional>
#include <mutex>
#include <unordered_set>

namespace {
struct LookHash
{
    size_t operator()(const FTLook& look) const
    {
        size_t h = std::hash<double>()(look.colorOpacity);
        auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        mix(std::hash<double>()(look.originalFontSize));
        mix(std::hash<const void*>()(look.font));
        mix(std::hash<const void*>()(look.beforeCharacterStyle));
        mix(look.markColor.ToInteger());
        mix(look.textColor.ToInteger());
        mix(look.backgroundColor.ToInteger());
        mix(size_t(uint32_t(look.fontSize)));
        mix(size_t(uint32_t(look.characterStyle)));
        mix(size_t(look.bold) | size_t(look.italic) << 1 | size_t(uint8_t(look.scriptLevel)) << 2
            | size_t(look.marked) << 10 | size_t(look.strikeThrough) << 11 | size_t(look.underline) << 12
            | size_t(look.useBackgroundColor) << 13);
        return h;
    }
};
} // namespace

const FTLook* FTLook::kept(const FTLook& look)
{
    // A letter's items take turns among a few looks: the last ones asked
    // for on this thread answer without the lock and the search.
    thread_local std::array<const FTLook*, 4> recent{};
    thread_local size_t next = 0;
    for (const FTLook* record : recent)
        if (record && *record == look)
            return record;
    static std::mutex lock;
    static auto* records = new std::unordered_set<FTLook, LookHash>; // outlives every item
    const FTLook* record;
    {
        const std::lock_guard locked(lock);
        // The nodes of an unordered set stay where they are as it grows.
        record = &*records->insert(look).first;
    }
    recent[next] = record;
    next = (next + 1) % recent.size();
    return record;
}

const FTLook* FTLook::plain()
{
    static const FTLook* record = kept(FTLook());
    return record;
}
