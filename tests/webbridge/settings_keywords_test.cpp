#include "support/page_fixture.h"

#include "host/services/page_store.h"

namespace test {
namespace {

class SettingsKeywords : public PageTest {
protected:
    host::PageStore& store = sample.Get<host::PageStore>();
};

TEST_F(SettingsKeywords, PagesReadFourStoresButTheLogNeverGetsAValue) {
    EXPECT_EQ(Call(L"S_SYS_CONFIG", L"k\r\nv=1\r\nignored"), L"true");
    EXPECT_EQ(Call(L"S_SYS_CONFIG", L"k"), L"false");
    EXPECT_EQ(Call(L"G_SYS_CONFIG", L"k"), L"v=1");

    Set(L"Login", L"Token", L"secret", CFGTYPE_LOGINUSER);
    EXPECT_EQ(Call(L"G_SYS_CONFIG", L"Token\r\nLogin\r\n2"), L"secret");
    EXPECT_EQ(Call(L"G_SYS_CONFIG", L"Token\r\nLogin\r\n4"), L"");
    constexpr const wchar_t* kBegun = L"读取配置:OnReadConfig:";
    constexpr const wchar_t* kDone = L"读取配置完成:OnReadConfig:";
    EXPECT_EQ(log.Texts(), (Texts{kBegun, kDone, kBegun, kDone, kBegun}));
}

TEST_F(SettingsKeywords, DataIsKeptLoadedAndRemovedInEitherStore) {
    EXPECT_EQ(Call(L"S_Etc_SaveData", L"k\r\n1\r\n内存\r\n2"), L"1");
    EXPECT_EQ(Call(L"S_Etc_SaveData", L"k\r\n1\r\na\nb\r\n7"), L"1");
    EXPECT_EQ(Call(L"S_Etc_LoadData", L"k\r\n2"), L"内存");
    EXPECT_EQ(Call(L"S_Etc_LoadData", L"k\r\n7"), L"20240315\r\na\nb");
    EXPECT_EQ(Call(L"S_Etc_LoadData", L"k\r\n00000007"), L"");

    EXPECT_EQ(Call(L"S_Etc_SaveData", L"k\r\n0\r\nx\r\n2") + Call(L"S_Etc_SaveData", L"k\r\n0\r\n\r\n7"), L"11");
    EXPECT_EQ(Call(L"S_Etc_LoadData", L"k\r\n2") + Call(L"S_Etc_LoadData", L"k\r\n7"), L"");

    EXPECT_EQ(Call(L"S_Etc_SaveData", L"k\r\n1\r\nclosed\r\n7\r\n"), L"1");
    EXPECT_EQ(store.entries.at({0, L"k"}), L"closed");
}

TEST_F(SettingsKeywords, MalformedOrRefusedSavesStoreNothing) {
    const std::pair<std::wstring, const wchar_t*> cases[] = {
        {L"", L"0"},
        {L"k\r\n1\r\nd", L"0"},
        {L"k\r\n1\r\nline one\r\nline two\r\n7", L"0"},
        {L"k\r\n1\r\nd\r\n000000007", L""},
        {std::wstring(129, L'k') + L"\r\n1\r\nd\r\n7", L""},
        {L"k\r\n5\r\nd\r\n7", L""},
    };
    for (const auto& [text, reply] : cases)
        EXPECT_EQ(Call(L"S_Etc_SaveData", text), reply) << text;
    EXPECT_EQ(Call(L"S_Etc_SaveData"), L"0");
    EXPECT_EQ(sample.CallsTo("SaveWebData"), 0u);

    // A store answers with the host's own result; the other two say only whether they were done.
    sample.Fail<&_IDataInterface::SaveWebData>(-7);
    sample.Config().Release();
    for (const auto& [text, reply] :
         {std::pair(L"k\r\n1\r\nd\r\n7", L"-7"), {L"k\r\n0\r\nd\r\n7", L"0"}, {L"k\r\n1\r\nd\r\n2", L"0"}})
        EXPECT_EQ(Call(L"S_Etc_SaveData", text), reply) << text;
}

TEST_F(SettingsKeywords, NumbersAreReadAsTheCRuntimeReadsThem) {
    EXPECT_EQ(Call(L"S_Etc_SaveData", L"k\r\n\uFF11\r\nd\r\n\uFF17"), L"1");
    EXPECT_EQ(store.entries.at({7, L"k"}), L"d");
    EXPECT_EQ(Call(L"S_Etc_LoadData", L"k\r\n\uFF17"), L"20240315\r\nd");
}

} // namespace
} // namespace test
