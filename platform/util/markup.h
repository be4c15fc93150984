// Reading XML documents, and escaping the values that writers put into them.
#pragma once

#include <classlib/base.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace util {

// Escapes "&", "<", ">" and the double quote, for element text and for attribute values in double quotes.
UTIL_API std::wstring EscapeXml(std::wstring_view text);

// Elements refer to each other by index, so that no depth of nesting needs recursion, not even to free them.
struct MarkupElement {
    // The index of the document itself, which is nobody's child or sibling and so also stands for "none".
    static constexpr size_t kDocument = 0;

    std::wstring name;
    std::map<std::wstring, std::wstring, std::less<>> attributes;
    std::wstring text;
    size_t innerBegin = 0;
    size_t innerEnd = 0;
    size_t parent = kDocument;
    size_t firstChild = kDocument;
    size_t nextSibling = kDocument;
};

} // namespace util

// A cursor over one document: it is inside a parent element (at first the document) and at one of its children, the
// current element, or before the first. Text is kept exactly, line ends included. Only the five predefined entities
// and character references are known; a document that uses any other is refused.
class UTIL_API CMarkupSTL {
public:
    CMarkupSTL() = default;
    explicit CMarkupSTL(std::wstring_view document) { SetDoc(document); }

    // Answers whether the document is well formed; one that is not has no elements.
    bool SetDoc(std::wstring_view document);
    bool IsWellFormed() const { return m_elements.size() > 1; }

    // Moves on to the next sibling with the name, or with any name when that is empty. Stays put when there is none.
    bool FindElem(std::wstring_view name = {});
    // Goes to before the first child of the current element.
    bool IntoElem();
    // Makes the parent the current element again.
    bool OutOfElem();
    // Goes back to before the first child of the parent.
    void ResetMainPos() { m_current = kNone; }

    // These are empty without a current element.

    // The unescaped text; of an element with child elements, its inner markup.
    std::wstring GetData() const;
    // The unescaped value; `absent` when the element has no such attribute.
    std::wstring GetAttrib(std::wstring_view name, std::wstring_view absent = {}) const;

private:
    static constexpr size_t kNone = util::MarkupElement::kDocument;

    // What stands between the element's tags, untouched. Valid as long as the document is.
    std::wstring_view GetInnerMarkup() const;

    std::wstring m_document;
    std::vector<util::MarkupElement> m_elements;
    size_t m_parent = kNone;
    size_t m_current = kNone;
};
