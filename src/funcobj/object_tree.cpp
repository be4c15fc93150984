// The tree of function objects, and the data requests that climb it.
#include "funcobj/object_tree.h"

#include "frame/host_calls.h"

#include <plinth/helpers/environment.h>

namespace {

// Null for a parent of the host's that implements only the interface, and so has no child set.
CFunctionObjEx* InTree(CFunctionObj* object) {
    return dynamic_cast<CFunctionObjEx*>(object);
}

} // namespace

bool CFunctionObjEx::WouldBeOwnAncestor(CFunctionObj* parent) const {
    for (const CFunctionObjEx* above = InTree(parent); above; above = above->m_treeParent) {
        if (above == this)
            return true;
    }
    for (const CFunctionObjEx* above = InTree(parent); above; above = above->m_holder) {
        if (above == this)
            return true;
    }
    return false;
}

void CFunctionObjEx::SetParentPointer(CFunctionObj* parent) {
    if (WouldBeOwnAncestor(parent))
        return;
    if (m_treeParent)
        m_treeParent->m_dependants.erase(this);
    m_parent = parent;
    m_treeParent = InTree(parent);
    if (m_treeParent)
        m_treeParent->m_dependants.insert(this);
}

void CFunctionObjEx::MoveToChildSetOf(CFunctionObjEx* holder) {
    if (m_holder)
        m_holder->m_children.erase(this);
    m_holder = holder;
    if (m_holder)
        m_holder->m_children.insert(this);
}

void CFunctionObjEx::JoinParent(CFunctionObj* parent) {
    SetParentPointer(parent);
    MoveToChildSetOf(InTree(parent));
    m_environment = {};
    if (parent)
        parent->GetParam(IDOBJP_ENVIRONMENT, &m_environment);
    m_environment.pageName[std::size(m_environment.pageName) - 1] = L'\0';
}

long CFunctionObjEx::Reparent(CFunctionObj* parent) {
    if (parent == m_parent)
        return OBJR_OK;
    if (WouldBeOwnAncestor(parent))
        return OBJR_BADARG;
    JoinParent(parent);

    // Each child joins afresh, so that all descendants read their environment from the new chain of parents.
    ForEachChild([this](CFunctionObj& member) {
        auto& child = static_cast<CFunctionObjEx&>(member);
        const auto childAlive = child.WatchLifetime();
        child.SetParentPointer(nullptr);
        child.SetParam(IDOBJP_PARENT, static_cast<CFunctionObj*>(this));
        // A splitter ignores the parameter, and must not be left without its parent for that.
        if (childAlive && !child.m_parent)
            child.SetParentPointer(child.m_holder);
    });
    return OBJR_OK;
}

void CFunctionObjEx::OrphanChildren() {
    for (CFunctionObj* child : m_children)
        static_cast<CFunctionObjEx*>(child)->m_holder = nullptr;
    m_children.clear();
    for (CFunctionObjEx* dependant : m_dependants)
        dependant->m_parent = dependant->m_treeParent = nullptr;
    m_dependants.clear();
}

long CFunctionObjEx::PrepareData(unsigned short dataType, void* request, tagPrepairParamAttr* attributes,
                                 CFunctionObj* requester) {
    // The host's answer to the online test may end this object, and then nobody is there to receive the reply.
    const auto alive = WatchLifetime();
    if (!IsOnline() || !alive)
        return OBJR_ERROR;
    if (m_treeParent)
        return m_treeParent->PrepareData(dataType, request, attributes, requester ? requester : this);
    return plinth::HostCall(m_pIData, &_IDataInterface::PrepareData, dataType, request);
}

long CFunctionObjEx::CancelPrepareData(unsigned short* dataTypes, unsigned short count, CFunctionObj*) {
    const auto alive = WatchLifetime();
    if (!IsOnline() || !alive || !plinth::Offers(m_pIData, &_IDataInterface::CancelPrepareData))
        return OBJR_NOSERVICE;
    if (m_treeParent)
        return m_treeParent->CancelPrepareData(dataTypes, count, nullptr);
    return plinth::HostCall(m_pIData, &_IDataInterface::CancelPrepareData, dataTypes, count);
}

long CFunctionObjEx::DeleteData(const tagYCommodityReference* commodity, unsigned char flag, CFunctionObj* requester) {
    if (!plinth::Offers(m_pIData, &_IDataInterface::DeleteData))
        return OBJR_NOSERVICE;
    if (m_treeParent)
        return m_treeParent->DeleteData(commodity, flag, requester);
    return plinth::HostCall(m_pIData, &_IDataInterface::DeleteData, commodity, flag);
}
