#include "util/ini/document.h"

#include "util/ini/syntax.h"

#include <util/code_page.h>
#include <util/file.h>
#include <util/text.h>
#include <util/utf16.h>

namespace util::ini {
namespace {

constexpr UINT kUtf16 = 1200; // Windows reserves this code page but does not convert it

struct Encoding {
    std::string_view byteOrderMark;
    UINT codePage;
};

constexpr Encoding kEncodings[] = {{"\xEF\xBB\xBF", CP_UTF8}, {"\xFF\xFE", kUtf16}, {"", CP_CHINESE}};

std::wstring ToText(std::string_view bytes, UINT codePage) {
    return codePage == kUtf16 ? Utf16Text(bytes) : C2T(bytes, codePage);
}

std::string ToBytes(std::wstring_view text, UINT codePage) {
    return codePage == kUtf16 ? std::string(Utf16Bytes(text)) : T2C(text, codePage);
}

} // namespace

Document::Document(std::string_view bytes) {
    const Encoding& encoding = *std::find_if(std::begin(kEncodings), std::end(kEncodings), [&](const Encoding& each) {
        return bytes.starts_with(each.byteOrderMark);
    });
    m_byteOrderMark = encoding.byteOrderMark;
    m_codePage = encoding.codePage;
    bytes.remove_prefix(m_byteOrderMark.size());

    if (m_codePage == kUtf16) {
        const std::wstring text = ToText(bytes, kUtf16);
        for (std::wstring_view rest = text; !rest.empty();) {
            const std::wstring_view line = TakeLine(rest);
            m_lines.push_back({ToBytes(line, kUtf16), std::wstring(line)});
        }
        return;
    }
    // The line break is converted apart, or half a character at the end of a line would swallow it.
    while (!bytes.empty()) {
        const std::string_view line = TakeLine(bytes);
        const size_t end = line.find_last_not_of(std::string_view("\r\n\0", kLineBreaks.size())) + 1;
        std::wstring text = ToText(line.substr(0, end), m_codePage);
        text.append(line.begin() + end, line.end());
        m_lines.push_back({std::string(line), std::move(text)});
    }
}

std::wstring Document::ReadText(const std::wstring& path) {
    const Document document(ReadWholeFile(path).value_or(""));
    return Join(document.m_lines, L"", [](const Line& line) { return std::wstring_view(line.text); });
}

std::string Document::Bytes() const {
    std::string bytes(m_byteOrderMark);
    for (const Line& line : m_lines)
        bytes += line.bytes;
    return bytes;
}

bool Document::Set(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
    section = Trim(section);
    key = Trim(key);
    const std::wstring headerText = L"[" + std::wstring(section) + L"]";
    const std::wstring entryText = std::wstring(key).append(L"=").append(value);
    const auto readBack = ParseEntry(entryText);
    if (ParseHeader(headerText) != section || !readBack || readBack->key != key ||
        value.find_first_of(kLineBreaks) != std::wstring_view::npos)
        return false;
    auto header = Encode(headerText + LineBreak());
    auto entry = Encode(entryText + LineBreak());
    if (!header || !entry)
        return false;

    auto last = std::find_if(m_lines.begin(), m_lines.end(), [&](const Line& line) {
        const auto name = ParseHeader(line.text);
        return name && EqualsNoCase(*name, section);
    });
    if (last == m_lines.end())
        last = Insert(last, std::move(*header));

    // A new key follows the section's last entry: the comments after that one usually introduce the next section.
    for (auto line = last + 1; line != m_lines.end() && !ParseHeader(line->text); ++line) {
        const auto existing = ParseEntry(line->text);
        if (existing && EqualsNoCase(existing->key, key)) {
            *line = std::move(*entry);
            return true;
        }
        if (existing)
            last = line;
    }
    Insert(last + 1, std::move(*entry));
    return true;
}

std::optional<Document::Line> Document::Encode(std::wstring text) const {
    std::string bytes = ToBytes(text, m_codePage);
    if (ToText(bytes, m_codePage) != text)
        return std::nullopt;
    return Line{std::move(bytes), std::move(text)};
}

std::wstring Document::LineBreak() const {
    const std::wstring_view first = m_lines.empty() ? std::wstring_view() : m_lines.front().text;
    return first.ends_with(L'\n') && !first.ends_with(L"\r\n") ? L"\n" : L"\r\n";
}

Document::Position Document::Insert(Position before, Line line) {
    if (before != m_lines.begin()) {
        Line& previous = *std::prev(before);
        if (!previous.text.ends_with(L'\n')) {
            const std::wstring lineBreak = LineBreak();
            previous.bytes += ToBytes(lineBreak, m_codePage);
            previous.text += lineBreak;
        }
    }
    return m_lines.insert(before, std::move(line));
}

} // namespace util::ini
