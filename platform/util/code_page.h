// Conversion between wide and 8-bit text. The terminal's 8-bit text is code page 936, whatever the system's is.
#pragma once

#include <classlib/base.h>

#include <span>
#include <string>
#include <string_view>

inline constexpr UINT CP_CHINESE = 936;

UTIL_API std::string T2C(std::wstring_view text, UINT codePage = CP_CHINESE);
UTIL_API std::wstring C2T(std::string_view text, UINT codePage = CP_CHINESE);

// Stores as many whole characters as fit before a terminator. Answers the number of bytes stored.
UTIL_API size_t T2C(std::span<char> field, std::wstring_view text, UINT codePage = CP_CHINESE);
