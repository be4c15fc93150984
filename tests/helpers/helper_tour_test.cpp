// Another team's module, built against the exported headers alone, calls every helper in the sample host.
#include "support/host_fixture.h"

namespace {

// The tour returns how many helpers it went through, so this number must change together with the
// tour in the module.
constexpr int kHelpers = 145;

class HelperTourTest : public test::HostTest {
protected:
    // So that the tour's own operation is uploaded.
    HelperTourTest() { Set(L"SomeCfg", L"UserOPLog", L"1", CFGTYPE_GLOBAL); }

    // The cast goes through void* because the exported function has another signature than
    // FARPROC. A missing export gives -1, which cannot equal kHelpers.
    int Tour() {
        const auto run = reinterpret_cast<int (*)()>(reinterpret_cast<void*>(GetProcAddress(module, "RunHelperTour")));
        return run ? run() : -1;
    }

    HMODULE module = LoadLibraryW(L"helper_tour.dll");
};

TEST_F(HelperTourTest, ReachesTheHostThroughEveryKindOfHelper) {
    ASSERT_TRUE(module);
    EXPECT_EQ(Tour(), kHelpers);
    for (const char* slot :
         {"IsHoliday", "GetTradeDate", "GetFuturesFlags", "CheckCommodity", "StrToCommodity", "CommodityToStrA",
          "CommodityToStrW", "GetInfo", "DoInfoCmd", "CheckInFile", "CreateObj", "GetSharedObj", "ReleaseObj",
          "IsOnline", "PostMsg", "GetClientVersion", "DoPluginCmd", "OutputDebugMsg", "SmartKBCommand"})
        EXPECT_GT(sample.CallsTo(slot), 0u) << slot;
    // Every object that the tour obtained from the factory must have been given back.
    EXPECT_EQ(factory.Outstanding(), 0u);
}

TEST_F(HelperTourTest, GoesRoundWithAnyTableMissing) {
    ASSERT_TRUE(module);
    for (const DWORD table : {MODID_HOSTCORE, MODID_MAINMARKET, MODID_CONFIG, MODID_DATA, MODID_SMARTKB}) {
        // The resolver reports success but hands over no pointer, so a helper that trusts the
        // result code alone would fail here.
        sample.Withdraw(table, OBJR_OK);
        EXPECT_EQ(Tour(), kHelpers) << std::hex << table;
        sample.Restore(table);
    }
}

} // namespace
