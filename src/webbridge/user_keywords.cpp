// Keywords about the user: name, details, run-time values and rights.
#include "frame/host_services.h"
#include "frame/settings.h"
#include "webbridge/page_call.h"

#include <plinth/host/account.h>

#include <util/fixed_text.h>

using namespace plinth;

namespace {

CFunctionObj* AccountObject() {
    return SharedHostObject(CachedTable(CFunctionObjEx::m_pIMainMarket), CLASSID_ACCOUNT);
}

} // namespace

void CWebProcess::OnGetUserName(UINT, NMHDR* header, long* handled) {
    const std::wstring user = UserName(m_pIConfig);
    const auto alias = ReadSettingText(m_pIConfig, L"PATH", L"Alias", CFGTYPE_TMPMEM, kUserNameRoom, user.c_str());
    PageCall(header, handled)
        .Reply(util::Format(L"%s\r\n%s\r\n%d", user.c_str(), alias.c_str(), BrokerNumber(m_pIConfig)));
}

void CWebProcess::OnGetUserInfo(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto lines = call.Lines();
    CFunctionObj* account = lines.size() >= 2 ? AccountObject() : nullptr;
    if (!account)
        return;

    const auto request = std::make_unique<tagUserInfoParam>();
    request->kind = WToI(lines.front());
    std::wstring values;
    for (const std::wstring& name : std::span(lines).subspan(1)) {
        if (!util::CopyWhole(request->name, name))
            return;
        request->value[0] = L'\0';
        account->GetParam(IDOBJP_USERINFO, request.get());
        // Empty values before the first that is not leave no line, and pages count on that.
        values.append(values.empty() ? L"" : kLineBreak).append(util::FieldText(request->value));
    }
    call.Reply(values);
}

void CWebProcess::OnGetPassport(UINT, NMHDR* header, long* handled) {
    enum { kItem, kArgument, kLineCount };
    const PageCall call(header, handled);
    const auto lines = call.Lines();
    CFunctionObj* account = lines.size() >= kLineCount ? AccountObject() : nullptr;
    if (!account)
        return;

    const auto request = std::make_unique<tagRuntimeValueParam>();
    const long named = HostCall(DataService(), &_IDataInterface::RuntimeNameToId, lines[kItem].c_str());
    request->itemId = named >= 0 ? named : WToI(lines[kItem]);
    request->argument = WToI(lines[kArgument]);
    account->GetParam(IDOBJP_RUNTIMEVALUE, request.get());
    call.Reply(util::FieldText(request->text));
}

void CWebProcess::OnCheckRight(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    auto right = static_cast<short>(WToI(call.Argument()));
    call.ReplyNumber(!call.Argument().empty() && CheckRights(&right, 1, RIGHTSMODE_ANY));
}
