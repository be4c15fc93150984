// The class library's wide string, and printf-style formatting into wide text.
#pragma once

#include <classlib/base.h>

#include <cstdarg>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace util {

// Formats as msvcrt does: "%s" is wide text, "%S" 8-bit text, and an exact tie rounds away from zero.
UTIL_API std::wstring Format(const wchar_t* format, ...);
UTIL_API std::wstring FormatV(const wchar_t* format, va_list arguments);

// The text behind a pointer that may be null.
inline std::wstring_view ViewOf(const wchar_t* text) {
    return text ? text : L"";
}
inline std::string_view ViewOf(const char* text) {
    return text ? text : "";
}

} // namespace util

// The string of exported signatures. Text is worked on as std::wstring and std::wstring_view; this only carries it.
class CString {
public:
    CString() = default;
    CString(const wchar_t* text) : m_text(util::ViewOf(text)) {}
    CString(std::wstring_view text) : m_text(text) {}
    CString(std::wstring text) : m_text(std::move(text)) {}

    operator const wchar_t*() const { return m_text.c_str(); }
    const wchar_t* GetString() const { return m_text.c_str(); }
    const std::wstring& Str() const { return m_text; }

    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    template <class... Args>
    void Format(const wchar_t* format, Args... args) {
        m_text = util::Format(format, args...);
    }

    CString& operator+=(const CString& text) {
        m_text += text.m_text;
        return *this;
    }

    bool operator==(const CString& other) const { return m_text == other.m_text; }
    bool operator==(const wchar_t* other) const { return m_text == util::ViewOf(other); }
    bool operator<(const CString& other) const { return m_text < other.m_text; }

private:
    std::wstring m_text;
};

class CStringArray {
public:
    CStringArray() = default;
    CStringArray(std::initializer_list<CString> texts) : m_texts(texts) {}

    void Add(CString text) { m_texts.push_back(std::move(text)); }
    const CString& operator[](INT_PTR index) const { return m_texts.at(static_cast<size_t>(index)); }

    auto begin() const { return m_texts.begin(); }
    auto end() const { return m_texts.end(); }

private:
    std::vector<CString> m_texts;
};
