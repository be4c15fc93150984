// What the library knows of each market.
#pragma once

#include <plinth/helpers/commodities.h>

namespace plinth {

inline constexpr BYTE kBothExchangesMarket = 14;
inline constexpr BYTE kBlockIndexMarket = 20;

enum MarketFeature : unsigned {
    kCallAuction = 1,
    kRegistrable = 2, // For the LarkEye models.
    kApplyColumn = 4, // Its reports may show the column of product applications.
};

struct MarketTraits {
    BYTE market;
    long type = MARKETTYPE_NONE;
    WORD groupId = 0;
    unsigned features = 0;

    bool Has(MarketFeature feature) const { return (features & feature) != 0; }
};

MarketTraits TraitsOf(BYTE market);

} // namespace plinth
