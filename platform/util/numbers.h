// The terminal's notion of a zero, and its short text for a volume.
#pragma once

#include <classlib/base.h>

#include <cmath>

// Whether a price, a volume or a difference of two is too small to tell from zero.
inline bool IsSmallFloat(double value) {
    constexpr double kTolerance = 1e-6;
    return std::fabs(value) < kTolerance;
}
