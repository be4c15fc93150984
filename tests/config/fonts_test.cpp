#include "config/config_fixture.h"

#include <classlib/handles.h>

#include <cmath>

namespace {

std::wstring Describe(const LOGFONTW& font) {
    return util::Format(L"%s,%d,%d,%d", font.lfFaceName, font.lfHeight, font.lfWeight, font.lfCharSet);
}

// How a created font of that size describes itself.
std::wstring Font(const wchar_t* face, double points, int weight, int charSet) {
    const util::UniqueMemoryDC screen(CreateCompatibleDC(nullptr));
    const long height = -std::lround(points * GetDeviceCaps(screen.get(), LOGPIXELSY) / 72);
    return util::Format(L"%s,%d,%d,%d", face, height, weight, charSet);
}

class FontsTest : public test::ConfigTest {
protected:
    FontsTest() {
        WriteIni(systemGlobal, L"[FontCfg]\nCurFontType=大\nFontTypeCount=3\nFontType01=小\nFontType02=大\n"
                               L"[font_大]\n1=黑体,10.5,700,390\n2=宋体,9,400\n3=SYSTEM bold,20,400,1\n"
                               L"4=" +
                                   std::wstring(200, L'x') + L",8,0,0" + std::wstring(200, L',') +
                                   L"\n"
                                   L"5=Arial,1e30,0,0\n"
                                   L"[font_大_1041]\n1=Meiryo,11,400,128\n"
                                   L"[font_小]\n1=宋体,8,400,134\n");
        WriteIni(systemPage, L"[FontCfg]\nCurFontType=小\n[font_大]\n1=Page,7,0,0\n");
        Init();
    }

    std::wstring Created(DWORD id, DWORD defaultId = 2021, const wchar_t* page = nullptr) {
        HFONT font = nullptr;
        EXPECT_EQ(fonts.CreateFont(&font, id, defaultId, page), 1);
        LOGFONTW logFont{};
        GetObjectW(font, sizeof(logFont), &logFont);
        EXPECT_EQ(fonts.DeleteFont(font), 1);
        EXPECT_EQ(GetObjectType(font), 0U);
        return Describe(logFont);
    }

    std::wstring Described(DWORD id, const wchar_t* page = nullptr) {
        LOGFONTW font{.lfItalic = TRUE, .lfFaceName = L"untouched"};
        const long result = fonts.GetLogFont(id, &font, page);
        EXPECT_TRUE(font.lfItalic);
        return std::to_wstring(result) + L":" + Describe(font);
    }

    long CurrentScheme() {
        long index = -1;
        EXPECT_EQ(fonts.GetCurSchemeId(&index), 1);
        return index;
    }
};

TEST_F(FontsTest, CreatesTheSchemesFontOrElseTheBuiltInOne) {
    EXPECT_EQ(Created(1), Font(L"黑体", 10.5, 700, 134));
    EXPECT_EQ(Created(2), Font(L"宋体", 10.5, 0, 1)) << "three fields are too few";
    EXPECT_EQ(Created(4), Font(std::wstring(31, L'x').c_str(), 8, 0, 0));
    EXPECT_EQ(Created(5), Font(L"Arial", 0, 0, 0));
    EXPECT_EQ(Created(2001, 2151), Font(L"Microsoft YaHei", 9, 700, 1));
    EXPECT_EQ(Created(2001, 5000), Font(L"System", 10, 0, 1));
}

TEST_F(FontsTest, DescribesInWholePoints) {
    EXPECT_EQ(Described(1), L"1:黑体,10,700,134");
    EXPECT_EQ(Described(2), L"1:宋体,9,400,0");
    EXPECT_EQ(Described(3), L"1:SYSTEM bold,12,400,1");
    EXPECT_EQ(Described(4), L"1:" + std::wstring(31, L'x') + L",8,0,0");
    EXPECT_EQ(Described(2001), L"0:untouched,0,0,0");
}

TEST_F(FontsTest, OnlyCreateFontFollowsAPagesOwnScheme) {
    EXPECT_EQ(Created(1, 2021, kPage), Font(L"宋体", 8, 400, 134));
    EXPECT_EQ(Described(1, kPage), L"1:Page,7,0,0");
}

TEST_F(FontsTest, TheLanguagesSectionComesFirst) {
    EXPECT_EQ(fonts.SetLanguage(1041), 1);
    EXPECT_EQ(Described(1), L"1:Meiryo,11,400,128");
    EXPECT_EQ(Described(2), L"1:宋体,9,400,0");
}

TEST_F(FontsTest, ListsSchemesAsFarAsThereIsRoom) {
    for (const long room : {5, 1, 0, -2}) {
        tagFontScheme schemes[5] = {{L"-"}, {L"-"}, {L"-"}, {L"-"}, {L"-"}};
        long count = room;
        EXPECT_EQ(fonts.GetSchemes(schemes, &count), 1);
        EXPECT_EQ(count, std::min(room, 3L));
        std::wstring names;
        for (const tagFontScheme& scheme : schemes)
            names += scheme.name;
        EXPECT_EQ(names, room == 5 ? L"小大--" : room == 1 ? L"小----" : L"-----");
    }
}

TEST_F(FontsTest, ListedNamesAreReadOneCharacterShorterThanTheCurrentOne) {
    for (const auto& [length, current] : {std::pair{30, 1L}, {31, 0L}}) {
        const std::wstring name(length, L'名');
        WriteIni(systemGlobal,
                 L"[FontCfg]\nFontTypeCount=2\nFontType01=小\nFontType02=" + name + L"\nCurFontType=" + name + L"\n");
        Init();
        tagFontScheme schemes[2]{};
        long count = 2;
        EXPECT_EQ(fonts.GetSchemes(schemes, &count), 1);
        EXPECT_EQ(schemes[1].name, name.substr(0, 30));
        EXPECT_EQ(CurrentScheme(), current) << length;
    }
}

TEST_F(FontsTest, ChosenSchemeLastsUntilTheNextInit) {
    EXPECT_EQ(fonts.SetCurSchemeId(3), -7);
    EXPECT_EQ(fonts.SetCurSchemeId(-1), -7);
    EXPECT_EQ(CurrentScheme(), 1);

    EXPECT_EQ(fonts.SetCurSchemeId(0), 1);
    EXPECT_EQ(CurrentScheme(), 0);
    EXPECT_EQ(Described(1), L"1:宋体,8,400,134");
    Init();
    EXPECT_EQ(CurrentScheme(), 1);
}

TEST_F(FontsTest, UsersOwnFontComesBackAsWritten) {
    const LOGFONTW written{.lfHeight = -16, .lfWeight = 700, .lfCharSet = 134, .lfFaceName = L"System"};
    EXPECT_EQ(fonts.WriteSelfFont(7, &written), 1);
    EXPECT_EQ(Text(L"font_self", L"7", CFGTYPE_GLOBAL), L"System,-16,700,134");

    LOGFONTW font{};
    EXPECT_EQ(fonts.GetSelfFont(7, &font), 0);
    EXPECT_EQ(fonts.GetSelfFont(8, &font), 0);
    EXPECT_EQ(Describe(font), Describe(written));
}

} // namespace
