// What the lines of an ini file mean.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

namespace util::ini {

// NUL ends a line too: it separates the entries of a section text, and no reader could see past it.
inline constexpr std::wstring_view kLineBreaks{L"\r\n\0", 3};

struct Entry {
    std::wstring_view key;
    std::wstring_view value; // still in its quotes
};

// Each answers nothing for a line of another kind.
std::optional<std::wstring_view> ParseHeader(std::wstring_view line);
std::optional<Entry> ParseEntry(std::wstring_view line);
// A row of a table: values between commas, and no "=". Only a read of the whole section sees it.
std::optional<std::wstring_view> ParseRow(std::wstring_view line);

std::wstring_view Unquoted(std::wstring_view value);

// Removes the first line from the text and answers it, with its line break.
template <class Char>
std::basic_string_view<Char> TakeLine(std::basic_string_view<Char>& text) {
    auto end = std::find_first_of(text.begin(), text.end(), kLineBreaks.begin(), kLineBreaks.end());
    if (end != text.end() && *end++ == '\r' && end != text.end() && *end == '\n')
        ++end;
    const std::basic_string_view<Char> line(text.begin(), end);
    text.remove_prefix(line.size());
    return line;
}

// Calls `onHeader(section)`, `onEntry(entry)` and `onRow(row)` for the lines of the text, in order.
template <class OnHeader, class OnEntry, class OnRow = void (*)(std::wstring_view)>
void Parse(
    std::wstring_view text, OnHeader onHeader, OnEntry onEntry, OnRow onRow = [](std::wstring_view) {}) {
    while (!text.empty()) {
        const std::wstring_view line = TakeLine(text);
        if (const auto section = ParseHeader(line))
            onHeader(*section);
        else if (const auto entry = ParseEntry(line))
            onEntry(*entry);
        else if (const auto row = ParseRow(line))
            onRow(*row);
    }
}

} // namespace util::ini
