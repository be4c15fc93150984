#include "webbridge/market_fixture.h"

#include "webbridge/quote_requests.h"

namespace test {
namespace {

class QuotesTest : public MarketPageTest {
protected:
    std::wstring Watch(const std::wstring& request, const std::wstring& pattern = L"[JS:STKLIST]",
                       const wchar_t* function = L"hear") {
        return Call(L"C_Dyn_CheckData", request, function, pattern);
    }
};

TEST_F(QuotesTest, AsksAtOnceAndOnEveryTick) {
    Set(L"DATA", L"AutoRefreshTime", L"9", CFGTYPE_GLOBAL);
    EXPECT_EQ(Watch(L"SH,600000||SZ|,1|SZ,|SH,999999|XX,000001|SZ,000001\r\n6||65547|"), L"4");
    EXPECT_EQ(notifier.posted, Messages{{MSG_WANTEDMARKETSCHANGED}});
    EXPECT_EQ(Intervals(), std::vector<UINT>{9000});
    EXPECT_EQ(Heard(), Texts{L"SH,600000|SH,999999|XX,000001|SZ,000001"});

    timers.FireAll();
    EXPECT_EQ(Heard().size(), 1U);
    ASSERT_EQ(quotes.requests.size(), 2U);
    // A market text that the host does not know leaves the key in market 0.
    EXPECT_EQ(TextsOf(quotes.requests[1].keys), (Texts{L"SH600000", L"SH000001", L"SZ000001"}));
    EXPECT_EQ(quotes.requests[1].fields, (std::vector<WORD>{6, 11}));

    feed.ReplyNow(host::Quotes::ReplyTo(feed.requests.back().number));
    EXPECT_EQ(Heard(), Texts{}) << "a reply is used once";
}

TEST_F(QuotesTest, AsksFor400StocksAtATimeAndCallsOnce) {
    for (const auto& [count, sizes] :
         std::map<size_t, std::vector<size_t>>{{400, {400}}, {401, {400, 1}}, {800, {400, 400}}}) {
        quotes.requests.clear();
        EXPECT_EQ(Watch(util::Join(Texts(count, L"SH,600000"), L"|") + L"\r\n6", L"done"), std::to_wstring(count));
        std::vector<size_t> asked;
        for (const auto& request : quotes.requests)
            asked.push_back(request.keys.size());
        EXPECT_EQ(asked, sizes);
        EXPECT_EQ(Heard(), Texts{L"done"});
    }
    EXPECT_EQ(Intervals(), std::vector<UINT>{6000});
}

TEST_F(QuotesTest, AMalformedRequestOnlyEndsTheEarlierOne) {
    const auto fields = [](size_t count) { return L"SH,600000\r\n" + util::Join(Texts(count, L"6"), L"|"); };
    for (const std::wstring& request :
         Texts{L"SH,600000", L"SH,600000\r\n", L"SH,600000\r\n|", L"SH\r\n6", fields(513)}) {
        EXPECT_EQ(Watch(fields(512)), L"1");
        quotes.requests.clear();
        EXPECT_EQ(Watch(request), L"");
        timers.FireAll();
        EXPECT_TRUE(quotes.requests.empty());
        EXPECT_EQ(Heard(), Texts{});
    }
}

TEST_F(QuotesTest, FillsTheTemplate) {
    const std::wstring filler(300, L'x');
    for (const auto& [pattern, argument] : std::map<std::wstring, std::wstring>{
             {L"[JS:STKLIST] [JS:STKCODE] [JS:STKCODE]", L"[JS:STKLIST] sh,600000 [JS:STKCODE]"},
             {L"<[JS:STKLIST]>[JS:STKLIST]", L"<sh,600000|HK,00700>[JS:STKLIST]"},
             {filler + L"[JS:STKCODE]" + filler, filler + L"sh,600000" + filler},
             {L"%s%n", L"%s%n"}}) {
        Watch(L"sh,600000|HK,00700\r\n6", pattern);
        EXPECT_EQ(Heard(), Texts{argument});
    }
}

TEST_F(QuotesTest, ARefusedRequestMatchesNoReply) {
    for (const long answer : {0L, -1L}) {
        sample.Fail<&_IDataInterface::PrepareData>(answer);
        Watch(L"SH,600000\r\n6");
        Call(L"C_Dyn_CheckBlockSort", L"2,2\r\n6\r\n0", L"hear", L"sorted");
        feed.ReplyNow(host::Quotes::ReplyTo(LOWORD(answer)));
        EXPECT_EQ(Heard(), Texts{});
    }
}

TEST_F(QuotesTest, ACancelSilencesWhatIsUnderWay) {
    Watch(L"SH,600000\r\n6", L"[JS:STKCODE]");
    Call(L"G_Frame_CancleAllReq");
    EXPECT_EQ(Heard(), Texts{});
    EXPECT_TRUE(Intervals().empty());
}

TEST_F(QuotesTest, APageMayBookAgainFromItsCallBack) {
    RunScript(LR"(window.again = function (stock) {
        hear(stock);
        external.Call("C_Dyn_CheckData", "SZ,000001\r\n6", "hear", "[JS:STKCODE]");
    }; 0)");
    Watch(L"SH,600000\r\n6", L"[JS:STKCODE]", L"again");
    EXPECT_EQ(Heard(), (Texts{L"SH,600000", L"SZ,000001"}));
    EXPECT_EQ(Intervals().size(), 1U);
}

TEST_F(QuotesTest, ReadsFieldTexts) {
    const auto fields = [](size_t count) { return L"SH,600000\r\n" + util::Join(Texts(count, L"6"), L"|"); };
    ExpectReplies(L"G_StkData", {{L"SH,600000|SH,999999|HK,00700\r\n1|6", L"浦发银行|7.12\r\n腾讯控股|283.800"},
                                 {L"SH,600000|SZ,999999\r\n6", L"7.12\r\n"},
                                 {L"SH,600000|XX,000001\r\n6", L"7.12\r\n3054.64"},
                                 {fields(100), util::Join(Texts(100, L"7.12"), L"|")},
                                 {fields(101), L""},
                                 {L"SH,600000|\r\n6", L""},
                                 {L"SH,600000|SZ\r\n6", L""},
                                 {L"SH,600000\r\n6|", L""},
                                 {L"SH,600000\r\n1||6", L""},
                                 {L"SH,600000\r\n", L""},
                                 {nullptr, L""}});
}

// The host makes every key, cutting the code to its 15 characters, before it is asked whether any stock exists.
TEST_F(QuotesTest, ReadsTheItemsBeforeLookingUpTheirStocks) {
    NoteKeyTexts();
    sample.Calls().clear();
    EXPECT_EQ(Call(L"G_StkData", L"SH,600000|SZ,000001" + std::wstring(10, L' ') + L"\r\n6"), L"7.12\r\n");
    EXPECT_EQ(keyTexts, (Texts{L"SH", L"600000", L"SZ", L"000001" + std::wstring(9, L' ')}));
    const auto calls = CallsAmong({"SetCodeTextEx", "CheckCommodity"});
    ASSERT_GE(calls.size(), 3U);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3),
              (std::vector<std::string>{"SetCodeTextEx", "SetCodeTextEx", "CheckCommodity"}));
}

