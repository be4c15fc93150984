#include <util/stopwatch.h>

std::int64_t YKExactitudeCount::Now() {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

std::int64_t YKExactitudeCount::Frequency() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

std::int64_t YKExactitudeCount::ToMicroseconds(std::int64_t ticks, std::int64_t frequency) {
    constexpr std::int64_t kPerSecond = 1'000'000;
    // Whole seconds apart: multiplying all ticks of a 10 MHz counter would overflow after eleven days.
    return ticks / frequency * kPerSecond + ticks % frequency * kPerSecond / frequency;
}
