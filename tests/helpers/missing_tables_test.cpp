// Every helper that asks the host, against a host that lacks a table, hands over one without slots, throws from its
// resolver or fails a call.
#include "support/host_fixture.h"

#include "host/services/channels.h"

#include <plinth/helpers.h>
#include <plinth/host/mail_records.h>

#include <util/log.h>

namespace {

// One helper, the tables it cannot do without and a check of its result. An empty set of needs
// means that the check must hold whichever table is lacking.
struct Probe {
    const char* name;
    std::set<DWORD> needs;
    // Whether the helper did its work, as opposed to answering its default.
    std::function<bool()> works;
};

class MissingTablesTest : public test::HostTest {
protected:
    // Sets up the host so that each helper's real answer differs from its default wherever it can.
    // Without that, a probe could not tell a working helper from one that gave up.
    MissingTablesTest() {
        test::WriteBytes(sample.OwnFolder() + L"OEM_RES\\DEFCONF_7.ini",
                         "[DEF_CONF]\nSELBLK_SYNC_ENABLE=1\n[ServiceCenter]\nType=4\n[LarkEye]\nInfoShowFlag=1");
        test::WriteBytes(sample.SystemFolder() + L"cdrcx.txt", "0,600000,C,0,0");
        Set(L"SomeCfg", L"QSID", L"7");
        // A guest of broker 7 with account state 6 takes SyncIsEnabled down its longest path,
        // which is why that probe needs the main market table besides the configuration.
        Set(L"SomeCfg", L"bGuset", L"1");
        Set(L"ProdApplied", L"SH_600000_7", L"1|name");
        // The value 1 differs from the defaults of 45 days and 120 minutes, and it switches the
        // operation log on.
        for (const auto& [section, key] : {std::pair{L"SomeCfg", L"UserOPLog"},
                                           {L"DATA", L"CustDayNum"},
                                           {L"DATA", L"CustMinNum"},
                                           {L"Report", L"ShowApplyCol"},
                                           {L"SINGLE_VOLUME", L"ZHENGZHOU"}})
            Set(section, key, L"1", CFGTYPE_GLOBAL);
        account.rights = account.temporaryRights = {1, 5, 13};
        account.hideFunctionFlag = 1;
        account.syncState = 6;
        market.At(L"SFcu2405").futuresFlags = FUTURES_INDEX_FLAG;
        market.At(L"SH689009").SetText(kReceiptOriginField, L"E");
        // The mail commands need a handler that answers OK, or the probes of the mail helpers
        // would have no host that accepts them.
        feed.OnBareCommand(MAILCMD_SEQBYSRV, [] { return OBJR_OK; });
        feed.OnBareCommand(MAILCMD_MAILLOG, [] { return OBJR_OK; });
    }
    ~MissingTablesTest() override { YkCloseLogW(logPath); }

    // For a helper without a result.
    std::function<bool()> Reaches(const char* slot, std::function<void()> helper) {
        // The recorded calls are cleared first, so a call made by an earlier probe cannot count
        // for this one. Slot and helper are captured by value because the returned function
        // outlives this call.
        return [this, slot, helper] {
            sample.Calls().clear();
            helper();
            return sample.CallsTo(slot) > 0;
        };
    }

    // The checks hold this fixture's pointer and share its fields, so the list must not outlive
    // the fixture.
    std::vector<Probe> Probes();

