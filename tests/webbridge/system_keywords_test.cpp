#include "support/loopback_server.h"
#include "support/page_fixture.h"

#include "host/services/smart_keyboard.h"
#include "webbridge/http_url.h"

#include <plinth/host/client_info.h>

#include <util/fixed_text.h>

namespace test {
namespace {

using SystemKeywords = PageTest;

TEST_F(SystemKeywords, TheUsersNameDetailsAndRights) {
    EXPECT_EQ(Call(L"G_SYS_UserName"), L"demo\r\ndemo\r\n0");
    Set(L"PATH", L"Alias", L"小王");
    Set(L"SomeCfg", L"QSID", L"88");
    EXPECT_EQ(Call(L"G_SYS_UserName"), L"demo\r\n小王\r\n88");

    EXPECT_EQ(Call(L"G_SYS_UserInfo", L"1\r\nnone\r\ncity\r\nnone"), L"上海\r\n");
    EXPECT_EQ(Call(L"G_SYS_UserInfo", L"1"), L"");
    EXPECT_EQ(Call(L"G_SYS_UserInfo", L"1\ncity\n" + std::wstring(64, L'x')), L"");
    EXPECT_EQ(Call(L"G_SYS_Runtime", L"server\r\n0"), L"127.0.0.1");
    EXPECT_EQ(Call(L"G_SYS_Runtime", L"1\r\n0"), L"sample");

    account.rights = {0, 5};
    EXPECT_EQ(Call(L"G_SYS_URight", L"5") + Call(L"G_SYS_URight", L"6") + Call(L"G_SYS_URight", L""), L"100");
}

TEST_F(SystemKeywords, SearchListsCommoditiesOnly) {
    EXPECT_EQ(Call(L"G_SYS_SEARCH", L"0\n0\n000001\n0"), L"2,1,000001,上证指数|1,2,000001,平安银行|");
    EXPECT_EQ(Call(L"G_SYS_SEARCH", L"0\n0\n6\n1"), L"1,1,600000,浦发银行|");
    EXPECT_EQ(Call(L"G_SYS_SEARCH", L"0\n0\n6"), L"");
    EXPECT_EQ(Call(L"G_SYS_SEARCH", L"0\n0\n6\n6135668"), L"");

    sample.Replace<&_ISmartKBFuncs::SmartKBSearch>([](tagSmartKBSearch* search) {
        EXPECT_EQ(std::tuple(search->firstSelector, search->secondSelector, search->count), std::tuple(-1, 3, 10));
        // The C runtime upper-cases only the Latin letters of ASCII.
        EXPECT_STREQ(search->key, L"\u00E4\uFF41CDEFGHIJKLMNOPQRS");
        search->items[0].itemKind = 7;
        search->count = 1000;
        return OBJR_OK;
    });
    EXPECT_EQ(Call(L"G_SYS_SEARCH", L"0\n3\n\u00E4\uFF41cdefghijklmnopqrstuvwxyz\n-5"), L"");
    EXPECT_EQ(sample.CallsTo("SmartKBSearch"), 3u);
}

TEST_F(SystemKeywords, TheInformationServicesTexts) {
    EXPECT_EQ(Call(L"G_Frame_ClientInfoCfg", L"product"), L"Plinth 示例终端");
    EXPECT_EQ(Call(L"G_Frame_ClientInfoCfg", L"product, but too long"), L"");
    EXPECT_EQ(Call(L"G_Frame_LocalCfg"), L"language=zh-CN");
    EXPECT_EQ(Call(L"G_Frame_AllSuitName"), L"classic\r\ncompact");
    EXPECT_EQ(log.Texts(), (Texts{L"CWebProcess::OnGetAllSuitName 取出套组数量：2",
                                  L"CWebProcess::OnGetAllSuitName 套组0名称：classic",
                                  L"CWebProcess::OnGetAllSuitName 套组1名称：compact"}));
}

TEST_F(SystemKeywords, TextsOfAnyLengthSurviveEncodingAndDecoding) {
    EXPECT_EQ(Call(L"S_SYS_Encode", L"0\n0\na\nb"), L"YQAKAGIAAAA=");
    for (const size_t length : {1, 512, 513, 40'000}) {
        std::wstring text;
        for (size_t at = 0; at < length; ++at)
            text += static_cast<wchar_t>(0x8B1F + at * at % 997);
        EXPECT_EQ(Call(L"S_SYS_Encode", L"0\r\n1\r\n" + Call(L"S_SYS_Encode", L"0\r\n0\r\n" + text)), text) << length;
    }
    for (const wchar_t* refused : {L"1\n0\na", L"0\n2\na", L"0\n0", L"0\n1\n*"})
        EXPECT_EQ(Call(L"S_SYS_Encode", refused), L"");
}

TEST_F(SystemKeywords, AFilesSizeIsTheTrueOneAndNeverASearch) {
    const std::wstring path = folder.Path(L"大.bin");
    {
        const auto file = util::OwnFile(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
        SetFilePointerEx(file.get(), {.QuadPart = 5'000'000'000}, nullptr, FILE_BEGIN);
        ASSERT_TRUE(SetEndOfFile(file.get()));
    }
    EXPECT_EQ(Call(L"S_SYS_GETFILESIZE", path), L"5000000000");
    EXPECT_EQ(Call(L"S_SYS_GETFILESIZE", folder.Path(L"*.bin")), L"-1");
    EXPECT_EQ(Call(L"S_SYS_GETFILESIZE", folder.Path(L"missing")), L"-1");
    EXPECT_EQ(Call(L"S_SYS_GETFILESIZE", L"C:\\"), L"-1");
    EXPECT_EQ(Call(L"S_SYS_GETFILESIZE"), L"0");
}

TEST_F(SystemKeywords, LogLinesPlugInCommandsAndProvidersReachTheHost) {
    EXPECT_EQ(Call(L"S_SYS_WRITELOG", L"100%s%n"), L"0");
    EXPECT_EQ(log.Lines(), (std::vector<util::LogLine>{{3, 0x1010202, L"100%s%n"}}));

    for (const wchar_t* text :
         {L"p\r\n Cmd = run\r\nparam = a=b ", L"p\ncmd=stop", L"p\nparam=x\nother", L"q\ncmd=a\ncmd=b"})
        EXPECT_EQ(Call(L"S_SYS_PLUGIN", text), L"0");
    EXPECT_EQ(core.pluginCommands,
              (std::vector<host::Core::PluginCommand>{{L"p", L"RUN", L"/webparam:a=b"}, {L"q", L"B", L""}}));

    Call(L"S_SYS_REGSMARTKB");
    Call(L"S_SYS_REGSMARTKB", L"news");
    EXPECT_EQ(sample.Get<host::SmartKeyboard>().providers, Texts{L"news"});
}

TEST_F(SystemKeywords, AnHtmlTextArrivesOnceAndMayBeAskedForAgainFromItsCallBack) {
    Record(L"onHtml", L"if (arguments[1] == '<p>a</p>') external.Call('C_SYS_GETHTML', '', 'onHtml', 'b');");
    const std::wstring number = Call(L"C_SYS_GETHTML", L"", L"onHtml", L"a");
    Pump();
    feed.ReplyNow(_PrepairDataInfo{REPLYTYPE_HTML_TEXT, static_cast<WORD>(std::stoi(number))});
    EXPECT_EQ(TakeCalls(L"onHtml"),
              (PageCalls{{number, L"<p>a</p>"}, {std::to_wstring(std::stoi(number) + 1), L"<p>b</p>"}}));

    feed.FailCommand(MAILCMD_GETHTML);
    EXPECT_EQ(Call(L"C_SYS_GETHTML", L"", L"onHtml", L"c"), L"");
}

// The host here answers as a test needs it to: the length that it tells, the text that it writes, and the count that it
// writes back.
TEST_F(SystemKeywords, AnHtmlTextIsFetchedWhateverItsLengthAndReadToItsTerminator) {
    struct Answer {
        long length;
        std::wstring text;
        long fetched;
    } answer{};
    std::vector<long> fetchRooms;
    sample.Replace<&_IDataInterface::DoInfoCmd>([&](DWORD command, void* record) -> long {
        if (command == MAILCMD_GETHTML)
            return 0x10000; // Its low 16 bits are request 0.
        auto& fetch = *static_cast<tagHtmlText*>(record);
        fetchRooms.push_back(fetch.count);
        std::ranges::copy(answer.text, fetch.items);
        fetch.count = 1;
        return answer.fetched;
    });
    sample.Replace<&_IDataInterface::GetInfo>([&](DWORD, void* record) -> long {
        static_cast<tagHtmlTextCount*>(record)->count = answer.length;
        return OBJR_OK;
    });
    Record(L"onHtml");
    const auto reply = [&](const Answer& next) {
        answer = next;
        feed.ReplyNow(_PrepairDataInfo{REPLYTYPE_HTML_TEXT, 0});
        return TakeCalls(L"onHtml");
    };

    EXPECT_EQ(Call(L"C_SYS_GETHTML", L"", L"onHtml", L"a"), L"0");
    EXPECT_EQ(reply({3, L"abc", 2}), PageCalls{});
    EXPECT_EQ(reply({3, L"abc", OBJR_OK}), (PageCalls{{L"0", L"abc"}}));
    Call(L"C_SYS_GETHTML", L"", L"onHtml", L"b");
    EXPECT_EQ(reply({0, L"", OBJR_OK}), (PageCalls{{L"0", L""}}));
    EXPECT_EQ(fetchRooms, (std::vector<long>{3, 3, 0}));
}

TEST_F(SystemKeywords, AccessRepliesBecomeNotices) {
    struct {
        tagAccessTextReply record{{REPLYTYPE_ACCESS_TEXT}};
        BYTE text[6] = {'%', 0, 's', 0, 0, 0};
    } textReply;
    feed.ReplyNow(textReply);
    for (const BYTE channel : {0x7B, 0x7C, 0x7F, 0x80})
        feed.ReplyNow(tagConnectionReply{.header = {REPLYTYPE_CONNECTION, CONNECTION_FUNCTION, CONNECTIONKIND_ACCESS},
                                         .market = channel,
                                         .status = ACCESSSTATUS_DONE});
    EXPECT_EQ(TakeNotices(), (Texts{L"14\r\n%s", L"10", L"13"}));
    EXPECT_EQ(log.Texts().back(), L"接入初始化web回调:13");
}

TEST(HttpUrl, IsSplitIntoServerPortDirectoryAndSegment) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"HTTP://h:8080/a/b/c", L"h 8080 /a/b c"},
        {L"https://h/c", L"h 443  c"},
        {L"h/a:1/", L"h 80 /a:1 "},
        {L"http://h", L""},
        {L"http://h:80", L""},
        {L"http://h:65616/a", L""},
    };
    for (const auto& [url, expected] : cases) {
        const auto parts = SplitHttpUrl(url);
        EXPECT_EQ(parts ? std::wstring(parts->host) + L" " + std::to_wstring(parts->port) + L" " +
                              std::wstring(parts->directory) + L" " + std::wstring(parts->segment)
                        : L"",
                  expected);
    }
}

TEST_F(SystemKeywords, DownloadsAnswerLaterAndHttpsNeverGoesInTheClear) {
    LoopbackServer server(HttpAnswer("done"));
    Record(L"onFile");
    const auto download = [&](const std::wstring& mode, const std::wstring& url) {
        EXPECT_EQ(Call(L"G_DOWNLOADFILE", mode + L"\r\n" + url + L"|onFile\r\nextra"), L"0");
    };
    const auto nextAnswer = [&] {
        PageCalls calls;
        EXPECT_TRUE(PumpUntil([&] { return !(calls = TakeCalls(L"onFile")).empty(); }));
        return calls;
    };

    download(L"2", server.Url(L"/never"));
    download(L"0", server.Url(L"/" + std::wstring(600, L'x')));
    // An address without a path is still handed on, and fails.
    download(L"1", server.Url(L""));
    EXPECT_EQ(nextAnswer(), (PageCalls{{L"-1", L""}}));
    download(L"256", server.Url(L"/whole")); // A byte's mode 0.
    EXPECT_EQ(nextAnswer(), (PageCalls{{L"200", L"done"}}));
    download(L"1", server.Url(L"/a/b?c=1"));
    EXPECT_EQ(nextAnswer(), (PageCalls{{L"200", L"done"}}));
    download(L"1", server.Url(L"/secret", L"https"));
    EXPECT_EQ(nextAnswer(), (PageCalls{{L"-1", L""}}));

    const auto requests = server.Requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0].Line(), "GET /whole HTTP/1.1");
    EXPECT_EQ(requests[1].Line(), "GET /a/b?c=1 HTTP/1.1");
    EXPECT_TRUE(std::all_of(requests.begin() + 2, requests.end(), std::mem_fn(&HttpRequest::IsTls)));
}

// The C runtime's reader takes full-width digits and the ideographic space as digits and a blank.
TEST_F(SystemKeywords, NumbersAreReadAsTheCRuntimeReadsThem) {
    Call(L"G_SYS_UserInfo", L"\u3000\uFF17\ncity");
    EXPECT_EQ(Call(L"G_SYS_Runtime", L"\uFF11\r\n-\uFF12x"), L"sample");
    EXPECT_EQ(account.infoKinds, std::vector<long>{7});
    EXPECT_EQ(account.runtimeItems, (std::vector<std::pair<long, long>>{{1, -2}}));
    account.rights = {5};
    EXPECT_EQ(Call(L"G_SYS_URight", L"\uFF15") + Call(L"G_SYS_URight", L"65541") + Call(L"G_SYS_URight", L"x5"),
              L"110");
}

} // namespace
} // namespace test
