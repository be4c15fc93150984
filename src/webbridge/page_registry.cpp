// The registry of web controls by page id.
#include <plinth/webbridge/yk_web_ctrl.h>

#include "frame/load_order.h"

#include <util/fixed_text.h>
#include <util/text.h>

#include <algorithm>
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
            called |= entry.control->CallJScript(function, arguments, result);
    }
    return called;
}
