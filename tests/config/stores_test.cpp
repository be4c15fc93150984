/*
 * Checks a layered ini store against real files: which file each type reads, which one a write
 * reaches, and what stays in memory. A test writes its files first and then calls Init, because
 * texts and integers are read from an image of the files that Init renews. Text writes change that
 * image, integer writes to a writable type also the file, and section reads of the global type
 * come from the disk. A page read goes through the user's page, the system's page, the user's
 * global file and the system's, first with the full section name, then without its prefix.
 */
#include "config/config_fixture.h"

#include <atomic>
#include <thread>

namespace {

using StoresTest = test::ConfigTest;

// Steps 1 to 4 use the prefixed section names, 5 to 8 the bare ones, both over the four files in
// the same order. Take key 6: steps 1 to 5 end at key 5 at the latest, so the first hit is step 6,
// the system page without the prefix, whose value is 6.
TEST_F(StoresTest, PageSearchTakesEightStepsInOrder) {
    // Step n holds the keys 1 to n, so key n is first found at step n. Section n likewise exists from step n on.
    const std::wstring files[] = {userPage, systemPage, userGlobal, systemGlobal};
    std::wstring texts[std::size(files)];
    for (int step = 1; step <= 8; ++step) {
        const wchar_t* prefix = step <= 4 ? L"分时::" : L"";
        std::wstring& text = texts[(step - 1) % 4];
        text += util::Format(L"[%s表格::列]\r\n", prefix);
        for (int key = 1; key <= step; ++key)
            text += util::Format(L"%d=%d\r\n", key, step);
        // A section above the step gets its header but no key, so the section search has to pass
        // over empty sections to reach the step that fills one.
        for (int section = 1; section <= 8; ++section)
            text += util::Format(section <= step ? L"[%s节%d]\r\nstep=%d\r\n" : L"[%s节%d]\r\n", prefix, section, step);
    }
    for (size_t file = 0; file < std::size(files); ++file)
        WriteIni(files[file], texts[file]);
    Init();

    for (int step = 1; step <= 8; ++step) {
        const std::wstring number = std::to_wstring(step);
        EXPECT_EQ(ini.GetLongInt(L"分时::表格::列", number.c_str(), 0, kPage, CFGTYPE_PAGE), step);
        EXPECT_EQ(Text(L"分时::表格::列", number.c_str(), CFGTYPE_PAGE), number);
        EXPECT_EQ(Section((L"分时::节" + number).c_str(), CFGTYPE_PAGE), L"step=" + number + L"|");
    }
    EXPECT_EQ(Text(L"分时::表格::列", L"9", CFGTYPE_PAGE), kAbsent);
    // Without a page name, or with a page that has no files, the page steps find nothing and the
    // user's global file, step 3, answers first.
    EXPECT_EQ(Text(L"分时::表格::列", L"1", CFGTYPE_PAGE, nullptr), L"3");
    EXPECT_EQ(Text(L"分时::表格::列", L"1", CFGTYPE_PAGE, L"other"), L"3");

    // The global type covers steps 3 and 4 and keeps the prefix, which puts key 5 out of reach.
    EXPECT_EQ(Text(L"分时::表格::列", L"1", CFGTYPE_GLOBAL), L"3");
    EXPECT_EQ(Text(L"分时::表格::列", L"4", CFGTYPE_GLOBAL), L"4");
    EXPECT_EQ(Text(L"分时::表格::列", L"5", CFGTYPE_GLOBAL), kAbsent);
    EXPECT_EQ(Section(L"分时::节4", CFGTYPE_GLOBAL), L"step=4|");
    // The user's page alone is step 1, and that holds just key 1.
    EXPECT_EQ(Text(L"分时::表格::列", L"2", CFGTYPE_PAGEEX), kAbsent);
}

TEST_F(StoresTest, AnEmptyValueIsFoundAndEndsTheSearchAsZero) {
    WriteIni(userPage, L"[s]\r\npage=\r\n");
    WriteIni(systemPage, L"[s]\r\npage=5\r\n");
    WriteIni(userGlobal, L"[s]\r\nglobal=\r\n");
    WriteIni(systemGlobal, L"[s]\r\npage=6\r\nglobal=6\r\n");
    Init();
    // An empty value is a hit: the integer is 0, neither the default 9 nor the 5 or 6 of a later
    // file.
    for (const auto& [key, type] : {std::pair{L"page", CFGTYPE_PAGE}, {L"global", CFGTYPE_GLOBAL}}) {
        EXPECT_EQ(ini.GetLongInt(L"s", key, 9, kPage, type), 0) << key;
        EXPECT_EQ(Text(L"s", key, type), L"") << key;
    }
}

TEST_F(StoresTest, EachTypeHasItsFileAndTakesItsWrites) {
    struct Case {
        DWORD type;
        std::wstring file;
        // Single-key writes answer 1 for each type here, so this flag tells whether they take
        // effect.
        bool takesKeys;
        bool takesSections;
    };
    const Case cases[] = {
        {3, userGlobal, true, true},
        {5, own + L"downtrade.ini", true, false},
        {6, own + L"sys_config.ini", false, false},
        {7, own + L"user_config.ini", true, false},
        {8, own + L"loginsys.ini", false, false},
        {9, own + L"loginuser.ini", true, false},
        {10, own + L"OEM_RES\\DEFCONF_0.ini", false, false},
        {258, userPage, true, true},
    };
    const auto content = [](DWORD type, int n) { return util::Format(L"[s]\r\ntype=%d\r\nn=%d\r\n", type, n); };
    for (const Case& each : cases)
        WriteIni(each.file, content(each.type, 0));
    Init();

    for (const auto& [type, file, takesKeys, takesSections] : cases) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Text(L"S", L"TYPE", type), std::to_wstring(type));
        EXPECT_EQ(Section(L"s", type).empty(), !takesSections);

