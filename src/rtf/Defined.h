#pragma once
// A style attribute: its value and whether the style sets it. Applying a
// style takes only what it defines; an undefined attribute still has a value,
// the one it reads as until it is set.
#include <utility>

template <typename T>
class Defined
{
public:
    Defined() = default;
    explicit Defined(T value, bool defined = false) : current(std::move(value)), defined(defined) {}

    const T& get() const { return current; }
    bool isDefined() const { return defined; }
    // The value where the style sets it, else the fallback.
    T valueOr(T fallback) const { return defined ? current : fallback; }
    void set(T value)
    {
        current = std::move(value);
        defined = true;
    }

private:
    T current{};
    bool defined = false;
};
