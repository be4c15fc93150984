/*
 * Checks how MacroReplace fills in [M:name] marks. Define writes the table into the user's
 * global_conf.ini and reloads the configuration, and Replaced runs the helper on a copy of the
 * text. A name is looked up in the table first and then in WEB_SEC.
 */
#include "support/host_fixture.h"

#include <plinth/helpers/macros.h>

namespace {

class MacrosTest : public test::HostTest {
protected:
    void Define(const std::string& lines) {
        test::WriteBytes(sample.UserFolder() + L"global_conf.ini", "[MReplace]\r\n" + lines);
        sample.InitConfig();
    }
    static std::wstring Replaced(std::wstring text) {
        MacroReplace(text);
        return text;
    }
};

TEST_F(MacrosTest, ValuesComeFromTheTableAndThenFromTheWebSection) {
    Define("CITY, Home , City\r\nSKIN,Look,Skin,3\r\nSHORT,Home\r\n;OFF,Home,City\r\nTOKEN,Home,Nothing\r\n"
           "QSID,Home,City\r\nCUT,ABCDEFGHIJKLMNOPQ,Key, 3\r\n[Look]\r\nSkin=dark");
    Set(L"SomeCfg", L"QSID", L"88");
    Set(L"Home", L"City", L"上海");
    // The table's section name of 17 letters is cut to 15, so the value is stored under the cut
    // name.
    Set(L"ABCDEFGHIJKLMNO", L"Key", L"cut", CFGTYPE_GLOBAL);
    Set(L"WEB_SEC", L"TOKEN", L"[M:QSID]");
    Set(L"WEB_SEC", L"CITY", L"hidden");
    Set(L"WEB_SEC", L"LONG", std::wstring(200, L'v'));

    // QSID gives 88 although the table points it at Home and City, so a built-in name beats the
    // file.
    EXPECT_EQ(Replaced(L"?q=[M:QSID]&u=[M:account][M:City]/[M:SKIN]."), L"?q=88&u=demo上海/dark.");
    // An inserted value is not searched again, and an unclosed mark stays as it is.
    EXPECT_EQ(Replaced(L"[M:TOKEN] [M:QSID] [M:QSID"), L"[M:QSID] 88 [M:QSID");
    EXPECT_EQ(Replaced(L"[M:LONG]"), std::wstring(127, L'v'));
    EXPECT_EQ(Replaced(L"[M:cut]"), L"cut");
    for (const wchar_t* text : {L"", L"[M:SHORT][M:;OFF][M:]", L"][m:QSID]", L"[M:[M:QSID]]"})
        EXPECT_EQ(Replaced(text), text);
}

TEST_F(MacrosTest, TheTableHoldsAHundredAndIsReadOnce) {
    std::string lines;
    // N3 to N100 are 98 entries; two of the hundred places are already taken, so N101 finds no
    // room.
    for (int n = 3; n <= 101; ++n)
        lines += "N" + std::to_string(n) + ",PATH,UserName\r\n";
    Define(lines);
    EXPECT_EQ(Replaced(L"[M:N100] [M:N101]"), L"demo [M:N101]");
    Define("N101,PATH,UserName");
    EXPECT_EQ(Replaced(L"[M:N100] [M:N101]"), L"demo [M:N101]");
}

} // namespace
