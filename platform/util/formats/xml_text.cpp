#include <util/formats/xml_text.h>

#include <classlib/base.h>
#include <util/text.h>

#include <algorithm>
#include <optional>

namespace util {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr int kSurrogateBits = 10;

// The character that "65" or "x41" names.
std::optional<char32_t> CodePointOf(std::wstring_view number) {
    const bool hexadecimal = number.starts_with(L'x');
    const std::wstring_view digits = hexadecimal ? L"0123456789abcdef" : L"0123456789";
    char32_t code = 0;
    for (const wchar_t character : YK_LowercaseStrW(number.substr(hexadecimal ? 1 : 0))) {
        const size_t digit = digits.find(character);
        if (digit == std::wstring_view::npos || code > kLastCodePoint)
            return std::nullopt;
        code = static_cast<char32_t>(code * digits.size() + digit);
    }
    if (code == 0 || code > kLastCodePoint || (code >= HIGH_SURROGATE_START && code <= LOW_SURROGATE_END))
        return std::nullopt;
    return code;
}

// The character that the text between "&" and ";" stands for.
std::optional<char32_t> Resolve(std::wstring_view reference) {
    if (reference.starts_with(L'#'))
        return CodePointOf(reference.substr(1));
    const auto entity = std::ranges::find(kXmlEntities, reference, &XmlEntity::name);
    if (entity == std::end(kXmlEntities))
        return std::nullopt;
    return entity->character;
}

void AppendCodePoint(std::wstring& out, char32_t code) {
    if (code < kFirstSupplementary) {
        out += static_cast<wchar_t>(code);
        return;
    }
    code -= kFirstSupplementary;
    out += static_cast<wchar_t>(HIGH_SURROGATE_START + (code >> kSurrogateBits));
    out += static_cast<wchar_t>(LOW_SURROGATE_START + code % (1 << kSurrogateBits));
}

} // namespace

bool AppendUnescaped(std::wstring& out, std::wstring_view text) {
    while (const auto plain = SplitOnce(text, L"&")) {
        const auto reference = SplitOnce(plain->after, L";");
        if (!reference)
            return false;
        const auto code = Resolve(reference->before);
        if (!code)
            return false;
        out += plain->before;
        AppendCodePoint(out, *code);
        text = reference->after;
    }
    out += text;
    return true;
}

} // namespace util
