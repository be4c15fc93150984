#include "support/page_fixture.h"

namespace {

using namespace std::literals;

class UserFiles : public test::PageTest {
protected:
    std::wstring selfInfo = sample.UserFolder() + L"selinfo";
};

TEST_F(UserFiles, TheOwnInformationIsKeptAsBareUtf16) {
    EXPECT_EQ(Call(L"G_MSG_SELFINFO"), L"");
    EXPECT_EQ(Call(L"S_MSG_SAVESELFINFO", L"a\n中"), L"");
    EXPECT_EQ(test::ReadBytes(selfInfo), "a\0\n\0\x2d\x4e"sv);

    Call(L"S_MSG_SAVESELFINFO");
    EXPECT_EQ(Call(L"G_MSG_SELFINFO"), L"a\n中");

    test::WriteBytes(selfInfo, "o\0d\0d"sv);
    EXPECT_EQ(Call(L"G_MSG_SELFINFO"), L"od");

    Call(L"S_MSG_SAVESELFINFO", L"");
    EXPECT_TRUE(test::Exists(selfInfo));
    EXPECT_EQ(test::ReadBytes(selfInfo), "");
}

TEST_F(UserFiles, BrokersAreAddedReplacedAndDeletedByName) {
    EXPECT_EQ(Call(L"G_MSG_BROKER"), L"");
    for (const wchar_t* change : {L"add|abc|1", L"add|gone|2", L"ADD|国信|a|b,c", L"add|ABC|", L"DEL|Gone|"})
        EXPECT_EQ(Call(L"S_MSG_CHGBROKER", change), L"");
    const std::wstring listing = L"abc,\r\n国信,a|b,c\r\n";
    EXPECT_EQ(Call(L"G_MSG_BROKER"), listing);
    EXPECT_TRUE(test::Exists(sample.UserFolder() + L"broker"));

    const std::wstring key(63, L'k');
    const std::wstring data(16383, L'd');
    const test::PageArgument withoutEffect[] = {
        {}, L"del|abc", L"|abc|1", L"set|abc|1", L"add|k" + key + L"|1", L"add|abc|d" + data};
    for (const auto& change : withoutEffect)
        Call(L"S_MSG_CHGBROKER", change);
    Call(L"S_MSG_CHGBROKER", L"add|" + key + L"|" + data);
    EXPECT_EQ(Call(L"G_MSG_BROKER"), listing + key + L"," + data + L"\r\n");
}

} // namespace
