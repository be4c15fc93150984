// The browser for systems without an HTML engine. It raises the same events as the system's.
#include "util/web/browser.h"
#include "util/web/script_page.h"

#include <util/web_events.h>

namespace util::web {
namespace {

class ScriptBrowser : public Browser, public std::enable_shared_from_this<ScriptBrowser> {
public:
    explicit ScriptBrowser(BrowserHost host) : m_host(std::move(host)) {}

    void Navigate(const Request& request, DWORD /*flags*/, std::wstring_view /*targetFrame*/) override {
        Load(request, std::nullopt);
    }

    void GoBack() override {
        if (m_current > 0)
            Revisit(m_current - 1);
    }

    void GoForward() override { Revisit(m_current + 1); }

    HRESULT Exec(OLECMDID command, OLECMDEXECOPT, VARIANT*, VARIANT*) override {
        if (command == OLECMDID_REFRESH)
            Revisit(m_current);
        else if (command == OLECMDID_STOP)
            ++m_latestLoad;
        else
            return OLECMDERR_E_NOTSUPPORTED;
        return S_OK;
    }

    std::shared_ptr<IDispatch> Globals() override { return m_page ? m_page->Globals() : nullptr; }

    bool TranslateKey(MSG& message) override {
        const bool refresh = message.message == WM_KEYDOWN && message.wParam == VK_F5;
        if (refresh)
            Revisit(m_current);
        return refresh;
    }

    void Close() override {
        ++m_latestLoad;
        Replace(nullptr);
    }

private:
    void Revisit(size_t entry) {
        if (entry < m_history.size())
            Load(m_history[entry], entry);
    }

    // Loading always ends in the message loop, so a page that navigates runs on to the end of its script.
    void Load(const Request& request, std::optional<size_t> entry) {
        m_tasks.RunInBackground([this, request, entry, load = ++m_latestLoad]() -> TaskQueue::Task {
            return [this, request, entry, load, document = LoadDocument(request)] {
                if (load != m_latestLoad)
                    return;
                const auto keepAlive = shared_from_this();
                Remember(request, entry);
                Show(request.address, document);
            };
        });
    }

    void Remember(const Request& request, std::optional<size_t> entry) {
        if (!entry && !m_history.empty() && m_history[m_current].address == request.address) {
            m_history[m_current] = request;
        } else if (!entry) {
            m_history.resize(std::min(m_current + 1, m_history.size()));
            m_history.push_back(request);
            m_current = m_history.size() - 1;
        } else {
            m_current = *entry;
        }
    }

    void Show(const std::wstring& address, const Document& document) {
        const auto page = document.status < 0 ? nullptr : ScriptPage::Open(m_host, !IsRemote(address));
        Replace(page);
        m_host.Raise(WEBEVENT_COMMANDSTATE, {Variant(WEBCOMMAND_BACK), Variant(m_current > 0)});
        m_host.Raise(WEBEVENT_COMMANDSTATE, {Variant(WEBCOMMAND_FORWARD), Variant(m_current + 1 < m_history.size())});
        if (!page) {
            m_host.Raise(WEBEVENT_NAVIGATEERROR, {Variant(), Variant(address), Variant(), Variant(-document.status)});
            return;
        }
        m_host.Raise(WEBEVENT_NAVIGATECOMPLETE, {Variant(), Variant(address)});
        page->Run(document.scripts);
        if (page == m_page)
            m_host.Raise(WEBEVENT_DOCUMENTCOMPLETE, {Variant(), Variant(address)});
    }

    void Replace(std::shared_ptr<ScriptPage> page) {
        if (m_page)
            m_page->Leave();
        m_page = std::move(page);
    }

    BrowserHost m_host;
    TaskQueue m_tasks;
    std::shared_ptr<ScriptPage> m_page;
    std::vector<Request> m_history;
    size_t m_current = 0;
    unsigned m_latestLoad = 0; // An earlier load that finishes is dropped.
};

} // namespace

std::shared_ptr<Browser> OpenScriptBrowser(const BrowserHost& host) {
    return std::make_shared<ScriptBrowser>(host);
}

} // namespace util::web
