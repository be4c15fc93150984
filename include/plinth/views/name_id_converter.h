// Conversion between the names and the IDs of objects, commands, icons and messages.
#pragma once

#include <plinth/base.h>
#include <util/text.h>

#include <map>
#include <string>

struct tagNameID {
    DWORD id;
    const wchar_t* name;
};
PLINTH_ASSERT_SIZE32(tagNameID, 8);

// Names match without regard to case or to white space around them. Each map is filled on its first use.
class PLINTH_API CYNameIDConverter {
public:
    using NamesByID = std::map<DWORD, std::wstring>;
    using IDsByName = std::map<std::wstring, DWORD, StringCmp>;

    // These answer 1 even for an unknown ID or name, and then leave the output as it was.
    static int ObjID2Str(DWORD id, std::wstring& name);
    static int ObjStr2ID(const wchar_t* name, DWORD& id);
    static int CmdID2Str(DWORD id, std::wstring& name);
    static int CmdStr2ID(const wchar_t* name, DWORD& id);
    static int IconID2Str(DWORD id, std::wstring& name);
    static int IconStr2ID(const wchar_t* name, DWORD& id);

    // Answers kMessageFound, or -1 for an unknown name.
    static int MsgStr2ID(const wchar_t* name, DWORD& id);
    static constexpr int kMessageFound = 2;

    static NamesByID s_mapObjID2Name;
    static IDsByName s_mapObjName2ID;
    static NamesByID s_mapCmdID2Name;
    static IDsByName s_mapCmdName2ID;
    static NamesByID s_mapIconID2Name;
    static IDsByName s_mapIconName2ID;
    static IDsByName s_mapPMsgName2ID; // no table fills it
    static IDsByName s_mapSMsgName2ID;

protected:
    // The maps above, in their order.
    enum MapType : unsigned {
        kObjID2Name,
        kObjName2ID,
        kCmdID2Name,
        kCmdName2ID,
        kIconID2Name,
        kIconName2ID,
        kPMsgName2ID,
        kSMsgName2ID,
    };

    CYNameIDConverter() = default;

    // Fills the map from the table, unless it holds something already.
    static void InitializeMap(unsigned mapType, const tagNameID* table, int rowCount);

private:
    static int NameOf(MapType mapType, DWORD id, std::wstring& name);
    static bool FindID(MapType mapType, const wchar_t* name, DWORD& id);
};
