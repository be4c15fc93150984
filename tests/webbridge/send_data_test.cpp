#include "webbridge/send_data.h"

#include "support/loopback_server.h"
#include "support/scratch.h"

#include <util/code_page.h>
#include <util/gzip.h>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using test::HttpAnswer;
using test::LoopbackServer;

class SendDataTest : public testing::Test {
protected:
    int Upload(CSendData& sender, const LoopbackServer& server, const std::wstring& name = L"a.jpg") {
        test::WriteBytes(folder.Path(name), content);
        sender.SetServer(L"127.0.0.1", L"/up?x=1", server.Port());
        return sender.UploadFile(folder.Path(name).c_str(), L"upload", &text, &length, SEND_UTF8, SEND_UTF8);
    }

    test::ScratchFolder folder;
    std::string content = std::string(20'000, '\xFF') + std::string("\0\r\n", 3);
    wchar_t* text = nullptr;
    int length = -1;
};

TEST_F(SendDataTest, UploadsTheFieldsAndThenTheFile) {
    const LoopbackServer server(HttpAnswer("好的"));
    CSendData sender;
    EXPECT_EQ(sender.AddIntField(L"qsid", -7), 1);
    EXPECT_EQ(sender.AddField(nullptr, L"lost"), 0);
    EXPECT_EQ(sender.AddField(L"uid", L"张%s"), 1);
    ASSERT_EQ(Upload(sender, server), SEND_OK);
    EXPECT_STREQ(text, L"好的");
    EXPECT_EQ(length, 2);

    const std::string boundary = "-------------2389jhrwfjsjd9823";
    const std::string part = "--" + boundary + "\r\nContent-Disposition: form-data; name=";
    const test::HttpRequest request = server.Requests().at(0);
    EXPECT_EQ(request.Line(), "POST /up?x=1 HTTP/1.1");
    for (const std::string& header : std::initializer_list<std::string>{
             "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/xaml+xml,*/*",
             "Accept-Encoding: gzip, deflate", "Accept-Language: zh-cn",
             "Content-Type: multipart/form-data; boundary=" + boundary, "Cache-Control: no-cache",
             "Content-Length: " + std::to_string(request.body.size())})
        EXPECT_NE(request.head.find("\r\n" + header + "\r\n"), std::string::npos) << header;
    EXPECT_EQ(request.body, part + "\"qsid\"\r\n\r\n-7\r\n" + part + "\"uid\"\r\n\r\n张%s\r\n" + part +
                                "\"upload\"; filename=\"" + T2C(folder.Path(L"a.jpg"), CP_UTF8) +
                                "\"\r\nContent-Type: image/pjpeg\r\n\r\n" + content + "\r\n" + part +
                                "\"Submit\"\r\n\r\nsubmit\r\n--" + boundary + "--");
}

TEST_F(SendDataTest, TheExtensionChoosesTheContentType) {
    const LoopbackServer server(HttpAnswer(""));
    const std::pair<const wchar_t*, std::string> cases[] = {{L"a.Png", "image/x-png"},
                                                            {L"a.gif", "image/gif"},
                                                            {L"a.b.JPEG", "image/pjpeg"},
                                                            {L"b.png\\png", "application/octet-stream"}};
    for (const auto& [name, type] : cases) {
        CSendData sender;
        Upload(sender, server, name);
        EXPECT_NE(server.Requests().back().body.find("Content-Type: " + type + "\r\n\r\n"), std::string::npos) << type;
    }
}

TEST_F(SendDataTest, InflatesACompressedAnswer) {
    const LoopbackServer server(HttpAnswer(*GZCompress("key:0好"), 200, "Content-Encoding: gzip\r\n"));
    CSendData sender;
    ASSERT_EQ(Upload(sender, server), SEND_OK);
    EXPECT_STREQ(text, L"key:0好");
}

TEST_F(SendDataTest, TellsWhichStepFailedAndHandsOutNothing) {
    LoopbackServer refusing("");
    refusing.Stop();
    const LoopbackServer stalling([](const test::HttpRequest&) { return std::nullopt; });
    const LoopbackServer failing(HttpAnswer("key:0", 500));
    const LoopbackServer garbling(HttpAnswer("not gzip", 200, "Content-Encoding: gzip\r\n"));
    const std::tuple<const LoopbackServer&, int, int> cases[] = {
        {refusing, SEND_NO_CONNECTION, SEND_NO_CONNECTION},
        {stalling, SEND_INTERNET_ERROR, SEND_REQUEST_FAILED},
        {failing, SEND_BAD_STATUS, SEND_BAD_STATUS},
        {garbling, SEND_INTERNET_ERROR, SEND_INTERNET_ERROR},
    };
    for (const auto& [server, uploadResult, postResult] : cases) {
        CSendData sender(&server == &stalling ? 300ms : 30s);
        EXPECT_EQ(Upload(sender, server), uploadResult);
        EXPECT_EQ(sender.PostForm(L"a=1", 3, &text, &length, SEND_UTF8, SEND_UTF8), postResult);
        EXPECT_EQ(text, nullptr);
        EXPECT_EQ(length, 0);
    }
}

TEST_F(SendDataTest, PostsAFormInEitherEncoding) {
    const LoopbackServer echo([](const test::HttpRequest& request) { return HttpAnswer(request.body); });
    CSendData sender;
    sender.SetServer(L"127.0.0.1", L"/form", echo.Port());
    for (const auto& [encoding, codePage] : {std::pair(SEND_ANSI, CP_ACP), std::pair(SEND_UTF8, CP_UTF8)}) {
        ASSERT_EQ(sender.PostForm(L"a=文&cut", 3, &text, &length, encoding, encoding), SEND_OK);
        EXPECT_EQ(echo.Requests().back().body, T2C(L"a=文", codePage));
        EXPECT_EQ(text, C2T(T2C(L"a=文", codePage), codePage));
    }
    EXPECT_NE(echo.Requests().back().head.find("application/x-www-form-urlencoded"), std::string::npos);
}

TEST_F(SendDataTest, APathThatDoesNotFitIsNotSentCutShort) {
    const LoopbackServer server(HttpAnswer(""));
    CSendData sender;
    for (const auto& [size, result] : {std::pair(99u, SEND_OK), std::pair(100u, SEND_NO_CONNECTION)}) {
        sender.SetServer(L"127.0.0.1", (L"/" + std::wstring(size - 1, L'p')).c_str(), server.Port());
        EXPECT_EQ(sender.PostForm(L"a", 1, &text, &length, SEND_UTF8, SEND_UTF8), result);
    }
    EXPECT_EQ(server.Requests().size(), 1u);
}

} // namespace
