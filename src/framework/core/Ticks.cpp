#include "framework/core/Ticks.h"

#include <chrono>

namespace {

const auto Start = std::chrono::steady_clock::now();

std::function<int64_t()>& Source()
{
    static std::function<int64_t()> source;
    return source;
}

int64_t ElapsedMicroseconds()
{
    if (const auto& source = Source())
        return source();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - Start)
        .count();
}

} // namespace

double Microseconds()
{
    return double(ElapsedMicroseconds());
}

int64_t Ticks()
{
    return ElapsedMicroseconds() * 60 / 1000000;
}

void SetMicrosecondsSource(std::function<int64_t()> source)
{
    Source() = std::move(source);
}
