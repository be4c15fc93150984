// The markets and kinds of commodities whose fields are shown in a way of their own.
#pragma once

#include <plinth/helpers/commodity_key.h>

namespace plinth::fields {

inline constexpr BYTE kKindForeignShare = 2;
inline constexpr BYTE kKindFund = 3;
inline constexpr BYTE kKindBond = 4;

bool IsOnStockMarket(const tagYCommodityReference& key);
bool IsOnFuturesMarket(const tagYCommodityReference& key);
// Counted in contracts, whatever the trading unit.
bool IsOption(const tagYCommodityReference& key);
// The order book counts shares, not trading units.
bool HasOrdersInShares(const tagYCommodityReference& key);
// So do the traded volumes.
bool CountsInShares(const tagYCommodityReference& key);
bool HasWholeExerciseRatios(const tagYCommodityReference& key);

} // namespace plinth::fields
