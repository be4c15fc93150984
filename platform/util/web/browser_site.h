// The container that the system's browser control is embedded in.
#pragma once

#include "util/web/browser.h"

#include <mshtmhst.h>

namespace util::web {

// It hands out `external`, and passes on the context menu and script errors; the rest is left to the browser.
class BrowserSite : public ComObject<IOleClientSite, IOleInPlaceSite, IDocHostUIHandler, IOleCommandTarget> {
public:
    explicit BrowserSite(BrowserHost host) : m_host(std::move(host)) {}

    STDMETHODIMP QueryInterface(REFIID id, void** object) override;
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* position, RECT* clip,
                                  OLEINPLACEFRAMEINFO* frameInfo) override;
    STDMETHODIMP GetHostInfo(DOCHOSTUIINFO* info) override;
    STDMETHODIMP GetExternal(IDispatch** external) override;
    STDMETHODIMP ShowContextMenu(DWORD kind, POINT* point, IUnknown* target, IDispatch* element) override;
    STDMETHODIMP Exec(const GUID* group, DWORD command, DWORD option, VARIANT* in, VARIANT* out) override;

    // IOleClientSite
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override { return None(moniker, E_NOTIMPL); }
    STDMETHODIMP GetContainer(IOleContainer** container) override { return None(container, E_NOINTERFACE); }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleInPlaceSite
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(LPCRECT) override { return S_OK; }

    // IDocHostUIHandler
    STDMETHODIMP ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*, IOleInPlaceFrame*,
                        IOleInPlaceUIWindow*) override {
        return S_OK;
    }
    STDMETHODIMP HideUI() override { return S_OK; }
    STDMETHODIMP UpdateUI() override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(MSG*, const GUID*, DWORD) override { return S_FALSE; }
    STDMETHODIMP GetOptionKeyPath(LPOLESTR* key, DWORD) override { return None(key, S_FALSE); }
    STDMETHODIMP GetDropTarget(IDropTarget*, IDropTarget** target) override { return None(target, E_NOTIMPL); }
    STDMETHODIMP TranslateUrl(DWORD, OLECHAR*, OLECHAR** url) override { return None(url, S_FALSE); }
    STDMETHODIMP FilterDataObject(IDataObject*, IDataObject** data) override { return None(data, S_FALSE); }

    // IOleCommandTarget
    STDMETHODIMP QueryStatus(const GUID*, ULONG, OLECMD*, OLECMDTEXT*) override { return OLECMDERR_E_UNKNOWNGROUP; }

private:
    template <class T>
    static HRESULT None(T** out, HRESULT result) {
        *out = nullptr;
        return result;
    }

    BrowserHost m_host;
};

} // namespace util::web
