#include "host/services/account.h"

#include "host/services/object_factory.h"

#include <util/fixed_text.h>

#include <algorithm>

namespace host {

Account::Account(SampleHost& host) : CFunctionObjEx(nullptr), m_host(host) {
    host.Get<ObjectFactory>().Share(CLASSID_ACCOUNT, this);
    // As in a real terminal, where some default-constructed object has long since fetched it.
    m_pAccount = this;
    HOST_OFFER(host, _IDataInterface, RuntimeNameToId, [this](const wchar_t* name) { return RuntimeId(name); });
}

long Account::GetParam(unsigned long id, void* value) {
    switch (id) {
    case IDOBJP_CHECKRIGHTS:
    case IDOBJP_CHECKTEMPRIGHTS:
        AnswerRights(id, *static_cast<tagRightsParam*>(value));
        return OBJR_OK;
    case IDOBJP_HIDEFUNCFLAG:
    case IDOBJP_SYNCENABLED:
        static_cast<tagAccountValueParam*>(value)->value = id == IDOBJP_SYNCENABLED ? syncState : hideFunctionFlag;
        return OBJR_OK;
    case IDOBJP_USERINFO: {
        auto& request = *static_cast<tagUserInfoParam*>(value);
        m_host.Record(infoKinds, request.kind);
        if (const auto detail = details.find(request.name); detail != details.end())
            util::CopyCut(request.value, detail->second);
        return OBJR_OK;
    }
    case IDOBJP_RUNTIMEVALUE: {
        auto& request = *static_cast<tagRuntimeValueParam*>(value);
        m_host.Record(runtimeItems, {request.itemId, request.argument});
        if (request.itemId >= 0 && request.itemId < std::ssize(runtimeValues))
            util::CopyCut(request.text, runtimeValues[request.itemId].second);
        return OBJR_OK;
    }
    default:
        return CFunctionObjEx::GetParam(id, value);
    }
}

void Account::AnswerRights(DWORD parameter, tagRightsParam& query) {
    const std::vector<short> ids(query.ids, query.ids + query.count);
    const std::set<short>& held = parameter == IDOBJP_CHECKRIGHTS ? rights : temporaryRights;
    const auto isHeld = [&](short id) { return held.contains(id); };
    query.granted = query.mode == RIGHTSMODE_ANY ? std::ranges::any_of(ids, isHeld) : std::ranges::all_of(ids, isHeld);
    m_host.Record(questions, {parameter, ids, query.mode});
}

long Account::RuntimeId(std::wstring_view name) const {
    const auto found = std::ranges::find_if(runtimeValues, [&](const auto& item) { return item.first == name; });
    return found == runtimeValues.end() ? OBJR_ERROR : static_cast<long>(found - runtimeValues.begin());
}

} // namespace host
