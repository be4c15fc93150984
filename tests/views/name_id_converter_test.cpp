/*
 * Exercises the lookups between names and IDs, in both directions, and the static maps behind
 * them. A lookup fills the map it needs from a built-in table, and InitializeMap does the same
 * from a table handed to it, provided that the map is still unfilled. The tests read those shared
 * maps directly and count on finding them unfilled at their start, so state left by an earlier
 * test in the same process would break them.
 */
#include <plinth/views/name_id_converter.h>

#include <gtest/gtest.h>

namespace {

using Converter = CYNameIDConverter;

TEST(NameIDConverterTest, NamesIgnoreCaseAndSurroundingSpace) {
    // Tells a lookup that wrote nothing from one that wrote 0, which is the real ID of
    // CMD_YK_FUN_GOTO_WT.
    constexpr DWORD kUntouched = 0xDEAD;
    struct Case {
        int (*convert)(const wchar_t*, DWORD&);
        const wchar_t* name;
        int result;
        DWORD id;
    };
    // The result does not tell a hit from a miss for objects and commands: an unknown name, or
    // null, gives 1 too and leaves the ID as it was. Messages do tell: 2 for a hit, -1 for a miss.
    const Case cases[] = {
        {Converter::ObjStr2ID, L"  trend\t", 1, 0x1010402},
        {Converter::ObjStr2ID, L"DORVVIEW", 1, 0x1010012},
        {Converter::ObjStr2ID, L"CMD_TEST", 1, kUntouched},
        {Converter::ObjStr2ID, nullptr, 1, kUntouched},
        {Converter::CmdStr2ID, L"CMD_MARKET_START", 1, 0x4E20},
        {Converter::CmdStr2ID, L"CMD_YK_FUN_GOTO_WT", 1, 0},
        {Converter::CmdStr2ID, L"CMD_BLOCKFILTER", 1, 0x4EAC},
        {Converter::IconStr2ID, L"ICON_ZHKP_WT", 1, 309},
        {Converter::MsgStr2ID, L" MSG_SHOWSERVICECENTER", 2, 0xA00},
        {Converter::MsgStr2ID, L"ICON_ZHKP_WT", -1, kUntouched},
        {Converter::MsgStr2ID, nullptr, -1, kUntouched},
        {Converter::CmdStr2ID, L"CMD_PLUS_MARKET_IDX", 1, 0x4E8D},
    };
    for (const Case& each : cases) {
        DWORD id = kUntouched;
        EXPECT_EQ(each.convert(each.name, id), each.result) << each.name;
        EXPECT_EQ(id, each.id) << each.name;
    }
    // A name given twice is one key; the message map of the other kind is never filled.
    EXPECT_EQ(Converter::s_mapObjName2ID.size(), 94U);
    EXPECT_EQ(Converter::s_mapCmdName2ID.size(), 362U);
    EXPECT_EQ(Converter::s_mapIconName2ID.size(), 11U);
    EXPECT_TRUE(Converter::s_mapPMsgName2ID.empty());
}

TEST(NameIDConverterTest, SharedIDHasItsLastName) {
    struct Case {
        int (*convert)(DWORD, std::wstring&);
        DWORD id;
        const wchar_t* name;
    };
    // An ID without a name, 299 here, still answers 1 and leaves the string alone.
    const Case cases[] = {
        {Converter::CmdID2Str, 0x4E20, L"CMD_TEST"},
        {Converter::CmdID2Str, 0x949B, L"CMD_CYCLEEND"},
        {Converter::CmdID2Str, 0x55FE, L"CMD_TRADE_COMMON_CANCEL_ORDER"},
        {Converter::ObjID2Str, 0x1010830, L"SMARTKB"},
        {Converter::IconID2Str, 297, L"ICON_SYSWT_DEF"},
        {Converter::IconID2Str, 299, L"untouched"},
    };
    for (const Case& each : cases) {
        std::wstring name = L"untouched";
        EXPECT_EQ(each.convert(each.id, name), 1);
        EXPECT_EQ(name, each.name);
    }
    // Of the 363 rows, one is there twice and eleven more share an ID.
    EXPECT_EQ(Converter::s_mapCmdID2Name.size(), 351U);
    // Looking up by ID fills the ID map alone; the map by name waits for its own first lookup.
    EXPECT_TRUE(Converter::s_mapCmdName2ID.empty());
}

TEST(NameIDConverterTest, AMapIsFilledOnlyOnce) {
    struct Derived : Converter {
        using Converter::InitializeMap;
    };
    // Both rows are one key once case is ignored, and the later row wins, hence the 2 expected
    // below.
    const tagNameID rows[] = {{1, L"OWN"}, {2, L"own"}};
    Derived::InitializeMap(8, rows, 2);
    // A null table or a negative count must not mark the map as filled, or the good call two lines
    // on would be refused.
    Derived::InitializeMap(5, nullptr, 2);
    Derived::InitializeMap(5, rows, -1);
    Derived::InitializeMap(5, rows, 2);

    DWORD id = 0;
    Converter::IconStr2ID(L"Own", id);
    // This name is in the built-in table, not in the rows above. The ID staying 2 shows that a
    // filled map is not topped up from that table.
    Converter::IconStr2ID(L"ICON_WT_USER", id);
    EXPECT_EQ(id, 2U);
}

TEST(NameIDConverterTest, ARowCountThatCannotBeInMemoryFillsNothing) {
    if constexpr (sizeof(void*) > 4)
        GTEST_SKIP() << "every count of 32 bits fits in memory";
    struct Derived : Converter {
        using Converter::InitializeMap;
    };
    // The count below times eight is 0x100000008, of which 32 bits keep 8, the size of one row. A
    // check on the wrapped size would let it through and "OWN" would be found as 1.
    const tagNameID rows[] = {{1, L"OWN"}, {2, L"NEXT"}};
    // Eight bytes each, the rows' bytes would wrap round to those of one row.
    Derived::InitializeMap(5, rows, 0x20000001);
    // Succeeds only if the refused call has left the map unfilled.
    Derived::InitializeMap(5, &rows[1], 1);
    DWORD own = 0, next = 0;
    Converter::IconStr2ID(L"OWN", own);
    Converter::IconStr2ID(L"NEXT", next);
    EXPECT_EQ(std::pair(own, next), std::pair(0UL, 2UL));
}

} // namespace
