/*
 * Pins down how key specs are parsed and how the shortcut map turns pressed keys, menu items and
 * note names into what the selected style defines. The fixture writes one global ini with two
 * styles, runs Init, hands the config over through a static pointer and clears the map, which
 * loads when a test first asks something. From then on the map keeps its answers until a Clear or
 * a change of style. Helpers print a key combination as a short text, so a lookup without a match
 * shows the pressed keys again.
 */
#include "config/config_fixture.h"
#include "config/key_spec.h"

#include <plinth/funcobj.h>

namespace {

constexpr DWORD kTrend = 0x1010402;
constexpr DWORD kTech = 0x1010403;

// Modifiers count by being non-zero, so 0x8000 and TRUE both print C; Ctrl+Shift with key 116
// gives CS116.
std::wstring Describe(const tagKeyCombination& keys) {
    return util::Format(L"%s%s%s%d", keys.ctrl ? L"C" : L"", keys.alt ? L"A" : L"", keys.shift ? L"S" : L"", keys.key);
}

// The last part names the key and the parts before it are modifiers, so a lone S is key 83 while
// C+a+S+z is three modifiers and key 90. A name the parser does not know gives key 0, as PageDown
// does. An empty part counts as Ctrl: Alt++ splits into Alt, an empty modifier and an empty key,
// hence CA0.
TEST(KeySpecTest, ReadsModifiersAndTheKey) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"ctrl+shift+F5", L"CS116"},
        {L"Alt+PageDown", L"A0"},
        {L"C+a+S+z", L"CAS90"},
        {L"ctr+<-", L"C8"},
        {L"Control+A", L"65"},
        {L"S", L"83"},
        {L"f13", L"124"},
        {L"print", L"42"},
        {L"Ctrl+1", L"C0"},
        {L"Alt++", L"CA0"},
        {L"+F9", L"C120"},
        {L"shift++s", L"CS83"},
        {L"", L"0"},
    };
    for (const auto& [text, keys] : cases)
        EXPECT_EQ(Describe(plinth::ParseKeySpec(text)), keys) << text;
}

class ShortcutsTest : public test::ConfigTest {
protected:
    ShortcutsTest() {
        // A HOTKEY line holds the object, the resulting keys and the pressed keys; a MENU line
        // holds the item's name and the pressed keys.
        WriteIni(systemGlobal,
                 L"[SHORTCUT]\nCount=2\nActive=1\n"
                 L"ShortcutName1=A\nShortcutDispName1=甲\nShortcutName2=B\nShortcutDispName2=乙\n"
                 L"[SHORTCUT_A_HOTKEY]\nCount=9\n"
                 L"HOTKEY1= trend ,Alt+X,Ctrl+F5\nHOTKEY2=NOBODY,Y,F6\nHOTKEY3=TREND,Z,Ctrl+F5\n"
                 L"HOTKEY4=TREND,A,PageDown\nHOTKEY5=TREND,PageUp,F7\nHOTKEY6=TREND,F8\n"
                 L"HOTKEY8=,F11,F12\nHOTKEY10=TREND,A,F9\n"
                 L"[SHORTCUT_A_MENU]\nShift+F2=Ctrl+F5\nF3=F4\nA menu item whose name runs on past its room=F9\n"
                 L"[SHORTCUT_A_SMARTKB]\nMATCHSPEC=0*,6*\nCount=4\n"
                 L"Note1=TECH,Zoom,放大, 再放大\nNote2=TECH,Short\nNote3=TECH,,跳过\nNote4=,Lost,丢失\n"
                 L"01=成交明细\nblank=\n"
                 L"[SHORTCUT_B_SMARTKB]\n01=分笔\n");
        Init();
        CFunctionObjEx::m_pIConfig = &config;
        map.Clear(); // the one map outlives each test's files
    }
    ~ShortcutsTest() override { map.Clear(); }

    // The parameter is a copy that a match overwrites. The map answers 1 with or without a match,
    // so the text alone tells which it was.
    std::wstring HotKey(DWORD objectId, tagKeyCombination keys) {
        EXPECT_EQ(map.HotKeyS2Y(objectId, keys.key, keys.ctrl, keys.alt, keys.shift), 1);
        return Describe(keys);
    }

    std::wstring MenuKey(CFunctionObj* owner, tagKeyCombination keys) {
        EXPECT_EQ(map.ShortKeyS2Y(owner, keys.key, keys.ctrl, keys.alt, keys.shift), 1);
        return Describe(keys);
    }

    std::wstring SharedNote(const wchar_t* key) {
        EXPECT_EQ(map.SmartKBY2S(nullptr, key, text, std::size(text)), 1);
        return text;
    }

    int CurrentNumber() {
        int number = -1;
        EXPECT_EQ(map.GetCurShortKeyStyle(number), 1);
        return number;
    }

