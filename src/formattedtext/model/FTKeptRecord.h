#pragma once
// Values that a long letter's thousands of objects share among a handful
// (an item's look, a paragraph's attributes): each object points at one
// kept record of its value instead of holding the value itself. A record
// never changes and lives as long as the program, so that an object may
// point at one from any thread; an object whose value changes points at
// the record of its new value, and no other object sharing the old one
// changes with it.
#include <array>
#include <cstddef>
#include <mutex>
#include <shared_mutex>
#include <unordered_set>

// One field more into a record's hash.
inline void mixIntoHash(size_t& hash, size_t field)
{
    hash ^= field + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
}

template <typename Record, typename Hash>
const Record* keptRecord(const Record& value)
{
    // Objects take turns among a few values: the last ones asked for on
    // this thread answer without the lock and the search.
    thread_local std::array<const Record*, 16> recent{};
    thread_local size_t next = 0;
    for (const Record* record : recent)
        if (record && *record == value)
            return record;
    // Threads composing at once look their values up side by side (a line
    // that ends in blanks asks for their look): only a value not kept yet
    // waits for the others.
    static std::shared_mutex lock;
    static auto* records = new std::unordered_set<Record, Hash>; // outlives every object
    const Record* record = nullptr;
    {
        const std::shared_lock reading(lock);
        if (const auto found = records->find(value); found != records->end())
            record = &*found;
    }
    if (!record) {
        const std::lock_guard locked(lock);
        // The nodes of an unordered set stay where they are as it grows.
        record = &*records->insert(value).first;
    }
    recent[next] = record;
    next = (next + 1) % recent.size();
    return record;
}
