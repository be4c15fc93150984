#include <plinth/webbridge/yk_web_ctrl.h>

#include "support/clipboard.h"
#include "support/host_fixture.h"
#include "support/log_recorder.h"
#include "support/loopback_server.h"
#include "support/ui.h"
#include "webbridge/send_data.h"

#include <filesystem>

namespace {

using test::HttpAnswer;
using test::LoopbackServer;

std::wstring TempVariable() {
    std::array<wchar_t, 1024> value{};
    const DWORD length = GetEnvironmentVariableW(L"TMP", value.data(), static_cast<DWORD>(value.size()));
    return length < value.size() ? std::wstring(value.data(), length) : std::wstring();
}

class PasteUploadUiTest : public test::HostTest {
protected:
    PasteUploadUiTest() {
        browser.Create(L"", WS_CHILD, CRect(0, 0, 100, 100), &frame, 1);
        CreateDirectoryW(temp.c_str(), nullptr);
        SetEnvironmentVariableW(L"TMP", temp.c_str());
        Set(L"WEB_SEC", L"UPLOADSIZE", L"1000000");
        EXPECT_TRUE(test::CopyPicture(frame.m_hWnd, {30, 20}));
    }
    // The scratch folder goes with the test; a later test in the same process must find its temporary folder.
    ~PasteUploadUiTest() override { SetEnvironmentVariableW(L"TMP", savedTemp.empty() ? nullptr : savedTemp.c_str()); }

    void UseServer(const LoopbackServer& server, std::wstring_view scheme = L"http") {
        Set(L"WEB_SEC", L"UPLOADURL", server.Url(L"/upload", scheme));
    }

    void OpenContextMenu() { browser.SendMessage(WM_CONTEXTMENU); }

    // Queues the key with or without Ctrl held, and takes it out as the simplest of message loops does.
    MSG TakeKey(WPARAM key, bool control, UINT kind = WM_KEYDOWN) {
        std::array<BYTE, 256> keys{};
        keys[VK_CONTROL] = control ? 0x80 : 0;
        browser.PostMessage(kind, key);
        SetKeyboardState(keys.data());
        MSG message{};
        EXPECT_TRUE(PeekMessageW(&message, browser.m_hWnd, kind, kind, PM_REMOVE));
        return message;
    }

    void AddToClipboard(UINT format, std::string_view bytes) {
        const HGLOBAL block = GlobalAlloc(GHND, bytes.size() + sizeof(wchar_t));
        bytes.copy(static_cast<char*>(GlobalLock(block)), bytes.size());
        GlobalUnlock(block);
        ASSERT_TRUE(OpenClipboard(frame.m_hWnd));
        SetClipboardData(format, block);
        CloseClipboard();
    }

