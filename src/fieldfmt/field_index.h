// Tables whose rows name their fields as texts such as "2-6, 18", turned into direct look-ups while compiling.
#pragma once

#include <plinth/base.h>

#include <array>
#include <stdexcept>
#include <string_view>

namespace plinth::fields {

inline constexpr WORD kLastFieldId = 1700;

// Maps field IDs to small numbers, and all others to 0. A malformed list, or an ID given twice, does not compile.
class FieldMap {
public:
    constexpr FieldMap() = default;
    // Used as a set.
    constexpr explicit FieldMap(std::string_view ids) { Assign(ids, 1); }

    constexpr void Assign(std::string_view ids, BYTE number) {
        do {
            const size_t first = TakeId(ids);
            const size_t last = Skip(ids, "-") ? TakeId(ids) : first;
            for (size_t id = first; id <= last; ++id) {
                Require(m_numbers.at(id) == 0);
                m_numbers[id] = number;
            }
        } while (Skip(ids, ", "));
        Require(ids.empty());
    }

    constexpr BYTE operator[](WORD id) const { return id <= kLastFieldId ? m_numbers[id] : 0; }
    constexpr bool Contains(WORD id) const { return (*this)[id] != 0; }

private:
    static constexpr void Require(bool condition) {
        if (!condition)
            throw std::invalid_argument("bad list of field IDs");
    }

    static constexpr bool Skip(std::string_view& text, std::string_view prefix) {
        if (!text.starts_with(prefix))
            return false;
        text.remove_prefix(prefix.size());
        return true;
    }

    static constexpr size_t TakeId(std::string_view& text) {
        const auto atDigit = [&] { return !text.empty() && text[0] >= '0' && text[0] <= '9'; };
        Require(atDigit());
        size_t id = 0;
        for (; atDigit(); text.remove_prefix(1))
            id = id * 10 + (text[0] - '0');
        return id;
    }

    std::array<BYTE, kLastFieldId + 1> m_numbers{};
};

// Finds the row whose member `ids` names a field.
template <class Row>
class FieldIndex {
public:
    template <size_t Count>
    constexpr explicit FieldIndex(const Row (&rows)[Count]) : m_rows(rows) {
        static_assert(Count <= MAXBYTE);
        for (size_t row = 0; row < Count; ++row)
            m_rowNumbers.Assign(rows[row].ids, static_cast<BYTE>(row + 1));
    }

    constexpr const Row* Find(WORD id) const {
        const BYTE number = m_rowNumbers[id];
        return number ? &m_rows[number - 1] : nullptr;
    }

private:
    const Row* m_rows;
    FieldMap m_rowNumbers;
};

} // namespace plinth::fields
