// Entities and character references in XML text.
#pragma once

#include <string>
#include <string_view>

namespace util {

struct XmlEntity {
    std::wstring_view name;
    wchar_t character;
};

inline constexpr XmlEntity kXmlEntities[] = {
    {L"amp", L'&'}, {L"lt", L'<'}, {L"gt", L'>'}, {L"quot", L'"'}, {L"apos", L'\''},
};

// Appends the text with its references replaced. False when an "&" starts no known reference.
[[nodiscard]] bool AppendUnescaped(std::wstring& out, std::wstring_view text);

} // namespace util
