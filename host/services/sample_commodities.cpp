// The commodities of the sample market. Their figures are made up.
#include "host/services/market.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

// The made-up facts about one commodity, from which Quote derives the rest of its figures. The
// previous close must not be zero, as percentages are divided by it.
struct Listing {
    BYTE market;
    BYTE kind;
    std::string_view code;
    std::wstring_view name;
    double previousClose;
    double last;
    // Quote multiplies this by 100 for the volume, for indices and futures as well as stocks.
    double lotsTraded;
};

constexpr BYTE SH = MARKET_SHANGHAI;
constexpr BYTE SZ = MARKET_SHENZHEN;
constexpr BYTE HK = MARKET_HONGKONG;

// A code alone doesn't identify a row: 000001 is an index in Shanghai and a stock in Shenzhen.
constexpr Listing kListings[] = {
    {SH, KIND_INDEX, "000001", L"上证指数", 3038.23, 3054.64, 318200000},
    {SH, KIND_INDEX, "000300", L"沪深300", 3562.22, 3569.99, 142600000},
    {SZ, KIND_INDEX, "399001", L"深证成指", 9555.42, 9612.75, 452100000},
    {SH, kStockKind, "600000", L"浦发银行", 7.05, 7.12, 412350},
    {SH, kStockKind, "600009", L"上海机场", 36.48, 36.10, 68420},
    {SH, kStockKind, "600019", L"宝钢股份", 6.52, 6.61, 735100},
    {SH, kStockKind, "600028", L"中国石化", 6.21, 6.21, 1268400},
    {SH, kStockKind, "600036", L"招商银行", 31.30, 31.02, 659870},
    {SH, kStockKind, "600050", L"中国联通", 4.69, 4.75, 2210500},
    {SH, kStockKind, "600104", L"上汽集团", 14.86, 15.07, 198230},
    {SH, kStockKind, "600276", L"恒瑞医药", 48.60, 47.35, 386900},
    {SH, kStockKind, "600519", L"贵州茅台", 1722.00, 1715.50, 25640},
    {SH, kStockKind, "600887", L"伊利股份", 28.40, 28.76, 334180},
    {SH, kStockKind, "600900", L"长江电力", 24.95, 25.08, 571300},
    {SH, kStockKind, "601318", L"中国平安", 42.35, 42.02, 497760},
    {SH, kStockKind, "601398", L"工商银行", 5.17, 5.15, 3156200},
    {SH, KIND_STAR_BOARD, "688981", L"中芯国际", 45.88, 47.20, 241570},
    {SH, KIND_CDR, "689009", L"九号公司", 29.10, 30.25, 58310},
    {SH, kFundKind, "510300", L"沪深300ETF", 3.556, 3.565, 8120400},
    {SH, kBondKind, "019547", L"16国债19", 108.420, 108.515, 1260},
    {SZ, kStockKind, "000001", L"平安银行", 10.23, 10.60, 3750200},
    {SZ, kStockKind, "000002", L"万科Ａ", 9.62, 9.41, 1482600},
    {SZ, kStockKind, "000063", L"中兴通讯", 28.71, 29.18, 1093400},
    {SZ, kStockKind, "000333", L"美的集团", 62.10, 62.88, 263900},
    {SZ, kStockKind, "000651", L"格力电器", 39.05, 38.72, 351720},
    {SZ, kStockKind, "000858", L"五粮液", 156.30, 157.95, 187450},
    {SZ, kStockKind, "002415", L"海康威视", 33.60, 33.21, 302880},
    {SZ, kStockKind, "002594", L"比亚迪", 208.40, 209.75, 141030},
    {SZ, kStockKind, "300750", L"宁德时代", 183.00, 181.00, 329640},
    {HK, kHongKongStockKind, "00001", L"长和", 39.450, 39.150, 94200},
    {HK, kHongKongStockKind, "00005", L"汇丰控股", 59.050, 59.300, 286100},
    {HK, kHongKongStockKind, "00700", L"腾讯控股", 289.600, 283.800, 331500},
    {kFuturesMarket, 3, "cu2405", L"沪铜2405", 72150, 72680, 1854},
};

