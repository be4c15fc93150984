#include "support/host_fixture.h"

#include <plinth/helpers/rights.h>

namespace {

using RightsTest = test::HostTest;
using Questions = std::vector<host::Account::RightsQuestion>;

TEST_F(RightsTest, EachQuestionReachesTheAccountWhichIsHandedBack) {
    account.rights = {5};
    account.temporaryRights = {8};
    account.hideFunctionFlag = -4;
    const auto shanghai = Key(L"SH600000"), shenzhen = Key(L"SZ000002");
    const auto index = Key(L"SH000001"), hongKong = Key(L"HK00700");

    EXPECT_FALSE(CheckRight(8));
    EXPECT_TRUE(CheckTempRights(8));
    EXPECT_TRUE(CheckL2Right(&shanghai));
    EXPECT_FALSE(CheckL2Right(&shenzhen) || CheckL2Right(&index) || CheckL2Right(&hongKong) || CheckL2Right(nullptr));
    EXPECT_EQ(GetHideFuncObjCflg(), -4);
    EXPECT_EQ(account.questions, (Questions{{297, {8}, 1}, {304, {8}, 1}, {297, {5}, 0}, {297, {9}, 0}}));
    EXPECT_EQ(sample.CallsTo("ReleaseObj"), 5u);
}

TEST(Rights, OfAMarketAreWrittenOnlyWhenAllFit) {
    using Ids = std::array<short, 3>;
    const struct {
        BYTE market;
        short room;
        int count;
        Ids ids;
    } cases[] = {{2, 3, 3, {1, 2, 205}}, {2, 2, 3, {}},     {0, -1, 1, {}},    {14, 3, 2, {5, 9}},
                 {36, 3, 2, {10, 206}},  {45, 1, 1, {208}}, {54, 3, 1, {44}},  {46, 3, 0, {}},
                 {56, 3, 0, {}},         {17, 1, 1, {210}}, {18, 1, 1, {209}}, {32, 3, 3, {18, 19, 207}},
                 {53, 1, 1, {45}},       {55, 1, 1, {45}}};
    for (const auto& [market, room, count, expected] : cases) {
        Ids ids{};
        EXPECT_EQ(GetRightsForExch(market, ids.data(), room), count) << int{market};
        EXPECT_EQ(ids, expected) << int{market};
    }
}

TEST_F(RightsTest, AnyOrAllOfTheExchanges) {
    account.rights = {205};
    struct Case {
        std::vector<BYTE> markets;
        bool any, all;
    };
    for (Case c :
         {Case{{}, false, true}, {{0, 1, 14, 2}, true, true}, {{32, 2}, true, false}, {{17, 54}, false, false}}) {
        const auto count = static_cast<short>(c.markets.size());
        EXPECT_EQ(CheckRightsForExch(c.markets.data(), count, RIGHTSMODE_ANY), c.any) << count;
        EXPECT_EQ(CheckRightsForExch(c.markets.data(), count, RIGHTSMODE_ALL), c.all) << count;
    }

    account.questions.clear();
    BYTE mostlyFree = 20;
    EXPECT_TRUE(CheckRightsForExch(mostlyFree));
    EXPECT_FALSE(CheckRightsForExch(&mostlyFree, 1, RIGHTSMODE_ALL));
    EXPECT_EQ(account.questions, (Questions{{297, {}, 0}}));
}

TEST_F(RightsTest, TheHighestLarkEyeLevelCounts) {
    const std::set<short> rightsOfLevel[] = {{}, {13}, {13, 21}, {13, 22}};
    for (int level = 0; level <= 3; ++level) {
        account.rights = rightsOfLevel[level];
        EXPECT_EQ(GetLarkEyeRights(), level);
    }
    // Every level is asked about, also below the one held.
    account.questions.clear();
    GetLarkEyeRights();
    EXPECT_EQ(account.questions, (Questions{{297, {13}, 1}, {297, {21}, 1}, {297, {22}, 1}}));
    wchar_t name[] = L"zlKPD1";
    EXPECT_FALSE(IsLarkenEyeFormula(name));
    name[5] = L'\0';
    EXPECT_TRUE(IsLarkenEyeFormula(name));
}

} // namespace
