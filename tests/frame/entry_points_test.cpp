/*
 * Calls the library's entry points the way a host does: listing module IDs, handing in a resolver
 * and asking for tables by ID. Resolve plays the host and notes the IDs it is asked for in
 * g_asked, so a test can tell which requests were passed on. Nothing empties that list, and the
 * test that compares it also expects no resolver at its start, so it has to run before the other
 * test that sets one.
 */
#include <plinth/frame.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using IDs = std::vector<DWORD>;

IDs g_asked;
int g_hostTable;

long Resolve(DWORD moduleId, void** table) {
    g_asked.push_back(moduleId);
    if (moduleId == 0xBAD) {
        *table = &g_hostTable;
        // The table is stored before the throw, so a caller's pointer that stays null shows that a
        // half-finished answer is dropped.
        throw std::runtime_error("host failure");
    }
    if (moduleId != 0x1000000)
        return -42;
    *table = &g_hostTable;
    return 1;
}

TEST(EntryPointsTest, ListsAsManyIDsAsFit) {
    DWORD count = 0;
    EXPECT_EQ(GetModuleIDList(nullptr, &count), 1);
    EXPECT_EQ(count, 2U);
    EXPECT_EQ(GetModuleIDList(nullptr, nullptr), 1);

    const std::pair<DWORD, IDs> cases[] = {{0, {0, 0, 0}}, {1, {0x1000001, 0, 0}}, {3, {0x1000001, 0x1000005, 0}}};
    for (const auto& [room, expected] : cases) {
        IDs ids(3);
        // count goes in as the room and comes out as the number written: room 3 gives 2, and the
        // third element stays 0.
        count = room;
        EXPECT_EQ(GetModuleIDList(ids.data(), &count), 1);
        EXPECT_EQ(count, std::min(room, 2UL));
        EXPECT_EQ(ids, expected);
    }
}

TEST(EntryPointsTest, AnswersItsOwnTablesAndPassesOtherIDsToTheHost) {
    void* table = &table;
    EXPECT_NE(GetModuleInterface(0x1000000, &table), 1) << "no resolver yet";
    EXPECT_EQ(table, &table);

    EXPECT_EQ(Initialize(Resolve), 1);
    for (const DWORD own : {0x1000001, 0x1000005}) {
        table = nullptr;
        EXPECT_EQ(GetModuleInterface(own, &table), 1);
        EXPECT_NE(table, nullptr);
    }
    EXPECT_EQ(GetModuleInterface(0x1000000, &table), 1);
    EXPECT_EQ(table, &g_hostTable);
    EXPECT_EQ(GetModuleInterface(7, &table), -42);
    EXPECT_EQ(GetModuleInterface(7, nullptr), -42) << "the host judges its own arguments";
    EXPECT_EQ(g_asked, (IDs{0x1000000, 7, 7}));
}

TEST(EntryPointsTest, SurvivesABrokenHost) {
    void* table = nullptr;
    Initialize(Resolve);
    EXPECT_EQ(GetModuleInterface(0xBAD, &table), -1);
    EXPECT_EQ(table, nullptr) << "what it stored before it threw";
    EXPECT_EQ(GetModuleInterface(0x1000001, nullptr), -7);
    EXPECT_EQ(Initialize(nullptr), 1);
    EXPECT_NE(GetModuleInterface(0x1000000, &table), 1);
}

TEST(EntryPointsTest, OffersNoObjects) {
    void* object = &object;
    DWORD id = 5;
    DWORD count = 1;
    for (const long result : {CreateObj(0x1010402, &object, nullptr), GetObjectIDList(&id, &count), Release(),
                              GetModualVersion(), ReleaseObj(nullptr), ReleaseObj(::operator new(16))})
        EXPECT_EQ(result, 1);
    EXPECT_EQ(object, &object);
    EXPECT_EQ(id, 5U);
    EXPECT_EQ(count, 1U);
}

} // namespace
