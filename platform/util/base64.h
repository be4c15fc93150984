// Base64 in the standard alphabet.
#pragma once

#include <classlib/base.h>

#include <optional>
#include <string>
#include <string_view>

constexpr size_t Base64EncodeGetRequiredLength(size_t byteCount) {
    return (byteCount + 2) / 3 * 4;
}

// An upper bound: padding and line breaks decode to nothing.
constexpr size_t Base64DecodeGetRequiredLength(size_t textLength) {
    return (textLength + 3) / 4 * 3;
}

// Padded, without line breaks.
UTIL_API std::string Base64Encode(std::string_view bytes);

// White space is skipped and the padding may be left out. Nothing for any other text that is not Base64.
UTIL_API std::optional<std::string> Base64Decode(std::string_view text);
