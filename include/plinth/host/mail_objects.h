// The parameters of the host objects that mail pages drive: the mail windows, the block selector, formulas and charts.
#pragma once

#include <plinth/helpers/commodity_key.h>

class CFunctionObj;

// Of the shared object CLASSID_MAIL; each opens a window.
inline constexpr DWORD IDOBJP_MAILOPEN = 1507;      // tagMailWindowParam
inline constexpr DWORD IDOBJP_MAILMAINWND = 1508;   // tagMailWindowParam
inline constexpr DWORD IDOBJP_MAILLISTWND = 1509;   // tagMailWindowParam
inline constexpr DWORD IDOBJP_MAILLARKWND = 1510;   // tagTempRightParam
inline constexpr DWORD IDOBJP_MAILRETURNWND = 1511; // tagMailWindowParam

// Of CLASSID_SELECT_BLOCK. The first two come with its start-up record.
inline constexpr DWORD IDOBJP_SELMULTIPLE = 1528; // tagByteParam: whether several blocks may be chosen
inline constexpr DWORD IDOBJP_SELKIND = 1561;     // tagLongParam: the BLOCKKIND_ to choose from
inline constexpr DWORD IDOBJP_SELBLOCK = 1600;    // tagSelectedBlocksParam

// Of CLASSID_APPLY_FORMULA.
inline constexpr DWORD IDOBJP_APPLYFORMULA = 1601; // tagMailAttachParam

// Of the chart view, and of the CLASSID_CHART objects in it.
inline constexpr DWORD IDOBJP_DRAWLINEMODE = 1519; // tagDrawLineModeParam
inline constexpr DWORD IDOBJP_FINDCHILDREN = 1602; // tagFindChildrenParam
inline constexpr DWORD IDOBJP_DRAWLINES = 1603;    // tagDrawBlock

// Makes the terminal's charts read their drawing lines again.
inline constexpr WPARAM COMMAND_RELOAD_DRAWLINES = 38050;

struct tagMailWindowParam {
    DWORD cbSize = sizeof(tagMailWindowParam);
    const wchar_t* text = nullptr;
    DWORD length = 0;
};
PLINTH_ASSERT_SIZE32(tagMailWindowParam, 12);

struct tagSelectedBlocksParam {
    DWORD cbSize = sizeof(tagSelectedBlocksParam);
    tagYBlockInfo* items = nullptr;
    long count = 0; // The room on the way in, the number chosen on the way out.
};
PLINTH_ASSERT_SIZE32(tagSelectedBlocksParam, 12);
PLINTH_ASSERT_OFFSET32(tagSelectedBlocksParam, items, 4);
PLINTH_ASSERT_OFFSET32(tagSelectedBlocksParam, count, 8);

// Without items it asks for the count. The objects stay the view's.
struct tagFindChildrenParam {
    DWORD cbSize = sizeof(tagFindChildrenParam);
    DWORD classId = 0;
    CFunctionObj** items = nullptr;
    long count = 0;
};
PLINTH_ASSERT_SIZE32(tagFindChildrenParam, 16);
PLINTH_ASSERT_OFFSET(tagFindChildrenParam, classId, 4);
PLINTH_ASSERT_OFFSET(tagFindChildrenParam, items, 8);
PLINTH_ASSERT_OFFSET32(tagFindChildrenParam, count, 12);

#pragma pack(push, 1)

struct tagByteParam {
    DWORD cbSize = sizeof(tagByteParam);
    BYTE value = 0;
};
PLINTH_ASSERT_SIZE(tagByteParam, 5);

struct tagMailAttachParam {
    DWORD cbSize = sizeof(tagMailAttachParam);
    BYTE type = 0;
    wchar_t description[128] = {};
    const char* data = nullptr;
    long length = 0;
    BYTE reserved[40] = {};
};
PLINTH_ASSERT_SIZE32(tagMailAttachParam, 309);
PLINTH_ASSERT_OFFSET(tagMailAttachParam, data, 261);
PLINTH_ASSERT_OFFSET(tagMailAttachParam, type, 4);
PLINTH_ASSERT_OFFSET(tagMailAttachParam, description, 5);
PLINTH_ASSERT_OFFSET32(tagMailAttachParam, length, 265);
PLINTH_ASSERT_OFFSET32(tagMailAttachParam, reserved, 269);

struct tagDrawLineModeParam {
    DWORD cbSize = sizeof(tagDrawLineModeParam);
    WORD mode = 0;
};
PLINTH_ASSERT_SIZE(tagDrawLineModeParam, 6);

// How a chart was set up when lines were drawn into it.
struct tagDrawBlock {
    DWORD cbSize; // Anything but the record's size says that the rest is unused.
    BYTE hostData1[1444];
    WORD mode;
    BYTE hostData2[3];
};
PLINTH_ASSERT_SIZE(tagDrawBlock, 1453);
PLINTH_ASSERT_OFFSET(tagDrawBlock, mode, 1448);

#pragma pack(pop)
