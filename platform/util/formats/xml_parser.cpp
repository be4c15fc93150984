#include <util/formats/xml_parser.h>

#include <util/formats/xml_text.h>
#include <util/text.h>

#include <algorithm>
#include <optional>

namespace util {
namespace {

constexpr size_t kDocument = MarkupElement::kDocument;
constexpr std::wstring_view kWhiteSpace = L" \t\r\n";
constexpr std::wstring_view kByteOrderMark = L"\xFEFF";
constexpr std::wstring_view kCdataEnd = L"]]>";
constexpr wchar_t kFirstAccentedLetter = 0xC0;

bool StartsName(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c == L'_' || c == L':' || c >= kFirstAccentedLetter;
}

bool ContinuesName(wchar_t c) {
    return StartsName(c) || (c >= L'0' && c <= L'9') || c == L'-' || c == L'.';
}

bool Contains(std::wstring_view text, std::wstring_view part) {
    return text.find(part) != std::wstring_view::npos;
}

// Each Read function starts behind the opening of its construct and answers whether that is well formed.
class XmlParser {
public:
    explicit XmlParser(std::wstring_view document) : m_length(document.size()), m_rest(document) {}

    std::vector<MarkupElement> Parse() && {
        Skip(kByteOrderMark);
        while (!m_rest.empty()) {
            if (!ReadNext())
                return {};
        }
        if (InElement() || !HasRoot())
            return {};
        return std::move(m_elements);
    }

private:
    bool InElement() const { return m_open != kDocument; }
    bool HasRoot() const { return m_elements.size() > 1; }
    size_t Offset() const { return m_length - m_rest.size(); }

    std::wstring_view Take(size_t count) {
        const std::wstring_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    bool Skip(std::wstring_view expected) { return m_rest.starts_with(expected) && !Take(expected.size()).empty(); }
    bool SkipWhiteSpace() { return !Take(m_rest.find_first_not_of(kWhiteSpace)).empty(); }

    // The text before `end`, which is passed as well.
    std::optional<std::wstring_view> TakeUntil(std::wstring_view end) {
        const auto halves = SplitOnce(m_rest, end);
        if (!halves)
            return std::nullopt;
        m_rest = halves->after;
        return halves->before;
    }

    std::wstring_view TakeName() {
        if (m_rest.empty() || !StartsName(m_rest.front()))
            return {};
        return Take(std::ranges::find_if_not(m_rest, ContinuesName) - m_rest.begin());
    }

    std::optional<std::wstring_view> TakeQuoted() {
        const std::wstring_view quote = Take(1);
        return quote == L"\"" || quote == L"'" ? TakeUntil(quote) : std::nullopt;
    }

    bool ReadNext() {
        const size_t start = Offset();
        if (!Skip(L"<"))
            return ReadText();
        if (Skip(L"/"))
            return ReadEndTag(start);
        if (Skip(L"?"))
            return !TakeName().empty() && TakeUntil(L"?>");
        if (Skip(L"!--"))
            return ReadComment();
        if (Skip(L"![CDATA["))
            return ReadCdata();
        if (Skip(L"!DOCTYPE"))
            return !HasRoot() && ReadDoctype();
        return ReadStartTag();
    }

    bool ReadText() {
        if (!InElement())
            return SkipWhiteSpace();
        const std::wstring_view text = Take(m_rest.find(L'<'));
        return !Contains(text, kCdataEnd) && AppendUnescaped(m_elements[m_open].text, text);
    }

    bool ReadComment() { return TakeUntil(L"--") && Skip(L">"); }

    bool ReadCdata() {
        const auto text = TakeUntil(kCdataEnd);
        if (!text || !InElement())
            return false;
        m_elements[m_open].text += *text;
        return true;
    }

    // Declarations are passed over, so no entity that they declare is ever known.
    bool ReadDoctype() {
        for (size_t depth = 1; depth > 0;) {
            Take(m_rest.find_first_of(L"<>\"'"));
            if (Skip(L"<!--")) {
                if (!ReadComment())
                    return false;
            } else if (Skip(L"<")) {
                ++depth;
            } else if (Skip(L">")) {
                --depth;
            } else if (!TakeQuoted()) {
                return false;
            }
        }
        return true;
    }

    bool ReadStartTag() {
        const std::wstring_view name = TakeName();
        if (name.empty() || (HasRoot() && !InElement()))
            return false;
        MarkupElement& element = Open(name);
        while (SkipWhiteSpace() && !m_rest.starts_with(L'/') && !m_rest.starts_with(L'>')) {
            if (!ReadAttribute(element))
                return false;
        }
        if (Skip(L"/"))
            Close();
        const bool complete = Skip(L">");
        element.innerBegin = element.innerEnd = Offset();
        return complete;
    }

    bool ReadAttribute(MarkupElement& element) {
        const std::wstring_view name = TakeName();
        SkipWhiteSpace();
        if (name.empty() || !Skip(L"="))
            return false;
        SkipWhiteSpace();
        const auto escaped = TakeQuoted();
        std::wstring value;
        return escaped && !Contains(*escaped, L"<") && AppendUnescaped(value, *escaped) &&
               element.attributes.emplace(name, std::move(value)).second;
    }

    bool ReadEndTag(size_t start) {
        if (!InElement() || TakeName() != m_elements[m_open].name)
            return false;
        m_elements[m_open].innerEnd = start;
        Close();
        SkipWhiteSpace();
        return Skip(L">");
    }

    MarkupElement& Open(std::wstring_view name) {
        const size_t index = m_elements.size();
        (m_lastChild == kDocument ? m_elements[m_open].firstChild : m_elements[m_lastChild].nextSibling) = index;
        m_elements.push_back({.name = std::wstring(name), .parent = m_open});
        m_open = index;
        m_lastChild = kDocument;
        return m_elements.back();
    }

    void Close() {
        m_lastChild = m_open;
        m_open = m_elements[m_open].parent;
    }

    size_t m_length;
    std::wstring_view m_rest;
    std::vector<MarkupElement> m_elements{1};
    size_t m_open = kDocument;
    size_t m_lastChild = kDocument; // Of the open element.
};

} // namespace

std::vector<MarkupElement> ParseXml(std::wstring_view document) {
    return XmlParser(document).Parse();
}

} // namespace util
