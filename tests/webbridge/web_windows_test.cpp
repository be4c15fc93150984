#include <plinth/webbridge/base_web_windows.h>

#include "support/page_fixture.h"

#include <commres/resource_ids.h>

namespace {

using test::Texts;
using WebWindowsTest = test::HostTest;
using WebWindowsUiTest = test::HostTest;

CMarketWebCtrl& ControlOf(const CWnd& window) {
    return dynamic_cast<CMarketWebCtrl&>(*window.GetDlgItem(19000));
}

void SetBorder(CYBaseWebView& view) {
    tagLongParam border{.value = 1};
    EXPECT_EQ(view.SetParam(IDOBJP_BORDER, &border), OBJR_OK);
}

// Checks what the three kinds of window share, and then has the page ask for the window to be closed.
template <class Window>
void Exercise(Window& window) {
    ASSERT_TRUE(window.HasWindow());
    CMarketWebCtrl& control = ControlOf(window);
    EXPECT_EQ(control.GetRectInParent(), window.GetClientRect());
    tagRectParam place{.rect = {10, 10, 410, 310}};
    EXPECT_EQ(window.SetParam(IDOBJP_RECT, &place), OBJR_OK);
    EXPECT_EQ(control.GetRectInParent(), window.GetClientRect());

    tagWebHwndParam web;
    EXPECT_EQ(window.GetParam(IDOBJP_WEBHWND, &web), OBJR_OK);
    EXPECT_EQ(web.window, control.m_hWnd);
    EXPECT_EQ(window.GetParam(IDOBJP_WEBHWND, nullptr), OBJR_BADARG);
    EXPECT_EQ(window.GetParam(IDOBJP_RECT, &place), OBJR_OK);

    test::Page page(control);
    window.SendMessage(MSG_CFGCHANGED, CFGCHANGE_MAILLIST);
    EXPECT_EQ(page.TakeNotices(), Texts{L"7"});

    page.Call(L"S_Window_Close");
    EXPECT_TRUE(window.HasWindow());
    test::PumpMessages();
}

TEST_F(WebWindowsTest, AViewHostsItsPageAndStaysOpen) {
    test::Frame frame;
    CYBaseWebView view;
    view.Create(L"", WS_CHILD, CRect(0, 0, 200, 100), &frame, 1);
    Exercise(view);
    EXPECT_TRUE(view.HasWindow());
}

TEST_F(WebWindowsTest, ADialogHostsItsPageAndClosesForIt) {
    CYBaseWebDlg dialog(IDD_POOL_RENAME, nullptr, nullptr);
    EXPECT_EQ(dialog.StartUp(nullptr), OBJR_OK);
    EXPECT_FALSE(dialog.HasWindow());
    dialog.Create(IDD_POOL_RENAME);
    Exercise(dialog);
    EXPECT_TRUE(test::PumpUntil([&] { return !dialog.HasWindow(); }));
    EXPECT_TRUE(feed.Subscribers().empty());
}

TEST_F(WebWindowsTest, APopUpHostsItsPageAndClosesForIt) {
    CYBaseWebPopWnd popUp;
    popUp.Create(L"", 0, CRect(0, 0, 200, 100), nullptr);
    Exercise(popUp);
    EXPECT_FALSE(popUp.HasWindow());
}

TEST_F(WebWindowsTest, DeletingAnOpenWindowLeavesNothingWithTheHost) {
    auto popUp = std::make_unique<CYBaseWebPopWnd>();
    popUp->Create(L"", 0, CRect(0, 0, 200, 100), nullptr);
    test::Page(ControlOf(*popUp)).Call(L"C_Etc_SetTimer", L"1\r\n1", L"tick");
    ASSERT_EQ(timers.Running().size(), 1u);
    popUp.reset();
    EXPECT_TRUE(timers.Running().empty());
    EXPECT_TRUE(feed.Subscribers().empty());
}

TEST_F(WebWindowsTest, AViewPassesOnTheEndOfLoadingAndKeepsPagingKeys) {
    struct Parent : test::Frame {
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == MSG_WEBDOCCOMPLETE)
                loaded = {reinterpret_cast<HWND>(wParam), reinterpret_cast<const wchar_t*>(lParam)};
            return Frame::WindowProc(message, wParam, lParam);
        }
        std::pair<HWND, std::wstring> loaded;
    } parent;
    CYBaseWebView view;
    view.Create(L"", WS_CHILD, CRect(0, 0, 200, 100), &parent, 1);
    view.Navigate(L"about:blank");
    ASSERT_TRUE(test::PumpUntil([&] { return parent.loaded.first != nullptr; }));
    EXPECT_EQ(parent.loaded, std::pair(ControlOf(view).m_hWnd, std::wstring(L"about:blank")));

    const std::tuple<UINT, WPARAM, long> cases[] = {{WM_KEYDOWN, VK_PRIOR, 2},
                                                    {WM_SYSKEYDOWN, VK_NEXT, 2},
                                                    {WM_MOUSEWHEEL, 0, 2},
                                                    {WM_KEYUP, VK_NEXT, 0},
                                                    {WM_KEYDOWN, VK_HOME, 0}};
    for (const auto& [id, key, answer] : cases) {
        MSG message{view.m_hWnd, id, key};
        EXPECT_EQ(view.YkPreTranslateMsg(&message), answer);
    }
}

TEST_F(WebWindowsUiTest, AViewsBorderTakesOnePixelOnTheRightAndBelow) {
    SetColor(COLORID_FRAME, RGB(1, 200, 3));
    test::Frame frame(WS_VISIBLE);
    CYBaseWebView view;
    SetBorder(view);
    view.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &frame, 1);
    EXPECT_EQ(ControlOf(view).GetRectInParent(), CRect(0, 0, 199, 99));
    EXPECT_EQ(test::PixelAt(view, {199, 50}), RGB(1, 200, 3));
    EXPECT_EQ(test::PixelAt(view, {50, 99}), RGB(1, 200, 3));

    view.MoveWindow(CRect(0, 0, 50, 40));
    view.MoveWindow(CRect());
    EXPECT_EQ(ControlOf(view).GetRectInParent(), CRect(0, 0, 49, 39));
}

} // namespace
