// The host's object factory, and its list of views.
#pragma once

#include "host/sample_host.h"

#include <plinth/funcobj/function_obj_ex.h>

namespace host {

class ObjectFactory : public Service {
public:
    using Maker = std::function<std::unique_ptr<CFunctionObjEx>(CFunctionObj* parent)>;

    explicit ObjectFactory(SampleHost& host);

    // An empty maker, or a null object, takes the class away. A shared object stays its service's.
    void AddClass(DWORD classId, Maker maker) { m_makers[classId] = std::move(maker); }
    void Share(DWORD classId, CFunctionObj* object) { m_shared[classId] = object; }
    // The objects that were created and have not come back.
    size_t Outstanding() const { return m_created.size(); }

    bool online = true;
    std::vector<tagViewListItem> views;

private:
    long Create(DWORD classId, CFunctionObj*& object, CFunctionObj* parent);
    long ListViews(long first, tagViewListItem* items, long room) const;

    std::map<DWORD, Maker> m_makers;
    std::map<DWORD, CFunctionObj*> m_shared;
    std::map<CFunctionObj*, std::unique_ptr<CFunctionObjEx>> m_created;
};

} // namespace host