        EXPECT_EQ(ini.WriteLongInt(L"s", L"n", -7, kPage, type), 1);
        EXPECT_EQ(ini.GetLongInt(L"s", L"n", 1, kPage, type), takesKeys ? -7 : 0);
        EXPECT_EQ(ini.WriteLongString(L"s", L"text", L"v", kPage, type), 1);
        EXPECT_EQ(Text(L"s", L"text", type), takesKeys ? L"v" : kAbsent);

        // The literal's own terminator follows the last NUL and gives the double NUL that ends the
        // list. The section is replaced, not merged, so the key named type goes.
        EXPECT_EQ(ini.WriteLongSection(L"s", L"a=1\0b=2\0", kPage, type), 1);
        EXPECT_EQ(Text(L"s", L"b", type), takesSections ? L"2" : kAbsent);
        EXPECT_EQ(Text(L"s", L"type", type) == kAbsent, takesSections);
        EXPECT_EQ(ini.DeleteLongSection(L"s", kPage, type), 1);
        EXPECT_EQ(Text(L"s", L"b", type), kAbsent);
        EXPECT_EQ(Text(L"s", L"type", type) == kAbsent, takesSections);

        // A whole-text write replaces the image for each type here, those that ignore single keys
        // included.
        EXPECT_EQ(ini.WriteLongAllString(L"[t]\nk=whole", kPage, type), 1);
        EXPECT_EQ(Text(L"t", L"k", type), L"whole");
        EXPECT_EQ(Text(L"s", L"type", type), kAbsent);

        // Of all these, only the integer has reached the disk.
        EXPECT_EQ(ReadIni(file), content(type, takesKeys ? -7 : 0));
    }
}

TEST_F(StoresTest, UnknownTypeReadsNothingNotEvenTheDefaultText) {
    WriteIni(userGlobal, L"[s]\r\nk=1\r\n");
    Init();
    // These types answer 1 to key writes that change nothing, and a text read gives an empty
    // string where a known type would copy the default.
    for (const DWORD type : {0UL, 1UL, 11UL, 257UL, 259UL, ~0UL}) {
        EXPECT_EQ(ini.GetLongInt(L"s", L"k", 5, kPage, type), 5);
        EXPECT_EQ(Text(L"s", L"k", type), L"");
        EXPECT_EQ(Section(L"s", type), L"");
        EXPECT_EQ(ini.WriteLongInt(L"s", L"k", 2, kPage, type), 1);
        EXPECT_EQ(ini.WriteLongString(L"s", L"k", L"3", kPage, type), 1);
    }
    EXPECT_EQ(Text(L"s", L"k", CFGTYPE_GLOBAL), L"1");
    ini.WriteLongAllString(L"[s]\nk=4", nullptr, 11);
    EXPECT_EQ(Text(L"s", L"k", CFGTYPE_GLOBAL), L"4");
}

