// What a key says about its commodity.
#include <plinth/helpers/commodities.h>

#include "frame/host_services.h"
#include "frame/settings.h"
#include "helpers/market_traits.h"

#include <plinth/fieldfmt/field_table.h>
#include <plinth/helpers/dates.h>
#include <plinth/host/data_table.h>

#include <numeric>

using namespace plinth;

namespace {

// The one kind that is not in the group of its market.
constexpr WORD kSeparateGroup = MakeGroupWord(37, 8);
// Reported for kSeparateGroup in place of the group id of its market.
constexpr WORD kSeparateGroupId = 9;

constexpr WORD kReceiptOriginField = 184;
constexpr wchar_t kLondonOrigin = L'E';

constexpr BYTE kKindWithoutAuction = 18;
// In minutes after midnight: 555 is 9:15, and eleven minutes from there run to 565, which is 9:25.
constexpr short kAuctionStart = 9 * 60 + 15;
constexpr short kAuctionMinutes = 11;

constexpr tagYCommodityReference kShanghaiIndex{.market = MARKET_SHANGHAI, .code = "000001"};
constexpr tagYCommodityReference kShenzhenIndex{.market = MARKET_SHENZHEN, .code = "399001"};

// Two commodity kinds share an exchange, and the name is the key under which its starting date is
// looked up in the settings.
struct FuturesExchange {
    BYTE kinds[2];
    const wchar_t* name;
};
constexpr FuturesExchange kFuturesExchanges[] = {{{1, 4}, L"ZHENGZHOU"}, {{2, 5}, L"DALIAN"}, {{3, 6}, L"SHANGHAI"}};

// As yyyymmdd.
long FirstDayOfSingleSideMargin(const _IConfigFuncs* config, BYTE kind) {
    // Later than any real date in this form, so an exchange without a setting makes IsUnilateral
    // answer false.
    constexpr int kNever = 99999999;
    for (const auto& [kinds, name] : kFuturesExchanges) {
        if (kind == kinds[0] || kind == kinds[1])
            return ReadSettingInt(config, L"SINGLE_VOLUME", name, CFGTYPE_GLOBAL, kNever);
    }
    // A kind of no listed exchange gets the earliest date, so for it IsUnilateral needs only a
    // trade date from the host.
    return 0;
}

} // namespace

long GetMarketType(unsigned char market) {
    return TraitsOf(market).type;
}

unsigned short GetMarketGroupIdByGroup(unsigned short group) {
    const BYTE market = MarketOfGroup(group);
    // The one exception is tested before the market's own entry: market 37 with kind 8 gives 9,
    // while other kinds of market 37 give whatever its traits hold.
    return MakeGroupWord(market, KindOfGroup(group)) == kSeparateGroup ? kSeparateGroupId : TraitsOf(market).groupId;
}

int IsStockIndex(const unsigned char& kind) {
    // Only the kind is examined, in the overloads that take a key as well. Use IsCommdityIndex
    // where the market matters.
    return kind == KIND_INDEX || kind == KIND_OTHER_INDEX;
}
int IsStockIndex(const tagYCommodityReference& key) {
    return IsStockIndex(key.kind);
}
int IsStockIndex(const tagYCommodityReference* key) {
    return key && IsStockIndex(*key);
}

int IsCommdityIndex(const tagYCommodityReference& key) {
    const long type = GetMarketType(key.market);
    // On a stock market the kind decides, but on the two index market types a key counts as an
    // index whatever its kind.
    return (type == MARKETTYPE_STOCK && IsStockIndex(key)) || type == MARKETTYPE_INDEX ||
           type == MARKETTYPE_OTHER_INDEX;
}
int IsCommdityIndex(const tagYCommodityReference* key) {
    return key && IsCommdityIndex(*key);
}

int IsCommdityStock(const tagYCommodityReference& key) {
    return GetMarketType(key.market) == MARKETTYPE_STOCK;
}
int IsCommdityStock(const tagYCommodityReference* key) {
    return key && IsCommdityStock(*key);
}

int IsStockCDR(const unsigned char& kind) {
    return kind == KIND_CDR;
}
int IsStockCDR(const tagYCommodityReference& key) {
    // Stricter than the overload for a bare kind, which would also accept this kind on another
    // market.
    return (key.market == MARKET_SHANGHAI || key.market == MARKET_SHENZHEN) && IsStockCDR(key.kind);
}
int IsStockCDR(const tagYCommodityReference* key) {
    return key && IsStockCDR(*key);
}