    const std::wstring logPath = sample.UserFolder() + L"UserOpLog.log";
    static constexpr WORD kReceiptOriginField = 184;
    // These three days surround one weekend. With the host's calendar, Friday to Monday is one
    // trading day; without it, the weekend counts as well.
    const tagYkDateTime friday = long_to_londate(20240301, 0), saturday = long_to_londate(20240302, 0),
                        monday = long_to_londate(20240304, 0);
    // The first three are input and found takes results.
    tagYCommodityReference stock = Key(L"SH600000"), future = Key(L"SFcu2405"), receipt = Key(L"SH689009"), found{};
    // Both Str2Commodity, as input, and Commodity2StrW, as output, use this buffer, so its content
    // carries over from probe to probe.
    wchar_t text[63] = L"SH600000";
    char narrow[63] = {};
    std::wstring value;
    tagYBlockInfo block{};
    tagTempRightParam application;
    std::vector<tagYCommodityReference> keys;
};

std::vector<Probe> MissingTablesTest::Probes() {
    constexpr DWORD kCore = MODID_HOSTCORE, kMain = MODID_MAINMARKET, kData = MODID_DATA, kConfig = MODID_CONFIG;
    // The order matters: WriteOPLog must come before CheckInUserOpLog, which needs a log to upload
    // and then removes it, so that the next round's check for the file starts without one. The
    // holiday probes expect an answer that only the calendar gives: from Saturday the 2nd the next
    // trading day is the 4th, whereas plain counting would stop at the 3rd. For YkGetWebZXFlag, 0
    // is right with or without a table, since the broker's file has no such section.
    return {
        {"lon_holiday", {kData}, [this] { return lon_holiday(saturday, &stock); }},
        {"lon_nextday_noholiday", {kData}, [this] { return lon_nextday_noholiday(saturday, &stock).day == 4; }},
        {"lon_prevday_noholiday", {kData}, [this] { return lon_prevday_noholiday(monday, &stock).day == 1; }},
        {"CalcDays_noholiday", {kData}, [this] { return CalcDays_noholiday(friday, monday, &stock) == 1; }},
        {"IsFutureIdxByComm", {kData}, [this] { return IsFutureIdxByComm(&future); }},
        // Through the field formatter, which keeps the data table that it was first given.
        {"IsStockHLT", {}, [this] { return IsStockHLT(receipt) != 0; }},
        {"IsUnilateral", {kData}, [this] { return IsUnilateral(stock); }},
        {"Str2Commodity", {kData}, [this] { return Str2Commodity(text, &found); }},
        {"Commodity2StrA", {kData}, [this] { return Commodity2StrA(stock, narrow); }},
        {"Commodity2StrW", {kData}, [this] { return Commodity2StrW(stock, text); }},
        {"GetDefCommodity", {kData}, [this] { return GetDefCommodity(&found); }},
        {"GetDefCommodityEx", {kData}, [this] { return GetDefCommodityEx(&found); }},
        {"GetDefBlk", {kData}, [this] { return GetDefBlk(&block); }},
        {"AddToSelfBlock", {kMain}, [this] { return AddToSelfBlock(&stock, 1); }},
        {"CheckRight", {kMain}, [] { return CheckRight(1); }},
        {"CheckTempRights", {kMain}, [] { return CheckTempRights(1); }},
        {"CheckRightsForExch", {kMain}, [] { return CheckRightsForExch(MARKET_HONGKONG); }},
        {"CheckL2Right", {kMain}, [this] { return CheckL2Right(&stock); }},
        {"GetLarkEyeRights", {kMain}, GetLarkEyeRights},
        {"GetHideFuncObjCflg", {kMain}, GetHideFuncObjCflg},
        {"GetCycDays", {kConfig}, [] { return GetCycDays() != 45; }},
        {"GetCycMins", {kConfig}, [] { return GetCycMins() != 120; }},
        {"CurrentUserIsGuest", {kConfig}, CurrentUserIsGuest},
        {"SyncIsEnabled", {kConfig, kMain}, SyncIsEnabled},
        {"GetServiceType", {kConfig}, GetServiceType},
        {"CheckLarkEyeInfoShow", {kConfig}, CheckLarkEyeInfoShow},
        {"ApplyColIsShow", {kConfig}, [] { return ApplyColIsShow(2, 0); }},
        {"YkGetWebZXFlag", {}, [] { return YkGetWebZXFlag() == 0; }},
        {"GetSimConnStat", {kData}, [] { return GetSimConnStat() != -5; }},
        {"GetClientVersion", {kCore}, GetClientVersion},
        {"IsOnline", {kMain}, IsOnline},
        {"DoPluginCmd", {kCore}, Reaches("DoPluginCmd", [] { DoPluginCmd(L"", L"", L""); })},
        {"OutputDebugMsg", {kCore}, Reaches("OutputDebugMsg", [] { OutputDebugMsg(L""); })},
        {"ReInitSmartKB", {MODID_SMARTKB}, Reaches("SmartKBCommand", ReInitSmartKB)},
        {"RegistSmartKB", {MODID_SMARTKB}, Reaches("SmartKBCommand", [] { RegistSmartKB(L"x"); })},
        {"WriteOPLog", {kConfig}, [this] { return WriteOPLog(L"", L""), test::Exists(logPath); }},
        {"CheckInUserOpLog", {kConfig, kData}, Reaches("CheckInFile", CheckInUserOpLog)},
        {"CheckInContactLog", {kConfig, kData}, Reaches("GetInfo", CheckInContactLog)},
        {"CheckInMailLog", {kConfig, kData}, Reaches("DoInfoCmd", CheckInMailLog)},
        {"MacroReplace", {kConfig}, [this] { return MacroReplace(value = L"[M:QSID]"), value == L"7"; }},
        {"ReSetProdApplied", {kData, kMain}, Reaches("PostMsg", [] { ReSetProdApplied(L"SH_1_7=", 7); })},
        {"GetAppliedStklist", {kData}, [this] { return GetAppliedStklist(7, keys); }},
        {"GetApplyMailParam", {kConfig, kData}, [this] { return GetApplyMailParam(stock, 7, application); }},
        {"GetCdrField", {kData}, [this] { return CCdrInfo().GetCdrField(&stock, CDRFIELD_KIND, value); }},
    };
}

// Takes one table away at a time, in six ways, and runs every probe against each lack. The
// comparison works in both directions: a helper must fail without a table it needs and must still
// do its work without one it does not need.
TEST_F(MissingTablesTest, AHelperGivesUpExactlyWhenItNeedsTheTable) {
    using Lack = std::function<void(DWORD)>;
    // The first three make the resolver give no table, with different result codes. The hollow
    // ones hand over a table whose slots are empty, so a helper has to check the slot and not just
    // the table. The last one lets an exception come out of the resolver, which must not leave the
    // helper.
    const std::pair<const char*, Lack> lacks[] = {
        {"refused", [this](DWORD table) { sample.Withdraw(table, OBJR_ERROR); }},
        {"failed", [this](DWORD table) { sample.Withdraw(table, OBJR_FAILED); }},
        // With the answer 1 too, the resolver stores no pointer.
        {"answered without a table", [this](DWORD table) { sample.Withdraw(table, OBJR_OK); }},
        {"hollow", [this](DWORD table) { sample.Hollow(table); }},
        {"hollow without sub-tables", [this](DWORD table) { sample.Hollow(table, host::SubTables::Absent); }},
        {"thrown", [this](DWORD table) { sample.ThrowFor(table); }},
    };
    for (const auto& [lack, makeLack] : lacks) {
        // With the data table gone, for example, CheckRight must still answer true, while
        // GetDefBlk must answer false.
        for (const DWORD table : {MODID_HOSTCORE, MODID_MAINMARKET, MODID_CONFIG, MODID_DATA, MODID_SMARTKB}) {
            makeLack(table);
            for (const Probe& probe : Probes())
                EXPECT_EQ(probe.works(), !probe.needs.contains(table))
                    << probe.name << ' ' << lack << ' ' << std::hex << table;
            // The table has to be back before the next one goes, or a probe could fail for a lack
            // other than the one named in the message.
            sample.Restore(table);
        }
    }
}

// Lets each host call of a helper fail in turn, then checks that the helper works again once the
// failures stop.
TEST_F(MissingTablesTest, AnyOneCallMayFail) {
    for (const Probe& probe : Probes()) {
        // The difference between the two counts is the number of host calls in one undisturbed
        // run.
        const size_t before = sample.CallCount();
        probe.works();
        // Counts down from the last call to the first: a helper with three calls runs with the
        // third, then the second, then the first failing.
        for (size_t failing = sample.CallCount() - before; failing > 0; --failing) {
            sample.FailNthCall(failing);
            // The result is ignored, because a failed call may or may not change the answer. What
            // matters is that the helper returns.
            probe.works();
        }
        // Zero asks for no failure, so one that was set but not reached cannot disturb the check
        // below.
        sample.FailNthCall(0);
        // The runs above may have used up the operation log, and CheckInUserOpLog reaches the host
        // only when there is something to send.
        WriteOPLog(L"", L"something to upload");
        // A table or value kept from a failed run would show here as a helper that no longer does
        // its work.
        EXPECT_TRUE(probe.works()) << probe.name;
    }
}

} // namespace