TEST_F(StoresTest, BrokerAndPageNameChooseTheFileAtEveryCall) {
    WriteIni(own + L"OEM_RES\\DEFCONF_12.ini", L"[s]\r\nk=twelve");
    WriteIni(user + L"_wsconf.ini", L"[s]\r\nk=nameless");
    Init();
    EXPECT_EQ(Text(L"s", L"k", CFGTYPE_OEMDEFCONF), kAbsent);
    // The QSID kept in temporary memory picks the number in DEFCONF_n.ini, so the next read turns
    // from DEFCONF_0 to DEFCONF_12 without another Init.
    ini.WriteLongInt(L"SomeCfg", L"QSID", 12, nullptr, CFGTYPE_TMPMEM);
    EXPECT_EQ(Text(L"s", L"k", CFGTYPE_OEMDEFCONF), L"twelve");

    EXPECT_EQ(Text(L"s", L"k", CFGTYPE_PAGEEX), kAbsent);
    // Null acts as an empty page name here and reads _wsconf.ini; the page type with null does not
    // look there.
    EXPECT_EQ(Text(L"s", L"k", CFGTYPE_PAGEEX, nullptr), L"nameless");
    EXPECT_EQ(Text(L"s", L"k", CFGTYPE_PAGE, nullptr), kAbsent);
}

TEST_F(StoresTest, PageIntegersGoToThePageOnlyWhenItOwnsTheKey) {
    const std::wstring shipped = L"[s]\r\nowned=1\r\nblank=\r\n";
    WriteIni(systemPage, shipped);
    Init();
    // The key owned has a value on a page and goes to the user's page file. The key blank is empty
    // there, which does not count as owning it, so it goes to the global file as other does.
    for (const wchar_t* key : {L"owned", L"blank", L"other"})
        EXPECT_EQ(ini.WriteLongInt(L"s", key, -7, kPage, CFGTYPE_PAGE), 1);
    // A prefixed section goes to the user's page even though no page has the key.
    EXPECT_EQ(ini.WriteLongInt(L"v::s", L"other", 8, kPage, CFGTYPE_PAGE), 1);

    EXPECT_EQ(ReadIni(userPage), L"[s]\r\nowned=-7\r\n[v::s]\r\nother=8\r\n");
    EXPECT_EQ(ReadIni(userGlobal), L"[s]\r\nblank=-7\r\nother=-7\r\n");
    EXPECT_EQ(ReadIni(systemPage), shipped);
    // The system page's empty value is found before the user's global one, and reads as 0.
    for (const auto& [key, value] : {std::pair{L"owned", -7}, {L"blank", 0}, {L"other", -7}})
        EXPECT_EQ(ini.GetLongInt(L"s", key, 1, kPage, CFGTYPE_PAGE), value) << key;
}

TEST_F(StoresTest, PageTextsGoToThePageOnlyWhenItOwnsTheSection) {
    WriteIni(systemPage, L"[owned]\r\n");
    Init();
    // The section owned exists on the system page as a bare header, and that is enough: its text
    // lands in that page's image, where neither the user's page nor the global type sees it. The
    // prefix sends v::s to the user's page, and other goes to the global image.
    for (const wchar_t* section : {L"owned", L"v::s", L"other"}) {
        ini.WriteLongString(section, L"k", L"v", kPage, CFGTYPE_PAGE);
        EXPECT_EQ(Text(section, L"k", CFGTYPE_PAGE), L"v");
        EXPECT_EQ(Text(section, L"k", CFGTYPE_PAGEEX) == L"v", section == std::wstring(L"v::s")) << section;
        EXPECT_EQ(Text(section, L"k", CFGTYPE_GLOBAL) == L"v", section == std::wstring(L"other")) << section;
        ini.DeleteLongSection(section, kPage, CFGTYPE_PAGE);
        EXPECT_EQ(Text(section, L"k", CFGTYPE_PAGE), kAbsent);
    }
}

