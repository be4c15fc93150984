#include <util/text.h>

#include <algorithm>
#include <limits>

namespace {

constexpr std::wstring_view kWhiteSpace = L" \t\r\n\v\f";

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

std::wstring_view WithoutSign(std::wstring_view text) {
    return text.substr(text.starts_with(L'-') || text.starts_with(L'+') ? 1 : 0);
}

} // namespace

std::vector<std::wstring> splitStringExW(std::wstring_view text, std::wstring_view separator) {
    std::vector<std::wstring> pieces;
    if (text.empty())
        return pieces;
    while (const auto halves = util::SplitOnce(text, separator)) {
        pieces.emplace_back(halves->before);
        text = halves->after;
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<long> splitStringToLongExW(std::wstring_view text, std::wstring_view separator) {
    std::vector<long> numbers;
    for (const std::wstring& piece : splitStringExW(text, separator))
        numbers.push_back(YK_wtol(piece));
    return numbers;
}

std::wstring_view YK_TrimLeftMW(std::wstring_view text, std::wstring_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::wstring_view YK_TrimRightMW(std::wstring_view text, std::wstring_view characters) {
    const size_t last = text.find_last_not_of(characters);
    return text.substr(0, last == std::wstring_view::npos ? 0 : last + 1);
}

std::wstring_view YK_TrimLeftW(std::wstring_view text) {
    return YK_TrimLeftMW(text, kWhiteSpace);
}

std::wstring_view YK_TrimRightW(std::wstring_view text) {
    return YK_TrimRightMW(text, kWhiteSpace);
}

long YK_wtol(std::wstring_view text) {
    using Limits = std::numeric_limits<long>;
    return static_cast<long>(std::clamp<std::int64_t>(util::ToInt64(text), Limits::min(), Limits::max()));
}

bool IsIntStrW(std::wstring_view text) {
    const std::wstring_view digits = WithoutSign(text);
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), IsDigit);
}

std::wstring YK_LowercaseStrW(std::wstring_view text) {
    std::wstring lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), util::Lower);
    return lower;
}

bool StringCmp::operator()(std::wstring_view a, std::wstring_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](wchar_t x, wchar_t y) { return util::Lower(x) < util::Lower(y); });
}

namespace util {

std::int64_t ToInt64(std::wstring_view text) {
    using Limits = std::numeric_limits<std::int64_t>;
    text = YK_TrimLeftW(text);
    const bool negative = text.starts_with(L'-');
    std::int64_t magnitude = 0;
    for (const wchar_t c : WithoutSign(text)) {
        if (!IsDigit(c))
            break;
        const int digit = c - L'0';
        if (magnitude > (Limits::max() - digit) / 10)
            return negative ? Limits::min() : Limits::max();
        magnitude = magnitude * 10 + digit;
    }
    return negative ? -magnitude : magnitude;
}

std::wstring_view Trim(std::wstring_view text) {
    return YK_TrimRightW(YK_TrimLeftW(text));
}

std::wstring Uppercase(std::wstring_view text) {
    std::wstring upper(text);
    CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
    return upper;
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](wchar_t x, wchar_t y) { return x == y || Lower(x) == Lower(y); });
}

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) {
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view what, std::wstring_view with) {
    std::wstring replaced;
    while (const auto halves = SplitOnce(text, what)) {
        replaced.append(halves->before).append(with);
        text = halves->after;
    }
    return replaced.append(text);
}

std::optional<TextHalves> SplitOnce(std::wstring_view text, std::wstring_view separator) {
    const size_t at = separator.empty() ? std::wstring_view::npos : text.find(separator);
    if (at == std::wstring_view::npos)
        return std::nullopt;
    return TextHalves{text.substr(0, at), text.substr(at + separator.size())};
}

} // namespace util
