// A text that is put together without allocating.
#pragma once

#include "helpers/number_text.h"

#include <util/numbers.h>

#include <string_view>

namespace plinth::fields {

// What stands for a value that is missing.
inline constexpr std::wstring_view kPlaceholder = L"----";

// Whatever exceeds the room is dropped. That is enough for any number with its unit, and far more than a cell shows.
class CellText {
public:
    void Append(std::wstring_view text) { m_size += text.copy(m_chars + m_size, std::size(m_chars) - m_size); }

    void Set(std::wstring_view text) {
        m_size = 0;
        Append(text);
    }
    void SetFixed(double value, int decimals, Sign sign = Sign::IfNegative) {
        m_size = NumberText::WriteFixed(std::span(m_chars).first<NumberText::kRoom>(), value, decimals, sign);
    }
    void SetScaled(const util::ScaledNumber& number) {
        SetFixed(number.value, number.decimals);
        Append(number.unit);
    }

    std::wstring_view View() const { return {m_chars, m_size}; }

private:
    static constexpr size_t kRoom = 512;
    static_assert(kRoom >= NumberText::kRoom);

    size_t m_size = 0;
    wchar_t m_chars[kRoom];
};

} // namespace plinth::fields