TEST_F(StoresTest, ImageAndDiskGoTheirOwnWaysUntilTheNextInit) {
    WriteIni(userGlobal, L"[s]\r\nk=old\r\n");
    Init();
    ini.WriteLongString(L"s", L"k", L"memory", nullptr, CFGTYPE_GLOBAL);
    ini.WriteLongString(L"s", L"k", L"memory", nullptr, CFGTYPE_TMPMEM);
    WriteIni(userGlobal, L"[s]\r\nk=old\r\nlater=1\r\n");
    // The integer is set in the file as it now stands, not by writing out the image: later
    // survives, and k is still old on disk.
    ini.WriteLongInt(L"s", L"n", 2, nullptr, CFGTYPE_GLOBAL);
    EXPECT_EQ(Text(L"s", L"k", CFGTYPE_GLOBAL), L"memory");
    EXPECT_EQ(Text(L"s", L"later", CFGTYPE_GLOBAL), kAbsent);
    EXPECT_EQ(Section(L"s", CFGTYPE_GLOBAL), L"k=old|later=1|n=2|");

    Init();
    EXPECT_EQ(Text(L"s", L"k", CFGTYPE_GLOBAL), L"old");
    EXPECT_EQ(Text(L"s", L"k", CFGTYPE_TMPMEM), kAbsent);
}

TEST_F(StoresTest, IntegerWriteClearsReadOnlyAndReportsAMissingFolder) {
    WriteIni(userGlobal, L"");
    SetFileAttributesW(userGlobal.c_str(), FILE_ATTRIBUTE_READONLY);
    Init();
    EXPECT_EQ(ini.WriteLongInt(L"s", L"k", 1, nullptr, CFGTYPE_GLOBAL), 1);
    EXPECT_EQ(ReadIni(userGlobal), L"[s]\r\nk=1\r\n");

    // The folder does not exist, so the save answers 0, yet the image keeps the 2.
    EXPECT_EQ(ini.WriteLongInt(L"s", L"k", 2, L"missing\\page", CFGTYPE_PAGEEX), 0);
    EXPECT_EQ(ini.GetLongInt(L"s", L"k", 0, L"missing\\page", CFGTYPE_PAGEEX), 2);
}

TEST_F(StoresTest, WithoutAUserTheUsersSideIsNoFileInTheCurrentDirectory) {
    const std::wstring current = folder.Path(L"当前\\");
    // With an empty user folder these names would be relative paths, which Windows resolves
    // against the current directory; the files lie there to be found if that happens.
    for (const wchar_t* file : {L"global_conf.ini", L"行情_wsconf.ini", L"_wsconf.ini"})
        WriteIni(current + file, L"[s]\r\nk=current\r\n");
    WriteIni(systemGlobal, L"[s]\r\nk=system\r\n");
    ASSERT_TRUE(SetCurrentDirectoryW(current.c_str()));
    ASSERT_EQ(Init(nullptr, true), 1);

    for (const DWORD type : {CFGTYPE_GLOBAL, CFGTYPE_PAGE})
        EXPECT_EQ(Text(L"s", L"k", type), L"system") << type;
    EXPECT_EQ(Text(L"s", L"k", CFGTYPE_PAGEEX), kAbsent);
    EXPECT_EQ(Text(L"s", L"k", CFGTYPE_PAGEEX, nullptr), kAbsent);
    EXPECT_EQ(Section(L"s", CFGTYPE_GLOBAL), L"k=system|");

    // Saving fails as for a missing folder, and the value lives in memory only.
    EXPECT_EQ(ini.WriteLongInt(L"s", L"n", 5, nullptr, CFGTYPE_GLOBAL), 0);
    EXPECT_EQ(ini.GetLongInt(L"s", L"n", 0, nullptr, CFGTYPE_GLOBAL), 5);
    EXPECT_EQ(ReadIni(current + L"global_conf.ini"), L"[s]\r\nk=current\r\n");
    EXPECT_EQ(ReadIni(systemGlobal), L"[s]\r\nk=system\r\n");
}

TEST_F(StoresTest, TextAndDefaultAreCutToTheBuffer) {
    Init();
    ini.WriteLongString(L"s", L"k", L"abcdef", nullptr, CFGTYPE_TMPMEM);
    const auto read = [&](const wchar_t* key, const wchar_t* fallback, DWORD room) {
        wchar_t buffer[] = L"#####";
        const long length = ini.GetLongString(L"s", key, fallback, buffer, room, nullptr, CFGTYPE_TMPMEM);
        // The character just past the given room must survive. The returned length leaves out the
        // terminator, and with a room of 0 not even that is written.
        EXPECT_EQ(buffer[room], L'#');
        return std::to_wstring(length) + L":" + buffer;
    };
    EXPECT_EQ(read(L"k", L"default", 4), L"3:abc");
    EXPECT_EQ(read(L"none", L"default", 4), L"3:def");
    EXPECT_EQ(read(L"none", nullptr, 4), L"0:");
    EXPECT_EQ(read(L"k", nullptr, 1), L"0:");
    EXPECT_EQ(read(L"k", nullptr, 0), L"0:#####");
}

