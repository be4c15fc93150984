// The bridge's attachment to its control, and what a cancel and a release leave of a page's requests.
#include "webbridge/market_fixture.h"

namespace test {
namespace {

class WebProcessTest : public MarketPageTest {
protected:
    struct Peek : CWebProcess {
        using CWebProcess::m_blockSortTimer;
        using CWebProcess::m_checkDataTimer;
    };

    static CYKWebCtrl& BrowserOf(HeldPage& page) { return static_cast<CYKWebCtrl&>(page.Browser()); }

    // The host's calls that announce or withdraw a bridge, in order.
    std::vector<std::string> Registrations() {
        std::vector<std::string> calls;
        std::ranges::copy_if(sample.Calls(), std::back_inserter(calls),
                             [](const std::string& name) { return name.ends_with("egisterWebCtrl"); });
        sample.Calls().clear();
        return calls;
    }
};

TEST_F(WebProcessTest, AttachingAgainOnlyAnnouncesAndAnotherControlIsLeftFirst) {
    sample.Calls().clear();
    Process().AttachCtrlWnd(&BrowserOf(*this));
    EXPECT_EQ(Registrations(), std::vector<std::string>{"RegisterWebCtrl"});
    EXPECT_EQ(Call(L"G_SYS_Color", L"22"), L"54fc54");

    HeldPage second;
    Registrations();
    Process().AttachCtrlWnd(&BrowserOf(second));
    EXPECT_EQ(Registrations(), (std::vector<std::string>{"UnregisterWebCtrl", "RegisterWebCtrl"}));
    EXPECT_EQ(Call(L"G_SYS_Color", L"22"), L"");
    Process().DetachCtrlWnd(&BrowserOf(second));
}

TEST_F(WebProcessTest, DetachingLeavesTheControlThatIsPassed) {
    HeldPage second;
    Process().DetachCtrlWnd(&BrowserOf(second));
    EXPECT_FALSE(feed.Subscribers().contains(&Process()));
    // The control that it served was not named, so its pages still reach the process.
    EXPECT_EQ(Call(L"G_SYS_Color", L"22"), L"54fc54");
    EXPECT_EQ(second.Call(L"G_SYS_Color", L"22"), L"54fc54");
    Process().DetachCtrlWnd(&BrowserOf(*this));
    EXPECT_EQ(Call(L"G_SYS_Color", L"22"), L"");
}

TEST_F(WebProcessTest, ACancelStopsTheTimersAndKeepsTheirIds) {
    Call(L"C_Dyn_CheckData", L"SH,600000\r\n6", L"hear", L"[JS:STKCODE]");
    Call(L"C_Dyn_CheckBlockSort", L"2,2\r\n6\r\n0", L"hear", L"banks");
    ASSERT_EQ(Intervals().size(), 2u);
    Call(L"G_Frame_CancleAllReq");
    EXPECT_TRUE(Intervals().empty());
    EXPECT_NE((Process().*&Peek::m_checkDataTimer).id, 0u);
    EXPECT_NE((Process().*&Peek::m_blockSortTimer).id, 0u);
}

TEST_F(WebProcessTest, AReleaseKeepsTheAwaitedMarketsAndTheBlockSorts) {
    Call(L"C_Dyn_PrepareMarketConnect", L"HK", L"hear", L"[JS:MKCODE]");
    Call(L"C_Dyn_CheckBlockSort", L"2,2\r\n6\r\n0", L"hear", L"banks");
    Heard();
    timers.FireAll();

    Process().Release();
    EXPECT_TRUE(Intervals().empty());
    EXPECT_EQ(Heard(), Texts{L"banks"});
    feed.ReplyNow(host::Quotes::Connected(MARKET_HONGKONG));
    EXPECT_EQ(Heard(), Texts{L"HK"});
}

TEST_F(WebProcessTest, AReceiveThatThePageAsksForWhileItHearsOfOneIsTakenAsAnswered) {
    const tagMailNoticeReply nothingNew{.header = {REPLYTYPE_MAIL_NOTICE}, .kind = MAILNOTICE_RECEIVED, .data = 0};
    Record(L"notice", L"external.Call('S_MSG_RECV');");
    Call(L"S_MSG_RECV");
    feed.ReplyNow(nothingNew);
    EXPECT_EQ(TakeCalls(L"notice"), PageCalls{{L"2\r\n0"}});
    Deliver();
    feed.ReplyNow(nothingNew);
    EXPECT_EQ(TakeCalls(L"notice"), PageCalls{});
}

} // namespace
} // namespace test
