// The terminal's notion of a zero, and the units that keep large numbers short.
#pragma once

#include <classlib/base.h>

#include <cmath>
#include <span>
#include <string_view>

// Whether a price, a volume or a difference of two is too small to tell from zero.
inline bool IsSmallFloat(double value) {
    constexpr double kTolerance = 1e-6;
    return std::fabs(value) < kTolerance;
}

namespace util {

// A number ready to be printed: `value` with that many decimals, then the unit.
struct ScaledNumber {
    double value;
    int decimals;
    std::wstring_view unit;
};

// How numbers are shown from a size upwards.
struct UnitStep {
    double from;
    double divisor;
    int decimals;
    std::wstring_view unit;
};

// By the last of the ascending steps that `size` reaches; the first step takes all that is smaller.
constexpr ScaledNumber Scale(double value, double size, std::span<const UnitStep> steps) {
    while (steps.size() > 1 && size >= steps[1].from)
        steps = steps.subspan(1);
    return {value / steps[0].divisor, steps[0].decimals, steps[0].unit};
}

} // namespace util

// A volume in the unit that suits a narrow column.
inline util::ScaledNumber TransVolume(double volume) {
    static constexpr util::UnitStep kSteps[] = {{0, 1, 0, L""}, {1e4, 1e4, 2, L"万"}, {1e8, 1e8, 2, L"亿"}};
    return util::Scale(volume, std::fabs(volume), kSteps);
}
