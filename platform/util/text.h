// Splitting, trimming, comparing and reading numbers from wide text. Nothing here depends on the process's locale.
#pragma once

#include <classlib/string.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Splits at every separator and keeps empty pieces; an empty text has no pieces.
UTIL_API std::vector<std::wstring> splitStringExW(std::wstring_view text, std::wstring_view separator);
UTIL_API std::vector<long> splitStringToLongExW(std::wstring_view text, std::wstring_view separator);

// Remove any of the given characters from one end.
UTIL_API std::wstring_view YK_TrimLeftMW(std::wstring_view text, std::wstring_view characters);
UTIL_API std::wstring_view YK_TrimRightMW(std::wstring_view text, std::wstring_view characters);
// Remove white space from one end.
UTIL_API std::wstring_view YK_TrimLeftW(std::wstring_view text);
UTIL_API std::wstring_view YK_TrimRightW(std::wstring_view text);

// Leading white space, an optional sign, and digits up to the first other character. No digits give 0, and a number
// out of range gives the nearest one in range.
UTIL_API long YK_wtol(std::wstring_view text);
// Whether the text is nothing but an optional sign and digits.
UTIL_API bool IsIntStrW(std::wstring_view text);

UTIL_API std::wstring YK_LowercaseStrW(std::wstring_view text);

// Orders texts without regard to letter case.
struct UTIL_API StringCmp {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const;
};

namespace util {

inline wchar_t Lower(wchar_t c) {
    constexpr wchar_t kLastAscii = 0x7F;
    if (c > kLastAscii)
        CharLowerBuffW(&c, 1);
    else if (c >= L'A' && c <= L'Z')
        c += L'a' - L'A';
    return c;
}

// As YK_wtol, over 64 bits.
UTIL_API std::int64_t ToInt64(std::wstring_view text);

UTIL_API std::wstring_view Trim(std::wstring_view text);
UTIL_API std::wstring Uppercase(std::wstring_view text);
UTIL_API bool EqualsNoCase(std::wstring_view a, std::wstring_view b);
UTIL_API bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix);
UTIL_API std::wstring ReplaceAll(std::wstring_view text, std::wstring_view what, std::wstring_view with);

struct TextHalves {
    std::wstring_view before;
    std::wstring_view after;
};

// The text on both sides of the first separator; nothing when there is none.
UTIL_API std::optional<TextHalves> SplitOnce(std::wstring_view text, std::wstring_view separator);

// The texts that `textOf` gives for the items, with the separator between them.
template <class Items, class TextOf>
std::wstring Join(const Items& items, std::wstring_view separator, TextOf textOf) {
    std::wstring joined;
    std::wstring_view pending;
    for (const auto& item : items) {
        joined.append(pending).append(textOf(item));
        pending = separator;
    }
    return joined;
}

template <class Texts>
std::wstring Join(const Texts& texts, std::wstring_view separator) {
    return Join(texts, separator, [](const auto& text) { return std::wstring_view(text); });
}

} // namespace util
