#pragma once
// What the fuzz targets share: a check that stops the run loudly, and a
// reader of the fuzzer's bytes as a stream of small decisions.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                              \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (false)

class FuzzBytes
{
public:
    FuzzBytes(const uint8_t* data, size_t size) : data(data), size(size) {}

    bool empty() const { return position >= size; }
    uint8_t byte() { return position < size ? data[position++] : 0; }
    bool flag() { return byte() & 1; }
    // A number from lowest to highest, both included.
    int32_t range(int32_t lowest, int32_t highest)
    {
        const uint32_t span = uint32_t(int64_t(highest) - lowest + 1);
        uint32_t value = 0;
        for (uint32_t reach = 1; reach < span && reach != 0; reach <<= 8)
            value = (value << 8) | byte();
        return int32_t(int64_t(lowest) + (span ? value % span : value));
    }

private:
    const uint8_t* data;
    size_t size;
    size_t position = 0;
};