    CYKShortcutMap& map = *CYKShortcutMap::m_pShortcut;
    CFunctionObjEx object;
    wchar_t text[64]{};
};

TEST_F(ShortcutsTest, SelectsAndSavesAStyle) {
    std::vector<tagShortcutStyle> styles;
    EXPECT_EQ(map.GetShortKeyStyleList(styles), 1);
    ASSERT_EQ(styles.size(), 2U);
    EXPECT_STREQ(styles[0].displayName, L"甲");

    // Number 0 means no style: it is saved like the others, but the overload that fills a style
    // then answers -1 and leaves the name empty.
    const auto expectCurrent = [&](int number) {
        EXPECT_EQ(CurrentNumber(), number);
        EXPECT_EQ(ReadIni(userGlobal), util::Format(L"[SHORTCUT]\r\nActive=%d\r\n", number));
        tagShortcutStyle style{};
        EXPECT_EQ(map.GetCurShortKeyStyle(style), number ? 1 : -1);
        EXPECT_STREQ(style.name, number ? styles[number - 1].name : L"");
    };
    // Names match without regard to case; an unknown name or null selects no style and still
    // answers 1.
    for (const auto& [name, number] : {std::pair{L"b", 2}, {L"C", 0}, {L"A", 1}, {nullptr, 0}}) {
        EXPECT_EQ(map.SetCurShortKeyStyle(name), 1);
        expectCurrent(number);
    }
    // Numbers outside 1 to 2 become 0 rather than the nearest style.
    for (const auto& [asked, number] : {std::pair{2, 2}, {3, 0}, {1, 1}, {INT_MIN, 0}}) {
        EXPECT_EQ(map.SetCurShortKeyStyle(asked), 1);
        expectCurrent(number);
    }
}

TEST_F(ShortcutsTest, ActiveOutsideTheListMeansNoStyle) {
    ini.WriteLongInt(L"SHORTCUT", L"Active", 3, nullptr, CFGTYPE_GLOBAL);
    EXPECT_EQ(CurrentNumber(), 0);
    EXPECT_EQ(SharedNote(L"01"), L"01");
    EXPECT_EQ(map.AddShortKey(&object, L"F3", TRUE), 1);
    EXPECT_EQ(map.ShortKeyY2S(&object, L"F3", text, std::size(text)), -1);
}

TEST_F(ShortcutsTest, HotKeysNeedExactlyTheirModifiers) {
    // HOTKEY1 and HOTKEY3 both claim Ctrl+F5; the first wins and gives Alt+X, key 88. Its object
    // name matches despite lower case and spaces.
    EXPECT_EQ(HotKey(kTrend, {.ctrl = 0x8000, .key = VK_F5}), L"A88");
    EXPECT_EQ(HotKey(kTrend, {.key = VK_F5}), L"116");
    EXPECT_EQ(HotKey(kTrend, {.ctrl = TRUE, .shift = TRUE, .key = VK_F5}), L"CS116");
    EXPECT_EQ(HotKey(kTech, {.ctrl = TRUE, .key = VK_F5}), L"C116");
}

TEST_F(ShortcutsTest, DamagedHotKeyLinesNeverMatch) {
    // Key 0 must not match HOTKEY4, whose PageDown parses to 0. HOTKEY5 has an unknown result,
    // HOTKEY6 lacks a field and HOTKEY10 lies past Count=9.
    for (const WORD key : {0, VK_F6, VK_F7, VK_F8, VK_F9})
        EXPECT_EQ(HotKey(kTrend, {.key = key}), std::to_wstring(key));
    EXPECT_EQ(HotKey(0, {.key = VK_F6}), L"89") << "an unknown object's line is filed under 0";
    EXPECT_EQ(HotKey(0, {.key = VK_F12}), L"123") << "a line without an object name ends there";
}

TEST_F(ShortcutsTest, MenuItemsMatchWithFewerModifiers) {
    EXPECT_EQ(map.AddShortKey(&object, L"Shift+F2", TRUE), 1);
    EXPECT_EQ(map.AddShortKey(&object, L"F3", FALSE), 1);
    EXPECT_EQ(map.AddShortKey(&object, L"f3", TRUE), 1);
    EXPECT_EQ(map.AddShortKey(&object, nullptr, TRUE), -7);

    // The item is bound to Ctrl+F5. Leaving out Ctrl still matches, while an Alt that the item
    // does not have prevents it. A match yields the keys in the item's name, Shift+F2, key 113.
    EXPECT_EQ(MenuKey(&object, {.ctrl = TRUE, .key = VK_F5}), L"S113");
    EXPECT_EQ(MenuKey(&object, {.key = VK_F5}), L"S113");
    EXPECT_EQ(MenuKey(&object, {.alt = TRUE, .key = VK_F5}), L"A116");
    EXPECT_EQ(MenuKey(&object, {.key = VK_F4}), L"115") << "first added without keys";
    EXPECT_EQ(MenuKey(nullptr, {.key = VK_F5}), L"116");
}

