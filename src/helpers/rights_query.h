// The question that every rights check puts to the host's account object.
#pragma once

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

} // namespace plinth
