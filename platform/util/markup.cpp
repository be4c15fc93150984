#include <util/markup.h>

#include <util/formats/xml_parser.h>
#include <util/formats/xml_text.h>

#include <algorithm>

std::wstring util::EscapeXml(std::wstring_view text) {
    std::wstring escaped;
    escaped.reserve(text.size());
    for (const wchar_t character : text) {
        const auto entity = std::ranges::find(kXmlEntities, character, &XmlEntity::character);
        if (entity == std::end(kXmlEntities) || character == L'\'')
            escaped += character;
        else
            escaped.append(L"&").append(entity->name).append(L";");
    }
    return escaped;
}

bool CMarkupSTL::SetDoc(std::wstring_view document) {
    m_document = document;
    m_elements = util::ParseXml(m_document);
    m_parent = m_current = kNone;
    return IsWellFormed();
}

bool CMarkupSTL::FindElem(std::wstring_view name) {
    if (!IsWellFormed())
        return false;
    size_t next = m_current == kNone ? m_elements[m_parent].firstChild : m_elements[m_current].nextSibling;
    while (next != kNone && !name.empty() && m_elements[next].name != name)
        next = m_elements[next].nextSibling;
    if (next == kNone)
        return false;
    m_current = next;
    return true;
}

bool CMarkupSTL::IntoElem() {
    if (m_current == kNone)
        return false;
    m_parent = m_current;
    m_current = kNone;
    return true;
}

bool CMarkupSTL::OutOfElem() {
    if (m_parent == kNone)
        return false;
    m_current = m_parent;
    m_parent = m_elements[m_current].parent;
    return true;
}

std::wstring CMarkupSTL::GetData() const {
    if (m_current != kNone && m_elements[m_current].firstChild == kNone)
        return m_elements[m_current].text;
    return std::wstring(GetInnerMarkup());
}

std::wstring_view CMarkupSTL::GetInnerMarkup() const {
    if (m_current == kNone)
        return {};
    const util::MarkupElement& element = m_elements[m_current];
    return std::wstring_view(m_document).substr(element.innerBegin, element.innerEnd - element.innerBegin);
}

std::wstring CMarkupSTL::GetAttrib(std::wstring_view name, std::wstring_view absent) const {
    if (m_current == kNone)
        return std::wstring(absent);
    const auto& attributes = m_elements[m_current].attributes;
    const auto found = attributes.find(name);
    return std::wstring(found == attributes.end() ? absent : found->second);
}
