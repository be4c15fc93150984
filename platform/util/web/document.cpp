#include "util/web/document.h"

#include <util/code_page.h>
#include <util/text.h>

#include <algorithm>
#include <cwctype>
#include <map>

namespace util::web {
namespace {

constexpr std::wstring_view kSpace = L" \t\r\n\f";
constexpr std::wstring_view kSpaceOrSlash = L" \t\r\n\f/";
constexpr std::wstring_view kNameEnd = L" \t\r\n\f/=>";
constexpr std::wstring_view kBareValueEnd = L" \t\r\n\f>";

struct Tag {
    std::wstring name;
    std::map<std::wstring, std::wstring, StringCmp> attributes;
    std::wstring_view content; // Of a script element.
    unsigned long line = 0;    // Where the tag ends.

    std::wstring_view Attribute(std::wstring_view key) const {
        const auto found = attributes.find(key);
        return found == attributes.end() ? std::wstring_view() : found->second;
    }
};

// Steps through the opening tags of a document.
class TagReader {
public:
    explicit TagReader(std::wstring_view html) : m_rest(html) {}

    std::optional<Tag> Next() {
        while (TakeUntil(L"<"), Skip(L"<")) {
            if (Skip(L"!--"))
                Take(m_rest.find(L"-->"));
            else if (!m_rest.empty() && std::iswalpha(m_rest.front()))
                return ReadTag();
        }
        return std::nullopt;
    }

private:
    Tag ReadTag() {
        Tag tag{.name = YK_LowercaseStrW(TakeUntil(kNameEnd))};
        while (TakeAll(kSpaceOrSlash), !m_rest.empty() && !Skip(L">")) {
            const std::wstring_view key = TakeUntil(kNameEnd);
            TakeAll(kSpace);
            tag.attributes.emplace(key, Skip(L"=") ? ReplaceAll(ReadValue(), L"&amp;", L"&") : L"");
        }
        tag.line = m_line;
        if (tag.name == L"script")
            tag.content = Take(FindScriptEnd());
        return tag;
    }

    std::wstring_view ReadValue() {
        TakeAll(kSpace);
        for (const std::wstring_view quote : {L"\"", L"'"}) {
            if (Skip(quote)) {
                const std::wstring_view value = TakeUntil(quote);
                Skip(quote);
                return value;
            }
        }
        return TakeUntil(kBareValueEnd);
    }

    size_t FindScriptEnd() const {
        size_t end = m_rest.find(L"</");
        while (end != std::wstring_view::npos && !StartsWithNoCase(m_rest.substr(end), L"</script"))
            end = m_rest.find(L"</", end + 1);
        return end;
    }

    std::wstring_view Take(size_t count) {
        const std::wstring_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(taken.size());
        m_line += static_cast<unsigned long>(std::count(taken.begin(), taken.end(), L'\n'));
        return taken;
    }
    std::wstring_view TakeUntil(std::wstring_view marks) { return Take(m_rest.find_first_of(marks)); }
    void TakeAll(std::wstring_view marks) { Take(m_rest.find_first_not_of(marks)); }
    bool Skip(std::wstring_view text) { return m_rest.starts_with(text) && !Take(text.size()).empty(); }

    std::wstring_view m_rest;
    unsigned long m_line = 0;
};

std::wstring DeclaredCharset(const Resource& page) {
    if (const std::wstring_view charset = CharsetIn(page.contentType); !charset.empty())
        return std::wstring(charset);
    constexpr size_t kHeadSize = 1024;
    const std::wstring head = C2T(std::string_view(page.bytes).substr(0, kHeadSize));
    TagReader reader(head);
    while (const auto tag = reader.Next()) {
        for (const std::wstring_view charset : {tag->Attribute(L"charset"), CharsetIn(tag->Attribute(L"content"))}) {
            if (tag->name == L"meta" && !charset.empty())
                return std::wstring(charset);
        }
    }
    return {};
}

// Script elements also carry templates and other languages.
bool IsJScript(const Tag& tag) {
    std::wstring kind = YK_LowercaseStrW(tag.Attribute(L"type"));
    if (kind.empty())
        kind = YK_LowercaseStrW(tag.Attribute(L"language"));
    const auto mentions = [&](std::wstring_view word) { return kind.find(word) != std::wstring::npos; };
    return kind.empty() || mentions(L"javascript") || mentions(L"jscript") || mentions(L"ecmascript");
}

Script LoadScriptFile(const Tag& tag, std::wstring_view pageAddress, std::wstring_view pageCharset) {
    Script script{.address = Resolve(pageAddress, Trim(tag.Attribute(L"src")))};
    // A page from the network must not read this machine's files.
    if (IsRemote(pageAddress) && !IsRemote(script.address))
        return script;
    const Resource file = Fetch({.address = script.address});
    if (file.Failed())
        return script;
    std::wstring_view charset = CharsetIn(file.contentType);
    if (charset.empty())
        charset = tag.Attribute(L"charset");
    script.code = DecodeText(file.bytes, charset.empty() ? pageCharset : charset);
    return script;
}

} // namespace

Document LoadDocument(const Request& request) {
    const Resource page = Fetch(request);
    const std::wstring charset = DeclaredCharset(page);
    const std::wstring html = DecodeText(page.bytes, charset);

    Document document{.status = page.status};
    TagReader reader(html);
    while (const auto tag = reader.Next()) {
        if (tag->name == L"script" && IsJScript(*tag)) {
            document.scripts.push_back(tag->Attribute(L"src").empty()
                                           ? Script{request.address, tag->line, std::wstring(tag->content)}
                                           : LoadScriptFile(*tag, request.address, charset));
        } else if (const std::wstring onLoad(tag->Attribute(L"onload")); tag->name == L"body" && !onLoad.empty()) {
            document.scripts.push_back(
                {request.address, tag->line, L"window.onload = function () {" + onLoad + L"\n};"});
        }
    }
    return document;
}

} // namespace util::web
