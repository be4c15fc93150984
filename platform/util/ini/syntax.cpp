#include "util/ini/syntax.h"

#include <util/text.h>

namespace util::ini {
namespace {

std::wstring_view Content(std::wstring_view line) {
    return Trim(line.substr(0, line.find_first_of(kLineBreaks)));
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
    if (!halves || halves->before.empty() || line.starts_with(L';') || line.starts_with(L'['))
        return std::nullopt;
    return Entry{Trim(halves->before), Trim(halves->after)};
}

std::wstring_view Unquoted(std::wstring_view value) {
    const bool quoted =
        value.size() >= 2 && value.front() == value.back() && (value.front() == L'"' || value.front() == L'\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

} // namespace util::ini
