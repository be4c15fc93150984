// A host that has none of our headers or import libraries: it knows the library by names and slot positions alone.
// Its one argument is the folder of the shipped binaries; it keeps its settings beside itself.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

using Table = void* const*;
using Text = const wchar_t*;

constexpr DWORD kConfigModule = 0x1000001;
constexpr DWORD kFieldModule = 0x1000005;
constexpr DWORD kGlobalType = 3;

// Set by wmain before the tests run; SetUp reads it.
fs::path g_shippedFolder;

// Null means the host's own executable. A DLL that is not loaded therefore gives the host's path,
// and a comparison with the DLL's path fails.
fs::path PathOf(HMODULE module) {
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(module, path, MAX_PATH);
    return path;
}

// The function's signature is built from the arguments exactly as passed, and nothing checks it
// against the real one. Hence DWORD{8} rather than 8, and a typed null such as noPage where a text
// is due. Arrays and literals arrive as pointers.
template <class... Args>
long Call(void* function, Args... args) {
    return reinterpret_cast<long (*)(Args...)>(function)(args...);
}

// Word 0 of a table is its size in bytes, not a function: 344 bytes are 43 words in 64 bits, as
// are 172 in 32.
size_t WordsIn(Table table) {
    return reinterpret_cast<size_t>(table[0]) / sizeof(void*);
}

class ShippedTest : public testing::Test {
protected:
    void SetUp() override {
        // Must precede the load, so that the DLLs which plinth.dll itself needs are also looked
        // for in the shipped folder.
        SetDllDirectoryW(g_shippedFolder.c_str());
        library = LoadLibraryW((g_shippedFolder / L"plinth.dll").c_str());
        ASSERT_TRUE(library) << GetLastError();
        // The plus turns the lambda into a plain function pointer that Call can pass on. It
        // refuses every request with -5, and Initialize must succeed all the same.
        ASSERT_EQ(Call(
                      Export("Initialize"), +[](DWORD, void**) { return -5L; }),
                  1);
        ASSERT_EQ(Call(Export("GetModuleInterface"), kConfigModule, &config), 1);
        // Words 3 to 5 of the config table hold further tables, not functions.
        color = static_cast<Table>(config[3]);
        ini = static_cast<Table>(config[4]);
        font = static_cast<Table>(config[5]);
    }

    // Without Release first: unloading must clean up by itself.
    void TearDown() override {
        EXPECT_TRUE(FreeLibrary(library));
        // FreeLibrary also succeeds while other references remain; this shows that the module is
        // really gone.
        EXPECT_FALSE(GetModuleHandleW(L"plinth.dll"));
    }

    void* Export(const char* name) const { return reinterpret_cast<void*>(GetProcAddress(library, name)); }

    // The joined paths are temporaries that live until the call returns, so their c_str() pointers
    // hold just that long.
    long InitConfig() const {
        const fs::path own = hostFolder / L"设置";
        return Call(config[1], own.c_str(), (own / L"sys").c_str(), (own / L"users").c_str(), (own / L"data").c_str(),
                    L"李四", false);
    }

    const fs::path hostFolder = PathOf(nullptr).parent_path();
    HMODULE library = nullptr;
    Table config = nullptr;
    Table color = nullptr;
    Table ini = nullptr;
    Table font = nullptr;
};

TEST_F(ShippedTest, TakesResourcesFromBesideTheHost) {
    EXPECT_EQ(PathOf(GetModuleHandleW(L"util.dll")), g_shippedFolder / L"util.dll");
    EXPECT_EQ(PathOf(GetModuleHandleW(L"CommRes.dll")), hostFolder / L"CommRes.dll");
}

