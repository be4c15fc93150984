// The question that every rights check puts to the host's account object, and the LarkEye levels.
#pragma once

#include "helpers/market_traits.h"

#include <plinth/funcobj/function_obj.h>
#include <plinth/host/account.h>

namespace plinth {

// `parameter` is IDOBJP_CHECKRIGHTS or IDOBJP_CHECKTEMPRIGHTS. False without an account object.
inline bool AskForRights(CFunctionObj* account, DWORD parameter, short* ids, short count, char mode) {
    tagRightsParam query{.mode = mode, .ids = ids, .count = static_cast<WORD>(ids && count > 0 ? count : 0)};
    if (account)
        account->GetParam(parameter, &query);
    return query.granted != 0;
}

// Whether everybody may see the market.
constexpr bool IsFreeMarket(BYTE market) {
    return market == MARKET_SHANGHAI || market == MARKET_SHENZHEN || market == kBothExchangesMarket;
}

inline constexpr short kTopLarkEyeLevel = 3;

// The highest level whose right `holds` confirms, or 0. It is asked about all of them, from the lowest up.
template <class Holds>
int LarkEyeLevel(Holds holds) {
    constexpr short kLevelRights[kTopLarkEyeLevel] = {13, 21, 22};
    int highest = 0;
    for (int level = 1; level <= kTopLarkEyeLevel; ++level) {
        if (holds(kLevelRights[level - 1]))
            highest = level;
    }
    return highest;
}

} // namespace plinth