int DecimalsOf(const Listing& listing) {
    if (listing.market == kFuturesMarket)
        return 0;
    // The conditional applies to the whole chain of tests, so Hong Kong, funds and bonds get three
    // decimals and the others two.
    return listing.market == HK || listing.kind == kFundKind || listing.kind == kBondKind ? 3 : 2;
}

// Fills a commodity's fields from its listing by fixed arithmetic, so the same listing gives the
// same quote on every run. For SH600000, closing at 7.05 before and now at 7.12, the steps below
// give an open of 7.07, a high of 7.16 and a low of 7.02.
void Quote(Commodity& commodity, const Listing& listing) {
    constexpr double kLot = 100;
    const int decimals = DecimalsOf(listing);
    const double ticksPerUnit = std::pow(10, decimals);
    // Rounds to the commodity's own decimals: with two, 7.0675 becomes 706.75, then 707, then
    // 7.07.
    const auto toTick = [&](double price) { return std::round(price * ticksPerUnit) / ticksPerUnit; };
    const auto setAgainstClose = [&](WORD field, double value, double price) {
        // Gives 1 above the previous close, -1 below it and 0 when equal. The price is passed
        // apart from the value because a change or a percentage takes its direction from the last
        // price.
        const int direction = (price > listing.previousClose) - (price < listing.previousClose);
        commodity.Set(field, value, static_cast<signed char>(direction));
    };

    const double change = listing.last - listing.previousClose;
    // The open lies a quarter of the way from the previous close to the last price: 7.05 + 0.07 /
    // 4 = 7.0675 before rounding.
    const double open = toTick(listing.previousClose + change / 4);
    // High and low start from the larger and the smaller of open and last, so that both prices
    // fall within the day's range.
    const double high = toTick(std::max(open, listing.last) * 1.006);
    const double low = toTick(std::min(open, listing.last) * 0.993);
    const double volume = listing.lotsTraded * kLot;

    commodity.Set(kFieldDecimals, decimals);
    commodity.Set(kFieldTradingUnit, kLot);
    commodity.Set(kFieldPreviousClose, listing.previousClose);
    setAgainstClose(kFieldOpen, open, open);
    setAgainstClose(kFieldHigh, high, high);
    setAgainstClose(kFieldLow, low, low);
    setAgainstClose(kFieldLast, listing.last, listing.last);
    setAgainstClose(kFieldChange, change, listing.last);
    setAgainstClose(kFieldChangePercent, change / listing.previousClose * 100, listing.last);
    // For SH600000 this is (7.16 - 7.02) / 7.05 * 100, about 1.99 percent.
    commodity.Set(kFieldAmplitude, (high - low) / listing.previousClose * 100);
    commodity.Set(kFieldVolume, volume);

    const bool isIndex = listing.kind == KIND_INDEX;
    constexpr double kAverageSharePrice = 12;
    // An index's points are not a price per share, so a fixed average price stands in. Others use
    // the middle of open and last: 41,235,000 shares at 7.095 make 292,562,325.
    commodity.Set(kFieldAmount, volume * (isIndex ? kAverageSharePrice : (open + listing.last) / 2));
    // Share counts, turnover and earnings are set just for two-decimal commodities that are not
    // indices; for the others these fields are not set here.
    if (isIndex || decimals != 2)
        return;
    // The remainder spreads turnover from 0.2 to just under 1.9, so the divisions below never meet
    // zero. A last price of 7.12 leaves 0.32 and gives 0.52 percent.
    const double turnover = 0.2 + std::fmod(listing.last, 1.7);
    commodity.Set(kFieldTurnover, turnover);
    // Worked back from turnover, so that volume, turnover and floating shares agree. The total
    // uses 120 in place of 100, which makes five sixths of the shares floating.
    commodity.Set(kFieldFloatingShares, std::round(volume / turnover * 100));
    commodity.Set(kFieldTotalShares, std::round(volume / turnover * 120));
    commodity.Set(kFieldEarningsRatio, 4 + std::fmod(listing.last, 27));
}

} // namespace

void ListSampleCommodities(Market& market) {
    for (const Listing& listing : kListings)
        Quote(market.Add(listing.market, listing.kind, listing.code, listing.name), listing);
}

} // namespace host
