#include "helpers/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <cwchar>

namespace plinth {
namespace {

// Whatever lies beyond these two limits is left to the runtime.
constexpr double kFastLimit = 1e15;
constexpr double kPowersOfTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr unsigned kWholePowersOfTen[] = {1,       10,        100,        1'000,       10'000,
                                          100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};

constexpr int kDefaultPrecision = 6;

// In 32 bits a number below a signed word converts in one instruction and takes its digits with 32-bit arithmetic,
// where a 64-bit conversion goes through the x87 unit and a 64-bit division by 10 costs many multiplications. Larger
// whole parts are split into billions so that they can do the same.
constexpr double kWordLimit = 2147483648.0;
constexpr unsigned kBillion = 1'000'000'000;
constexpr int kBillionDigits = 9;

constexpr auto kDigitPairs = [] {
    std::array<wchar_t, 200> pairs{};
    for (size_t number = 0; number < 100; ++number) {
        pairs[2 * number] = static_cast<wchar_t>(L'0' + number / 10);
        pairs[2 * number + 1] = static_cast<wchar_t>(L'0' + number % 10);
    }
    return pairs;
}();

// Towards zero, for 0 <= value < kWordLimit.
unsigned WholePart(double value) {
    return static_cast<unsigned>(static_cast<int>(value));
}

// For numbers below kWordLimit.
double AsDouble(unsigned number) {
    return static_cast<int>(number);
}

// Added to a double below 2^51, this rounds it to a whole number in the processor's rounding mode and leaves that
// number in the low bits, without a conversion. The mode is to the nearest unless a program changes it; RoundProduct
// comes out right in any.
constexpr double kRoundingShift = 0x1.8p52;

// number * scale to the nearest integer, decided as if the product were exact. The product must lie below
// kWordLimit, where halves are exact doubles: rounding cannot carry it across one, only onto it.
[[gnu::always_inline]] inline unsigned RoundProduct(double number, double scale) {
    const double product = number * scale;
    const double shifted = product + kRoundingShift;
    const auto nearest = static_cast<unsigned>(std::bit_cast<unsigned long long>(shifted));
    const double rest = product - (shifted - kRoundingShift);
    if (rest < 0.5 && rest > -0.5)
        return nearest;

    // A tie, or a rounding mode that went the other way.
    const unsigned below = rest < 0 ? nearest - 1 : nearest;
    const double fraction = rest < 0 ? rest + 1 : rest;
    if (fraction != 0.5)
        return below + (fraction > 0.5);
    // The multiplication may have rounded its way onto the tie. The products of the number's two halves are short
    // enough to be exact, and tell on which side it really lies.
    const double high = static_cast<float>(number);
    const double error = (high * scale - product) + (number - high) * scale;
    return below + (error >= 0);
}

// Without branches, which digit counts that vary from cell to cell would mispredict: the bit length gives the count
// or one less (1233 / 4096 is just below log10 2). Zero counts as the one digit of one.
int DigitCount(unsigned number) {
    number |= 1;
    const auto guess = static_cast<int>((std::bit_width(number) * 1233) >> 12);
    return guess + (number >= kWholePowersOfTen[guess]);
}

int DigitCount(unsigned long long number) {
    int count = 1;
    for (; number > UINT_MAX; number /= kBillion)
        count += kBillionDigits;
    return count - 1 + DigitCount(static_cast<unsigned>(number));
}

// Writes the last `count` digits of the number, padded with zeros, so that they end at `end`. Answers the digits
// before them.
unsigned PutDigits(wchar_t* end, unsigned number, int count) {
    // Two at a time.
    for (; count >= 2; count -= 2) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[size_t{2} * (number % 100)], 2 * sizeof(wchar_t));
        number /= 100;
    }
    if (count == 1) {
        end[-1] = static_cast<wchar_t>(L'0' + number % 10);
        number /= 10;
    }
    return number;
}

// Only a number beyond a word pays for 64-bit division, a billion at a time.
void PutDigits(wchar_t* end, unsigned long long number, int count) {
    for (; number > UINT_MAX; count -= kBillionDigits, end -= kBillionDigits) {
        PutDigits(end, static_cast<unsigned>(number % kBillion), kBillionDigits);
        number /= kBillion;
    }
    PutDigits(end, static_cast<unsigned>(number), count);
}

size_t Print(std::span<wchar_t, NumberText::kRoom> out, const wchar_t* format, int precision, double value) {
    const auto length = static_cast<size_t>(std::max(_snwprintf(out.data(), out.size(), format, precision, value), 0));
    const std::wstring_view text(out.data(), length);
    // The runtime writes the decimal point of the process's locale.
    const size_t point = text.find_first_not_of(L"+-0123456789e");
    if (point != std::wstring_view::npos)
        out[point] = L'.';
    return length;
}

// Without its sign, for magnitudes below kFastLimit and at most nine decimals: `whole` and `fraction` are the
// digits before and after the point, the whole ones being billions * 10^9 + whole.
struct Digits {
    unsigned billions = 0;
    unsigned whole = 0;
    unsigned fraction = 0;
};

Digits Split(double magnitude, int decimals) {
    const double scale = kPowersOfTen[decimals];
    const unsigned fractionRoom = kWholePowersOfTen[decimals];
    Digits digits;
    double rest = magnitude;
    if (magnitude >= kWordLimit) {
        digits.billions = WholePart(magnitude / kBillion);
        // Exact, as every difference here: both sides are whole multiples of the magnitude's last digit.
        rest = magnitude - AsDouble(digits.billions) * kBillion;
        // The quotient may have been rounded up to a whole number.
        if (rest < 0) {
            --digits.billions;
            rest += kBillion;
        }
    }
    digits.whole = WholePart(rest);
    digits.fraction = RoundProduct(rest - AsDouble(digits.whole), scale);
    if (digits.fraction == fractionRoom) {
        digits.fraction = 0;
        ++digits.whole;
    }
    if (digits.billions != 0 && digits.whole == kBillion) {
        digits.whole = 0;
        ++digits.billions;
    }
    return digits;
}

