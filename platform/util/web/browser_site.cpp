#include "util/web/browser_site.h"

#include <classlib/boundary.h>

namespace util::web {
namespace {

// The command group in which an HTML document talks to its container.
constexpr GUID kDocHostCommands = {0xf38bc242, 0xb950, 0x11d1, {0x89, 0x18, 0x00, 0xc0, 0x4f, 0xc2, 0xc8, 0x36}};

} // namespace

STDMETHODIMP BrowserSite::QueryInterface(REFIID id, void** object) {
    return ComObject::QueryInterface(id == IID_IOleWindow ? IID_IOleInPlaceSite : id, object);
}

STDMETHODIMP BrowserSite::GetWindow(HWND* window) {
    *window = m_host.window;
    return S_OK;
}

STDMETHODIMP BrowserSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position,
                                           RECT* clip, OLEINPLACEFRAMEINFO* frameInfo) {
    *frame = nullptr;
    *document = nullptr;
    GetClientRect(m_host.window, position);
    *clip = *position;
    *frameInfo = {.cb = frameInfo->cb, .hwndFrame = GetAncestor(m_host.window, GA_ROOT)};
    return S_OK;
}

STDMETHODIMP BrowserSite::GetHostInfo(DOCHOSTUIINFO* info) {
    info->dwFlags = DOCHOSTUIFLAG_NO3DBORDER;
    return S_OK;
}

STDMETHODIMP BrowserSite::GetExternal(IDispatch** external) {
    return m_host.external.CopyTo(external);
}

STDMETHODIMP BrowserSite::ShowContextMenu(DWORD, POINT* point, IUnknown*, IDispatch*) {
    SendMessageW(m_host.window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_host.window),
                 MAKELPARAM(point->x, point->y));
    return S_OK;
}

STDMETHODIMP BrowserSite::Exec(const GUID* group, DWORD command, DWORD, VARIANT* in, VARIANT* out) {
    if (!group || *group != kDocHostCommands || command != OLECMDID_SHOWSCRIPTERROR || !in || !out)
        return OLECMDERR_E_NOTSUPPORTED;
    const ComPtr<IOleClientSite> keepAlive(this);
    Guarded([&] {
        const Variant window = GetProperty(Query<IDispatch>(in->punkVal).Get(), L"parentWindow");
        const Variant event = GetProperty(window.Object(), L"event");
        m_host.RaiseScriptError(TextOf(GetProperty(event.Object(), L"errorMessage")).value_or(L""),
                                TextOf(GetProperty(event.Object(), L"errorUrl")).value_or(L""),
                                NumberOf(GetProperty(event.Object(), L"errorLine")));
    });
    // The page's other scripts go on running.
    *out = Variant(true);
    return S_OK;
}

} // namespace util::web