    std::wstring savedTemp = TempVariable();
    std::wstring temp = folder.Path(L"temp");
    test::MessageBoxes boxes;
    test::Frame frame;
    CYKWebCtrl browser;
};

TEST_F(PasteUploadUiTest, ThePictureBecomesTheServersHtml) {
    const LoopbackServer server(HttpAnswer("KEY:0,text=<b>图</b>"));
    UseServer(server);
    Set(L"SomeCfg", L"QSID", L"42");
    const test::LogRecorder log;
    OpenContextMenu();

    EXPECT_EQ(
        test::ClipboardHtml(frame.m_hWnd),
        "Version:0.9\r\nStartHTML:00000097\r\nEndHTML:00000175\r\nStartFragment:00000131\r\n"
        "EndFragment:00000141\r\n<html><body>\r\n<!--StartFragment--><b>图</b><!--EndFragment-->\r\n</body></html>");
    EXPECT_FALSE(IsClipboardFormatReady(frame.m_hWnd, CF_BITMAP));
    EXPECT_EQ(log.Lines(),
              (std::vector<util::LogLine>{{3, 0x1010202, L"上传图片:qsid=42,uid=demo,ret=KEY:0,text=<b>图</b>"}}));
    EXPECT_TRUE(std::filesystem::is_empty(temp));
}

TEST_F(PasteUploadUiTest, OnlyARefusalIsShownAndEveryFailureLeavesThePicture) {
    const std::pair<std::string, size_t> cases[] = {
        {HttpAnswer("key:0,text=x", 500), 0}, {HttpAnswer("key:0"), 0}, {HttpAnswer("key:1,text=太大"), 1}};
    for (const auto& [answer, boxCount] : cases) {
        const LoopbackServer server(answer);
        UseServer(server);
        OpenContextMenu();
        EXPECT_EQ(server.Requests().size(), 1u);
        ASSERT_EQ(boxes.shown.size(), boxCount);
        EXPECT_TRUE(IsClipboardFormatReady(frame.m_hWnd, CF_BITMAP));
    }
    EXPECT_EQ(boxes.shown[0].text, L"key:1,text=太大");
    EXPECT_EQ(boxes.shown[0].caption, L"错误");
    EXPECT_EQ(boxes.shown[0].style, UINT{MB_ICONERROR});
    EXPECT_TRUE(std::filesystem::is_empty(temp));
}

TEST_F(PasteUploadUiTest, ThePictureMustBeSmallerThanTheLimit) {
    const LoopbackServer server(HttpAnswer("", 500));
    UseServer(server);
    const std::wstring saved = folder.Path(L"same.unknown");
    ASSERT_TRUE(SaveClipboardBitmapToFile(frame.m_hWnd, saved.c_str(), nullptr));
    const DWORD size = GetFileSizeByName(saved.c_str());
    EXPECT_EQ(GetFileSizeByName(folder.Path(L"missing").c_str()), 0u);
    for (const DWORD limit : {DWORD{0}, size, size + 1}) {
        Set(L"WEB_SEC", L"UPLOADSIZE", std::to_wstring(limit));
        OpenContextMenu();
        EXPECT_EQ(server.Requests().size(), limit > size ? 1u : 0u);
    }
}

TEST_F(PasteUploadUiTest, AnHttpsAddressIsNeverSentInTheClear) {
    const LoopbackServer server(HttpAnswer("key:0,text=x"));
    UseServer(server, L"https");
    OpenContextMenu();
    ASSERT_FALSE(server.Requests().empty());
    for (const test::HttpRequest& request : server.Requests())
        EXPECT_EQ(request.head.find("POST"), std::string::npos);
    EXPECT_EQ(util::ParseUrl(L"https://example.test/a")->port, 443);
}

TEST_F(PasteUploadUiTest, CtrlVUploadsOnceWithOrWithoutTheHook) {
    const LoopbackServer server(HttpAnswer("", 500));
    UseServer(server);
    MSG key = TakeKey('V', false);
    browser.PreTranslateMessage(&key);
    key = TakeKey('V', true);
    EXPECT_EQ(server.Requests().size(), 0u);
    browser.PreTranslateMessage(&key);
    EXPECT_EQ(server.Requests().size(), 1u);
    key = TakeKey('V', true, WM_SYSKEYDOWN);
    browser.PreTranslateMessage(&key);
    EXPECT_EQ(server.Requests().size(), 2u);

    browser.SetIEHook(WEBHOOK_PASTE, 1);
    key = TakeKey('V', true);
    EXPECT_EQ(server.Requests().size(), 3u);
    browser.PreTranslateMessage(&key);
    browser.SetIEHook(WEBHOOK_PASTE, 0);
    TakeKey('V', true);
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(PasteUploadUiTest, TextBesideThePictureWinsUnlessItIsEmpty) {
    const UINT html = RegisterClipboardFormatW(L"HTML Format");
    const std::pair<std::map<UINT, std::string>, BOOL> cases[] = {{{}, TRUE},
                                                                  {{{CF_TEXT, "a"}}, FALSE},
                                                                  {{{CF_UNICODETEXT, std::string("a\0", 2)}}, FALSE},
                                                                  {{{html, "a"}}, FALSE},
                                                                  {{{CF_TEXT, ""}, {html, "a"}}, TRUE}};
    for (const auto& [others, expected] : cases) {
        test::CopyPicture(frame.m_hWnd, {1, 1});
        for (const auto& [format, bytes] : others)
            AddToClipboard(format, bytes);
        EXPECT_EQ(CanPasteBitmapOnly(frame.m_hWnd), expected) << others.size();
    }
    EXPECT_TRUE(ClearClipboard(frame.m_hWnd));
    EXPECT_FALSE(CanPasteBitmapOnly(frame.m_hWnd));
}

TEST_F(PasteUploadUiTest, TheClipboardFunctionsKeepToTheirSizesAndFormats) {
    const HWND owner = frame.m_hWnd;
    SIZE size{};
    ASSERT_TRUE(SaveClipboardBitmapToFile(owner, folder.Path(L"a.PNG").c_str(), &size));
    EXPECT_EQ(std::pair(size.cx, size.cy), std::pair(30L, 20L));
    // The extension names the encoder; without one that exists the picture is a JPEG.
    for (const auto& [name, magic] : {std::pair(L"a.PNG", "\x89PNG"), std::pair(L"a.bmp", "BM"),
                                      std::pair(L"a.txt", "\xFF\xD8"), std::pair(L"noext", "\xFF\xD8")}) {
        ASSERT_TRUE(SaveClipboardBitmapToFile(owner, folder.Path(name).c_str(), nullptr)) << name;
        EXPECT_TRUE(test::ReadBytes(folder.Path(name)).starts_with(magic)) << name;
    }
    EXPECT_FALSE(SaveClipboardBitmapToFile(owner, folder.Path(L"missing\\a.png").c_str(), &size));

    const UINT format = RegisterClipboardFormatW(L"Plinth test");
    DWORD bytes = 0;
    EXPECT_FALSE(GetClipboardDataOf(owner, format, nullptr, &bytes));
    ASSERT_TRUE(SetClipboardDataOf(owner, format, "abcdef", 6));
    EXPECT_TRUE(GetClipboardDataOf(owner, format, nullptr, &bytes));
    EXPECT_EQ(bytes, 6u);
    char buffer[] = "------";
    bytes = 4;
    EXPECT_TRUE(GetClipboardDataOf(owner, format, buffer, &bytes));
    EXPECT_STREQ(buffer, "abcd--");
}

TEST_F(PasteUploadUiTest, TheFormNamesBrokerUserAndSizeAndTheHtmlBelongsToTheMainFrame) {
    const LoopbackServer server(HttpAnswer("hello"));
    UseServer(server);
    Set(L"SomeCfg", L"QSID", L"42");
    Set(L"PATH", L"UserName", std::wstring(40, L'u'));
    test::Frame mainFrame;
    Set(L"_internal", L"MainFrmWnd", std::to_wstring(reinterpret_cast<LONG_PTR>(mainFrame.m_hWnd)));
    OpenContextMenu();
    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string part =
        "--" + std::string("-------------2389jhrwfjsjd9823") + "\r\nContent-Disposition: form-data; name=";
    const std::string body = server.Requests()[0].body;
    EXPECT_TRUE(body.starts_with(part + "\"qsid\"\r\n\r\n42\r\n" + part + "\"uid\"\r\n\r\n" + std::string(31, 'u') +
                                 "\r\n" + part + "\"type\"\r\n\r\n3\r\n" + part + "\"width\"\r\n\r\n30\r\n" + part +
                                 "\"height\"\r\n\r\n20\r\n" + part + "\"upload\"; filename=\""))
        << body.substr(0, 600);
    EXPECT_NE(body.find(".jpg\"\r\nContent-Type: image/pjpeg\r\n\r\n\xFF\xD8"), std::string::npos);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, L"hello");

    // Six characters after "key:0" are skipped; an empty fragment leaves the picture.
    for (const auto& [answer, fragment] : {std::pair("Key:0abcdefX", "X"), std::pair("key:0abcdef", "")}) {
        test::CopyPicture(frame.m_hWnd, {30, 20});
        const LoopbackServer next(HttpAnswer(answer));
        UseServer(next);
        OpenContextMenu();
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(IsClipboardFormatReady(frame.m_hWnd, CF_BITMAP), *fragment == 0) << answer;
        if (*fragment) {
            EXPECT_EQ(GetClipboardOwner(), mainFrame.m_hWnd);
        }
    }
}

} // namespace