int IsStockHLT(const tagYCommodityReference& key) {
    // The overload for the kind is enough because the market has just been tested. Keys that fail
    // here cost no call to the host.
    if (key.market != MARKET_SHANGHAI || !IsStockCDR(key.kind))
        return FALSE;
    // The text starts out zeroed, so a call that fills in nothing leads to FALSE.
    tagFieldShowValue origin{.id = kReceiptOriginField};
    HostCall(ModuleTable<_ICalcuFieldFuns>(), &_ICalcuFieldFuns::GetFieldTexts, &key, 1, &origin, 1, nullptr);
    return origin.text[0] == kLondonOrigin;
}
int IsStockHLT(const tagYCommodityReference* key) {
    return key && IsStockHLT(*key);
}

int IsStockKCB(const tagYCommodityReference& key) {
    return key.market == MARKET_SHANGHAI && key.kind == KIND_STAR_BOARD;
}
int IsStockKCB(const tagYCommodityReference* key) {
    return key && IsStockKCB(*key);
}

bool IsFutureIdxByComm(const tagYCommodityReference* key) {
    if (!key || GetMarketType(key->market) != MARKETTYPE_FUTURES)
        return false;
    return (HostCall(HostTable<_IDataInterface>(), &_IDataInterface::GetFuturesFlags, key) & FUTURES_INDEX_FLAG) != 0;
}

bool IsUnilateral(tagYCommodityReference& key) {
    const auto* config = ModuleTable<_IConfigFuncs>();
    const auto* data = ModuleTable<_IDataInterface>();
    tagYkDateTime today{};
    // The order matters: today is filled by the host call before it is compared. As yyyymmdd
    // numbers, 20240105 is on or after 20240101, so the starting day itself counts.
    return config && HostCall(data, &_IDataInterface::GetTradeDate, &today, &key) >= 0 &&
           londate_to_long(today) >= FirstDayOfSingleSideMargin(config, key.kind);
}

bool IsLarkenEyeMarketIndex(const tagYCommodityReference& key) {
    return IsStockIndex(key) && (key == kShanghaiIndex || key == kShenzhenIndex);
}

bool IsPerOpenTime(const tagYCommodityReference* key, short minute) {
    // The end is exclusive, so minute 565 is inside and 566 is not.
    return key && key->kind != kKindWithoutAuction && TraitsOf(key->market).Has(kCallAuction) &&
           minute >= kAuctionStart && minute < kAuctionStart + kAuctionMinutes;
}

int GetPerOpenTimeList(const tagYCommodityReference* key, short* list, int /*room*/) {
    // Indexes are left out here, whereas IsPerOpenTime leaves out one particular kind.
    if (!key || IsStockIndex(key) || !TraitsOf(key->market).Has(kCallAuction))
        return 0;
    // Writes 555, 556 and so on up to 565, so the list needs room for eleven values. A null list
    // merely asks for the count.
    if (list)
        std::iota(list, list + kAuctionMinutes, kAuctionStart);
    return kAuctionMinutes;
}

bool CYKLarkenRegModel::IsCanRegComref(tagYCommodityReference key) {
    return TraitsOf(key.market).Has(kRegistrable);
}

long CYKLarkenRegModel::GetCanRegMarketInfo(long& first, long& second) {
    constexpr long kFirstMarketInfo = 7;
    constexpr long kSecondMarketInfo = 11;
    first = kFirstMarketInfo;
    second = kSecondMarketInfo;
    return OBJR_OK;
}

bool GetSimExchStatusChnInfo(tagSimExchStatusChnInfo* out, const _PrepairDataInfo* reply) {
    // These three fields identify the reply as a tagConnectionReply. They must match before the
    // cast below, and out stays as it was when they do not.
    if (!out || !reply || reply->dataType != REPLYTYPE_CONNECTION || reply->number != CONNECTION_FUNCTION ||
        reply->subKind != CONNECTIONKIND_STATE)
        return false;
    // Crosswise to the names that the page bridge gives these two bytes, and callers read them so.
    const auto* connection = reinterpret_cast<const tagConnectionReply*>(reply);
    *out = {.status = connection->market, .channel = connection->state};
    return true;
}
