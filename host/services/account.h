// The shared account object: the user's rights, details and run-time values.
#pragma once

#include "host/sample_host.h"

#include <plinth/funcobj/function_obj_ex.h>
#include <plinth/host/account.h>

#include <set>

namespace host {

class Account : public Service, public CFunctionObjEx {
public:
    explicit Account(SampleHost& host);

    long GetParam(unsigned long id, void* value) override;

    // The sample user has Hong Kong quotes, Shanghai's level 2 and the mail service.
    std::set<short> rights{1, 5, RIGHT_MAIL};
    std::set<short> temporaryRights;
    long hideFunctionFlag = 0;
    long syncState = 0;
    std::map<std::wstring, std::wstring> details{{L"nickname", L"演示用户"}, {L"city", L"上海"}};
    // An item's ID is its place here.
    std::vector<std::pair<std::wstring, std::wstring>> runtimeValues{{L"server", L"127.0.0.1"},
                                                                     {L"channel", L"sample"}};

    struct RightsQuestion {
        DWORD parameter;
        std::vector<short> ids;
        char mode;
        bool operator==(const RightsQuestion&) const = default;
    };
    std::vector<RightsQuestion> questions;
    // The information kinds and the run-time (item, argument) pairs asked for, in order.
    std::vector<long> infoKinds;
    std::vector<std::pair<long, long>> runtimeItems;

private:
    void AnswerRights(DWORD parameter, tagRightsParam& query);
    long RuntimeId(std::wstring_view name) const;

    SampleHost& m_host;
};

} // namespace host
