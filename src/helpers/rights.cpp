#include <plinth/helpers/rights.h>

#include "frame/host_services.h"
#include "helpers/caller_array.h"
#include "helpers/rights_query.h"

#include <plinth/helpers/commodities.h>

#include <util/text.h>

#include <algorithm>

using namespace plinth;

namespace {

constexpr short kShanghaiLevel2 = 5;
constexpr short kShenzhenLevel2 = 9;
constexpr short kMostRightsOfMarket = 3;

struct MarketRights {
    BYTE firstMarket;
    BYTE lastMarket;
    short ids[kMostRightsOfMarket]; // Filled up with zeros.
};
constexpr MarketRights kMarketRights[] = {
    {MARKET_SHANGHAI, MARKET_SHANGHAI, {kShanghaiLevel2}},
    {MARKET_SHENZHEN, MARKET_SHENZHEN, {kShenzhenLevel2}},
    {MARKET_HONGKONG, MARKET_HONGKONG, {1, 2, 205}},
    {kBothExchangesMarket, kBothExchangesMarket, {kShanghaiLevel2, kShenzhenLevel2}},
    {17, 17, {210}},
    {18, 18, {209}},
    {32, 32, {18, 19, 207}},
    {33, 36, {10, 206}},
    {37, 45, {208}},
    {53, 53, {45}},
    {MARKET_NUMBERED_FUTURES, MARKET_NUMBERED_FUTURES, {44}},
    {55, 55, {45}},
};

constexpr std::wstring_view kLarkEyeFormulas[] = {L"DDX",   L"DDY",  L"DDZ",   L"JGCC", L"DHCC", L"ZHCC", L"SHCC",
                                                  L"ZLZJL", L"PH",   L"DH",    L"PI",   L"PA",   L"PV",   L"YKNLX",
                                                  L"YKWLX", L"ZLYD", L"YKTYX", L"HJJT", L"FJXC", L"FJXD", L"ZLKPD"};

HostObject BorrowAccount() {
    return BorrowHostObject(ModuleTable<_IMarketIntra>(), CLASSID_ACCOUNT);
}

std::span<const short> RightsOf(BYTE market) {
    for (const MarketRights& row : kMarketRights) {
        if (market >= row.firstMarket && market <= row.lastMarket)
            return {row.ids, std::ranges::find(row.ids, 0)};
    }
    return {};
}

bool MaySee(BYTE market) {
    if (IsFreeMarket(market))
        return true;
    short ids[kMostRightsOfMarket] = {};
    return CheckRights(ids, static_cast<short>(GetRightsForExch(market, ids, kMostRightsOfMarket)), RIGHTSMODE_ANY);
}

} // namespace

bool CheckRights(short* ids, short count, char mode) {
    return AskForRights(BorrowAccount().get(), IDOBJP_CHECKRIGHTS, ids, count, mode);
}

bool CheckTempRights(short* ids, short count, char mode) {
    return AskForRights(BorrowAccount().get(), IDOBJP_CHECKTEMPRIGHTS, ids, count, mode);
}

bool CheckRight(short id) {
    return CheckRights(&id, 1, RIGHTSMODE_ALL);
}

bool CheckTempRights(short id) {
    return CheckTempRights(&id, 1, RIGHTSMODE_ALL);
}

int GetRightsForExch(unsigned char market, short* ids, short room) {
    const std::span<const short> rights = RightsOf(market);
    if (rights.size() <= CallerArray(ids, room).size())
        std::ranges::copy(rights, ids);
    return static_cast<int>(rights.size());
}

bool CheckRightsForExch(unsigned char* markets, short count, char mode) {
    if (!markets && count > 0)
        return false;
    const auto listed = CallerArray(markets, count);
    if (mode != RIGHTSMODE_ANY)
        return std::ranges::all_of(listed, MaySee);
    // Block indexes are free only here. When all markets are wanted, the host decides, from an empty list of rights.
    return std::ranges::any_of(listed, [](BYTE market) { return market == kBlockIndexMarket || MaySee(market); });
}

bool CheckRightsForExch(unsigned char market) {
    return CheckRightsForExch(&market, 1, RIGHTSMODE_ANY);
}

bool CheckL2Right(const tagYCommodityReference* key) {
    if (!key || (key->market != MARKET_SHANGHAI && key->market != MARKET_SHENZHEN) || IsStockIndex(key))
        return false;
    short right = key->market == MARKET_SHANGHAI ? kShanghaiLevel2 : kShenzhenLevel2;
    return CheckRights(&right, 1, RIGHTSMODE_ANY);
}

int GetLarkEyeRights() {
    return LarkEyeLevel(CheckRight);
}

int GetHideFuncObjCflg() {
    tagAccountValueParam flag;
    if (const HostObject account = BorrowAccount())
        account->GetParam(IDOBJP_HIDEFUNCFLAG, &flag);
    return flag.value;
}

bool IsLarkenEyeFormula(wchar_t* name) {
    return std::ranges::any_of(
        kLarkEyeFormulas, [name](std::wstring_view known) { return util::EqualsNoCase(known, util::ViewOf(name)); });
}
