#include "helpers/market_traits.h"

namespace plinth {
namespace {

constexpr MarketTraits kMarkets[] = {
    {MARKET_SHANGHAI, MARKETTYPE_STOCK, 1, kCallAuction | kRegistrable | kApplyColumn},
    {MARKET_SHENZHEN, MARKETTYPE_STOCK, 1, kCallAuction | kRegistrable | kApplyColumn},
    {MARKET_HONGKONG, MARKETTYPE_STOCK, 2},
    {kBothExchangesMarket, MARKETTYPE_NONE, 1, kCallAuction | kApplyColumn},
    {17, MARKETTYPE_OTHER, 7},
    {18, MARKETTYPE_INDEX, 6},
    {19, MARKETTYPE_OTHER_INDEX, 0, kRegistrable | kApplyColumn},
    {kBlockIndexMarket, MARKETTYPE_OTHER_INDEX, 8, kRegistrable | kApplyColumn},
    {32, MARKETTYPE_FUTURES, 3},
    {33, MARKETTYPE_FUTURES, 4},
    {37, MARKETTYPE_FUTURES, 4},
    {53, MARKETTYPE_FUTURES, 5, kCallAuction},
    {MARKET_NUMBERED_FUTURES, MARKETTYPE_FUTURES, 5},
    {55, MARKETTYPE_FUTURES, 5, kCallAuction},
};

} // namespace

MarketTraits TraitsOf(BYTE market) {
    for (const MarketTraits& traits : kMarkets) {
        if (traits.market == market)
            return traits;
    }
    return {market};
}

} // namespace plinth
