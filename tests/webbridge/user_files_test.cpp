#include "support/page_fixture.h"

#include <util/file.h>

#include <windows.h>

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

    // Neither a fixed reply buffer nor the line splitting of other keywords may touch it.
    const std::wstring text = L"a\r\nb\U0001F600" + std::wstring(20000, L'x');
    Call(L"S_MSG_SAVESELFINFO", text);
    EXPECT_EQ(test::ReadBytes(selfInfo).size(), 2 * text.size());
    EXPECT_EQ(Call(L"G_MSG_SELFINFO"), text);
}

TEST_F(UserFiles, AWriteRemovesWhatStoppedWritesOfTheFileLeft) {
    const std::wstring drafts[] = {selfInfo + L".1f.tmp", sample.UserFolder() + L"broker.2e.tmp"};
    for (const std::wstring& draft : drafts)
        test::WriteBytes(draft, "part");
    Call(L"S_MSG_SAVESELFINFO", L"x");
    Call(L"S_MSG_CHGBROKER", L"add|k|d");
    for (const std::wstring& draft : drafts)
        EXPECT_FALSE(test::Exists(draft)) << draft;
    EXPECT_EQ(Call(L"G_MSG_SELFINFO"), L"x");
    EXPECT_EQ(Call(L"G_MSG_BROKER"), L"k,d\r\n");
}

TEST_F(UserFiles, TheFilesFollowTheUserFolderValueAsItStands) {
    // The name goes right after the value, separator or not.
    const std::wstring bare = sample.UserFolder().substr(0, sample.UserFolder().size() - 1);
    Set(L"PATH", L"UsrCfg", bare);
    Call(L"S_MSG_SAVESELFINFO", L"x");
    EXPECT_EQ(test::ReadBytes(bare + L"selinfo"), "x\0"sv);

    // Without a value the names are taken in the current folder.
    wchar_t before[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, before);
    ASSERT_TRUE(SetCurrentDirectoryW(folder.Path().c_str()));
    Set(L"PATH", L"UsrCfg", L"");
    Call(L"S_MSG_SAVESELFINFO", L"y");
    Call(L"S_MSG_CHGBROKER", L"add|k|v");
    EXPECT_EQ(test::ReadBytes(util::JoinPath(folder.Path(), L"selinfo")), "y\0"sv);
    EXPECT_TRUE(test::Exists(util::JoinPath(folder.Path(), L"broker")));
    EXPECT_EQ(Call(L"G_MSG_SELFINFO"), L"y");
    EXPECT_EQ(Call(L"G_MSG_BROKER"), L"k,v\r\n");
    SetCurrentDirectoryW(before);
}

TEST_F(UserFiles, BrokersAreAddedReplacedAndDeletedByName) {
    EXPECT_EQ(Call(L"G_MSG_BROKER"), L"");
    for (const wchar_t* change :
         {L"add|abc|1", L"add|gone|2", L"ADD|国信|a|b,c", L"add|ABC|", L"DEL|Gone|", L"aDd|crlf|x\r\ny"})
        EXPECT_EQ(Call(L"S_MSG_CHGBROKER", change), L"");
    const std::wstring listing = L"abc,\r\n国信,a|b,c\r\ncrlf,x\r\ny\r\n";
    EXPECT_EQ(Call(L"G_MSG_BROKER"), listing);
    EXPECT_TRUE(test::Exists(sample.UserFolder() + L"broker"));

    const std::wstring key(63, L'k');
    const std::wstring data(16383, L'd');
    const test::PageArgument withoutEffect[] = {{},
                                                L"del|abc",
                                                L"|abc|1",
                                                L"set|abc|1",
                                                L"add |abc|1",
                                                L"dele|abc|",
                                                L"add|k" + key + L"|1",
                                                L"add|abc|d" + data};
    for (const auto& change : withoutEffect)
        Call(L"S_MSG_CHGBROKER", change);
    Call(L"S_MSG_CHGBROKER", L"add|" + key + L"|" + data);
    EXPECT_EQ(Call(L"G_MSG_BROKER"), listing + key + L"," + data + L"\r\n");
}

} // namespace
