// The keywords with which a page acts on its own windows and on other pages.
#include "frame/settings.h"
#include "webbridge/page_call.h"
#include "webbridge/system_browser.h"

#include <plinth/webbridge/yk_web_ctrl.h>

using namespace plinth;

namespace {

constexpr size_t kLongestSizeText = 15;
constexpr size_t kLongestModeText = 8;
constexpr size_t kLongestAddress = 1023;

enum NavigationMode : long { kInThisControl = 0, kInSystemBrowser = 1 };

// The browser's parent is the market web control, and that one's parent holds the page.
CWnd* HoldingWindow(const CWnd* browser) {
    const CWnd* control = browser ? browser->GetParent() : nullptr;
    return control ? control->GetParent() : nullptr;
}

} // namespace

void CWebProcess::OnSetWindowSize(UINT, NMHDR* header, long* handled) {
    const auto size = util::SplitOnce(PageCall(header, handled).Argument(), L"\r");
    const CWnd* holder = HoldingWindow(Control());
    if (!size || !holder)
        return;
    const std::wstring_view width = size->before;
    const std::wstring_view height = size->after.substr(size->after.empty() ? 0 : 1);
    if (width.size() <= kLongestSizeText && height.size() <= kLongestSizeText)
        SetWindowPos(holder->m_hWnd, nullptr, 0, 0, WToI(width), WToI(height), SWP_NOMOVE | SWP_NOZORDER);
}

void CWebProcess::OnSetWindowPos(UINT, NMHDR* header, long* handled) {
    enum Field { kX, kY, kWidth, kHeight, kFieldCount };
    const PageCall call(header, handled);
    CWnd* holder = HoldingWindow(Control());
    if (!call.HasArgument() || !holder)
        return;
    const auto fields = splitStringExW(call.Argument(), L"\n");
    if (fields.size() == kFieldCount)
        SetWindowPos(holder->m_hWnd, nullptr, WToI(fields[kX]), WToI(fields[kY]), WToI(fields[kWidth]),
                     WToI(fields[kHeight]), SWP_NOZORDER);
    else
        holder->CenterWindow();
}

void CWebProcess::OnSetWindowClose(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const CWnd* owner = Owner();
    if (!owner || !owner->HasWindow())
        return;
    tagWebCloseNMHDR request{{.code = NM_WEBWINDOWCLOSE}};
    if (owner->GetParent())
        owner->SendNotification(request);
    else
        owner->PostMessage(WM_CLOSE);
}

void CWebProcess::OnSetInfoNavUrl(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    if (!call.HasArgument())
        return;
    const std::wstring_view argument = call.Argument();
    const auto [modeText, given] = util::SplitOnce(argument, kLineBreak).value_or(util::TextHalves{.after = argument});
    if (modeText.size() > kLongestModeText || given.size() > kLongestAddress)
        return;

    const std::wstring address = (given.starts_with(L'.') ? PublishedFolder(m_pIConfig, L"WebCfg") : L"").append(given);
    const long mode = YK_wtol(modeText);
    if (mode == kInThisControl && Control())
        Control()->Navigate(address.c_str());
    else if (mode == kInSystemBrowser)
        OpenInSystemBrowser(address);
}

void CWebProcess::OnSetWebDlgID(UINT, NMHDR* header, long* handled) {
    const CString id = PageCall(header, handled).Argument();
    if (!id.IsEmpty() && Control())
        Control()->SetPageID(id);
}

void CWebProcess::OnSetIeHook(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    call.Reply(L"0");
    for (const std::wstring& line : call.Lines()) {
        const auto fields = splitStringExW(line, L"|");
        if (fields.size() == 2 && util::EqualsNoCase(fields.front(), L"PASTE") && Owner())
            Owner()->PostMessage(MSG_IESETHOOK, WEBHOOK_PASTE, WToI(fields.back()));
    }
}

void CWebProcess::OnSendInfo(UINT, NMHDR* header, long* handled) {
    enum Line { kPageId, kCall, kLineCount };
    const auto lines = PageCall(header, handled).Lines();
    if (lines.size() < kLineCount)
        return;
    CString ignored;
    if (const auto words = splitStringExW(lines[kCall], L" "); !words.empty())
        CallJScriptByName(lines[kPageId].c_str(), words.front().c_str(), ArgumentsAfterName(words), ignored);
}
