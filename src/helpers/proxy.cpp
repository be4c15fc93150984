#include <plinth/helpers/system.h>

#include "frame/host_services.h"
#include "frame/settings.h"

#include <classlib/boundary.h>
#include <util/code_page.h>
#include <util/fixed_text.h>
#include <util/log.h>
#include <util/proxy.h>

using namespace plinth;

namespace {

constexpr int kProxyRoom = 256;
constexpr DWORD kUrlRoom = 2048;
constexpr wchar_t kDefaultTestUrl[] = L"http://example.com/";

// Empty when the system's proxy is wanted and there is none.
std::string ProxyText(BYTE mode, const _tagProxyInfo& info) {
    if (mode == PROXYMODE_GIVEN)
        return std::string(util::FieldText(info.host)) + ':' + std::to_string(info.port);
    char current[kProxyRoom] = {};
    return GetWinetProxy(current, kProxyRoom) ? current : "";
}

int SetProxy(BYTE mode, const _tagProxyInfo& info) {
    const std::string proxy = ProxyText(mode, info);
    // The log names the user whenever the proxy wants one, also when there is no proxy to set.
    const std::string userName(info.authenticate ? util::FieldText(info.userName) : std::string_view());
    std::wstring testUrl;
    int answer = 0;
    if (info.authenticate && !proxy.empty()) {
        testUrl = ReadSettingText(HostTable<_IConfigFuncs>(), L"Proxy", L"TestUrl", CFGTYPE_GLOBAL, kUrlRoom,
                                  kDefaultTestUrl);
        const std::string password(util::FieldText(info.password));
        answer = SetWinetProxy(proxy.c_str(), userName.c_str(), password.c_str(), T2C(testUrl).c_str());
    } else {
        answer = SetWinetProxy(proxy.c_str(), nullptr, nullptr, nullptr);
    }
    YkWriteLogW(LOGLEVEL_ERROR, LOGCATEGORY_GENERAL, L"设置IE代理 Proxy:%s UserName:%s TestUrl:%s bOK:%d",
                C2T(proxy).c_str(), C2T(userName).c_str(), testUrl.c_str(), answer);
    return answer;
}

} // namespace

int YkSetWinetProxy(unsigned char mode, _tagProxyInfo* info) {
    return util::Guarded(
        0, [&] { return info ? SetProxy(mode, *info) : SetWinetProxy(nullptr, nullptr, nullptr, nullptr); });
}
