// Writing and finding the elements of mail documents.
#pragma once

#include <plinth/helpers/date_time.h>

#include <util/markup.h>

#include <initializer_list>
#include <optional>

namespace plinth {

struct Attribute {
    std::wstring_view name;
    std::optional<std::wstring> value; // Without one, the attribute is left out.
};
using Attributes = std::initializer_list<Attribute>;

inline std::optional<std::wstring> OnlyIf(bool condition, std::wstring value) {
    return condition ? std::optional(std::move(value)) : std::nullopt;
}

// An element around text, which is escaped.
std::wstring Element(std::wstring_view name, std::wstring_view text, Attributes attributes = {});
// An element around other elements.
std::wstring Container(std::wstring_view name, std::wstring_view markup, Attributes attributes = {});

std::wstring TimestampText(tagYkDateTime time);

// Whether the document is well formed and has that root, which the reader is then inside.
bool EnterRoot(CMarkupSTL& reader, std::wstring_view name);
// Goes to the first child of that name. When there is none, its text and its attributes read as empty.
bool GoToChild(CMarkupSTL& reader, std::wstring_view name);
std::wstring ChildText(CMarkupSTL& reader, std::wstring_view name);

} // namespace plinth
