/*
 * Checks the helpers that answer from settings, broker files, account rights and connection
 * states. A test puts its input into the sample host, through Set, a broker file or one of the
 * fixture's fake services, and then calls the helper as a plug-in would. The QSID setting holds
 * the broker's number and so selects which DEFCONF file is read; a broker file has no effect until
 * QSID names it. The import tests go the other way, from an ini file into the global settings.
 */
#include "support/host_fixture.h"

#include "host/services/channels.h"

#include <plinth/helpers/environment.h>

namespace {

class EnvironmentTest : public test::HostTest {
protected:
    // The number becomes part of the file name, so 7 writes DEFCONF_7.ini, which is read while
    // QSID is 7.
    void WriteBrokerFile(int broker, std::string_view text) {
        test::WriteBytes(sample.OwnFolder() + util::Format(L"OEM_RES\\DEFCONF_%d.ini", broker), text);
    }
    // The text is written as raw bytes, so a test can hand over names in a legacy code page.
    void Import(std::string_view links) {
        test::WriteBytes(folder.Path(L"安装\\downtrade.ini"), links);
        // The folder is named without its closing backslash.
        ImportSetUpTradeCfg(&sample.Config(), folder.Path(L"安装").c_str());
    }
    // The import stores its results in the global configuration, so they are read back from there
    // and not from the user's settings.
    std::wstring Imported(const wchar_t* key) { return Setting(L"TRADE.F12", key, CFGTYPE_GLOBAL); }
};

TEST_F(EnvironmentTest, SettingsHaveTheirDefaultsAndLimits) {
    Set(L"DATA", L"CustDayNum", L"-3", CFGTYPE_GLOBAL);
    Set(L"DATA", L"CustMinNum", L"1", CFGTYPE_GLOBAL);
    // A negative day count falls back to the default of 45, while the small but positive 1 below
    // is taken as it stands.
    EXPECT_EQ(GetCycDays(), 45);
    EXPECT_EQ(GetCycMins(), 1);

    WriteBrokerFile(7, "[ServiceCenter]\nType=4\n[LarkEye]\nInfoShowFlag=1");
    Set(L"SomeCfg", L"QSID", L"7");
    EXPECT_EQ(GetServiceType(), 4);
    EXPECT_TRUE(CheckLarkEyeInfoShow());
}

TEST_F(EnvironmentTest, SynchronisationNeedsTheBrokerTheUserAndForAGuestTheAccount) {
    WriteBrokerFile(7, "[DEF_CONF]\nSELBLK_SYNC_ENABLE=1");
    // Broker 0 stands for no broker, 7 has a file that allows synchronisation, and 8 has no file.
    // The account state matters only in the guest rows of broker 7: state 1 refuses and 6 allows.
    // An ordinary user needs just AutoSync, even with state 0.
    const struct {
        int broker, guest, autoSync, accountState;
        bool enabled;
    } cases[] = {{0, 0, 1, 0, true}, {0, 0, 0, 6, false}, {0, 1, 1, 6, false}, {8, 0, 1, 6, false},
                 {7, 0, 1, 0, true}, {7, 0, 0, 6, false}, {7, 1, 1, 1, false}, {7, 1, 1, 6, true}};
    for (const auto& c : cases) {
        Set(L"SomeCfg", L"QSID", std::to_wstring(c.broker));
        Set(L"SomeCfg", L"bGuset", std::to_wstring(c.guest));
        Set(L"SomeCfg", L"AutoSync", std::to_wstring(c.autoSync), CFGTYPE_GLOBAL);
        account.syncState = c.accountState;
        // The pointer difference prints the index of the failing row.
        EXPECT_EQ(SyncIsEnabled(), c.enabled) << &c - cases;
        EXPECT_EQ(CurrentUserIsGuest(), c.guest != 0);
    }
}

TEST_F(EnvironmentTest, SynchronisationAsksTheBrokerBeforeTheUser) {
    // The replacement below must convert to a plain function pointer and so cannot capture, which
    // is why both variables are static.
    static test::Texts keys;
    static decltype(_IIniFuncs::GetLongInt) read;
    _IIniFuncs& ini = *sample.Config().pIni;
    // The exchange puts the recorder into the slot and keeps the former function, to which the
    // recorder passes each call on.
    read = std::exchange(ini.GetLongInt,
                         [](const wchar_t* section, const wchar_t* key, int fallback, const wchar_t* name, DWORD type) {
                             keys.emplace_back(key);
                             return read(section, key, fallback, name, type);
                         });
    Set(L"SomeCfg", L"QSID", L"7");
    Set(L"SomeCfg", L"bGuset", L"1");
    WriteBrokerFile(7, "[DEF_CONF]\nSELBLK_SYNC_ENABLE=0");
    EXPECT_FALSE(SyncIsEnabled());
    // A broker that refuses settles the answer, so neither AutoSync nor the guest flag is read.
    // Emptying the list here keeps this first round out of the second comparison.
    EXPECT_EQ(std::exchange(keys, {}), test::Texts{L"QSID"});
    WriteBrokerFile(7, "[DEF_CONF]\nSELBLK_SYNC_ENABLE=1");
    account.syncState = 6;
    EXPECT_TRUE(SyncIsEnabled());
    EXPECT_EQ(keys, (test::Texts{L"QSID", L"AutoSync", L"bGuset"}));
    // Without this the slot would go on pointing at the recorder.
    ini.GetLongInt = read;
}

TEST_F(EnvironmentTest, TheWebFlagIsReadUntilItIsSet) {
    Set(L"SomeCfg", L"QSID", L"7");
    // This 0 is not kept: the file written next still gets through. The first flag other than 0
    // is, so the later 3 changes nothing.
    EXPECT_EQ(YkGetWebZXFlag(), 0);
    WriteBrokerFile(7, "[WEBZX]\nflag=2");
    EXPECT_EQ(YkGetWebZXFlag(), 2);
    WriteBrokerFile(7, "[WEBZX]\nflag=3");
    EXPECT_EQ(YkGetWebZXFlag(), 2);
}

TEST_F(EnvironmentTest, TheApplyColumnDependsOnMarketRightAndSetting) {
    EXPECT_FALSE(ApplyColIsShow(3, 0x8001));
    account.rights.clear();
    EXPECT_TRUE(ApplyColIsShow(3, 0x8E01));
    // With the rights cleared, 0x8501 is refused for kind 3 alone among the kinds tried here; 2,
    // 4, 7 and 255 pass.
    EXPECT_FALSE(ApplyColIsShow(3, 0x8501));
    EXPECT_TRUE(ApplyColIsShow(2, 0x8501));
    for (const unsigned long kind : {255UL, 7UL, 4UL})
        EXPECT_TRUE(ApplyColIsShow(kind, 0x8501)) << kind;
    EXPECT_TRUE(ApplyColIsShow(3, 0x9301) && ApplyColIsShow(3, 0x9401));
    EXPECT_FALSE(ApplyColIsShow(3, 0x8201));
    // The setting overrules the rest: the pair checked below passed a few lines above.
    Set(L"Report", L"ShowApplyCol", L"0", CFGTYPE_GLOBAL);
    EXPECT_FALSE(ApplyColIsShow(2, 0x8501));
}

TEST_F(EnvironmentTest, EveryChannelIsCounted) {
    auto& channels = sample.Get<host::Channels>().channels;
    channels.assign(150, {CONNECTIONSTATE_CONNECTED});
    // 2 means that all channels are connected, 3 that some are and 1 that none is.
    EXPECT_EQ(GetSimConnStat(), 2);
    // The last of 150 is the one that changes, so a helper that stopped reading early would still
    // answer 2.
    channels.back().state = 1;
    EXPECT_EQ(GetSimConnStat(), 3);
    channels.assign(3, {1});
    EXPECT_EQ(GetSimConnStat(), 1);

    // The answer claims 5000 entries but fills only 100, so the reported count cannot be used as a
    // limit for reading the list.
    feed.OnCommand<tagChannelList>(INFOCMD_CHANNELS, [](tagChannelList& list) {
        std::fill_n(list.items, 100, tagChannel{CONNECTIONSTATE_CONNECTED});
        list.count = 5000;
        return OBJR_OK;
    });
    EXPECT_EQ(GetSimConnStat(), 2);
    channels.clear();
    EXPECT_EQ(GetSimConnStat(), 1);

    // A count below 0 is no room to ask for.
    feed.OnQuery<tagChannelList>(INFOCMD_CHANNELS, [](tagChannelList& list) {
        list.count = -1;
        return OBJR_OK;
    });
    // The number of commands must stay the same, which shows that the helper gives up after the
    // query and does not ask for a list.
    const size_t commands = sample.CallsTo("DoInfoCmd");
    EXPECT_EQ(GetSimConnStat(), 1);
    EXPECT_EQ(sample.CallsTo("DoInfoCmd"), commands);
}

TEST_F(EnvironmentTest, TheHostsOwnAnswersComeThrough) {
    core.version = {.major = 6, .minor = 2, .build = 345};
    // Major 6 and minor 2 make 6 * 100 + 2 = 602 in the high word; the build fills the low word.
    EXPECT_EQ(GetClientVersion(), (602UL << 16) + 345);
    EXPECT_TRUE(IsOnline());
    factory.online = false;
    EXPECT_FALSE(IsOnline());
    DoPluginCmd(L"a", L"b", L"c");
    EXPECT_EQ(core.pluginCommands, (std::vector<host::Core::PluginCommand>{{L"a", L"b", L"c"}}));
}

TEST_F(EnvironmentTest, TradeLinksAreImported) {
    Import("[LINK]\nTradeCount=0\nActiveTrade=2");
    // With no links to count, ActiveTrade is not carried over either.
    EXPECT_EQ(Imported(L"DefaultTrade"), L"");

    // Only a name has a room; a path is taken whole, and so is every link the file counts.
    Import("[LINK]\nTradeCount=102\nTradeName01=\xBD\xBB\xD2\xD7\nTradeType01=3\nTrade01=C:\\t.exe\nTrade02=" +
           std::string(1100, 'p') + "\nTradeName02=" + std::string(1100, 'n') + "\nTradeName102=last");
    test::Texts values;
    for (const wchar_t* key : {L"TradeCount", L"DefaultTrade", L"TradeName01", L"TradeType01", L"TradePath01",
                               L"TradeName02", L"TradeType02", L"TradePath02", L"TradeName102", L"TradeName103"})
        values.push_back(Imported(key));
    // A name is cut to 1023 characters, while a path of 1100 arrives whole. A missing type or
    // active link is stored as 0. Link 103 lies beyond the count and leaves nothing.
    EXPECT_EQ(values, (test::Texts{L"102", L"0", L"交易", L"3", L"C:\\t.exe", std::wstring(1023, L'n'), L"0",
                                   std::wstring(1100, L'p'), L"last", L""}));
}

TEST_F(EnvironmentTest, ADamagedLinkCountIsHeldToTenThousand) {
    // The second count does not fit into 32 bits and must end at the same limit.
    for (const char* count : {"2147483647", "99999999999"}) {
        Import(std::string("[LINK]\nTradeCount=") + count + "\nTradeName10000=last\nTradeName10001=beyond");
        EXPECT_EQ(Imported(L"TradeCount"), L"10000") << count;
        EXPECT_EQ(Imported(L"TradeName10000"), L"last");
        // An imported link without a type would have stored 0, as TradeType02 does above, so an
        // empty text proves that the loop stopped at 10000.
        EXPECT_EQ(Imported(L"TradeType10001"), L"");
    }
}

} // namespace
