// The host's table MODID_SMARTKB, the smart keyboard (type-ahead search), and the records it shares with objects.
#pragma once

#include <plinth/frame/module_ids.h>
#include <plinth/helpers/commodity_key.h>

inline constexpr DWORD SMARTKBCMD_REINIT = 268;    // No record.
inline constexpr DWORD SMARTKBCMD_REGISTER = 1508; // tagSmartKBProvider

struct tagSmartKBProvider {
    DWORD cbSize = sizeof(tagSmartKBProvider);
    const wchar_t* text = nullptr;
    DWORD size = 0; // Characters, the terminator included.
};
PLINTH_ASSERT_SIZE32(tagSmartKBProvider, 12);

inline constexpr WORD SMARTKBITEM_COMMODITY = 8;

#pragma pack(push, 1)
struct tagSmartKBFound {
    WORD itemKind;
    BYTE hostData1[6];
    tagYCommodityReference key;
    BYTE hostData2[617];
    wchar_t name[32];
};
#pragma pack(pop)
PLINTH_ASSERT_SIZE(tagSmartKBFound, 700);
PLINTH_ASSERT_OFFSET(tagSmartKBFound, key, 8);
PLINTH_ASSERT_OFFSET(tagSmartKBFound, name, 636);

struct tagSmartKBSearch {
    long firstSelector;
    long secondSelector;
    wchar_t key[20];
    tagSmartKBFound* items;
    long count; // The room on the way in, the number found on the way out.
};
PLINTH_ASSERT_SIZE32(tagSmartKBSearch, 56);
PLINTH_ASSERT_OFFSET(tagSmartKBSearch, key, 8);
PLINTH_ASSERT_OFFSET(tagSmartKBSearch, items, 48);
PLINTH_ASSERT_OFFSET32(tagSmartKBSearch, count, 52);

// What the user chose, handed to the active object.
struct tagSmartKBResult {
    DWORD cbSize;
    BYTE hostData[80];
};
PLINTH_ASSERT_SIZE(tagSmartKBResult, 84);

struct tagSmartKBItem {
    wchar_t key[339]; // The host keeps data of its own behind the terminator.
};
PLINTH_ASSERT_SIZE(tagSmartKBItem, 678);

struct tagSmartKBEntry {
    BYTE hostData[64];
};
PLINTH_ASSERT_SIZE(tagSmartKBEntry, 64);

// As nEntries, says that the list takes no entries.
inline constexpr long SMARTKB_NO_ENTRIES = -1;

// What an object offers to the smart keyboard.
struct tagSmartKBItemList {
    DWORD cbSize = sizeof(tagSmartKBItemList);
    long nMaxItems = 0;
    long nItems = 0;
    tagSmartKBItem* items = nullptr; // Null asks only for the counts.
    long nEntries = 0;
    tagSmartKBEntry* entries = nullptr;
};
PLINTH_ASSERT_SIZE32(tagSmartKBItemList, 24);
PLINTH_ASSERT_OFFSET32(tagSmartKBItemList, items, 12);
PLINTH_ASSERT_OFFSET32(tagSmartKBItemList, nEntries, 16);
PLINTH_ASSERT_OFFSET32(tagSmartKBItemList, entries, 20);

struct _ISmartKBFuncs {
    static constexpr DWORD kModuleId = MODID_SMARTKB;

    ULONG_PTR cbSize;
    // 1 on success.
    long (*SmartKBSearch)(tagSmartKBSearch* request);
    long (*SmartKBCommand)(DWORD command, void* record);
};
