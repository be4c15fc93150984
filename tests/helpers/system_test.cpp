#include "support/host_fixture.h"
#include "support/internet_settings.h"
#include "support/log_recorder.h"
#include "support/loopback_server.h"
#include "support/ui.h"

#include <plinth/helpers/system.h>

#include <util/code_page.h>
#include <util/proxy.h>

#include <commctrl.h>
#include <shlobj.h>

namespace {

using ProxyTest = test::HostTest;

std::wstring Expanded(std::wstring path, size_t room = MAX_PATH) {
    std::string narrow = T2C(path, CP_ACP);
    path.resize(MAX_PATH);
    narrow.resize(MAX_PATH);
    YkGetFullPathW(path.data(), static_cast<int>(room));
    YkGetFullPathA(narrow.data(), static_cast<int>(room));
    EXPECT_EQ(C2T(narrow.c_str(), CP_ACP), path.c_str());
    return path.c_str();
}

TEST(FolderMacros, AreReplacedWhenTheWholePathFits) {
    wchar_t appData[MAX_PATH];
    ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, appData, CSIDL_APPDATA, FALSE));
    const std::wstring full = appData + std::wstring(L"\\x\\y.ini");
    EXPECT_EQ(Expanded(L"$appdata\\x\\y.ini", full.size() + 1), full);
    EXPECT_EQ(Expanded(L"$appdata\\x\\y.ini", full.size()), L"$appdata\\x\\y.ini");
    for (const wchar_t* path : {L"", L"$APPDATA", L"$APPDATAS\\x", L"C:\\$APPDATA\\x"})
        EXPECT_EQ(Expanded(path), path);
}

TEST(ForceRedraw, TellsEachWindowBelowOnceAndTheDeepestFirst) {
    test::Frame frame;
    const auto childOf = [](HWND parent) {
        return CreateWindowW(L"STATIC", L"", WS_CHILD, 0, 0, 9, 9, parent, nullptr, nullptr, nullptr);
    };
    const HWND first = childOf(frame.GetSafeHwnd());
    const HWND second = childOf(frame.GetSafeHwnd());
    const HWND grandchild = childOf(first);

    ForceRedrawWindow(frame.GetSafeHwnd());
    std::vector<HWND> told;
    for (MSG message; PeekMessageW(&message, nullptr, 0x50F, 0x50F, PM_REMOVE);)
        told.push_back(message.hwnd);
    EXPECT_EQ(told, (std::vector{grandchild, first, second}));
}

// The name of the folder that the browser's tree shows as chosen.
std::wstring ChosenFolderName(HWND dialog) {
    const HWND tree = FindWindowExW(dialog, nullptr, WC_TREEVIEWW, nullptr);
    wchar_t name[MAX_PATH] = L"";
    TVITEMW item{.mask = TVIF_TEXT, .hItem = TreeView_GetSelection(tree), .pszText = name, .cchTextMax = MAX_PATH};
    if (!item.hItem || !TreeView_GetItem(tree, &item))
        return {};
    return name;
}

// A folder straight below the system drive's root: the browser's tree must expand every folder above the chosen one,
// and the temporary folder changes all the time while other tests run.
std::wstring SystemDriveRoot() {
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    return std::wstring(system, 3);
}

TEST(BrowseFolderUiTest, AnswersWhetherAFolderWasChosen) {
    ASSERT_HRESULT_SUCCEEDED(CoInitialize(nullptr));
    test::Frame owner(WS_VISIBLE);
    const test::ScratchFolder folder(SystemDriveRoot());
    const std::wstring wanted = folder.Path(L"自选");
    ASSERT_TRUE(CreateDirectoryW(wanted.c_str(), nullptr));

    for (const int button : {IDCANCEL, IDOK}) {
        // The shell may pump messages before its dialog is up, and fills its tree of folders later still: the answer
        // waits for the dialog, and OK for the folder to show as chosen.
        // Asking again too soon starts the tree's search afresh, so the request is repeated only now and then; and
        // OK is pressed in the end anyway, so that a tree that never gets there fails the test instead of hanging it.
        constexpr int kChecksPerRequest = 50;
        constexpr ULONGLONG kPatienceMs = 120'000;
        const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
        int checks = 0;
        std::function<void()> answer = [&] {
            const HWND dialog = GetLastActivePopup(owner.GetSafeHwnd());
            if (dialog == owner.GetSafeHwnd() || !IsWindowVisible(dialog))
                return test::WhenPumping(answer);
            if (button == IDOK && ChosenFolderName(dialog) != L"自选" && GetTickCount64() < deadline) {
                if (checks++ % kChecksPerRequest == 0)
                    SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(wanted.c_str()));
                return test::WhenPumping(answer);
            }
            PostMessageW(dialog, WM_COMMAND, button, 0);
        };
        test::WhenPumping(answer);
        wchar_t path[MAX_PATH] = {};
        EXPECT_EQ(BrowseFolder(owner.GetSafeHwnd(), L"选择", path), button == IDOK);
        EXPECT_EQ(path, button == IDOK ? wanted : L"");
    }
}

TEST_F(ProxyTest, IsSetProvedAndLoggedWithoutThePassword) {
    const test::PrivateInternetSettings settings;
    const test::LoopbackServer proxy(test::HttpAnswer("page"));
    const test::LogRecorder log;
    Set(L"Proxy", L"TestUrl", L"http://127.0.0.2:81/probe", CFGTYPE_GLOBAL);
    _tagProxyInfo info{.host = "127.0.0.1", .port = proxy.Port(), .userName = "\xD5\xC5", .password = "secret"};

    EXPECT_EQ(YkSetWinetProxy(PROXYMODE_GIVEN, &info), 1);
    EXPECT_TRUE(proxy.Requests().empty());

    info.authenticate = TRUE;
    info.port = 1;
    EXPECT_EQ(YkSetWinetProxy(0, &info), 1);
    ASSERT_EQ(proxy.Requests().size(), 1u);
    EXPECT_EQ(proxy.Requests()[0].Line(), "GET http://127.0.0.2:81/probe HTTP/1.1");

    EXPECT_EQ(YkSetWinetProxy(PROXYMODE_GIVEN, nullptr), 1);
    EXPECT_EQ(YkSetWinetProxy(0, &info), 1);

    const std::wstring start = util::Format(L"设置IE代理 Proxy:127.0.0.1:%d UserName:", proxy.Port());
    EXPECT_EQ(log.Texts(),
              (test::Texts{start + L" TestUrl: bOK:1", start + L"张 TestUrl:http://127.0.0.2:81/probe bOK:1",
                           L"设置IE代理 Proxy: UserName:张 TestUrl: bOK:1"}));
}

} // namespace
