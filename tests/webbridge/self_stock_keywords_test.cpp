#include "webbridge/market_fixture.h"

namespace test {
namespace {

class SelfStocksTest : public MarketPageTest {
protected:
    // The reply, and the box that came with it.
    std::wstring Outcome(const wchar_t* keyword, const wchar_t* argument) {
        std::wstring outcome = Call(keyword, argument);
        for (const util::MessageBoxRequest& box : std::exchange(boxes.shown, {})) {
            EXPECT_EQ(box.owner, nullptr);
            EXPECT_EQ(box.caption, L"提示");
            outcome += (box.style == MB_ICONINFORMATION ? L" i " : box.style == MB_ICONERROR ? L" x " : L" ? ");
            outcome += box.text;
        }
        return outcome;
    }
};

TEST_F(SelfStocksTest, ListsBlocksByTheirIds) {
    EXPECT_EQ(Call(L"G_SelfBlockList", L""), L"1,自选股|2,银行|3,观察");
    EXPECT_EQ(Call(L"G_SelfBlockList"), L"");
    blocks.selfSelected.clear();
    EXPECT_EQ(Call(L"G_SelfBlockList", L""), L"");
}

TEST_F(SelfStocksTest, ListsMembersByPageBlockNumber) {
    blocks.Add(0, L"zero").members = {Key(L"SFcu2405"), Key(L"SZ000002")};
    blocks.Add(5, L"beyond the count").members = {Key(L"SH600009")};
    blocks.Add(6, L"beyond the count").members = {Key(L"SH600019")};
    blocks.selfSelected.remove_if([](const host::Block& block) { return block.info.id == 3; });
    ExpectReplies(L"G_SelfStocks", {{L"0", L"SH,600000|SZ,000001|SH,600519|HK,00700"},
                                    {L"200", L",cu2405|SZ,000002"},
                                    {L"4", L"SH,600009"},
                                    {L"5", L""},
                                    {L"206", L"SH,600019"},
                                    {L"2", L""},
                                    {L"-1", L""},
                                    {L"65736", L",cu2405|SZ,000002"},
                                    {L"", L""},
                                    {nullptr, L""}});
}

// The count is asked for every number, though only one below 200 is held to it.
TEST_F(SelfStocksTest, AsksForTheBlockCountWhateverTheNumber) {
    std::vector<DWORD> queries;
    sample.Spy<&_IDataInterface::GetInfo>([&](DWORD command, void*) { queries.push_back(command); });
    for (const auto* number : {L"250", L"3"})
        EXPECT_EQ(Call(L"G_SelfStocks", number), L"") << number;
    EXPECT_EQ(queries, (std::vector<DWORD>{INFOCMD_BLOCK_LIST, INFOCMD_BLOCK_MEMBERS, INFOCMD_BLOCK_LIST}));
}

TEST_F(SelfStocksTest, AddsOneStock) {
    const auto add = [&](const wchar_t* argument) { return Outcome(L"S_SelfStocks_Add", argument); };
    blocks.Add(200, L"last by count");
    EXPECT_EQ(add(L"2\r\nSZ,000002\r\nignored"), L"2 i 已成功加入自选股板块!");
    EXPECT_EQ(add(L"203\r\nSZ,000002\r\n"), L"203 i 已成功加入自选股板块!");
    EXPECT_EQ(add(L"199\r\nHK,00005\r\n"), L"199 i 已成功加入自选股板块!");
    EXPECT_EQ(Members(200), Texts{L"HK00005"});

    // A market text that the host does not know names no market here, so SH000001 is not taken for it.
    for (const auto* unknown : {L"2\r\nSH,999999\r\n", L"2\r\nXX,000001\r\n", L"2\r\n,000001\r\n",
                                L"2\r\nSH,6000000000000000000000000000\r\n"})
        EXPECT_EQ(add(unknown), L"-1 x 该商品在系统中不存在!") << unknown;
    EXPECT_EQ(add(L"50\r\nSH,600000\r\n"), L"-1 x 添加自选股失败");
    for (const auto* malformed : {L"2\r\nSH,600000", L"2\r\nSH600000\r\n", L"2\r\n\r\n", L"2", L"",
                                  L"2\r\nSH,60000000000000000000000000000\r\n"})
        EXPECT_EQ(add(malformed), L"") << malformed;
    EXPECT_EQ(add(nullptr), L"");
    EXPECT_EQ(Members(3), Texts{L"SZ000002"});
}

// The block number is its leading digits: a blank or a sign before them reads as 0, which names block ID 1.
TEST_F(SelfStocksTest, ReadsTheAddedBlockNumberByItsLeadingDigits) {
    ExpectReplies(L"S_SelfStocks_Add", {{L" 2\r\nSZ,000002\r\n", L"0"},
                                        {L"-1\r\nSZ,000063\r\n", L"0"},
                                        {L"\r\nSH,600009\r\n", L"0"},
                                        {L"2x\r\nSH,600019\r\n", L"2"}});
    EXPECT_EQ(Members(1),
              (Texts{L"SH600000", L"SZ000001", L"SH600519", L"HK00700", L"SZ000002", L"SZ000063", L"SH600009"}));
    EXPECT_EQ(Members(3), Texts{L"SH600019"});
}

TEST_F(SelfStocksTest, RemovesOneStock) {
    const auto remove = [&](const wchar_t* argument) { return Outcome(L"S_SelfStocks_Del", argument); };
    EXPECT_EQ(remove(L"0\r\nSH,600000"), L"0 i 已成功从自选股板块删除!");
    EXPECT_EQ(remove(L"0\r\nSH,600000"), L"-1 x 删除自选股失败!");
    EXPECT_EQ(remove(L"0\r\nXX,600519"), L"-1 x 删除自选股失败!");
    EXPECT_EQ(remove(L"0\r\nSH600519"), L"");
    EXPECT_EQ(remove(nullptr), L"");
    EXPECT_EQ(Members(1), (Texts{L"SZ000001", L"SH600519", L"HK00700"}));
}

TEST_F(SelfStocksTest, ChangesListsItemByItem) {
    EXPECT_EQ(Outcome(L"S_SelfStockList_Add", L"2,SH,600000,more|2,SZ|2,XX,999999|0,SH,600000||202,SZ,000002"),
              L"2 i 成功添加2个自选股");
    EXPECT_EQ(Members(3), Texts{L"SH600000"});
    EXPECT_EQ(Members(2).back(), L"SZ000002");
    EXPECT_EQ(Outcome(L"S_SelfStockList_Add", L""), L"0 x 添加自选股失败");

    EXPECT_EQ(Outcome(L"S_SelfStockList_Del", L"2,SH,600000|2,SH,600000"), L"1 i 成功删除1个自选股");
    EXPECT_EQ(Outcome(L"S_SelfStockList_Del", L"2,SH,600000"), L"0 x 删除自选股失败");
    EXPECT_EQ(Outcome(L"S_SelfStockList_Del", nullptr), L"");

    blocks.Add(0, L"zero");
    EXPECT_EQ(Outcome(L"S_SelfStockList_Add", L"65736,SZ,000002|-2,SH,600000"), L"1 i 成功添加1个自选股");
    EXPECT_EQ(Members(0), Texts{L"SZ000002"});
}

// Each text goes to the host whatever the host makes of it, a code of one stock cut to its 31 bytes; only the
// commodity's existence counts.
TEST_F(SelfStocksTest, HandsEveryStockTextToTheHost) {
    const std::wstring longCode(40, L'1');
    NoteKeyTexts();
    EXPECT_EQ(Outcome(L"S_SelfStockList_Add", (L"2,XXXX,999999|2,SH," + longCode + L"|2,,").c_str()),
              L"0 x 添加自选股失败");
    EXPECT_EQ(Outcome(L"S_SelfStocks_Del", (L"2\r\nSH," + longCode).c_str()), L"-1 x 删除自选股失败!");
    EXPECT_EQ(Outcome(L"S_SelfStocks_Add", L"2\r\nSHXX,600000\r\n"), L"-1 x 该商品在系统中不存在!");
    EXPECT_EQ(Outcome(L"S_SelfStocks_Add", L"2\r\n,\r\n"), L"-1 x 该商品在系统中不存在!");
    EXPECT_EQ(Outcome(L"S_SelfStocks_Del", L"2\r\nSH,"), L"-1 x 删除自选股失败!");
    EXPECT_EQ(keyTexts, (Texts{L"XXXX", L"999999", L"SH", longCode, L"", L"", L"SH", longCode.substr(0, 31), L"SHXX",
                               L"600000", L"", L"", L"SH", L""}));
    EXPECT_EQ(sample.CallsTo("CheckCommodity"), 7U);
}

// In a list, a market text that the host does not know leaves the key in market 0.
TEST_F(SelfStocksTest, ListsTakeAnUnknownMarketAsMarketZero) {
    EXPECT_EQ(Outcome(L"S_SelfStockList_Add", L"2,XX,000001|2,XX,000002"), L"1 i 成功添加1个自选股");
    EXPECT_EQ(Members(3), Texts{L"SH000001"});
    EXPECT_EQ(Outcome(L"S_SelfStockList_Del", L"2,??,000001"), L"1 i 成功删除1个自选股");
    EXPECT_EQ(Members(3), Texts{});
}

} // namespace
} // namespace test
