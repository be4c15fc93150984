// The registry of web controls by page id, and how deep the library's calls into pages may nest.
#include <plinth/webbridge/yk_web_ctrl.h>

#include "frame/load_order.h"
#include "webbridge/page_call.h"

#include <classlib/handles.h>
#include <util/fixed_text.h>
#include <util/text.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

constexpr size_t kLongestPageId = 63;

struct PageEntry {
    std::wstring id;
    CYKWebCtrl* control;
    HWND window;
    util::Lifetime::Watch alive;

    // A control that was registered more than once leaves entries behind when it goes.
    bool IsStale() const { return !alive || control->m_hWnd != window; }
};

[[gnu::init_priority(plinth::load_order::kWebControls)]] std::vector<PageEntry> g_pages;

} // namespace

namespace plinth {
namespace {

// How deep the library's calls into pages may nest, in one control and in all. A page that hears back from a page that
// it has called is two deep in itself, and a few pages that pass a call on stay well within both. Deeper nests come
// from pages that call themselves or one another without end, by page id or through what they are told in turn, which
// would use up the stack or take ever longer before they stopped: each level takes some 6 KB of the stack on 32 bits
// and 9 KB on 64, so that 32 levels stay below 300 KB.
constexpr int kMostNestedInOnePage = 8;
constexpr int kMostNestedInAll = 32;

// The calls into pages that are running: in all, and by the control that each went to.
struct Deliveries {
    int all = 0;
    std::map<const CYKWebCtrl*, int> byControl;
};

Deliveries& Running() {
    static Deliveries running;
    return running;
}

} // namespace

// A call beyond the deepest nest is refused, as a call of a function that the page does not have is.
int CallIntoPage(CYKWebCtrl& control, const wchar_t* function, const CStringArray& arguments, CString& result) {
    Deliveries& running = Running();
    if (running.all >= kMostNestedInAll || running.byControl[&control] >= kMostNestedInOnePage)
        return 0;
    ++running.all;
    ++running.byControl[&control];
    const util::ScopeExit done([key = &control] {
        Deliveries& ending = Running();
        --ending.all;
        if (--ending.byControl[key] == 0)
            ending.byControl.erase(key);
    });
    return control.CallJScript(function, arguments, result);
}

} // namespace plinth

void CYKWebCtrl::RegisterPage(const wchar_t* id, CYKWebCtrl* control) {
    const std::wstring_view trimmed = util::Trim(util::ViewOf(id));
    if (trimmed.empty() || !control || !control->HasWindow())
        return;
    std::erase_if(g_pages, std::mem_fn(&PageEntry::IsStale));
    g_pages.push_back(
        {std::wstring(util::Cut(trimmed, kLongestPageId)), control, control->m_hWnd, control->WatchWnd()});
}

void CYKWebCtrl::UnregisterPage(CYKWebCtrl* control) {
    const auto found = std::find_if(g_pages.begin(), g_pages.end(),
                                    [&](const PageEntry& entry) { return entry.window == SafeHwnd(control); });
    if (found != g_pages.end())
        g_pages.erase(found);
}

int CallJScriptByName(const wchar_t* id, const wchar_t* function, const CStringArray& arguments, CString& result) {
    const std::wstring wanted(util::Trim(util::ViewOf(id)));
    int called = 0;
    // Each page that is called may rename or close any of the others.
    for (const PageEntry& entry : std::vector(g_pages)) {
        const bool stillListed = std::any_of(g_pages.begin(), g_pages.end(), [&](const PageEntry& other) {
            return other.control == entry.control && other.id == entry.id;
        });
        if (util::EqualsNoCase(entry.id, wanted) && stillListed && !entry.IsStale())
            called |= plinth::CallIntoPage(*entry.control, function, arguments, result);
    }
    return called;
}
