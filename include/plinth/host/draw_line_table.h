// The host's table MODID_DRAWLINE: the lines that the user has drawn into charts, and the form in which they travel.
#pragma once

#include <plinth/frame/module_ids.h>
#include <plinth/helpers/commodity_key.h>

#include <string>

// The kind of a new line, and the drawing mode that shows such lines.
inline constexpr WORD DRAWLINEKIND_DEFAULT = 7;

#pragma pack(push, 1)

// All of a line but its text. The library reads only the kind and the commodity.
struct tagDrawLineHead {
    DWORD hostData1 = 0;
    WORD kind = DRAWLINEKIND_DEFAULT;
    BYTE hostData2[6] = {};
    BYTE market = 0;
    char code[8] = {};
    char codeTail = 0;
    BYTE hostData3[35] = {};
    WORD hostData4 = 1;
    BYTE hostData5[98] = {};
};
PLINTH_ASSERT_SIZE(tagDrawLineHead, 157);
PLINTH_ASSERT_OFFSET(tagDrawLineHead, kind, 4);
PLINTH_ASSERT_OFFSET(tagDrawLineHead, market, 12);
PLINTH_ASSERT_OFFSET(tagDrawLineHead, hostData4, 57);
PLINTH_ASSERT_OFFSET(tagDrawLineHead, code, 13);
PLINTH_ASSERT_OFFSET(tagDrawLineHead, codeTail, 21);

struct tagDrawLineRec {
    tagDrawLineHead head;
    std::wstring text;
    // The host's string takes 28 bytes.
    BYTE textPadding[4] = {};
};
PLINTH_ASSERT_SIZE32(tagDrawLineRec, 185);
PLINTH_ASSERT_OFFSET32(tagDrawLineRec, text, 157);

// A line in a mail or on its way into ImportDrawLines. Its text follows, without a terminator.
struct tagDrawLineEntry {
    tagDrawLineHead head;
    DWORD textBytes = 0;
};
PLINTH_ASSERT_SIZE(tagDrawLineEntry, 161);
PLINTH_ASSERT_OFFSET(tagDrawLineEntry, textBytes, 157);

#pragma pack(pop)

struct _IDrawLineFuncs {
    static constexpr DWORD kModuleId = MODID_DRAWLINE;

    ULONG_PTR cbSize;
    // The four that read lines answer 1 on success. The caller constructs the records; `count` holds their number on
    // the way in, and the number filled on the way out.
    long (*GetCommDrawLineCount)(const tagYCommodityReference* key, int* count);
    long (*GetCommDrawLines)(const tagYCommodityReference* key, tagDrawLineRec* lines, int* count);
    void* hostSlots1[1];
    // Takes a run of tagDrawLineEntry. A negative answer is a failure.
    long (*ImportDrawLines)(const tagYCommodityReference* key, const char* entries, long length);
    void* hostSlots2[1];
    // Over all commodities.
    long (*GetDrawLineCount)(int* count);
    long (*GetDrawLines)(tagDrawLineRec* lines, int* count);
};
PLINTH_ASSERT_SLOT(_IDrawLineFuncs, GetCommDrawLineCount, 1);
PLINTH_ASSERT_SLOT(_IDrawLineFuncs, GetCommDrawLines, 2);
PLINTH_ASSERT_SLOT(_IDrawLineFuncs, ImportDrawLines, 4);
PLINTH_ASSERT_SLOT(_IDrawLineFuncs, GetDrawLineCount, 6);
PLINTH_ASSERT_SLOT(_IDrawLineFuncs, GetDrawLines, 7);
