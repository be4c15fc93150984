#include "config/config_fixture.h"

namespace {

using ServiceTest = test::ConfigTest;

TEST_F(ServiceTest, TablesHoldTheirSizesAndRefuseWhatTheyDoNotOffer) {
    const auto words = [](const auto& table) { return reinterpret_cast<const ULONG_PTR*>(&table); };
    const auto isZero = [](ULONG_PTR word) { return word == 0; };
    // 172 and 84 bytes in the product's 32-bit build. The ini table repeats the main table's size.
    constexpr ULONG_PTR kWord = sizeof(ULONG_PTR);
    EXPECT_EQ(words(config)[0], 43 * kWord);
    EXPECT_EQ(words(ini)[0], 43 * kWord);
    EXPECT_EQ(words(colors)[0], 21 * kWord);
    EXPECT_EQ(words(fonts)[0], 21 * kWord);
    EXPECT_TRUE(std::all_of(words(config) + 6, words(config) + 23, isZero));
    EXPECT_TRUE(std::all_of(words(ini) + 10, words(ini) + 43, isZero));

    struct Unoffered {
        const ULONG_PTR* table;
        int first;
        int end;
    };
    for (const auto& [table, first, end] :
         {Unoffered{words(config), 23, 43}, {words(colors), 8, 21}, {words(fonts), 12, 21}})
        for (int slot = first; slot < end; ++slot)
            EXPECT_EQ(reinterpret_cast<UnofferedSlot>(table[slot])(), -6) << slot;
}

TEST_F(ServiceTest, InitMakesAndPublishesItsFolders) {
    const std::wstring bareOwn = own.substr(0, own.size() - 1);
    const std::wstring bareUsers = users.substr(0, users.size() - 1);
    ASSERT_EQ(config.Init(bareOwn.c_str(), system.c_str(), bareUsers.c_str(), data.c_str(), L"张三", false), 1);

    const std::pair<const wchar_t*, std::wstring> published[] = {
        {L"SysCfg", system},           {L"OwnCfg", own},       {L"DataCfg", data}, {L"CommUsrCfg", users},
        {L"WebCfg", own + L"Web\\"},   {L"UserName", L"张三"}, {L"UsrCfg", user},  {L"WebSysCfg", own + L"Web\\sys\\"},
        {L"TempDir", users + L"temp"},
    };
    for (const auto& [key, value] : published)
        EXPECT_EQ(Text(L"PATH", key, CFGTYPE_TMPMEM), value);
    EXPECT_EQ(Text(L"SomeCfg", L"bGuset", CFGTYPE_TMPMEM), L"0");
    for (const std::wstring& made : {system, data, users + L"temp", user + L"BLOCK"})
        EXPECT_TRUE(test::Exists(made)) << made;
}

TEST_F(ServiceTest, InitRemovesTheDraftsThatStoppedWritesLeftInTheFoldersItWritesTo) {
    const std::wstring drafts[] = {user + L"global_conf.ini.1a.tmp", user + L"行情_wsconf.ini.2b.tmp",
                                   user + L"selinfo.3c.tmp", own + L"downtrade.ini.4d.tmp"};
    const std::wstring kept[] = {user + L"global_conf.ini", own + L"downtrade.ini", system + L"global_conf.ini.5e.tmp"};
    for (const std::wstring& path : drafts)
        WriteIni(path, L"[a]\nb=");
    for (const std::wstring& path : kept)
        WriteIni(path, L"[a]\nb=1");
    ASSERT_EQ(Init(), 1);
    for (const std::wstring& path : drafts)
        EXPECT_FALSE(test::Exists(path)) << path;
    for (const std::wstring& path : kept)
        EXPECT_EQ(ReadIni(path), L"[a]\nb=1") << path;
}

TEST_F(ServiceTest, WithoutAUserNothingOfAUserIsMade) {
    WriteIni(system + L"BLOCK\\CommonUse.ini", L"seed");
    ASSERT_EQ(Init(nullptr, true), 1);
    EXPECT_EQ(Text(L"PATH", L"UserName", CFGTYPE_TMPMEM), kAbsent);
    EXPECT_EQ(Text(L"PATH", L"UsrCfg", CFGTYPE_TMPMEM), kAbsent);
    EXPECT_EQ(Text(L"SomeCfg", L"bGuset", CFGTYPE_TMPMEM), L"1");
    EXPECT_FALSE(test::Exists(users + L"BLOCK"));
}

TEST_F(ServiceTest, AnEmptyUserNameNamesAFolderThatCannotBeMade) {
    WriteIni(system + L"BLOCK\\CommonUse.ini", L"seed");
    EXPECT_EQ(Init(L""), 0);
    EXPECT_EQ(Text(L"PATH", L"UserName", CFGTYPE_TMPMEM), kAbsent);
    EXPECT_EQ(Text(L"PATH", L"UsrCfg", CFGTYPE_TMPMEM), users + L"\\");
    EXPECT_FALSE(test::Exists(users + L"BLOCK"));
}

TEST_F(ServiceTest, SeedsTheCommonUseFileButNeverOverwritesIt) {
    WriteIni(system + L"BLOCK\\CommonUse.ini", L"first");
    Init();
    WriteIni(system + L"BLOCK\\CommonUse.ini", L"second");
    Init();
    EXPECT_EQ(ReadIni(user + L"BLOCK\\CommonUse.ini"), L"first");
}

TEST_F(ServiceTest, FolderThatCannotBeMadeFailsInitButLeavesThePaths) {
    WriteIni(folder.Path(L"file"), L"in the way");
    for (const std::wstring& bad : {folder.Path(L"file\\data\\"), std::wstring(L"no-such-root\\data\\")}) {
        data = bad;
        EXPECT_EQ(Init(), 0);
        EXPECT_EQ(Text(L"PATH", L"DataCfg", CFGTYPE_TMPMEM), bad);
        EXPECT_FALSE(test::Exists(system));
    }
    EXPECT_FALSE(test::Exists(L"no-such-root"));
    EXPECT_EQ(config.Init(nullptr, nullptr, users.c_str(), nullptr, nullptr, true), 0);
}

TEST_F(ServiceTest, WithoutAManagerReadsGiveDefaultsAndWritesFail) {
    const auto expectEmptyService = [&] {
        EXPECT_EQ(ini.GetLongInt(L"s", L"k", 42, nullptr, CFGTYPE_GLOBAL), 42);
        EXPECT_EQ(Text(L"PATH", L"OwnCfg", CFGTYPE_TMPMEM), kAbsent);
        EXPECT_EQ(Section(L"s", CFGTYPE_GLOBAL), L"");
        EXPECT_EQ(ini.WriteLongInt(L"s", L"k", 1, nullptr, CFGTYPE_GLOBAL), 0);
        EXPECT_EQ(ini.WriteLongString(L"s", L"k", L"v", nullptr, CFGTYPE_GLOBAL), 0);
        EXPECT_EQ(ini.WriteLongSection(L"s", L"k=v\0", nullptr, CFGTYPE_GLOBAL), 0);
        EXPECT_EQ(ini.DeleteLongSection(L"s", nullptr, CFGTYPE_GLOBAL), 0);
        EXPECT_EQ(ini.WriteLongAllString(L"", nullptr, CFGTYPE_GLOBAL), -1);

        COLORREF color = 0;
        EXPECT_EQ(colors.GetColor(1, &color, RGB(1, 2, 3), nullptr), 1);
        EXPECT_EQ(color, RGB(1, 2, 3));
        EXPECT_EQ(colors.GetRGColor(2, 1, nullptr), 0);
        EXPECT_EQ(colors.WriteSelfColor(1, &color), -1);

        HFONT font = nullptr;
        LOGFONTW logFont{};
        EXPECT_EQ(fonts.CreateFont(&font, 1, 2001, nullptr), 1);
        EXPECT_NE(font, nullptr);
        fonts.DeleteFont(font);
        EXPECT_EQ(fonts.GetLogFont(1, &logFont, nullptr), 0);
        EXPECT_EQ(fonts.WriteSelfFont(1, &logFont), 0);
        EXPECT_EQ(fonts.SetCurSchemeId(0), -7);
        EXPECT_EQ(fonts.SetLanguage(2052), 0);
    };
    expectEmptyService();
    Init();
    ini.WriteLongInt(L"s", L"k", 7, nullptr, CFGTYPE_GLOBAL);
    EXPECT_EQ(config.Release(), 0);
    EXPECT_EQ(config.Release(), 0);
    expectEmptyService();
}

TEST_F(ServiceTest, NullPointersAreRefused) {
    Init();
    tagColorGroupDes group;
    tagFontScheme scheme;
    long count = 1;
    for (const long result :
         {colors.GetColorGroups(nullptr, nullptr), colors.GetColorGroups(&group, nullptr),
          colors.GetColor(1, nullptr, 0, nullptr), colors.GetSelfColor(1, nullptr, 0),
          colors.WriteSelfColor(1, nullptr), fonts.GetSchemes(&scheme, nullptr), fonts.GetSchemes(nullptr, &count),
          fonts.GetCurSchemeId(nullptr), fonts.CreateFont(nullptr, 1, 1, nullptr)})
        EXPECT_EQ(result, -7);

    EXPECT_EQ(fonts.GetLogFont(1, nullptr, nullptr), 1);
    EXPECT_EQ(fonts.WriteSelfFont(1, nullptr), 1);
    EXPECT_EQ(fonts.GetSelfFont(1, nullptr), 0);

    EXPECT_EQ(ini.GetLongInt(nullptr, nullptr, 5, nullptr, CFGTYPE_PAGE), 5);
    EXPECT_EQ(ini.GetLongString(L"s", L"k", L"d", nullptr, 10, nullptr, CFGTYPE_GLOBAL), 0);
    EXPECT_EQ(ini.GetLongSection(L"s", nullptr, 10, nullptr, CFGTYPE_GLOBAL), 0);
    EXPECT_EQ(ini.WriteLongString(L"s", L"k", nullptr, nullptr, CFGTYPE_GLOBAL), 0);
    EXPECT_EQ(ini.WriteLongInt(L"s", nullptr, 1, nullptr, CFGTYPE_GLOBAL), 0);
    EXPECT_FALSE(test::Exists(userGlobal));
}

} // namespace
