// A web view that is opened, called and closed again and again leaves nothing behind.
#include "support/page_fixture.h"

#include <plinth/webbridge/base_web_windows.h>

#include "guard_pages.h"

namespace test {
namespace {

constexpr int kRounds = 1000;
constexpr UINT kViewId = 1;
constexpr UINT kControlId = 19000;

using WebViewRounds = HostTest;

TEST_F(WebViewRounds, LeaveNoBlockAndNoFunctionObjectBehind) {
    EXPECT_TRUE(GuardPagesEnabled());
    Frame frame;
    const auto round = [&] {
        CYBaseWebView view;
        view.Create(L"", WS_CHILD, CRect(0, 0, 200, 100), &frame, kViewId);
        Page page(dynamic_cast<CMarketWebCtrl&>(*view.GetDlgItem(kControlId)));
        EXPECT_EQ(page.Call(L"G_SYS_UserName"), L"demo\r\ndemo\r\n0");
        EXPECT_EQ(page.Call(L"G_SYS_Color", L"20").size(), 6u);
        view.DestroyWindow();
        Deliver();
        PumpMessages();
    };
    // The first round fills what lives as long as the process: caches, registries, the script engine's state.
    round();
    const size_t blocks = GuardPagesLiveBlocks();
    const size_t objects = CFunctionObjEx::ms_FunctionObjExSet.size();
    for (int count = 1; count < kRounds && !HasFailure(); ++count)
        round();
    EXPECT_EQ(GuardPagesLiveBlocks(), blocks);
    EXPECT_EQ(CFunctionObjEx::ms_FunctionObjExSet.size(), objects);
}

} // namespace
} // namespace test
