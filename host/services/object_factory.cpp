/*
 * Creates function objects by class number through registered makers, and owns them until they are
 * handed back through ReleaseObj. Shared objects are kept as plain pointers and are not owned
 * here. The same table answers whether the host is online and which views it has.
 */
#include "host/services/object_factory.h"

namespace host {

ObjectFactory::ObjectFactory(SampleHost& host) : views{{TRUE, L"RPT", L"行情报价"}, {FALSE, L"TECH", L"技术分析"}} {
    host.Publish<_IMarketIntra>();
    table<_IMarketIntra>.pFactory = &table<_IObjFactoryFuncs>;

    HOST_OFFER(host, _IObjFactoryFuncs, CreateObj, [this](DWORD classId, CFunctionObj** object, CFunctionObj* parent) {
        return Create(classId, *object, parent);
    });
    // An unknown class gets a null entry from the map's operator[], and so the same error as one
    // taken away.
    HOST_OFFER(host, _IObjFactoryFuncs, GetSharedObj, [this](DWORD classId, CFunctionObj** object, long, long) {
        *object = m_shared[classId];
        return *object ? OBJR_OK : OBJR_ERROR;
    });
    HOST_OFFER(host, _IObjFactoryFuncs, ReleaseObj, [this](CFunctionObj* object) {
        // The entry leaves the map before the object is destroyed at the end of this scope, so a
        // destructor that calls back finds it gone.
        const auto released = m_created.extract(object);
        return OBJR_OK;
    });
    HOST_OFFER(host, _IObjFactoryFuncs, IsObjAlive, CFunctionObjEx::IsFuncObj);
    HOST_OFFER(host, _IObjFactoryFuncs, IsOnline, [this] { return online; });
    HOST_OFFER(host, _IObjFactoryFuncs, GetViewList,
               [this](long first, tagViewListItem* items, long room) { return ListViews(first, items, room); });
}

long ObjectFactory::Create(DWORD classId, CFunctionObj*& object, CFunctionObj* parent) {
    const Maker& make = m_makers[classId];
    if (!make)
        return OBJR_ERROR;
    auto made = make(parent);
    made->SetFunctionID(classId);
    object = made.get();
    m_created[object] = std::move(made);
    return OBJR_OK;
}

long ObjectFactory::ListViews(long first, tagViewListItem* items, long room) const {
    long written = 0;
    // Stops at the room or the end of the list: with two views, a first of 1 and room for 5, it
    // returns 1.
    for (; written < room && first + written < std::ssize(views); ++written)
        items[first + written] = views[first + written];
    return written;
}

} // namespace host
