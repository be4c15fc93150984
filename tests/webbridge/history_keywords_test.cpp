#include "webbridge/market_fixture.h"

#include "host/services/history.h"

#include <plinth/helpers.h>

namespace test {
namespace {

class HistoryTest : public MarketPageTest {
protected:
    std::wstring Fetch(const wchar_t* request, const wchar_t* function = L"hear") {
        return Call(L"C_Dyn_SynStockHisData", request, function, L"unused");
    }
    std::vector<WORD> AskedTypes() {
        std::vector<WORD> types;
        for (const auto& request : std::exchange(feed.requests, {}))
            types.push_back(request.dataType);
        return types;
    }
    void Answer(WORD number, const wchar_t* stock, BYTE type = REPLYTYPES_HISTORY[0]) {
        feed.ReplyNow(tagHistoryReply{.header = {type, number, REPLYKIND_DATA}, .key = Key(stock)});
    }
    void SetThreeBars() {
        history.Bars(Key(L"SH600000")) = {
            {long_to_londate(20240102, 0), 0, 1, 2.125, 0.5, 1.996, 2.5, 1e12, {}, 0},
            {long_to_londate(20240103, 1500), 0, 3, 4, -1, 2, 300, 400, {}, 1200},
            {long_to_londate(20240104, 930), 0, 5, 6, 7, 8, 9, 10, {}, 4},
        };
    }

