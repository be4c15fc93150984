// The library's one way to turn a number into text: what the C runtime prints, faster and without allocating.
//
// An exact tie rounds away from zero, a negative value that rounds to zero keeps its sign, and the decimal point is
// "." in every locale.
#pragma once

#include <string>
#include <string_view>

namespace plinth {

enum class Sign { IfNegative, Always };

// Holds its own characters: `line += NumberText::Fixed(price, 2)`.
class NumberText {
public:
    // More decimals are taken as this many.
    static constexpr int kMostDecimals = 100;

    // "%.*f" or "%+.*f".
    static NumberText Fixed(double value, int decimals, Sign sign = Sign::IfNegative);
    // "%g" or "%+g".
    static NumberText General(double value, Sign sign = Sign::IfNegative);
    // "%0*lld".
    static NumberText Integer(long long value, int width = 0);

    std::wstring_view View() const { return {m_chars + m_begin, m_end - m_begin}; }
    operator std::wstring_view() const { return View(); }

private:
    // Enough for the largest double with its sign, its point and the most decimals.
    static constexpr size_t kRoom = 320 + kMostDecimals;

    NumberText() = default;

    void Prepend(wchar_t c) { m_chars[--m_begin] = c; }
    void PrependDigits(unsigned long long number, int width);
    void PrependFixed(double magnitude, int decimals);
    void Print(const wchar_t* format, int precision, double value);

    // Digits come out last one first, so the text grows from the end of the room.
    size_t m_begin = kRoom;
    size_t m_end = kRoom;
    wchar_t m_chars[kRoom];
};

void AppendFixed(std::wstring& text, double value, int decimals, Sign sign = Sign::IfNegative);
// Padded with zeros to `width` characters.
void AppendInteger(std::wstring& text, long long value, int width = 0);

} // namespace plinth
