#include <util/resources.h>

#include <classlib/app.h>

std::wstring YkLoadString(UINT id) {
    // With no room given, the system points at the resource itself, whatever its length.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(AfxGetResourceHandle(), id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring(text, static_cast<size_t>(length)) : std::wstring();
}
