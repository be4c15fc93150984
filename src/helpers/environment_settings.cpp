// The questions about the environment that the settings answer.
#include <plinth/helpers/environment.h>

#include "frame/host_services.h"
#include "frame/settings.h"
#include "helpers/market_traits.h"

#include <plinth/funcobj/function_obj.h>
#include <plinth/helpers/rights.h>

#include <classlib/boundary.h>
#include <classlib/string.h>
#include <util/file.h>
#include <util/ini.h>

#include <algorithm>

using namespace plinth;

namespace {

constexpr int kDefaultCycleDays = 45;
constexpr int kDefaultCycleMinutes = 120;

// Blocks of these kinds hold commodities of any market.
constexpr unsigned long kMixedBlockKinds[] = {BLOCKKIND_SELF_SELECTED, 4, 7, 255};

long Setting(const wchar_t* section, const wchar_t* key, DWORD type, int fallback = 0) {
    return ReadSettingInt(HostTable<_IConfigFuncs>(), section, key, type, fallback);
}

int CycleLength(const wchar_t* key, int fallback) {
    const long length = Setting(L"DATA", key, CFGTYPE_GLOBAL, fallback);
    return length < 1 ? fallback : length;
}

bool IsGuest(const _IConfigFuncs* config) {
    return ReadSettingInt(config, L"SomeCfg", L"bGuset", CFGTYPE_TMPMEM, TRUE) != 0;
}

// From the disk, not from the service's image of the file, so that an update of the file is seen.
int BrokerDefault(const _IConfigFuncs* config, long broker, const wchar_t* section, const wchar_t* key) {
    return util::Guarded(0, [&] {
        const std::wstring name = util::Format(L"OEM_RES\\DEFCONF_%d.ini", broker);
        const std::wstring folder = PublishedFolder(config, L"OwnCfg");
        return folder.empty() ? 0 : CYkProfile::GetPrivateProfileIntW(section, key, 0, util::JoinPath(folder, name));
    });
}

bool AccountLetsGuestSync() {
    constexpr long kSyncQuestion = 1;
    constexpr long kSyncAllowed = 6;
    tagAccountValueParam state{.value = kSyncQuestion};
    if (const HostObject account = BorrowHostObject(HostTable<_IMarketIntra>(), CLASSID_ACCOUNT))
        account->GetParam(IDOBJP_SYNCENABLED, &state);
    return state.value == kSyncAllowed;
}

} // namespace

int GetCycDays() {
    return CycleLength(L"CustDayNum", kDefaultCycleDays);
}

int GetCycMins() {
    return CycleLength(L"CustMinNum", kDefaultCycleMinutes);
}

bool CurrentUserIsGuest() {
    const auto* config = HostTable<_IConfigFuncs>();
    return Offers(IniOf(config), &_IIniFuncs::GetLongInt) && IsGuest(config);
}

bool SyncIsEnabled() {
    const auto* config = HostTable<_IConfigFuncs>();
    if (!Offers(IniOf(config), &_IIniFuncs::GetLongInt))
        return false;
    const auto userSyncs = [config] { return ReadSettingInt(config, L"SomeCfg", L"AutoSync", CFGTYPE_GLOBAL, TRUE); };
    const long broker = BrokerNumber(config);
    if (broker == 0)
        return !IsGuest(config) && userSyncs();
    if (!BrokerDefault(config, broker, L"DEF_CONF", L"SELBLK_SYNC_ENABLE") || !userSyncs())
        return false;
    return !IsGuest(config) || AccountLetsGuestSync();
}

int GetServiceType() {
    return Setting(L"ServiceCenter", L"Type", CFGTYPE_OEMDEFCONF);
}

bool CheckLarkEyeInfoShow() {
    return Setting(L"LarkEye", L"InfoShowFlag", CFGTYPE_OEMDEFCONF) == 1;
}

long YkGetWebZXFlag() {
    static long flag = 0;
    if (flag != 0)
        return flag;
    if (const auto* config = HostTable<_IConfigFuncs>())
        flag = BrokerDefault(config, BrokerNumber(config), L"WEBZX", L"flag");
    return flag;
}

bool ApplyColIsShow(unsigned long kind, unsigned long group) {
    const bool isMixed = std::ranges::count(kMixedBlockKinds, kind) > 0;
    if (!isMixed && !TraitsOf(MarketOfGroup(LOWORD(group))).Has(kApplyColumn))
        return false;
    const auto* config = HostTable<_IConfigFuncs>();
    short right = RIGHT_MAIL;
    return Offers(IniOf(config), &_IIniFuncs::GetLongInt) &&
           ReadSettingInt(config, L"Report", L"ShowApplyCol", CFGTYPE_GLOBAL, !CheckRights(&right, 1, RIGHTSMODE_ANY));
}
