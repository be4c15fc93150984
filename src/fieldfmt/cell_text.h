// A text that is put together without allocating.
#pragma once

#include "helpers/number_text.h"

#include <util/numbers.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

namespace plinth::fields {

// What stands for a value that is missing.
inline constexpr std::wstring_view kPlaceholder = L"----";

// Put together in a room of its own, or straight in the field that shows it, so that a cell's text needs no copy.
// Whatever exceeds the room is dropped but counted. A room of its own is enough for any number with its unit, and far
// more than a cell shows.
class CellText {
public:
    CellText() : m_room(m_own, kOwnRoom) {}
    explicit CellText(std::span<wchar_t> field) : m_room(field) {}
    // It may hold its own room.
    CellText(const CellText&) = delete;
    CellText& operator=(const CellText&) = delete;

    void Append(std::wstring_view text) {
        if (m_isNaN)
            return;
        // A short literal that fits is copied by a few moves, not by a string instruction, which is slow to start.
        if (text.size() <= m_room.size() - std::min(m_size, m_room.size()))
            std::copy_n(text.data(), text.size(), m_room.data() + m_size);
        else if (m_size < m_room.size())
            text.copy(m_room.data() + m_size, m_room.size() - m_size);
        m_size += text.size();
    }

    void Set(std::wstring_view text) {
        m_size = 0;
        m_isNaN = false;
        Append(text);
    }
    void SetFixed(double value, int decimals, Sign sign = Sign::IfNegative) {
        if (std::isnan(value))
            return SetNaN();
        m_size = NumberText::WriteFixed(m_room, value, decimals, sign);
    }
    // NaN is shown nowhere as a number, nor with a unit: it shows the placeholder, and nothing is appended to it.
    void SetNaN() {
        Set(kPlaceholder);
        m_isNaN = true;
    }
    void SetScaled(const util::ScaledNumber& number) {
        SetFixed(number.value, number.decimals);
        Append(number.unit);
    }

    // As far as it fits.
    std::wstring_view View() const { return {m_room.data(), std::min(m_size, m_room.size())}; }

    // Puts a terminator after the text, or answers false when the room cannot hold both.
    [[nodiscard]] bool Terminate() {
        if (m_size >= m_room.size())
            return false;
        m_room[m_size] = L'\0';
        return true;
    }

private:
    static constexpr size_t kOwnRoom = 512;

    wchar_t m_own[kOwnRoom];
    std::span<wchar_t> m_room;
    size_t m_size = 0;
    bool m_isNaN = false;
};

} // namespace plinth::fields