TEST_F(StoresTest, MemorySectionWriteMergesPairs) {
    Init();
    ini.WriteLongString(L"s", L"kept", L"1", nullptr, CFGTYPE_TMPMEM);
    // Pairs may end with a line break or a NUL. The first = splits, so url keeps a?b=c; blanks
    // before key and value go, but the one after B stays in the key. The line with nothing but =
    // and blanks leaves the v of the empty key alone.
    ini.WriteLongSection(L"s", L"A=1\r\n B = 2\r\n\r\nurl=a?b=c\0bare\n=v\n = \nlast=9\0", nullptr, CFGTYPE_TMPMEM);
    const std::pair<const wchar_t*, const wchar_t*> expected[] = {
        {L"kept", L"1"}, {L"A", L"1"}, {L"B ", L"2"}, {L"url", L"a?b=c"}, {L"bare", L""}, {L"last", L"9"}, {L"", L"v"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(Text(L"s", key, CFGTYPE_TMPMEM), value) << key;
    EXPECT_EQ(Section(L"s", CFGTYPE_TMPMEM), L"");

    // An empty list clears the section instead of merging nothing into it.
    ini.WriteLongSection(L"s", L"", nullptr, CFGTYPE_TMPMEM);
    EXPECT_EQ(Text(L"s", L"kept", CFGTYPE_TMPMEM), kAbsent);
    EXPECT_FALSE(test::Exists(L"TMPMEM"));
}

TEST_F(StoresTest, SharesFilesWithTheSystemsProfileFunctions) {
    // The system writes in its own code page unless the file is UTF-16 already.
    const std::string starts[] = {"", "\xFF\xFE"};
    for (const std::string& start : starts) {
        // The length of the start, 0 or 2, serves as the page name and keeps the two files apart.
        const std::wstring page = std::to_wstring(start.size());
        const std::wstring path = user + page + L"_wsconf.ini";
        test::WriteBytes(path, start);
        ASSERT_TRUE(WritePrivateProfileStringW(L"自选股", L"名称", L"浦发银行", path.c_str()));
        Init();
        EXPECT_EQ(Text(L"自选股", L"名称", CFGTYPE_PAGEEX, page.c_str()), L"浦发银行");

        for (const wchar_t* section : {L"自选股", L"新的节"}) {
            ini.WriteLongInt(section, L"列数", -12, page.c_str(), CFGTYPE_PAGEEX);
            EXPECT_EQ(static_cast<int>(GetPrivateProfileIntW(section, L"列数", 0, path.c_str())), -12);
        }
    }
}

TEST_F(StoresTest, ThreadsReadAndWriteAtOnce) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 3000;
    constexpr int kRoundsPerSave = 300;
    Init();
    std::atomic<int> misreads = 0;
    const auto work = [&](const std::wstring& name) {
        for (int round = 0; round < kRounds; ++round) {
            const std::wstring key = name + L"." + std::to_wstring(round);
            // Keys carry the thread's name, so a mismatch cannot come from another thread writing
            // the same key.
            ini.WriteLongString(L"texts", key.c_str(), key.c_str(), nullptr, CFGTYPE_GLOBAL);
            misreads += Text(L"texts", key.c_str(), CFGTYPE_GLOBAL) != key;
            if (round % kRoundsPerSave == 0) {
                misreads += ini.WriteLongInt(L"saved", name.c_str(), round, nullptr, CFGTYPE_GLOBAL) != 1;
                // The key serves as a page name not used before, so the store meets a new page
                // while other threads are at work; the value is then found in the global file.
                misreads += ini.GetLongInt(L"saved", name.c_str(), -1, key.c_str(), CFGTYPE_PAGE) != round;
            }
        }
    };
    {
        // A jthread joins on destruction, so the closing brace waits for all rounds before
        // misreads is checked.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread)
            threads.emplace_back(work, std::to_wstring(thread));
    }
    EXPECT_EQ(misreads, 0);

    // Reads the files afresh: saves happen at rounds 0, 300 and so on up to 2700, and that last
    // one must be on disk.
    Init();
    for (int thread = 0; thread < kThreads; ++thread) {
        EXPECT_EQ(ini.GetLongInt(L"saved", std::to_wstring(thread).c_str(), -1, nullptr, CFGTYPE_GLOBAL),
                  kRounds - kRoundsPerSave);
    }
}

} // namespace
