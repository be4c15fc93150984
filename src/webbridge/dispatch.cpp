// The road of a page call: from the keyword to its notification, its handler, and back as a text.
#include "frame/host_services.h"
#include "webbridge/keywords.h"

#include <classlib/boundary.h>
#include <classlib/handles.h>
#include <classlib/wnd.h>
#include <util/fixed_text.h>
#include <util/text.h>

using namespace plinth;

namespace {

using Required = WebKeywords::Required;

ULONG_PTR AsWord(const void* pointer) {
    return reinterpret_cast<ULONG_PTR>(pointer);
}

bool HasRequired(Required required, const WebKeywords::Arguments& given) {
    return required == Required::Nothing || (given.a1 && (required == Required::First || (given.a2 && given.a3)));
}

const WebKeywords::Row* RowOfStockStep(std::wstring_view step) {
    constexpr std::pair<std::wstring_view, UINT> kSteps[] = {
        {L"P", WEBCODE_PREVIOUS_STOCK}, {L"N", WEBCODE_NEXT_STOCK}, {L"O", WEBCODE_CURRENT_STOCK}};
    for (const auto& [letter, code] : kSteps) {
        if (util::EqualsNoCase(step, letter))
            return WebKeywords::Find(code);
    }
    return nullptr;
}

} // namespace

long CWebProcess::_ObjCallbackFunc(LONG_PTR context, const wchar_t* keyword, const wchar_t* a1, const wchar_t* a2,
                                   const wchar_t* a3, CString& result) {
    auto* process = reinterpret_cast<CWebProcess*>(context);
    if (!process || !util::Guarded([&] { process->Process(keyword, a1, a2, a3, result); }))
        result.Empty();
    return 0;
}

void CWebProcess::Process(const wchar_t* keyword, const wchar_t* a1, const wchar_t* a2, const wchar_t* a3,
                          CString& result) {
    // All three are asked on every call, in this order, and the pointers that the handlers share are left alone.
    const WebKeywords::Tables tables{HostTable<_IDataInterface>(), HostTable<_IConfigFuncs>(),
                                     HostTable<_IMarketIntra>()};
    result.Empty();
    if (!tables.data || !tables.config || !tables.main)
        return;

    const WebKeywords::Arguments arguments{a1, a2, a3};
    const WebKeywords::Row* row = WebKeywords::Find(util::ViewOf(keyword));
    if (row && row->code == WEBCODE_PREVIOUS_STOCK)
        row = RowOfStockStep(util::ViewOf(a1));
    if (!row || !HasRequired(row->required, arguments))
        return;
    if (row->answer)
        result = row->answer(*this, tables, arguments);
    else
        WebKeywords::Notify(*this, *row, arguments, result);
}

// Everything that the call needs lives on this stack or the caller's, so that neither a nested call nor the end of the
// process object disturbs it.
void WebKeywords::Notify(CWebProcess& process, const Row& row, const Arguments& arguments, CString& result) {
    std::optional<tagWebTextTriple> triple;
    if (row.required == Required::AllThree)
        triple = {arguments.a1, arguments.a2, arguments.a3};
    const auto raise = [&](void* reply) {
        process.Process2(row.code, AsWord(reply), triple ? AsWord(&*triple) : AsWord(arguments.a1), 0);
    };

    // The handler writes into the page's result itself: a long reply is not copied on its way back.
    if (row.channel == Channel::Result) {
        raise(&result);
        return;
    }
    if (row.channel == Channel::Allocated) {
        tagWebReplyBuf reply{nullptr, CWebProcess::s_GenerateWebBuf};
        const util::ScopeExit release([&] { delete[] reinterpret_cast<std::byte*>(reply.buffer); });
        raise(&reply);
        result = util::ViewOf(reply.buffer);
        return;
    }
    // The short buffer has the long one's room behind it, so that a notify window that overruns it harms nothing, but
    // nothing past its own room reaches the page.
    wchar_t buffer[WEBREPLY_BUFFER_SIZE] = {};
    raise(buffer);
    const size_t room = row.channel == Channel::ShortBuffer ? WEBREPLY_SHORT_BUFFER_SIZE : WEBREPLY_BUFFER_SIZE;
    result = util::FieldText(std::span(buffer).first(room - 1));
}

void CWebProcess::s_GenerateWebBuf(void** out, int bytes) {
    *out = bytes > 0 ? new (std::nothrow) std::byte[bytes] : nullptr;
}

void CWebProcess::Process2(UINT code, ULONG_PTR p1, ULONG_PTR p2, ULONG_PTR p3) {
    HWND owner = SafeHwnd(Owner());
    tagWebCallNMHDR header{{owner, static_cast<UINT_PTR>(owner ? GetDlgCtrlID(owner) : 0), code}, p1, p2, p3};
    long handled = 0;
    OnNotify(code, reinterpret_cast<LPARAM>(&header), &handled);
}

int CWebProcess::OnNotify(WPARAM wParam, LPARAM lParam, long* handled) {
    const auto alive = WatchLifetime();
    if (*handled == 0 && m_notifyWnd && IsWindow(m_notifyWnd))
        *handled = static_cast<long>(SendMessageW(m_notifyWnd, WM_NOTIFY, wParam, lParam));
    if (*handled != 0 || !alive)
        return TRUE;

    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (const WebKeywords::Row* row = WebKeywords::Find(header->code); row && row->handler)
        (this->*row->handler)(header->code, header, handled);
    return TRUE;
}
