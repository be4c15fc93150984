// A stopwatch over the performance counter.
#pragma once

#include <classlib/base.h>

#include <cstdint>

class UTIL_API YKExactitudeCount {
public:
    // The counter's value, and its ticks per second.
    static std::int64_t Now();
    static std::int64_t Frequency();
    // Truncates.
    static std::int64_t ToMicroseconds(std::int64_t ticks, std::int64_t frequency = Frequency());

    // The watch runs from its construction; this sets it back to zero.
    void Start() { m_start = Now(); }
    std::int64_t GetTicks() const { return Now() - m_start; }

private:
    std::int64_t m_start = Now();
};
