// Wide text as raw bytes, the way files and mails carry it: little-endian, without a byte-order mark.
#pragma once

#include <string>
#include <string_view>

namespace util {

inline std::string_view Utf16Bytes(std::wstring_view text) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)};
}

// An odd last byte is dropped.
inline std::wstring Utf16Text(std::string_view bytes) {
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    bytes.copy(reinterpret_cast<char*>(text.data()), text.size() * sizeof(wchar_t));
    return text;
}

} // namespace util
