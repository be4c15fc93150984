// The keywords with which a page asks about the terminal's views and sends the terminal commands.
#include "frame/host_lists.h"
#include "frame/host_services.h"
#include "helpers/commodity_text.h"
#include "webbridge/page_call.h"

#include <plinth/host/core_table.h>
#include <plinth/host/view_attributes.h>
#include <plinth/views/name_id_converter.h>

#include <util/fixed_text.h>

#include <span>

using namespace plinth;

namespace {

constexpr WPARAM kReloginCommand = 15002;

enum ViewAttrMode : long { kDefaultMode = 0, kActiveView = 1, kAllViews = 2 };

std::wstring DescribeActiveView(const _IMarketIntra* main) {
    CFunctionObj* view = ActiveView(main);
    if (!view)
        return {};
    tagViewAttr attributes;
    view->YkWindowProc(MSG_GETVIEWATTR, 0, reinterpret_cast<LPARAM>(&attributes));
    std::wstring text = L"ViewType," + std::wstring(util::FieldText(attributes.typeName));

    std::wstring subViewName;
    if (IsHostObjectAlive(main, attributes.subView))
        CYNameIDConverter::ObjID2Str(attributes.subView->GetFunctionID(), subViewName);
    if (!subViewName.empty())
        text += L"\r\nSubViewType," + subViewName;
    if (const auto commodity = Confirmed(DataService(), attributes.commodity))
        text += L"\r\nStkPtr," + CommodityName(DataService(), *commodity);
    return text;
}

std::wstring DescribeAllViews(const _IObjFactoryFuncs* factory) {
    constexpr size_t kMostViews = 100;
    constexpr int kBatches = 2; // The host hands its views over in two calls.
    std::vector<tagViewListItem> views(kMostViews);
    size_t count = 0;
    for (int batch = 0; factory && batch < kBatches; ++batch) {
        const size_t room = kMostViews - count;
        count += ClampCount(HostCall(factory, &_IObjFactoryFuncs::GetViewList, static_cast<long>(count), views.data(),
                                     static_cast<long>(room)),
                            room);
    }
    if (count == 0)
        return {};
    return L"multitbl," + util::Join(std::span(views).first(count), L"\n\n", [](const tagViewListItem& view) {
               const std::wstring_view fields[] = {util::FieldText(view.firstText), util::FieldText(view.secondText),
                                                   view.flag ? L"1" : L"0"};
               return util::Join(fields, L",");
           });
}

// A message's word is the number that the line holds, or else the line itself.
LPARAM WordOf(const std::wstring& line) {
    return IsIntStrW(line) ? YK_wtol(line) : reinterpret_cast<LPARAM>(line.c_str());
}

} // namespace

void CWebProcess::OnGetViewAttr(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const HWND preFocus = m_preFocusWnd;
    const long mode = YK_wtol(call.Argument());
    if (mode == kDefaultMode || mode == kActiveView)
        call.Reply(DescribeActiveView(CachedTable(m_pIMainMarket)));
    else if (mode == kAllViews)
        call.Reply(DescribeAllViews(FactoryOf(CachedTable(m_pIMainMarket))));
    if (IsWindow(preFocus))
        SetFocus(preFocus);
}

void CWebProcess::OnPostCmdMsg(UINT, NMHDR* header, long* handled) {
    // An unknown name leaves the ID as it was, and 0 is a real command.
    constexpr DWORD kUnknown = MAXDWORD;
    DWORD command = kUnknown;
    CYNameIDConverter::CmdStr2ID(CString(PageCall(header, handled).Argument()), command);
    if (command != kUnknown)
        PostToHost(CachedTable(m_pIMainMarket), WM_COMMAND, command);
}

void CWebProcess::OnYkWndMsg(UINT, NMHDR* header, long* handled) {
    enum Line { kName, kWParam, kLParam, kLineCount };
    const PageCall call(header, handled);
    call.Reply(L".");
    const auto lines = call.Lines();
    DWORD message = 0;
    if (lines.size() >= kLineCount && Offers(NotifierOf(CachedTable(m_pIMainMarket)), &_INotifierFuncs::SendComboCmd) &&
        CYNameIDConverter::MsgStr2ID(lines[kName].c_str(), message) == CYNameIDConverter::kMessageFound)
        call.ReplyNumber(SendToHost(m_pIMainMarket, message, WordOf(lines[kWParam]), WordOf(lines[kLParam])));
}

void CWebProcess::OnNotifyRegion(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    if (const HWND mainWindow = HostMainWindow())
        PostMessageW(mainWindow, WM_COMMAND, kReloginCommand, 0);
}

void CWebProcess::OnNotifyGuide(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    HostCall(HostTable<_IHostCore>(), &_IHostCore::ShowGuide, WToL(call.Argument()), TRUE);
}

void CWebProcess::OnPopupYkWebWnd(UINT, NMHDR* header, long* handled) {
    const std::wstring address(PageCall(header, handled).Argument());
    SendToHost(m_pIMainMarket, MSG_POPUPWEBWND, reinterpret_cast<WPARAM>(address.c_str()), 0);
}
