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

// What the process has committed, counted by walking its address space; it sees the script engine's own memory too.
size_t CommittedBytes() {
    size_t total = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region) == sizeof region;) {
        if (region.State == MEM_COMMIT)
            total += region.RegionSize;
        const char* const next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
        if (next <= at)
            break;
        at = next;
    }
    return total;
}

TEST_F(WebViewRounds, LeaveNoBlockNoFunctionObjectAndNoEngineMemoryBehind) {
    // An engine that is kept after its page closes holds megabytes; the heaps' own growth stays far below this.
    constexpr size_t kMostGrowthPerRound = 64 * 1024;
    EXPECT_TRUE(GuardPagesEnabled());
    Frame frame;
    const auto round = [&] {
        CYBaseWebView view;
        view.Create(L"", WS_CHILD, CRect(0, 0, 200, 100), &frame, kViewId);
        Page page(dynamic_cast<CMarketWebCtrl&>(*view.GetDlgItem(kControlId)));
        EXPECT_EQ(page.Call(L"G_SYS_UserName"), L"demo\r\ndemo\r\n0");
        EXPECT_EQ(page.Call(L"G_SYS_Color", L"20").size(), 6u);
        page.Run(L"setTimeout(function () {}, 1000000)"); // Still waiting when the view closes.
        view.DestroyWindow();
        Deliver();
        PumpMessages();
    };
    // The first round fills what lives as long as the process: caches, registries, the script engine's state.
    round();
    const size_t blocks = GuardPagesLiveBlocks();
    const size_t objects = CFunctionObjEx::ms_FunctionObjExSet.size();
    const size_t committed = CommittedBytes();
    for (int count = 1; count < kRounds && !HasFailure(); ++count)
        round();
    EXPECT_EQ(GuardPagesLiveBlocks(), blocks);
    EXPECT_EQ(CFunctionObjEx::ms_FunctionObjExSet.size(), objects);
    EXPECT_LT(CommittedBytes(), committed + kRounds * kMostGrowthPerRound);
}

} // namespace
} // namespace test
