// The library's one way to turn a number into text: what the C runtime prints, faster and without allocating.
//
// An exact tie rounds away from zero, a negative value that rounds to zero keeps its sign, and the decimal point is
// "." in every locale.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace plinth {

enum class Sign { IfNegative, Always };

// Holds its own characters: `line += NumberText::Fixed(price, 2)`.
class NumberText {
public:
    // More decimals are taken as this many.
    static constexpr int kMostDecimals = 100;
    // Enough for the largest double with its sign, its point and the most decimals.
    static constexpr size_t kRoom = 320 + kMostDecimals;

    // "%.*f" or "%+.*f".
    static NumberText Fixed(double value, int decimals, Sign sign = Sign::IfNegative);
    // "%g" or "%+g".
    static NumberText General(double value, Sign sign = Sign::IfNegative);
    // "%0*lld".
    static NumberText Integer(long long value, int width = 0);

    // The text of Fixed(), written straight into a text that is being put together, as far as it fits. Answers the
    // length of the whole text.
    static size_t WriteFixed(std::span<wchar_t> out, double value, int decimals, Sign sign = Sign::IfNegative);

    std::wstring_view View() const { return {m_chars, m_size}; }
    operator std::wstring_view() const { return View(); }

private:
    NumberText() = default;

    [[gnu::noinline]] static size_t WriteSlowly(std::span<wchar_t> out, double value, int decimals, Sign sign);

    size_t m_size = 0;
    wchar_t m_chars[kRoom];
};

void AppendFixed(std::wstring& text, double value, int decimals, Sign sign = Sign::IfNegative);
// Padded with zeros to `width` characters.
void AppendInteger(std::wstring& text, long long value, int width = 0);

} // namespace plinth
