/*
 * Answers yes-or-no questions about a commodity from the market and kind in its key alone, so the
 * kind must be filled in before IsOption or HasOrdersInShares is asked.
 */
#include "fieldfmt/markets.h"

#include <plinth/helpers/commodities.h>

#include <algorithm>

namespace plinth::fields {
namespace {

constexpr BYTE kKindFamilyMask = 0xF0;
constexpr BYTE kOptionKinds = 0x40;

constexpr BYTE kOverseasMarkets[] = {47, 48, 49, 50};
constexpr BYTE kWholeRatioMarkets[] = {53, MARKET_NUMBERED_FUTURES, 55};

} // namespace

bool IsOnStockMarket(const tagYCommodityReference& key) {
    return GetMarketType(key.market) == MARKETTYPE_STOCK;
}

bool IsOnFuturesMarket(const tagYCommodityReference& key) {
    return GetMarketType(key.market) == MARKETTYPE_FUTURES;
}

bool IsOption(const tagYCommodityReference& key) {
    // Only the upper four bits count: kind 0x43 gives 0x40 and is an option, while kKindBond,
    // 0x04, gives 0.
    return (key.kind & kKindFamilyMask) == kOptionKinds;
}

bool HasOrdersInShares(const tagYCommodityReference& key) {
    return key.market == MARKET_HONGKONG || (key.market == MARKET_SHANGHAI && key.kind == KIND_OTHER_INDEX);
}

bool CountsInShares(const tagYCommodityReference& key) {
    // Built on HasOrdersInShares, so a market added there counts its volumes in shares as well.
    return HasOrdersInShares(key) || std::ranges::count(kOverseasMarkets, key.market) > 0;
}

bool HasWholeExerciseRatios(const tagYCommodityReference& key) {
    return std::ranges::count(kWholeRatioMarkets, key.market) > 0;
}

} // namespace plinth::fields