TEST_F(QuotesTest, AStockNeverShowsTheValueOfTheOneBefore) {
    _ICalcuFieldFuns formatter = host::SampleHost::Fields();
    formatter.GetFieldTexts = [](const tagYCommodityReference* key, WORD, tagFieldShowValue* out, WORD,
                                 const wchar_t*) {
        if (key->market == MARKET_SHANGHAI)
            *out = {.id = out->id, .formatted = 1, .text = L"shown"};
        return key->market == MARKET_HONGKONG ? -1 : 1;
    };
    auto* const original = std::exchange(CFunctionObjEx::m_pICalc, &formatter);
    EXPECT_EQ(Call(L"G_StkData", L"SH,600000|HK,00700|SZ,000001\r\n6"), L"shown\r\n---");
    CFunctionObjEx::m_pICalc = original;
}

TEST_F(QuotesTest, TellsOfEveryConnectionOfAnAwaitedMarket) {
    NoteKeyTexts();
    EXPECT_EQ(Call(L"C_Dyn_PrepareMarketConnect", L"HK|XX|sz|SF|sz1234", L"hear", L"[JS:MKCODE]/[JS:MKCODE]"), L"sz");
    EXPECT_EQ(keyTexts, (Texts{L"HK", L"XX", L"sz", L"SF", L"sz1234"}));
    EXPECT_EQ(notifier.posted, Messages{{MSG_WANTEDMARKETSCHANGED}});
    auto connecting = host::Quotes::Connected(MARKET_HONGKONG);
    connecting.state = 1;
    feed.ReplyNow(connecting);
    for (const BYTE connected : {MARKET_HONGKONG, MARKET_SHANGHAI, MARKET_SHENZHEN, MARKET_HONGKONG})
        feed.ReplyNow(host::Quotes::Connected(connected));
    EXPECT_EQ(Heard(), (Texts{L"HK/HK", L"SZ/SZ", L"HK/HK"}));

    EXPECT_EQ(Call(L"C_Dyn_PrepareMarketConnect", L"SZ|SH", L"hear", L""), L"SZ|SH");
    feed.ReplyNow(host::Quotes::Connected(MARKET_HONGKONG));
    EXPECT_EQ(Heard(), Texts{});
}

TEST(HoldQuoteOrder, GoesByTheFirstRecordsDirection) {
    EXPECT_TRUE(CompareFloatField({.value = 1, .direction = 0}, {.value = 2, .direction = 1}));
    EXPECT_FALSE(CompareFloatField({.value = 1, .direction = 1}, {.value = 2, .direction = 0}));
    EXPECT_TRUE(CompareFloatField({.value = 3, .direction = 1}, {.value = 2, .direction = 0}));
}

} // namespace
} // namespace test