TEST_F(ShippedTest, EntryPointsAnswer) {
    DWORD ids[3] = {};
    // Room for one id more than expected, so a third one would show in the comparison.
    DWORD count = std::size(ids);
    EXPECT_EQ(Call(Export("GetModuleIDList"), ids, &count), 1);
    EXPECT_EQ(std::vector(ids, ids + count), (std::vector{kConfigModule, kFieldModule}));

    Table table = nullptr;
    EXPECT_EQ(Call(Export("GetModuleInterface"), DWORD{0x1000000}, &table), -5);
    EXPECT_EQ(Call(Export("GetModuleInterface"), kFieldModule, &table), 1);
    EXPECT_TRUE(table);
    for (const char* name : {"CreateObj", "GetObjectIDList", "ReleaseObj", "Release", "GetModualVersion"})
        EXPECT_EQ(Call(Export(name), nullptr, nullptr, nullptr), 1) << name;
}

TEST_F(ShippedTest, TablesHaveTheirSizesAndSpareWords) {
    const auto expectEmpty = [](Table table, size_t first, size_t last) {
        for (size_t word = first; word <= last; ++word)
            EXPECT_EQ(table[word], nullptr) << word;
    };
    // Calls the words from `first` to the table's end, each of which must answer -6. The size is
    // asserted first, because a shorter table would send the loop past its end.
    const auto expectNotOffered = [](Table table, size_t first, size_t words) {
        ASSERT_EQ(WordsIn(table), words);
        for (size_t word = first; word < words; ++word)
            EXPECT_EQ(Call(table[word]), -6) << word;
    };
    // Both ends count here: words 6 to 22 are null, and 23 to 42 answer -6.
    expectEmpty(config, 6, 22);
    expectNotOffered(config, 23, 43);
    expectNotOffered(color, 8, 21);
    expectNotOffered(font, 12, 21);
    EXPECT_EQ(WordsIn(ini), 43U);
    expectEmpty(ini, 10, 42);
}

TEST_F(ShippedTest, ServesSettingsColoursAndFonts) {
    const Text noPage = nullptr;
    ASSERT_EQ(InitConfig(), 1);
    EXPECT_EQ(Call(ini[1], L"窗口", L"宽", 640, noPage, kGlobalType), 1);
    // A second start must keep the 640; the default of 0 below would reveal its loss.
    ASSERT_EQ(InitConfig(), 1);
    EXPECT_EQ(Call(ini[3], L"窗口", L"宽", 0, noPage, kGlobalType), 640);

    // One text fills three sections. It also selects the colour set 黑, while the font set 大 is
    // selected by the next call; the lookups by number below depend on both.
    EXPECT_EQ(Call(ini[9], L"[ColorCfg]\nCurColorType=黑\n[color_黑]\n7=1,2,3\n[font_大]\n1=宋体,9,700,134", noPage,
                   kGlobalType),
              1);
    EXPECT_EQ(Call(ini[2], L"FontCfg", L"CurFontType", L"大", noPage, kGlobalType), 1);
    wchar_t text[8] = L"";
    EXPECT_EQ(Call(ini[4], L"FontCfg", L"CurFontType", L"", text, DWORD{8}, noPage, kGlobalType), 1);
    EXPECT_STREQ(text, L"大");

    COLORREF rgb = 0;
    EXPECT_EQ(Call(color[1], DWORD{7}, &rgb, COLORREF{0}, noPage), 1);
    EXPECT_EQ(rgb, RGB(1, 2, 3));
    EXPECT_EQ(Call(color[3], 1.0, 2.0, DWORD{10}, DWORD{20}, DWORD{30}), 20);

    HFONT created = nullptr;
    LOGFONTW described{};
    EXPECT_EQ(Call(font[4], &created, DWORD{1}, DWORD{2001}, noPage), 1);
    // `described` starts zeroed, so a failed query leaves weight 0 and the next check fails. The
    // 700 in the font's entry is FW_BOLD.
    GetObjectW(created, sizeof(described), &described);
    EXPECT_EQ(described.lfWeight, FW_BOLD);
    EXPECT_EQ(Call(font[5], created), 1);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has removed its own flags from argc by now, leaving the program and the
    // folder.
    if (argc != 2)
        return EXIT_FAILURE;
    // Absolute, because the tests compare it with the full paths of loaded modules; backslashes,
    // because LoadLibraryW expects them.
    g_shippedFolder = fs::absolute(argv[1]).make_preferred();
    return RUN_ALL_TESTS();
}
