// An ini file as its lines, so that one can change while all others keep their bytes, damaged ones included.
#pragma once

#include <classlib/base.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace util::ini {

class Document {
public:
    explicit Document(std::string_view bytes);

    // The text of a file; empty when it cannot be read.
    static std::wstring ReadText(const std::wstring& path);

    std::string Bytes() const;

    // Answers false, and changes nothing, when the entry would not read back as it was given.
    bool Set(std::wstring_view section, std::wstring_view key, std::wstring_view value);

private:
    struct Line {
        std::string bytes;
        std::wstring text; // with its line break
    };
    using Position = std::vector<Line>::iterator;

    // Nothing when the encoding lacks one of the characters.
    std::optional<Line> Encode(std::wstring text) const;
    std::wstring LineBreak() const;
    Position Insert(Position before, Line line);

    std::string_view m_byteOrderMark;
    UINT m_codePage;
    std::vector<Line> m_lines;
};

} // namespace util::ini
