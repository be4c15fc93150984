#include "helpers/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>

namespace plinth {
namespace {

// Whatever lies beyond these two limits is left to the runtime.
constexpr double kFastLimit = 1e15;
constexpr double kPowersOfTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

constexpr int kDefaultPrecision = 6;

// fraction * scale to the nearest integer, decided as if the product were exact.
unsigned RoundProduct(double fraction, double scale) {
    const double product = fraction * scale;
    const auto below = static_cast<unsigned>(product);
    const double rest = product - below;
    if (rest != 0.5)
        return below + (rest > 0.5);

    // The multiplication may have rounded its way onto the tie. The products of the fraction's two halves are short
    // enough to be exact, and tell on which side it really lies.
    const double high = static_cast<float>(fraction);
    const double error = (high * scale - product) + (fraction - high) * scale;
    return below + (error >= 0);
}

} // namespace

NumberText NumberText::Fixed(double value, int decimals, Sign sign) {
    decimals = decimals < 0 ? kDefaultPrecision : std::min(decimals, kMostDecimals);
    NumberText text;
    if (std::fabs(value) < kFastLimit && decimals < std::ssize(kPowersOfTen)) {
        text.PrependFixed(std::fabs(value), decimals);
        if (std::signbit(value))
            text.Prepend(L'-');
        else if (sign == Sign::Always)
            text.Prepend(L'+');
    } else {
        text.Print(sign == Sign::Always ? L"%+.*f" : L"%.*f", decimals, value);
    }
    return text;
}

NumberText NumberText::General(double value, Sign sign) {
    NumberText text;
    text.Print(sign == Sign::Always ? L"%+.*g" : L"%.*g", kDefaultPrecision, value);
    return text;
}

NumberText NumberText::Integer(long long value, int width) {
    width = std::clamp(width, 0, static_cast<int>(kRoom));
    const auto bits = static_cast<unsigned long long>(value);
    NumberText text;
    if (value < 0) {
        text.PrependDigits(0 - bits, width - 1);
        text.Prepend(L'-');
    } else {
        text.PrependDigits(bits, width);
    }
    return text;
}

void NumberText::PrependDigits(unsigned long long number, int width) {
    do {
        Prepend(static_cast<wchar_t>(L'0' + number % 10));
        number /= 10;
    } while (--width > 0 || number != 0);
}

void NumberText::PrependFixed(double magnitude, int decimals) {
    const double scale = kPowersOfTen[decimals];
    auto whole = static_cast<long long>(magnitude);
    unsigned fraction = RoundProduct(magnitude - static_cast<double>(whole), scale);
    if (fraction == scale) {
        fraction = 0;
        ++whole;
    }
    if (decimals > 0) {
        PrependDigits(fraction, decimals);
        Prepend(L'.');
    }
    PrependDigits(whole, 1);
}

void NumberText::Print(const wchar_t* format, int precision, double value) {
    m_begin = 0;
    m_end = std::max(_snwprintf(m_chars, kRoom, format, precision, value), 0);
    // The runtime writes the decimal point of the process's locale.
    const size_t point = View().find_first_not_of(L"+-0123456789e");
    if (point != std::wstring_view::npos)
        m_chars[point] = L'.';
}

void AppendFixed(std::wstring& text, double value, int decimals, Sign sign) {
    text += NumberText::Fixed(value, decimals, sign);
}

void AppendInteger(std::wstring& text, long long value, int width) {
    text += NumberText::Integer(value, width);
}

} // namespace plinth
