#include "config/config_fixture.h"

namespace {

constexpr COLORREF kDefault = RGB(9, 9, 9);

class ColorsTest : public test::ConfigTest {
protected:
    ColorsTest() {
        WriteIni(systemGlobal, L"[ColorCfg]\nCurColorType=黑\nColorTypeCount=3\n"
                               L"ColorType01=黑\nColorType02=白\nColorType03=" +
                                   longName +
                                   L"\n"
                                   L"[color_黑]\n1=255,0,0\n2=0, 0, 255\n3=256,1,-1\n4=12\n5=7,8\n20=1,1,1\n-1=4,5,6\n"
                                   L"[color_白]\n1=0,255,0\n"
                                   L"[color_" +
                                   longName.substr(0, 99) +
                                   L"]\n1=1,2,3\n"
                                   L"[黑]\n20=200\n21=210\n22=220\n");
        WriteIni(systemPage, L"[ColorCfg]\nCurColorType=白\n[color_黑]\n1=10,20,30\n[黑]\n20=201\n");
        Init();
    }

    COLORREF Color(DWORD id, const wchar_t* page = nullptr) {
        COLORREF color = 0;
        EXPECT_EQ(colors.GetColor(id, &color, kDefault, page), 1);
        return color;
    }

    COLORREF ColorIn(const wchar_t* scheme) {
        COLORREF color = 0;
        EXPECT_EQ(colors.GetColorFromGroup(1, &color, kDefault, scheme, nullptr), 1);
        return color;
    }

    // The names, the custom one with a star.
    std::vector<std::wstring> Groups(long room) {
        std::vector<tagColorGroupDes> groups(10);
        EXPECT_EQ(colors.GetColorGroups(groups.data(), &room), 1);
        std::vector<std::wstring> names;
        for (const tagColorGroupDes& group : groups) {
            if (group.name[0])
                names.push_back(std::wstring(group.isCustom ? L"*" : L"") + group.name);
        }
        EXPECT_EQ(std::max(room, 0L), std::ssize(names));
        return names;
    }

    const std::wstring longName = std::wstring(150, L'长');
};

TEST_F(ColorsTest, ReadsValuesOfTheCurrentScheme) {
    const std::pair<DWORD, COLORREF> cases[] = {
        {1, RGB(255, 0, 0)}, {2, RGB(0, 0, 255)}, {3, RGB(0, 1, 255)},  {4, kDefault},
        {5, RGB(7, 8, 0)},   {6, kDefault},       {~0UL, RGB(4, 5, 6)},
    };
    for (const auto& [id, color] : cases)
        EXPECT_EQ(Color(id), color) << id;
    // A page overrides colours, but not which scheme is current.
    EXPECT_EQ(Color(1, kPage), RGB(10, 20, 30));

    ini.WriteLongString(L"ColorCfg", L"CurColorType", L"白", nullptr, CFGTYPE_GLOBAL);
    EXPECT_EQ(Color(1), RGB(0, 255, 0));
}

TEST_F(ColorsTest, ReadsANamedScheme) {
    EXPECT_EQ(ColorIn(L"白"), RGB(0, 255, 0));
    EXPECT_EQ(ColorIn(longName.c_str()), RGB(1, 2, 3));
    EXPECT_EQ(ColorIn(nullptr), RGB(255, 0, 0));
    EXPECT_EQ(ColorIn(L""), kDefault);
}

TEST_F(ColorsTest, RiseFlatAndFallComeFromTheBareSection) {
    EXPECT_EQ(colors.GetRGColor(2, 1, nullptr), 200);
    EXPECT_EQ(colors.GetRGColor(0.1 + 0.2, 0.3, nullptr), 210);
    EXPECT_EQ(colors.GetRGColor(1, 2, nullptr), 220);
    EXPECT_EQ(colors.GetRGColor(2, 1, kPage), 201);

    EXPECT_EQ(colors.GetRGColorEx(1.001, 1, 7, 8, 9), 7);
    EXPECT_EQ(colors.GetRGColorEx(1, 1.001, 7, 8, 9), 8);
    EXPECT_EQ(colors.GetRGColorEx(1, 1, 7, 8, 9), 9);
}

TEST_F(ColorsTest, CustomColoursLastUntilTheNextInit) {
    COLORREF color = RGB(1, 2, 3);
    EXPECT_EQ(colors.WriteSelfColor(1, &color), 0);
    EXPECT_EQ(Text(L"color_自定义", L"1", CFGTYPE_GLOBAL), L"1,2,3");
    EXPECT_EQ(colors.GetSelfColor(1, &color, kDefault), 0);
    EXPECT_EQ(color, RGB(1, 2, 3));

    Init();
    colors.GetSelfColor(1, &color, kDefault);
    EXPECT_EQ(color, kDefault);
}

TEST_F(ColorsTest, CustomSchemeAlwaysEndsTheList) {
    using Names = std::vector<std::wstring>;
    long count = 0;
    EXPECT_EQ(colors.GetColorGroups(nullptr, &count), 1);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(Groups(10), (Names{L"黑", L"白", longName.substr(0, 99), L"*自定义"}));
    EXPECT_EQ(Groups(2), (Names{L"黑", L"*自定义"}));
    EXPECT_EQ(Groups(0), Names{});
    EXPECT_EQ(Groups(-1), Names{});

    // The count is handed on as it stands: only the caller's room bounds what is written.
    const std::tuple<const wchar_t*, long, Names> counts[] = {
        {L"20000", 20001, {L"黑", L"白", L"*自定义"}},
        {L"-5", -4, {L"*自定义"}},
        {L"2147483647", LONG_MIN, {L"黑", L"白", L"*自定义"}},
    };
    for (const auto& [configured, reported, names] : counts) {
        ini.WriteLongString(L"ColorCfg", L"ColorTypeCount", configured, nullptr, CFGTYPE_GLOBAL);
        EXPECT_EQ(colors.GetColorGroups(nullptr, &count), 1);
        EXPECT_EQ(count, reported);
        EXPECT_EQ(Groups(3), names) << configured;
    }
}

} // namespace