// The digits of a number whose product with its decimals leaves a word, after its sign. Apart from the usual
// numbers, whose code it would otherwise weigh down.
[[gnu::noinline]] size_t WriteSplit(wchar_t* text, double magnitude, int decimals) {
    const Digits digits = Split(magnitude, decimals);
    const int wholeDigits =
        digits.billions == 0 ? DigitCount(digits.whole) : DigitCount(digits.billions) + kBillionDigits;
    wchar_t* const end = text + wholeDigits + (decimals > 0 ? decimals + 1 : 0);
    PutDigits(end, digits.fraction, decimals);
    if (decimals > 0)
        text[wholeDigits] = L'.';
    if (digits.billions == 0) {
        PutDigits(text + wholeDigits, digits.whole, wholeDigits);
    } else {
        PutDigits(text + wholeDigits, digits.whole, kBillionDigits);
        PutDigits(text + wholeDigits - kBillionDigits, digits.billions, wholeDigits - kBillionDigits);
    }
    return end - text;
}

// Its longest text: a sign, 15 digits, the point and 9 decimals.
constexpr size_t kLongestFast = 26;

bool IsFast(double magnitude, int decimals) {
    return magnitude < kFastLimit && decimals < std::ssize(kPowersOfTen);
}

// For magnitudes below kFastLimit and at most nine decimals, into room for kLongestFast characters.
[[gnu::always_inline]] inline size_t WriteFast(wchar_t* out, double magnitude, bool negative, int decimals, Sign sign) {
    wchar_t* text = out;
    if (negative || sign == Sign::Always)
        *text++ = negative ? L'-' : L'+';
    const size_t signs = text - out;
    // Most prices: the number with its decimals fits a word, and one rounding gives all of its digits. The whole part
    // is taken apart while the product is being rounded, rather than after it, and the digits of the two parts do not
    // wait for each other.
    const double scale = kPowersOfTen[decimals];
    if (magnitude * scale < kWordLimit) {
        unsigned whole = WholePart(magnitude);
        int wholeDigits = DigitCount(whole);
        const unsigned fractionRoom = kWholePowersOfTen[decimals];
        unsigned fraction = RoundProduct(magnitude, scale) - whole * fractionRoom;
        // Rounded up to the next whole number, which may have one digit more: 9.995 gives 10.00.
        if (fraction == fractionRoom) {
            fraction = 0;
            ++whole;
            if (wholeDigits < std::ssize(kWholePowersOfTen) && whole == kWholePowersOfTen[wholeDigits])
                ++wholeDigits;
        }
        wchar_t* const end = text + wholeDigits + (decimals > 0 ? decimals + 1 : 0);
        PutDigits(end, fraction, decimals);
        if (decimals > 0)
            text[wholeDigits] = L'.';
        PutDigits(text + wholeDigits, whole, wholeDigits);
        return signs + (end - text);
    }

    return signs + WriteSplit(text, magnitude, decimals);
}

} // namespace

// Apart from the fast path, whose frame it would otherwise weigh down.
size_t NumberText::WriteSlowly(std::span<wchar_t> out, double value, int decimals, Sign sign) {
    if (!IsFast(std::fabs(value), decimals) && out.size() >= kRoom)
        return Print(out.first<kRoom>(), sign == Sign::Always ? L"%+.*f" : L"%.*f", decimals, value);
    // A room that may be too small for the text takes what fits of it.
    const NumberText text = Fixed(value, decimals, sign);
    std::ranges::copy(text.View().substr(0, out.size()), out.begin());
    return text.m_size;
}

size_t NumberText::WriteFixed(std::span<wchar_t> out, double value, int decimals, Sign sign) {
    decimals = decimals < 0 ? kDefaultPrecision : std::min(decimals, kMostDecimals);
    // Not std::fabs, which in 32 bits takes a detour through the x87 unit.
    const bool negative = std::signbit(value);
    const double magnitude = negative ? -value : value;
    if (IsFast(magnitude, decimals) && out.size() >= kLongestFast)
        return WriteFast(out.data(), magnitude, negative, decimals, sign);
    return WriteSlowly(out, value, decimals, sign);
}

NumberText NumberText::Fixed(double value, int decimals, Sign sign) {
    NumberText text;
    text.m_size = WriteFixed(text.m_chars, value, decimals, sign);
    return text;
}

NumberText NumberText::General(double value, Sign sign) {
    NumberText text;
    text.m_size = Print(text.m_chars, sign == Sign::Always ? L"%+.*g" : L"%.*g", kDefaultPrecision, value);
    return text;
}

NumberText NumberText::Integer(long long value, int width) {
    const auto bits = static_cast<unsigned long long>(value);
    const unsigned long long magnitude = value < 0 ? 0 - bits : bits;
    const int signs = value < 0 ? 1 : 0;
    // Zeros go between the sign and the digits.
    const int length = std::clamp(width, DigitCount(magnitude) + signs, static_cast<int>(kRoom));
    NumberText text;
    text.m_chars[0] = L'-';
    PutDigits(text.m_chars + length, magnitude, length - signs);
    text.m_size = static_cast<size_t>(length);
    return text;
}

void AppendFixed(std::wstring& text, double value, int decimals, Sign sign) {
    text += NumberText::Fixed(value, decimals, sign);
}

void AppendInteger(std::wstring& text, long long value, int width) {
    text += NumberText::Integer(value, width);
}

} // namespace plinth