    host::History& history = sample.Get<host::History>();
};

TEST_F(HistoryTest, AsksForBarsAndWhereThereAreAnyForCapitalChanges) {
    EXPECT_EQ(Fetch(L"SH,600000|SH,999999|XX,999999|SZ,000001\r\n0"), L"2");
    EXPECT_EQ(notifier.posted, Messages{{MSG_WANTEDMARKETSCHANGED}});
    EXPECT_EQ(AskedTypes(), (std::vector<WORD>{5124, 260, 5124, 260}));
    EXPECT_EQ(Heard(), Texts{L"SH,600000|SZ,000001"});

    // A market text that the host does not know leaves the key in market 0, here that of the index SH000001.
    EXPECT_EQ(Fetch(L"XX,000001|SH,000300|SZ,399001|HK,00700\r\n30"), L"4");
    EXPECT_EQ(AskedTypes(), (std::vector<WORD>{5124, 260, 260, 260, 260}));

    const auto figures = [](const tagHistoryRequest& r) {
        return std::vector<DWORD>{r.period, r.allBars, r.barCount, r.tradeDate, r.hostLimit};
    };
    EXPECT_EQ(figures(history.requests.front()), (std::vector<DWORD>{7, 1, 0, 20240315, 0xFFFFFFFF}));
    EXPECT_EQ(figures(history.requests.back()), (std::vector<DWORD>{7, 0, 30, 20240315, 0xFFFFFFFF}));
}

TEST_F(HistoryTest, AMalformedRequestOnlyEndsTheEarlierOne) {
    for (const auto* request : {L"SZ,000001|\r\n0", L"SZ,000001|SZ\r\n0", L"SZ,000001", L"SH,999999\r\n0", L"\r\n0"}) {
        Fetch(L"SH,600000\r\n0");
        feed.requests.clear();
        EXPECT_EQ(Fetch(request), L"") << request;
        EXPECT_TRUE(feed.requests.empty());
        EXPECT_EQ(Heard(), Texts{});
    }
}

TEST_F(HistoryTest, CallsThePageOnceAfterTheLastReplyInAnyOrder) {
    EXPECT_EQ(Fetch(L"SH,600000|HK,00700|sh,600000\r\n0"), L"3");
    sample.Get<host::MessageLoop>().DropPending();
    const auto asked = feed.requests;
    ASSERT_EQ(asked.size(), 5U);

    Answer(asked[4].number, L"SH600000", 0x1A);
    Answer(asked[0].number, L"SH600000", 0x1B);
    Answer(asked[3].number, L"SH600000", 0x0C);
    Answer(asked[1].number, L"SH600000", 0x06);
    Answer(asked[2].number, L"SH600000");
    EXPECT_EQ(Heard(), Texts{}) << "the last number came with another stock";
    Answer(asked[2].number, L"HK00700");
    Answer(asked[2].number, L"HK00700");
    EXPECT_EQ(Heard(), Texts{L"SH,600000|HK,00700|sh,600000"});
}

TEST_F(HistoryTest, DoesNotWaitForRefusedRequests) {
    sample.Fail<&_IDataInterface::PrepareData>();
    EXPECT_EQ(Fetch(L"SH,600000\r\n0"), L"1");
    Answer(7, L"SZ000001");
    EXPECT_EQ(Heard(), Texts{});
    Answer(7, L"SH600000");
    EXPECT_EQ(Heard(), Texts{L"SH,600000"});
}

TEST_F(HistoryTest, APageMayBookAgainFromItsCallBack) {
    RunScript(LR"(window.again = function (stocks) {
        hear(stocks);
        external.Call("C_Dyn_SynStockHisData", "SZ,000001|SZ,000002\r\n0", "hear", "");
    }; 0)");
    Fetch(L"SH,600000\r\n0", L"again");
    EXPECT_EQ(Heard(), (Texts{L"SH,600000", L"SZ,000001|SZ,000002"}));
}

TEST_F(HistoryTest, ReadsTheBarsOfWholeDays) {
    SetThreeBars();
    const std::wstring first = L"20240102|1.00|2.13|0.50|2.00|3|1000000000000\n\n";
    const std::wstring second = L"20240103|3.00|4.00|-1.00|2.00|300|400\n\n";
    const std::wstring third = L"20240104|5.00|6.00|7.00|8.00|9|10\n\n";
    ExpectReplies(L"G_Dyn_StockHisData", {{L"SH,600000\r\n0\r\n0\r\n0", first + second + third},
                                          {L"SH,600000\r\n20240103\r\n0\r\n0", second + third},
                                          {L"SH,600000\r\n0\r\n20240103\r\n0", first + second},
                                          {L"SH,600000\r\n20240104\r\n99991231\r\n0", third},
                                          {L"SH,600000\r\n20240105\r\n0\r\n0", L""},
                                          {L"XX,600000\r\n0\r\n0\r\n0", first + second + third},
                                          {L"SH,999999\r\n0\r\n0\r\n0", L""},
                                          {L"SH,600000\r\n0\r\n0", L""},
                                          {nullptr, L""}});
}

// Against the runtime itself, with cells far longer than usual and a shorter reply after a long one.
TEST_F(HistoryTest, FiguresReadAsTheRuntimePrintsThem) {
    constexpr double kFigures[] = {-0.0, 2.5, -7, 1e16, 9007199254740993.0, 123456789.5, 1e300, -1e-300, 0.125};
    auto& bars = history.Bars(Key(L"SH600000"));
    bars.clear();
    std::wstring expected;
    for (int day = 1; day <= 28; ++day) {
        const double figure = kFigures[day % std::size(kFigures)];
        const double other = kFigures[(day + 3) % std::size(kFigures)];
        bars.push_back({long_to_londate(20240200 + day, 0), 0, figure, other, figure, other, figure, other, {}, 0});
        wchar_t row[1024];
        _snwprintf(row, std::size(row), L"%04d%02d%02d|%.2lf|%.2lf|%.2lf|%.2lf|%.0lf|%.0lf\n\n", 2024, 2, day, figure,
                   other, figure, other, figure, other);
        expected += row;
    }
    EXPECT_EQ(Call(L"G_Dyn_StockHisData", L"SH,600000\r\n0\r\n0\r\n0"), expected);

    SetThreeBars();
    EXPECT_EQ(Call(L"G_Dyn_StockHisDataEx", L"SH,600000\r\n20240104\r\n0\r\n0\r\n1|6"), L"20240104|9\n\n");
}

TEST_F(HistoryTest, ReadsChosenColumns) {
    SetThreeBars();
    ExpectReplies(
        L"G_Dyn_StockHisDataEx",
        {{L"SH,600000\r\n0\r\n20240103\r\n0\r\n1|8|9", L"20240102|---|---\n\n20240103|---|0.25\n\n"},
         {L"SH,600000\r\n20240104\r\n0\r\n0\r\n10|7|6|5|4|3|2|11|0", L"4.00|10|9|8.00|7.00|6.00|5.00|---|---\n\n"},
         {L"SH,600000\r\n0\r\n0\r\n0", L""}});
}

TEST_F(HistoryTest, GivesTheHostItsBuffersAndDoesNotTrustItsCount) {
    SetThreeBars();
    feed.OnCommand<tagHistoryQuery>(INFOCMD_HISTORY, [](tagHistoryQuery& query) {
        EXPECT_EQ(query.option, 2);
        EXPECT_EQ(query.buffers[3], nullptr);
        for (const size_t buffer : {0, 1, 2})
            std::fill_n(query.buffers[buffer], query.count + 16, tagHistoryBar{.close = 1.0 * buffer});
        query.count = 1'000'000;
        return OBJR_OK;
    });
    EXPECT_EQ(Call(L"G_Dyn_StockHisDataEx", L"SH,600000\r\n0\r\n0\r\n258\r\n5"),
              util::Join(Texts(3 + 16, L"1.00\n\n"), L""));
    feed.FailCommand(INFOCMD_HISTORY);
    EXPECT_EQ(Call(L"G_Dyn_StockHisData", L"SH,600000\r\n0\r\n0\r\n0"), L"");
}

TEST_F(HistoryTest, ReadsCapitalChanges) {
    market.At(L"SH600000").Set(host::kFieldTotalShares, 1200);
    market.At(L"SH600000").Set(host::kFieldFloatingShares, 600);
    const std::wstring head =
        L"DateTime|PresentNumber|MatchNumber|MatchPrice|Bonus|AddedNumber|TotalShare|CurrentShare\n\n";
    const std::wstring first = L"20220721|0.00|0.00|0.00|4.10|0.00|1000.00|500.00\n\n";
    const std::wstring second = L"20230721|2.00|0.00|0.00|3.20|0.00|1200.00|600.00\n\n";
    ExpectReplies(L"G_Dyn_StockWeightData", {{L"SH,600000\r\n0\r\n0", head + first + second},
                                             {L"SH,600000\r\n20220722\r\n20230721", head + second},
                                             {L"SH,600000\r\n20240101\r\n0", head},
                                             {L"SH,000300\r\n0\r\n0", L""},
                                             {L"SH,600000\r\n0", L""}});
}

TEST_F(HistoryTest, ReadsTradingPeriods) {
    ExpectReplies(L"G_Dyn_StockOpenTimePeriod",
                  {{L"SH,600000\r\n0", L"570|690\n\n780|900"}, {L"SH,999999\r\n0", L""}, {L"SH,600000", L""}});
}

// Bars of the standard columns and trading periods are asked for by the whole code; the others by its 31 characters.
TEST_F(HistoryTest, HandsTheCodeOnWholeOrCutByKeyword) {
    const std::wstring code(40, L'6');
    NoteKeyTexts();
    for (const auto* keyword :
         {L"G_Dyn_StockHisData", L"G_Dyn_StockOpenTimePeriod", L"G_Dyn_StockHisDataEx", L"G_Dyn_StockWeightData"})
        EXPECT_EQ(Call(keyword, L"SHXX," + code + L"\r\n0\r\n0\r\n0\r\n1"), L"") << keyword;
    EXPECT_EQ(keyTexts, (Texts{L"SHX", code, L"SHX", code, L"SHX", code.substr(0, 31), L"SHX", code.substr(0, 31)}));
}

} // namespace
} // namespace test
