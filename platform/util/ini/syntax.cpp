#include "util/ini/syntax.h"

#include <util/text.h>

namespace util::ini {
namespace {

std::wstring_view Content(std::wstring_view line) {
    return Trim(line.substr(0, line.find_first_of(kLineBreaks)));
}

bool IsCommentOrHeader(std::wstring_view content) {
    return content.starts_with(L';') || content.starts_with(L'[');
}

} // namespace

std::optional<std::wstring_view> ParseHeader(std::wstring_view line) {
    line = Content(line);
    const auto halves = line.starts_with(L'[') ? SplitOnce(line.substr(1), L"]") : std::nullopt;
    if (!halves)
        return std::nullopt;
    return Trim(halves->before);
}

std::optional<Entry> ParseEntry(std::wstring_view line) {
    line = Content(line);
    const auto halves = SplitOnce(line, L"=");
    if (!halves || halves->before.empty() || IsCommentOrHeader(line))
        return std::nullopt;
    return Entry{Trim(halves->before), Trim(halves->after)};
}

std::optional<std::wstring_view> ParseRow(std::wstring_view line) {
    line = Content(line);
    if (!SplitOnce(line, L",") || SplitOnce(line, L"=") || IsCommentOrHeader(line))
        return std::nullopt;
    return line;
}

std::wstring_view Unquoted(std::wstring_view value) {
    const bool quoted =
        value.size() >= 2 && value.front() == value.back() && (value.front() == L'"' || value.front() == L'\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

} // namespace util::ini