TEST_F(ShortcutsTest, MenuTextLastsUntilRemovalOrAChangeOfStyle) {
    // The room of 4 characters includes the terminator, which cuts Ctrl+F5 to Ctr.
    const auto lookUp = [&] { return map.ShortKeyY2S(&object, L"shift+f2", text, 4); };
    map.AddShortKey(&object, L"Shift+F2", TRUE);
    EXPECT_EQ(lookUp(), 1);
    EXPECT_STREQ(text, L"Ctr");
    EXPECT_EQ(map.ShortKeyY2S(&object, L"Shift+F2", text, 0), -7);
    EXPECT_EQ(map.RemoveShortKeyList(&object), 1);
    EXPECT_EQ(lookUp(), -1);

    map.AddShortKey(&object, L"Shift+F2", TRUE);
    // Style 1 is already the current one; selecting it again drops the added items all the same.
    map.SetCurShortKeyStyle(1);
    EXPECT_EQ(lookUp(), -1);
}

TEST_F(ShortcutsTest, AMenuItemIsLookedUpByTheFirst31CharactersOfItsName) {
    const std::wstring name = L"A menu item whose name runs on past its room";
    map.AddShortKey(&object, name.c_str(), FALSE);
    // Adding and asking both cut the name at 31 characters, so a difference at the 32nd goes
    // unnoticed, while 30 characters are a different name.
    for (const std::wstring& asked : {name, name.substr(0, 31) + L"!"}) {
        EXPECT_EQ(map.ShortKeyY2S(&object, asked.c_str(), text, std::size(text)), 1) << asked;
        EXPECT_STREQ(text, L"F9");
    }
    EXPECT_EQ(map.ShortKeyY2S(&object, name.substr(0, 30).c_str(), text, std::size(text)), -1);
}

TEST_F(ShortcutsTest, NotesFollowTheStyle) {
    EXPECT_EQ(map.SmartKBY2S(kTech, L"ZOOM", text, std::size(text)), 1);
    EXPECT_STREQ(text, L"放大, 再放大");
    EXPECT_EQ(map.SmartKBY2S(kTrend, L"Zoom", text, std::size(text)), -1);
    EXPECT_EQ(map.SmartKBY2S(kTech, L"Short", text, std::size(text)), 1) << "a line without its text";
    EXPECT_STREQ(text, L"");
    // An empty field ends the line: what follows it is lost.
    EXPECT_EQ(map.SmartKBY2S(kTech, L"", text, std::size(text)), 1);
    EXPECT_STREQ(text, L"");
    EXPECT_EQ(map.SmartKBY2S(DWORD{0}, L"Lost", text, std::size(text)), -1);
    EXPECT_EQ(map.SmartKBMatchSpec(0, text, std::size(text)), 1);
    EXPECT_STREQ(text, L"0*,6*");
    EXPECT_EQ(SharedNote(L"01"), L"成交明细");
    EXPECT_EQ(SharedNote(L"blank"), L"blank");
    // The buffer has room for 400, so the cut at 255 is the map's own.
    const std::wstring longKey(300, L'k');
    wchar_t note[400];
    EXPECT_EQ(map.SmartKBY2S(nullptr, longKey.c_str(), note, std::size(note)), 1);
    EXPECT_EQ(std::wstring(note), longKey.substr(0, 255)) << "an absent note is its key, read like any note";

    map.SetCurShortKeyStyle(2);
    EXPECT_EQ(SharedNote(L"01"), L"分笔");
    EXPECT_EQ(map.SmartKBY2S(kTech, L"Zoom", text, std::size(text)), -1);
}

TEST_F(ShortcutsTest, LoadsOnceAndAgainAfterClear) {
    EXPECT_EQ(CurrentNumber(), 1);
    ini.WriteLongInt(L"SHORTCUT", L"Active", 2, nullptr, CFGTYPE_GLOBAL);
    // A loaded map answers queries without the config, but changing the style or adding an item
    // needs it.
    CFunctionObjEx::m_pIConfig = nullptr;
    EXPECT_EQ(CurrentNumber(), 1);
    EXPECT_EQ(map.SetCurShortKeyStyle(2), -1);
    EXPECT_EQ(map.AddShortKey(&object, L"F3", TRUE), -1);

    EXPECT_EQ(map.Clear(), 1);
    EXPECT_EQ(map.Clear(), 1);
    EXPECT_EQ(map.RemoveShortKeyList(&object), -1);
    CFunctionObjEx::m_pIConfig = &config;
    EXPECT_EQ(CurrentNumber(), 2);
}

} // namespace
