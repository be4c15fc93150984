// The system's browser control, embedded in the web control window.
#include "util/web/browser.h"
#include "util/web/browser_site.h"

#include <exdisp.h>

#include <cstring>

namespace util::web {
namespace {

Variant BytesOf(std::string_view bytes) {
    Variant value;
    if (bytes.empty())
        return value;
    value.parray = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
    if (!value.parray)
        throw std::bad_alloc();
    value.vt = VT_ARRAY | VT_UI1;
    std::memcpy(value.parray->pvData, bytes.data(), bytes.size());
    return value;
}

// The browser control can exist without the engine that it shows documents with.
bool CanCreateHtmlDocument() {
    static const bool can = [] {
        CLSID documentClass{};
        return SUCCEEDED(CLSIDFromProgID(L"htmlfile", &documentClass)) && CreateCom<IPersistMoniker>(documentClass);
    }();
    return can;
}

class SystemBrowser : public Browser {
public:
    explicit SystemBrowser(const BrowserHost& host) : m_window(host.window), m_site(MakeCom<BrowserSite>(host)) {}

    bool Embed(const BrowserHost& host) {
        if (!CanCreateHtmlDocument())
            return false;
        m_browser = CreateCom<IWebBrowser2>(CLSID_WebBrowser);
        m_object = Query<IOleObject>(m_browser.Get());
        const auto points = Query<IConnectionPointContainer>(m_browser.Get());
        if (!m_object || !points)
            return false;

        const auto sink = MakeDispatch(
            [onEvent = host.onEvent](DISPID event, DISPPARAMS& params) {
                onEvent(event, params);
                return Variant();
            },
            {}, DIID_DWebBrowserEvents2);
        const bool embedded =
            SUCCEEDED(m_object->SetClientSite(m_site.Get())) && SUCCEEDED(DoVerb(OLEIVERB_INPLACEACTIVATE)) &&
            SUCCEEDED(points->FindConnectionPoint(DIID_DWebBrowserEvents2, m_events.GetAddressOf())) &&
            SUCCEEDED(m_events->Advise(sink.Get(), &m_eventCookie));
        if (!embedded)
            Close();
        return embedded;
    }

    void Navigate(const Request& request, DWORD flags, std::wstring_view targetFrame) override {
        Variant flagsValue(static_cast<long>(flags));
        Variant frame(targetFrame);
        Variant postData = BytesOf(request.postData);
        Variant headers(request.headers);
        m_browser->Navigate(Variant(request.address).bstrVal, &flagsValue, &frame, &postData, &headers);
    }

    void GoBack() override { m_browser->GoBack(); }
    void GoForward() override { m_browser->GoForward(); }

    HRESULT Exec(OLECMDID command, OLECMDEXECOPT option, VARIANT* in, VARIANT* out) override {
        return m_browser->ExecWB(command, option, in, out);
    }

    std::shared_ptr<IDispatch> Globals() override {
        ComPtr<IDispatch> document;
        m_browser->get_Document(document.GetAddressOf());
        const auto script = std::make_shared<Variant>(GetProperty(document.Get(), L"Script"));
        return {script, script->Object()};
    }

    void Move(const RECT& area) override {
        if (const auto inPlace = Query<IOleInPlaceObject>(m_object.Get()))
            inPlace->SetObjectRects(&area, &area);
    }

    void Focus() override { DoVerb(OLEIVERB_UIACTIVATE); }

    bool TranslateKey(MSG& message) override {
        const auto active = Query<IOleInPlaceActiveObject>(m_object.Get());
        return active && active->TranslateAccelerator(&message) == S_OK;
    }

    void Close() override {
        if (m_eventCookie != 0)
            m_events->Unadvise(std::exchange(m_eventCookie, 0));
        m_object->Close(OLECLOSE_NOSAVE);
        m_object->SetClientSite(nullptr);
    }

private:
    HRESULT DoVerb(LONG verb) {
        RECT area{};
        GetClientRect(m_window, &area);
        return m_object->DoVerb(verb, nullptr, m_site.Get(), 0, m_window, &area);
    }

    OleScope m_ole;
    HWND m_window;
    ComPtr<BrowserSite> m_site;
    ComPtr<IWebBrowser2> m_browser;
    ComPtr<IOleObject> m_object;
    ComPtr<IConnectionPoint> m_events;
    DWORD m_eventCookie = 0;
};

} // namespace

std::shared_ptr<Browser> OpenSystemBrowser(const BrowserHost& host) {
    auto browser = std::make_shared<SystemBrowser>(host);
    return browser->Embed(host) ? browser : nullptr;
}

} // namespace util::web
