// The fixture of the page bridge's tests: a real script page in a market web control, over the sample host.
#pragma once

#include "support/host_fixture.h"
#include "support/log_recorder.h"
#include "support/ui.h"

#include <plinth/webbridge/market_web_ctrl.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

// The calls that a page function has received, each as its arguments.
using PageCalls = std::vector<Texts>;

// An argument of a page call: a text, or nullptr for one that the page leaves out.
struct PageArgument {
    PageArgument(const wchar_t* value = nullptr) : text(value ? std::optional<std::wstring>(value) : std::nullopt) {}
    PageArgument(std::wstring value) : text(std::move(value)) {}

    std::optional<std::wstring> text;
};

// Drives the page of a market web control, which must outlive the calls.
class Page {
public:
    // Loads a page that has a recording function "notice" and nothing else that a test would notice.
    explicit Page(CMarketWebCtrl& control);

    // Has the page's script call `external.Call`, and answers what that gave it.
    std::wstring Call(const wchar_t* keyword, const PageArgument& a1 = {}, const PageArgument& a2 = {},
                      const PageArgument& a3 = {});
    // Runs script in the page's global scope and answers its value. An error fails the test.
    std::wstring Run(const std::wstring& script);
    // Defines a page function that records its calls and then runs `body`, such as "return 1;".
    void Record(const std::wstring& function, const std::wstring& body = {});
    // The calls that a recording function has received since this was last asked.
    PageCalls TakeCalls(const std::wstring& function);
    // The same for "notice", whose one argument is all there is to a call.
    Texts TakeNotices();

private:
    CMarketWebCtrl& m_control;
};

// The window that holds a control, and so its notify window. It fails the test on any script error.
class Holder : public Frame {
public:
    using Frame::Frame;

    // Sees every WM_NOTIFY. A nonzero answer to a page call keeps its handler from running.
    std::function<LRESULT(NMHDR&)> onNotify;
    bool allowsScriptErrors = false;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

// A page in a control of its own, inside a hidden holding window.
class HeldPage {
public:
    static constexpr UINT kControlId = 19000;

    std::wstring Call(const wchar_t* keyword, const PageArgument& a1 = {}, const PageArgument& a2 = {},
                      const PageArgument& a3 = {}) {
        return page.Call(keyword, a1, a2, a3);
    }
    std::wstring RunScript(const std::wstring& script) { return page.Run(script); }
    void Record(const std::wstring& function, const std::wstring& body = {}) { page.Record(function, body); }
    PageCalls TakeCalls(const std::wstring& function) { return page.TakeCalls(function); }
    Texts TakeNotices() { return page.TakeNotices(); }

    CWebProcess& Process() { return *control->GetProcess(); }
    CWnd& Browser() { return *control->GetDlgItem(CMarketWebCtrl::kBrowserId); }

    Holder holder;
    // A test may reset it, even from inside a page call.
    std::unique_ptr<CMarketWebCtrl> control = MakeControl(holder);
    Page page{*control};

private:
    static std::unique_ptr<CMarketWebCtrl> MakeControl(Holder& holder);
};

// A second page is one more HeldPage.
class PageTest : public HostTest, public HeldPage {
protected:
    PageTest();
    ~PageTest() override;

    // Delivers the host's queued replies and broadcasts and the window messages that are waiting.
    void Pump();

    MessageBoxes boxes;
    LogRecorder log;
};

} // namespace test
