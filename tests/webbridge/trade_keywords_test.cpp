#include "webbridge/market_fixture.h"

namespace test {
namespace {

using Parameters = host::Trading::Parameters;

class TradeTest : public MarketPageTest {
protected:
    // The one request that the trade service has got since the last look.
    void ExpectAsked(DWORD word, WORD function, const Parameters& parameters, const Texts& fields) {
        const auto asked = std::exchange(trading.requests, {});
        ASSERT_EQ(asked.size(), 1U);
        EXPECT_EQ(asked[0].word, word);
        EXPECT_EQ(asked[0].function, function);
        EXPECT_EQ(asked[0].parameters, parameters);
        EXPECT_EQ(asked[0].fields, fields);
        EXPECT_EQ(asked[0].window, control->m_hWnd);
    }
    std::wstring Prepare(const std::wstring& request, const wchar_t* argument = L"",
                         const wchar_t* function = L"hear") {
        return Call(L"C_WT_PrepareRequest", request, function, argument);
    }
    std::wstring HeldStocks() {
        CString reply;
        Raise(WEBCODE_GET_HOLDINGS, &reply);
        return reply.Str();
    }
};

TEST_F(TradeTest, PassesOnTheOverviewAndTheAssets) {
    EXPECT_EQ(Call(L"G_WT_AccountOverview", L"FAccount \t|Name\r\n"), L"88001234|演示用户");
    ExpectAsked(1289, 304, {}, {L"FAccount", L"Name"});
    EXPECT_EQ(Call(L"G_WT_AccountAsset", (L"Cash|" + std::wstring(40, L'n'))), L"52340.18|");
    ExpectAsked(1545, 1282, {}, {L"Cash", std::wstring(31, L'n')});
    Call(L"G_WT_AccountAsset", L"|");
    ExpectAsked(1545, 1282, {}, {L"", L""});
    Call(L"G_WT_AccountAsset", L"");
    ExpectAsked(1545, 1282, {}, {L""});
    Call(L"G_WT_AccountAsset", std::wstring(60, L'|'));
    ExpectAsked(1545, 1282, {}, Texts(51));
    Call(L"G_WT_AccountAsset");
    EXPECT_TRUE(trading.requests.empty());
}

TEST_F(TradeTest, OnlyTheOverviewIsCutAndOnlySuccessIsPassedOn) {
    long answer = OBJR_OK;
    sample.Replace<&_ITradeDataFuncs::QueryData>([&](DWORD, tagWTRequest* request) {
        request->reply.assign(3000, L'x');
        return answer;
    });
    EXPECT_EQ(Call(L"G_WT_AccountOverview", L"Name").size(), 1023U);
    EXPECT_EQ(Call(L"G_WT_AccountAsset", L"Cash").size(), 3000U);
    answer = 0;
    EXPECT_EQ(Call(L"G_WT_AccountAsset", L"Cash"), L"");
}

TEST_F(TradeTest, AsksForHoldings) {
    EXPECT_EQ(Call(L"G_WT_HoldStockList", L"FAccount|Code|sAccount\r\nValue\r\n1\r\n0\r\n2"), L"600519\n\n000001");
    ExpectAsked(2057, 1281,
                {{L"SortDataType", L"1"}, {L"SortType", L"0"}, {L"SortFieldName", L"Value"}, {L"MaxCount", L"2"}},
                {L"Code"});
    for (const auto* malformed :
         {L"Code\r\nValue\r\n1\r\n\r\n2", L"\r\nValue\r\n1\r\n0\r\n2", L"Code\r\nValue\r\n1\r\n0"})
        EXPECT_EQ(Call(L"G_WT_HoldStockList", malformed), L"");
    EXPECT_TRUE(trading.requests.empty());
}

// Only a missing or empty part stops a query: a long one is cut to its room.
TEST_F(TradeTest, CutsLongPartsToTheirRooms) {
    const std::wstring digits = L"1234567890123456";
    const std::wstring name(40, L'v');
    Call(L"G_WT_HoldStockList",
         std::wstring(1020, L' ') + L"|Code\r\n" + name + L"\r\n" + digits + L"\r\n" + digits + L"\r\n" + digits);
    const std::wstring cut = digits.substr(0, 15);
    ExpectAsked(
        2057, 1281,
        {{L"SortDataType", cut}, {L"SortType", cut}, {L"SortFieldName", name.substr(0, 31)}, {L"MaxCount", cut}},
        {L"", L"Co"});

    Call(L"G_WT_CapitalSerial", L"Date\r\n" + digits + L"\r\n" + name + L"\r\n" + digits + L"\r\n" + name + L"\r\n" +
                                    digits + L"\r\n" + digits);
    ExpectAsked(1801, 1315, {{L"SortDataType", cut}, {L"SortType", cut}, {L"SortFieldName", name.substr(0, 31)}},
                {L"Date"});
}

TEST_F(TradeTest, AsksForTheCapitalSerialWithOrWithoutASortField) {
    const auto serial = [&](const std::wstring& sorting) {
        return Call(L"G_WT_CapitalSerial", (L"serialno|Date|FAccount|SAccount\r\na\r\nb\r\nc\r\n" + sorting));
    };
    EXPECT_EQ(serial(L"Amount\r\n1\r\n2"), L"20240108\n\n20240226\n\n20240104");
    ExpectAsked(1801, 1315, {{L"SortDataType", L"1"}, {L"SortType", L"2"}, {L"SortFieldName", L"Amount"}}, {L"Date"});
    serial(L"1\r\n2");
    ExpectAsked(1801, 1315, {{L"SortDataType", L"1"}, {L"SortType", L"2"}, {L"SortFieldName", L""}}, {L"Date"});

    for (const auto* malformed : {L"1", L"1\r\n", L"\r\n1\r\n2", L"Amount\r\n1\r\n"})
        EXPECT_EQ(serial(malformed), L"");
    EXPECT_EQ(Call(L"G_WT_CapitalSerial", L"Date\r\na\r\n\r\nc\r\n1\r\n2"), L"");
    EXPECT_TRUE(trading.requests.empty());
}

TEST_F(TradeTest, TellsTheStatus) {
    trading.statuses = {5, 6, 7, -8};
    ExpectReplies(L"G_WT_Status", {{L"0", L"5"}, {L"3", L"-8"}, {L"4", L"-1"}, {L"-1", L"-1"}, {nullptr, L"5"}});
}

TEST_F(TradeTest, PreparesRequests) {
    for (const auto& [command, function] : std::map<std::wstring, WORD>{{L"FQ_QueryHisMList", 1315},
                                                                        {L"FQ_QueryHisBargain", 1298},
                                                                        {L"fq_queryentrust", 1296},
                                                                        {L"FQ_QueryStock", 1281},
                                                                        {L"FQ_Other", 0}}) {
        Prepare(command + L"\r\n");
        ExpectAsked(1032, function, Parameters(1), {});
    }
    const std::wstring fullName(32, L'n');
    EXPECT_EQ(Prepare(L"FQ_QueryMoney\r\na=1 |" + fullName + L"n=x=y|=3|d=4"), L"1");
    ExpectAsked(1032, 1282, {{L"a", L"1"}, {fullName, L"x=y"}, {}, {}}, {});

    for (const std::wstring& malformed : Texts{L"FQ_QueryMoney", L"\r\na=1"})
        EXPECT_EQ(Prepare(malformed), L"");
    EXPECT_TRUE(trading.requests.empty());

    Prepare(L"FQ_QueryMoney" + fullName + L"\r\nb=2");
    ExpectAsked(1032, 0, {{L"b", L"2"}}, {});
}

TEST_F(TradeTest, EachMessageToTheOwnerCompletesTheOldestRequestOfItsFunction) {
    Prepare(L"FQ_QueryMoney\r\n", L"first");
    Prepare(L"FQ_QueryStock\r\n", L"stock");
    Prepare(L"FQ_QueryMoney\r\n", L"second");
    SendMessageW(control->m_hWnd, MSG_WTDATARETURN, 1296, 0);
    SendMessageW(control->m_hWnd, MSG_WTDATARETURN, 0x10000 + 1281, 0);
    EXPECT_EQ(Heard(), (Texts{L"stock", L"first", L"second"}));
}

TEST_F(TradeTest, ARefusedRequestDoesNotTakeALaterReply) {
    Prepare(L"FQ_QueryMoney\r\n", L"earlier");
    const auto accept = host::Slot<&_ITradeDataFuncs::SendRequest>::handler;
    sample.Fail<&_ITradeDataFuncs::SendRequest>();
    EXPECT_EQ(Prepare(L"FQ_QueryMoney\r\n", L"refused"), L"0");
    sample.Replace<&_ITradeDataFuncs::SendRequest>(accept);
    Prepare(L"FQ_QueryMoney\r\n", L"later");
    EXPECT_EQ(Heard(), (Texts{L"earlier", L"later"}));
}

TEST_F(TradeTest, APageMayCancelAndBookAgainFromItsCallBack) {
    RunScript(LR"(window.again = function (text) {
        hear(text);
        external.Call("G_Frame_CancleAllReq");
        external.Call("C_WT_PrepareRequest", "FQ_QueryStock\r\n", "hear", "new");
    }; 0)");
    Prepare(L"FQ_QueryMoney\r\n", L"old", L"again");
    Prepare(L"FQ_QueryMoney\r\n", L"cancelled");
    EXPECT_EQ(Heard(), (Texts{L"old", L"new"}));
}

TEST_F(TradeTest, EndsQuietlyWithoutTheTradeServiceOrAnOwner) {
    const auto expectSilence = [&] {
        EXPECT_EQ(Call(L"G_WT_AccountOverview", L"Name"), L"");
        EXPECT_EQ(Call(L"G_WT_HoldStockList", L"Code\r\nValue\r\n1\r\n0\r\n2"), L"");
        EXPECT_EQ(Prepare(L"FQ_QueryMoney\r\n"), L"");
        EXPECT_TRUE(trading.requests.empty());
    };
    sample.Withdraw(MODID_EMBEDTRADE);
    Raise(WEBCODE_PREPARE_HOLDINGS, L"hear");
    EXPECT_EQ(Call(L"G_WT_Status", L"0"), L"");
    expectSilence();

    sample.Restore(MODID_EMBEDTRADE);
    Process().SetOwnerWnd(nullptr);
    expectSilence();
}

TEST_F(TradeTest, FetchesTheHoldListAndThenItsQuotes) {
    trading.holdings = {{Key(L"SFcu2405")}, {Key(L"HK00700")}, {Key(L"SH600000")}, {Key(L"SFcu2405")}};
    EXPECT_EQ(HeldStocks(), L"");
    Raise(WEBCODE_PREPARE_HOLDINGS, L"hear");
    EXPECT_EQ(trading.requests.at(0).word, 776U);
    EXPECT_EQ(Heard(), Texts{L"(no argument)"});
    EXPECT_EQ(HeldStocks(), L"HK,00700|SH,600000|");
    ASSERT_EQ(quotes.requests.size(), 1U);
    EXPECT_EQ(quotes.requests[0].dataType, 769);
    EXPECT_EQ(quotes.requests[0].keys.size(), 4U);

    trading.holdings.clear();
    sample.Calls().clear();
    Raise(WEBCODE_PREPARE_HOLDINGS, L"hear");
    EXPECT_EQ(CallsAmong({"KillTimer", "SendRequest", "SetTimer"}),
              (std::vector<std::string>{"KillTimer", "SendRequest", "SetTimer"}));
    EXPECT_EQ(Heard(), Texts{});
    EXPECT_EQ(HeldStocks(), L"");

    EXPECT_EQ(Intervals(), std::vector<UINT>{1'800'000});
    timers.FireAll();
    EXPECT_TRUE(Intervals().empty());
}

} // namespace
} // namespace test
