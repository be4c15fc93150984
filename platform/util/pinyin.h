// The pinyin of Chinese characters, as far as sorting and indexing names needs it.
#pragma once

#include <classlib/base.h>

#include <optional>

// A character with several readings counts under the one that the system sorts it by.
class UTIL_API CYKMatchCH {
public:
    // The capital letter that the pinyin begins with; nothing for what is not a Chinese character.
    static std::optional<wchar_t> GetFirstPinYin(wchar_t character);

    // A number of at most five digits to sort by: a printable character below 256 keeps its code, and the Chinese
    // characters follow in the order of their pinyin. Nothing for any other character.
    static std::optional<int> GetPosPinYin(wchar_t character);
};
