#include <plinth/frame/entry_points.h>

#include "frame/app.h"
#include "frame/host_services.h"

#include <classlib/boundary.h>

long Initialize(HostResolver resolver) {
    util::Guarded([&] { theApp.Initialize(resolver); });
    return OBJR_OK;
}

long GetModuleIDList(DWORD* ids, DWORD* count) {
    if (!count)
        return OBJR_OK;
    DWORD listed = 0;
    for (const auto& table : theApp.Tables()) {
        if (ids && listed == *count)
            break;
        if (ids)
            ids[listed] = table.first;
        ++listed;
    }
    *count = listed;
    return OBJR_OK;
}

long GetModuleInterface(DWORD moduleId, void** table) {
    const auto own = theApp.Tables().find(moduleId);
    if (own == theApp.Tables().end())
        return GetHostInterface(moduleId, table);
    if (!table)
        return OBJR_BADARG;
    *table = own->second;
    return OBJR_OK;
}

long ReleaseObj(void* block) {
    ::operator delete(block);
    return OBJR_OK;
}

long CreateObj(DWORD, void**, void*) {
    return OBJR_OK;
}

long GetObjectIDList(DWORD*, DWORD*) {
    return OBJR_OK;
}

long Release() {
    return OBJR_OK;
}

long GetModualVersion() {
    return OBJR_OK;
}
