#include "webbridge/market_fixture.h"

#include <util/code_page.h>
#include <util/fixed_text.h>

namespace test {
namespace {

using StockKeywordsTest = MarketPageTest;

TEST_F(StockKeywordsTest, WalksTheActiveView) {
    ExpectReplies(
        L"G_View_PrevNextStock",
        {{L"O", L"SH600036,招商银行"}, {L"P", L"SH600028,中国石化"}, {L"n", L"SH600050,中国联通"}, {L"X", L""}});
    notifier.activeView = &account;
    EXPECT_EQ(Call(L"G_View_PrevNextStock", L"O"), L"");
    notifier.activeView = nullptr;
    EXPECT_EQ(Call(L"G_View_PrevNextStock", L"O"), L"");
}

// The host is asked for a stock's commodity text before its name, item by item.
TEST_F(StockKeywordsTest, AsksForTheCommodityTextBeforeTheName) {
    const auto textCalls = [this] {
        Texts calls;
        for (const std::string& name : sample.Calls()) {
            if (name == "GetCommodityName" || name == "GetFieldRecords")
                calls.push_back(C2T(name));
        }
        sample.Calls().clear();
        return calls;
    };
    const Texts one = {L"GetCommodityName", L"GetFieldRecords"};
    sample.Calls().clear();
    Call(L"G_View_PrevNextStock", L"O");
    EXPECT_EQ(textCalls(), one);
    Call(L"G_Dyn_RelateStk", L"SH,000300");
    EXPECT_EQ(textCalls(), one);
}

TEST_F(StockKeywordsTest, TellsWhetherAStockExists) {
    market.Add(MARKET_SHANGHAI, host::kStockKind, "10002345", L"期权");
    ExpectReplies(L"G_Dyn_Exist", {{L"SZ,000001", L"平安银行"},
                                   {L"sh.000001", L"上证指数"},
                                   {L"SH,10002345", L"期权"},
                                   {L"SH,10002345 and more", L"期权"},
                                   {L"SH,999999", L"-1"},
                                   {L"XX,000001", L"上证指数"},
                                   {L"SH,", L"-1"},
                                   {nullptr, L"-1"}});
}

TEST_F(StockKeywordsTest, ListsRelatedStocksKindByKind) {
    ExpectReplies(L"G_Dyn_RelateStk",
                  {{L"SH,600000,more", L"SH600036,招商银行|SZ000001,平安银行|SH000300,沪深300|SH510300,沪深300ETF|"},
                   {L"SH,000300", L"SH510300,沪深300ETF|"},
                   {L"SH,600009", L""},
                   {L"XX,000300", L"SH510300,沪深300ETF|"},
                   {L"SH", L""}});
}

TEST_F(StockKeywordsTest, OpensBuyAndSellOrders) {
    market.At(L"SH600000").SetText(FIELD_NAME, L"A一二三四五六七八九十一二三四五");
    EXPECT_EQ(Call(L"S_WT_StockBidAsk", L"bid\r\nSZ,000001"), L"");
    Call(L"S_WT_StockBidAsk", L"ASK\r\nSH,600000");
    ASSERT_EQ(trading.orders.size(), 2U);

    std::string expected(94, '\0');
    expected[30] = MARKET_SHENZHEN;
    expected[41] = 1;
    expected.replace(42, 6, "000001").replace(67, 8, T2C(L"平安银行"));
    const auto& buy = trading.orders[0];
    EXPECT_EQ(buy.kind, 101);
    EXPECT_EQ(TextOf(buy.key), L"SZ000001");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&buy.record), sizeof(buy.record)), expected);

    const auto& sell = trading.orders[1];
    EXPECT_EQ(sell.kind, 102);
    EXPECT_EQ(sell.record.direction, 2);
    EXPECT_EQ(C2T(util::FieldText(sell.record.name)), L"A一二三四五六七八九十一二");
}

TEST_F(StockKeywordsTest, OpensNoOrderOnDoubtfulInput) {
    for (const auto* argument :
         {L"Buy\r\nSH,600000", L"Bid\r\nXX,999999", L"Bid\r\nSH,999999", L"Bid\r\nSH,", L"\r\nSH,600000", L"Bid"})
        Call(L"S_WT_StockBidAsk", argument);
    Call(L"S_WT_StockBidAsk");
    Call(L"S_WT_FundBidAsk", L"1");
    sample.Withdraw(MODID_EMBEDTRADE);
    Call(L"S_WT_StockBidAsk", L"Bid\r\nSH,600000");
    Call(L"S_WT_FundBidAsk", L"1\n510300");
    EXPECT_TRUE(trading.orders.empty());
}

// The order record is filled before the direction word is looked at.
TEST_F(StockKeywordsTest, FillsTheOrderWhateverTheDirectionWord) {
    NoteKeyTexts();
    Call(L"S_WT_StockBidAsk", L"Sell\r\nXX," + std::wstring(20, L'6'));
    Call(L"S_WT_StockBidAsk", L"Sell\r\nSH,600000");
    EXPECT_EQ(keyTexts, (Texts{L"XX", std::wstring(15, L'6'), L"SH", L"600000"}));
    EXPECT_EQ(sample.CallsTo("GetShortCodeText"), 1U);
    EXPECT_TRUE(trading.orders.empty());
}

// Even a code that the host refuses goes to the trade service, which is given whatever key the host made.
TEST_F(StockKeywordsTest, OpensFundOrdersForAnyCode) {
    NoteKeyTexts();
    Call(L"S_WT_FundBidAsk", L"7\n110022");
    Call(L"S_WT_FundBidAsk", L"8\r\n" + std::wstring(40, L'1'));
    ASSERT_EQ(trading.orders.size(), 2U);
    EXPECT_EQ(trading.orders[0].kind, 7);
    EXPECT_EQ(TextOf(trading.orders[0].key), L"SH110022");
    EXPECT_EQ(trading.orders[1].kind, 8);
    EXPECT_EQ(TextOf(trading.orders[1].key), L"SH");
    EXPECT_EQ(keyTexts, (Texts{L"110022", std::wstring(40, L'1')}));
}

TEST_F(StockKeywordsTest, WarnsOfExistingStocksOnly) {
    for (const auto* argument : {L"SZ,000002", L"SZ,999999", L"XX,000001", L",000001", L"SZ,"})
        EXPECT_EQ(Call(L"S_Dyn_StockWarning", argument), L"");
    EXPECT_EQ(TextsOf(core.warnings), (Texts{L"SZ000002", L"SH000001"}));
}

} // namespace
} // namespace test
