// What all the market requests share: the markets that they want, and pages that end everything from a call-back.
#include "webbridge/market_fixture.h"

namespace test {
namespace {

class CallBackTest : public MarketPageTest, public testing::WithParamInterface<std::string_view> {
protected:
    // Books one request of every kind. Only that of the test's parameter calls "last" back.
    void BookEverything() {
        const auto function = [&](std::string_view kind) { return kind == GetParam() ? L"last" : L"hear"; };
        Call(L"C_Dyn_PrepareMarketConnect", L"HK", function("Connection"), L"");
        feed.ReplyLater(host::Quotes::Connected(MARKET_HONGKONG));
        Raise(WEBCODE_PREPARE_HOLDINGS, function("HoldList"));
        Call(L"C_Dyn_CheckData", L"SH,600000\r\n6", function("CheckData"), L"[JS:STKCODE]");
        Call(L"C_Dyn_SynStockHisData", L"SH,600000\r\n0", function("History"), L"");
        Call(L"C_Dyn_CheckBlockSort", L"2,2\r\n6\r\n0", function("BlockSort"), L"");
        Call(L"C_WT_PrepareRequest", L"FQ_QueryMoney\r\n", function("Trade"), L"");

        Call(L"C_Dyn_CheckBlockSort", L"2,1\r\n6\r\n0", L"tooLate", L"");
        Call(L"C_WT_PrepareRequest", L"FQ_QueryMoney\r\n", L"tooLate", L"");
    }

    // Runs `end` from inside the call-back, and expects the page never to be called again.
    void EndFromCallBack(const std::function<void()>& end) {
        Record(L"last", L"external.Call('S_View_CreateWorkTable');");
        Record(L"tooLate", L"external.Call('S_View_CreateWorkTable');");
        int calls = 0;
        holder.onNotify = [&](NMHDR& header) {
            if (header.code == WEBCODE_CREATE_WORKTABLE && ++calls == 1)
                end();
            return 0;
        };
        BookEverything();
        Deliver();
        timers.FireAll();
        Deliver();
        holder.onNotify = nullptr;
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(Intervals().empty());
    }
};

TEST_P(CallBackTest, ThePageMayCancelEverything) {
    EndFromCallBack([&] { Call(L"G_Frame_CancleAllReq"); });
}

TEST_P(CallBackTest, TheWindowMayBeDestroyed) {
    EndFromCallBack([&] { control->DestroyWindow(); });
    EXPECT_TRUE(feed.Subscribers().empty());
}

TEST_P(CallBackTest, TheControlMayBeDeleted) {
    EndFromCallBack([&] { control.reset(); });
    EXPECT_TRUE(feed.Subscribers().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CallBackTest,
                         testing::Values("Connection", "HoldList", "CheckData", "History", "BlockSort", "Trade"),
                         [](const auto& kind) { return std::string(kind.param); });

using WantedMarketsUiTest = MarketPageTest;

TEST_F(WantedMarketsUiTest, AreThoseAwaitedAndHeldWhileThePageIsVisible) {
    const auto wanted = [&] {
        tagWantedMarketsParam param{.count = -1};
        EXPECT_EQ(control->GetParam(IDOBJP_WANTEDMARKETS, &param), OBJR_OK);
        return std::vector<BYTE>(param.markets, param.markets + param.count);
    };
    holder.ShowWindow(SW_SHOWNOACTIVATE);
    trading.holdings = {{Key(L"SFcu2405")}, {Key(L"SZ000001")}};
    Call(L"C_Dyn_PrepareMarketConnect", L"HK|SZ", L"hear", L"[JS:MKCODE]");
    EXPECT_EQ(Heard(), Texts{L"HK"});

    Raise(WEBCODE_PREPARE_HOLDINGS, L"hear");
    EXPECT_EQ(wanted(), (std::vector{MARKET_SHENZHEN, MARKET_HONGKONG})) << "held markets count once they are quoted";
    Deliver();
    EXPECT_EQ(wanted(), (std::vector{MARKET_SHENZHEN, MARKET_HONGKONG, host::kFuturesMarket}));

    holder.ShowWindow(SW_HIDE);
    EXPECT_TRUE(wanted().empty());
    holder.ShowWindow(SW_SHOWNOACTIVATE);
    Call(L"G_Frame_CancleAllReq");
    EXPECT_TRUE(wanted().empty());
}

} // namespace
} // namespace test
