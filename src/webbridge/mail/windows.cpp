// The keywords that open the host's mail windows, and that name the window of a mail page.
#include "frame/host_services.h"
#include "helpers/commodity_text.h"
#include "webbridge/mail/service.h"

#include <plinth/helpers/product_applications.h>
#include <plinth/webbridge/yk_web_ctrl.h>

#include <util/fixed_text.h>

using namespace plinth;

namespace {

void TellMailObject(DWORD parameter, void* record) {
    if (CFunctionObj* object = SharedHostObject(CFunctionObjEx::m_pIMainMarket, CLASSID_MAIL))
        object->SetParam(parameter, record);
}

void OpenWindow(DWORD parameter, const PageCall& call) {
    tagMailWindowParam request{.text = call.Argument().data(), .length = static_cast<DWORD>(call.Argument().size())};
    TellMailObject(parameter, &request);
}

// Of a text such as "SH:600000", with any one character between market and code.
tagYCommodityReference KeyOf(std::wstring_view text) {
    constexpr size_t kTextLength = 15;
    constexpr size_t kMarketTextLength = 2;
    text = util::Cut(text, kTextLength);
    return KeyOfTexts(DataService(), text.substr(0, kMarketTextLength),
                      text.substr(std::min(text.size(), kMarketTextLength + 1)));
}

} // namespace

void CWebProcess::OnMailOpen(UINT, NMHDR* header, long* handled) {
    OpenWindow(IDOBJP_MAILOPEN, {header, handled});
}

void CWebProcess::OnShowMailMainWnd(UINT, NMHDR* header, long* handled) {
    OpenWindow(IDOBJP_MAILMAINWND, {header, handled});
}

void CWebProcess::OnMailOpenListWnd(UINT, NMHDR* header, long* handled) {
    OpenWindow(IDOBJP_MAILLISTWND, {header, handled});
}

void CWebProcess::OnMailOpenReturnListWnd(UINT, NMHDR* header, long* handled) {
    OpenWindow(IDOBJP_MAILRETURNWND, {header, handled});
}

// "seq|commodity|product ID|product name"
void CWebProcess::OnMailOpenLarkWnd(UINT, NMHDR* header, long* handled) {
    const auto fields = splitStringExW(PageCall(header, handled).Argument(), L"|");
    if (fields.size() < 4)
        return;
    const auto seq = static_cast<DWORD>(YK_wtol(fields[0]));
    const tagYCommodityReference commodity = KeyOf(fields[1]);
    tagMailSrvSeq numbers{.seq = seq};
    MailCommand(MAILCMD_SRVSEQ, numbers);
    const auto key = Confirmed(DataService(), commodity);
    if (!key)
        return;

    tagTempRightParam product{.mailSeq = seq,
                              .serverSeq = numbers.serverSeq,
                              .productId = static_cast<DWORD>(YK_wtol(fields[2])),
                              .key = *key};
    util::CopyPadded(product.name, fields[3]);
    TellMailObject(IDOBJP_MAILLARKWND, &product);
}

void CWebProcess::OnSetMailWndTitle(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    call.Reply(L"1");
    CWnd* window = Control() && !call.Argument().empty() ? Control()->GetParent() : nullptr;
    while (window && (window->GetStyle() & WS_CHILD))
        window = window->GetParent();
    if (window)
        window->SetWindowText(call.Argument().data());
}
