#include <plinth/views/name_id_converter.h>

#include "frame/load_order.h"
#include "helpers/caller_array.h"
#include "views/name_tables.h"

#include <plinth/frame/results.h>

[[gnu::init_priority(plinth::load_order::kNameIds)]] CYNameIDConverter::NamesByID CYNameIDConverter::s_mapObjID2Name;
[[gnu::init_priority(plinth::load_order::kNameIds)]] CYNameIDConverter::IDsByName CYNameIDConverter::s_mapObjName2ID;
[[gnu::init_priority(plinth::load_order::kNameIds)]] CYNameIDConverter::NamesByID CYNameIDConverter::s_mapCmdID2Name;
[[gnu::init_priority(plinth::load_order::kNameIds)]] CYNameIDConverter::IDsByName CYNameIDConverter::s_mapCmdName2ID;
[[gnu::init_priority(plinth::load_order::kNameIds)]] CYNameIDConverter::NamesByID CYNameIDConverter::s_mapIconID2Name;
[[gnu::init_priority(plinth::load_order::kNameIds)]] CYNameIDConverter::IDsByName CYNameIDConverter::s_mapIconName2ID;
[[gnu::init_priority(plinth::load_order::kNameIds)]] CYNameIDConverter::IDsByName CYNameIDConverter::s_mapPMsgName2ID;
[[gnu::init_priority(plinth::load_order::kNameIds)]] CYNameIDConverter::IDsByName CYNameIDConverter::s_mapSMsgName2ID;

namespace {

// One of `names` and `ids` is set.
struct MapSource {
    const plinth::NameTable* table;
    CYNameIDConverter::NamesByID* names;
    CYNameIDConverter::IDsByName* ids;
};

// By map type.
constexpr MapSource kMaps[] = {
    {.table = &plinth::kObjectNames, .names = &CYNameIDConverter::s_mapObjID2Name},
    {.table = &plinth::kObjectNames, .ids = &CYNameIDConverter::s_mapObjName2ID},
    {.table = &plinth::kCommandNames, .names = &CYNameIDConverter::s_mapCmdID2Name},
    {.table = &plinth::kCommandNames, .ids = &CYNameIDConverter::s_mapCmdName2ID},
    {.table = &plinth::kIconNames, .names = &CYNameIDConverter::s_mapIconID2Name},
    {.table = &plinth::kIconNames, .ids = &CYNameIDConverter::s_mapIconName2ID},
    {.table = nullptr, .ids = &CYNameIDConverter::s_mapPMsgName2ID},
    {.table = &plinth::kMessageNames, .ids = &CYNameIDConverter::s_mapSMsgName2ID},
};

} // namespace

void CYNameIDConverter::InitializeMap(unsigned mapType, const tagNameID* table, int rowCount) {
    if (!table || rowCount <= 0 || mapType >= std::size(kMaps))
        return;
    const MapSource& map = kMaps[mapType];
    if (!(map.names ? map.names->empty() : map.ids->empty()))
        return;

    for (const tagNameID& row : plinth::CallerArray(table, rowCount)) {
        const std::wstring name(util::ViewOf(row.name));
        if (map.names)
            (*map.names)[row.id] = name;
        else
            (*map.ids)[name] = row.id;
    }
}

int CYNameIDConverter::NameOf(MapType mapType, DWORD id, std::wstring& name) {
    const MapSource& map = kMaps[mapType];
    InitializeMap(mapType, map.table->data(), static_cast<int>(map.table->size()));
    if (const auto found = map.names->find(id); found != map.names->end())
        name = found->second;
    return !map.names->empty();
}

bool CYNameIDConverter::FindID(MapType mapType, const wchar_t* name, DWORD& id) {
    const MapSource& map = kMaps[mapType];
    InitializeMap(mapType, map.table->data(), static_cast<int>(map.table->size()));
    const auto found = map.ids->find(util::Trim(util::ViewOf(name)));
    if (found == map.ids->end())
        return false;
    id = found->second;
    return true;
}

int CYNameIDConverter::ObjID2Str(DWORD id, std::wstring& name) {
    return NameOf(kObjID2Name, id, name);
}

int CYNameIDConverter::ObjStr2ID(const wchar_t* name, DWORD& id) {
    FindID(kObjName2ID, name, id);
    return !s_mapObjName2ID.empty();
}

int CYNameIDConverter::CmdID2Str(DWORD id, std::wstring& name) {
    return NameOf(kCmdID2Name, id, name);
}

int CYNameIDConverter::CmdStr2ID(const wchar_t* name, DWORD& id) {
    FindID(kCmdName2ID, name, id);
    return !s_mapCmdName2ID.empty();
}

int CYNameIDConverter::IconID2Str(DWORD id, std::wstring& name) {
    return NameOf(kIconID2Name, id, name);
}

int CYNameIDConverter::IconStr2ID(const wchar_t* name, DWORD& id) {
    FindID(kIconName2ID, name, id);
    return !s_mapIconName2ID.empty();
}

int CYNameIDConverter::MsgStr2ID(const wchar_t* name, DWORD& id) {
    return FindID(kSMsgName2ID, name, id) ? kMessageFound : OBJR_ERROR;
}
