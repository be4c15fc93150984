#include "webbridge/mail/xml.h"

#include <classlib/string.h>

namespace plinth {

std::wstring Element(std::wstring_view name, std::wstring_view text, Attributes attributes) {
    return Container(name, util::EscapeXml(text), attributes);
}

std::wstring Container(std::wstring_view name, std::wstring_view markup, Attributes attributes) {
    std::wstring element = L"<";
    element.append(name);
    for (const Attribute& attribute : attributes) {
        if (attribute.value)
            element.append(L" ").append(attribute.name).append(L"=\"" + util::EscapeXml(*attribute.value) + L"\"");
    }
    element.append(L">").append(markup).append(L"</").append(name).append(L">");
    return element;
}

std::wstring TimestampText(tagYkDateTime time) {
    return util::Format(L"%04d-%02d-%02d %02d:%02d", time.year, time.month, time.day, time.hour, time.minute);
}

bool EnterRoot(CMarkupSTL& reader, std::wstring_view name) {
    return reader.FindElem(name) && reader.IntoElem();
}

bool GoToChild(CMarkupSTL& reader, std::wstring_view name) {
    reader.ResetMainPos();
    return reader.FindElem(name);
}

std::wstring ChildText(CMarkupSTL& reader, std::wstring_view name) {
    GoToChild(reader, name);
    return reader.GetData();
}

} // namespace plinth
