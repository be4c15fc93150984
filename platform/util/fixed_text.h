// Reading and filling the fixed-size text fields of records.
#pragma once

#include <classlib/base.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <span>
#include <string_view>

namespace util {

// The text of a field, up to its terminator or, when somebody left that out, its end.
inline std::wstring_view FieldText(std::span<const wchar_t> field) {
    return {field.data(), field.empty() ? 0 : wcsnlen(field.data(), field.size())};
}
inline std::string_view FieldText(std::span<const char> field) {
    return {field.data(), field.empty() ? 0 : strnlen(field.data(), field.size())};
}

// At most the first `limit` characters, never ending between the halves of a surrogate pair.
// Not inline: given a short literal, the optimiser warns of reads that the length test rules out.
UTIL_API std::wstring_view Cut(std::wstring_view text, size_t limit);
inline std::string_view Cut(std::string_view text, size_t limit) {
    return text.substr(0, limit);
}

namespace detail {
template <class Char>
size_t CopyCut(std::span<Char> field, std::basic_string_view<Char> text) {
    if (field.empty())
        return 0;
    text = Cut(text, field.size() - 1);
    std::char_traits<Char>::move(field.data(), text.data(), text.size());
    field[text.size()] = Char{};
    return text.size();
}
} // namespace detail

// Stores as much of the text as fits before a terminator. Answers the length stored.
inline size_t CopyCut(std::span<wchar_t> field, std::wstring_view text) {
    return detail::CopyCut(field, text);
}
inline size_t CopyCut(std::span<char> field, std::string_view text) {
    return detail::CopyCut(field, text);
}

// Stores the text and a terminator, or answers false and leaves the field alone when they do not fit.
[[nodiscard]] inline bool CopyWhole(std::span<wchar_t> field, std::wstring_view text) {
    if (text.size() >= field.size())
        return false;
    CopyCut(field, text);
    return true;
}

// For the few fields that go without a terminator when they are full; a shorter text is padded with zeros.
inline void CopyPadded(std::span<wchar_t> field, std::wstring_view text) {
    text = Cut(text, field.size());
    std::fill(std::copy(text.begin(), text.end(), field.begin()), field.end(), L'\0');
}

} // namespace util
