/*
 * Tests the script calls that keep a block of stocks sorted by a field. C_Dyn_CheckBlockSort books
 * a record, asks for quotes and answers with the number of members; when the quotes arrive, the
 * members are sorted and the page's function is called. While records exist, one timer of 6000 ms
 * asks and sorts again. G_Dyn_GroupData reads fields of the members in their present order, and
 * order 99 takes a record away again.
 */
#include "webbridge/market_fixture.h"

#include <plinth/host/block_queries.h>

namespace test {
namespace {

class BlockSortTest : public MarketPageTest {
protected:
    // The request has three lines: the block after a comma, the field to sort by, and the order,
    // where 0 puts the largest first and 1 the smallest. The last two arguments name the page's
    // function and what it is called with.
    std::wstring Sort(const std::wstring& request, const wchar_t* function = L"hear", const wchar_t* argument = L"") {
        return Call(L"C_Dyn_CheckBlockSort", request, function, argument);
    }
    // Asks for one field, the code, of up to 500 members. Rows come back parted by two line feeds,
    // turned into blanks here.
    std::wstring Codes(const std::wstring& block) {
        return util::ReplaceAll(Call(L"G_Dyn_GroupData", (L"2," + block + L"\r\n-\r\n-\r\n9\r\n500")), L"\n\n", L" ");
    }
};

TEST_F(BlockSortTest, SortsWhenTheDataArrivesAndAgainOnEveryTick) {
    EXPECT_EQ(Sort(L"2,2\r\n6\r\n0", L"hear", L"banks"), L"4");
    // The block's own order, since no quotes have come in yet.
    EXPECT_EQ(Codes(L"2"), L"600000 600036 601398 000001");
    EXPECT_EQ(Heard(), Texts{L"banks"});
    EXPECT_EQ(Codes(L"2"), L"600036 000001 600000 601398");
    EXPECT_EQ(Intervals(), std::vector<UINT>{6000});

    market.At(L"SH601398").Set(host::kFieldLast, 99);
    timers.FireAll();
    EXPECT_EQ(Heard(), Texts{L"banks"});
    EXPECT_EQ(Codes(L"2"), L"601398 600036 000001 600000");
    // The tick asks in the order that held before it; the new order follows from the answer.
    EXPECT_EQ(TextsOf(quotes.requests.back().keys), (Texts{L"SH600036", L"SZ000001", L"SH600000", L"SH601398"}));
    EXPECT_EQ(quotes.requests.back().fields, std::vector<WORD>{6});
}

TEST_F(BlockSortTest, KeepsTheOrderOfEqualsAndDropsMembersWithoutAValue) {
    market.At(L"SZ000001").Set(host::kFieldLast, market.At(L"SH600000").Value(host::kFieldLast));
    market.At(L"SH600036").fields.erase(host::kFieldLast);
    // No quotes exist for this code. It counts towards the 5 in the reply, but after sorting it is
    // gone, like the member whose price was erased.
    blocks.Find(2)->Add(host::MakeKey(MARKET_SHANGHAI, "999999"));
    EXPECT_EQ(Sort(L"2,2\r\n6\r\n1"), L"5");
    EXPECT_EQ(Sort(L"2,银行\r\n6\r\n0"), L"5");
    Deliver();
    // 600000 stands before 000001 in both directions, as in the block. Sorting downwards is
    // therefore not the upward order reversed.
    EXPECT_EQ(Codes(L"2"), L"601398 600000 000001");
    EXPECT_EQ(Codes(L"银行"), L"600000 000001 601398");
}

TEST_F(BlockSortTest, AsksForMoreThan100MembersByTheirMarkets) {
    auto& members = blocks.Find(3)->members;
    // Duplicates count: a hundred times the same stock is still asked for by key, and one member
    // more switches to asking for whole markets, each named once.
    members.assign(100, Key(L"HK00700"));
    Sort(L"2,3\r\n11\r\n0");
    members.push_back(Key(L"SH600000"));
    Sort(L"2,3\r\n11\r\n0");
    timers.FireAll();

    ASSERT_EQ(quotes.requests.size(), 4U);
    // The first two requests come from booking and the next two from the timer, which must choose
    // in the same way.
    for (const size_t first : {0, 2}) {
        EXPECT_EQ(quotes.requests[first].dataType, 1);
        EXPECT_EQ(quotes.requests[first].keys.size(), 100U);
        EXPECT_EQ(quotes.requests[first + 1].dataType, 513);
        EXPECT_EQ(quotes.requests[first + 1].markets, (std::vector{MARKET_SHANGHAI, MARKET_HONGKONG}));
        EXPECT_EQ(quotes.requests[first + 1].fields, std::vector<WORD>{11});
    }
}

TEST_F(BlockSortTest, RefusesWhatIsMalformedUnknownOrEmpty) {
    // In turn: a missing part before the comma, no comma, an empty field, an empty order, no order
    // line, an unknown block, an empty block, and a stop with nothing to stop.
    for (const auto* request : {L",2\r\n6\r\n0", L"2\r\n6\r\n0", L"2,2\r\n\r\n0", L"2,2\r\n6\r\n", L"2,2\r\n6",
                                L"2,77\r\n6\r\n0", L"2,3\r\n6\r\n0", L"2,2\r\n6\r\n99"})
        EXPECT_EQ(Sort(request), L"") << request;
    feed.FailCommand(INFOCMD_BLOCK_MEMBERS, 0);
    EXPECT_EQ(Sort(L"2,2\r\n6\r\n0"), L"");
    // A refusal must leave neither a request nor a running timer behind.
    EXPECT_TRUE(quotes.requests.empty());
    EXPECT_TRUE(Intervals().empty());
}

// Only an empty count refuses a block: one whose members are all gone by the time they are read is still watched.
TEST_F(BlockSortTest, WatchesABlockThatEmptiesWhileItIsRead) {
    // Stands in for the reading of the members and reports none, although the block itself still
    // has some.
    sample.Replace<&_IDataInterface::DoInfoCmd>([](DWORD, void* record) -> long {
        static_cast<tagBlockMemberQuery*>(record)->count = 0;
        return OBJR_OK;
    });
    EXPECT_EQ(Sort(L"2,2\r\n6\r\n0"), L"0");
    ASSERT_EQ(quotes.requests.size(), 1U);
    EXPECT_TRUE(quotes.requests[0].keys.empty());
    EXPECT_EQ(quotes.requests[0].fields, std::vector<WORD>{6});
    EXPECT_EQ(Intervals(), std::vector<UINT>{6000});
    EXPECT_EQ(Codes(L"2"), L"");
    EXPECT_EQ(Sort(L"2,2\r\n6\r\n99"), L"");
    // Stopping gives an empty reply whether or not a record was there, so the reply does not tell
    // which it was.
    EXPECT_EQ(Sort(L"2,2\r\n6\r\n99"), L"");
}

// The numbers are their leading digits: neither a blank nor a sign is read, so neither stops the sorting.
TEST_F(BlockSortTest, ReadsTheSortFieldAndOrderByTheirLeadingDigits) {
    // The blank ends the number before it starts, so the order is 0 and not the 99 that would stop
    // the sorting. "-1" is read as 0 for the same reason, and " 6" asks for field 0.
    EXPECT_EQ(Sort(L"2,2\r\n6\r\n 99"), L"4");
    EXPECT_EQ(Sort(L"2,2\r\n6x\r\n-1"), L"4");
    EXPECT_EQ(Sort(L"2,2\r\n 6\r\n1"), L"4");
    Deliver();
    EXPECT_EQ(Codes(L"2"), L"600036 000001 600000 601398");
    EXPECT_EQ(quotes.requests.at(2).fields, std::vector<WORD>{0});
}

// A block text goes to the host as the record holds it, empty or cut to its 15 characters.
TEST_F(BlockSortTest, TheHostIsAskedForEveryBlockText) {
    std::vector<std::wstring> asked;
    sample.Spy<&_IDataInterface::TextToBlock>([&](const wchar_t* text, tagYBlockInfo*) { asked.push_back(text); });
    blocks.Add(9, L"fifteen letters").Add(Key(L"SH600000"));
    EXPECT_EQ(Sort(L"2,\r\n6\r\n0"), L"");
    // The text is cut to "fifteen letters", which names the block added above, so its one member
    // is found.
    EXPECT_EQ(Sort(L"2,fifteen letters and more\r\n6\r\n0"), L"1");
    EXPECT_EQ(asked, (Texts{L"", L"fifteen letters"}));
    EXPECT_EQ(Codes(L"fifteen letters, and more"), L"600000");
}

TEST_F(BlockSortTest, ReadsAndStopsTheFirstRecordOfABlock) {
    // Two records for one block, in opposite orders: the later one does not replace the earlier.
    Sort(L"2,2\r\n6\r\n0");
    Sort(L"2,2\r\n6\r\n1");
    Deliver();
    // The largest first, so this is the record with order 0, the first of the three booked.
    EXPECT_EQ(Codes(L"2"), L"600036 000001 600000 601398");
    // Stopping goes by the block and not by its text: the name takes away the record booked by
    // number. The second record then comes to light, smallest first.
    EXPECT_EQ(Sort(L"2,银行\r\n6\r\n99"), L"");
    EXPECT_EQ(Codes(L"2"), L"601398 600000 000001 600036");
    Sort(L"2,2\r\n6\r\n99");
    EXPECT_EQ(Codes(L"2"), L"");
}

TEST_F(BlockSortTest, TheEleventhRecordPushesOutTheOldest) {
    Sort(L"2,1\r\n6\r\n0");
    // Equal requests are not merged, so these nine fill the list up to its ten records, and the
    // next one costs the block booked first.
    for (int more = 0; more < 9; ++more)
        Sort(L"2,2\r\n6\r\n0");
    EXPECT_NE(Codes(L"1"), L"");
    Sort(L"2,2\r\n6\r\n0");
    EXPECT_EQ(Codes(L"1"), L"");
    EXPECT_EQ(Heard().size(), 10U);
}

TEST_F(BlockSortTest, ReadsRowsOfFields) {
    blocks.Add(9, L"Mine").members = {Key(L"SH600000"), host::MakeKey(MARKET_SHANGHAI, "999999"), Key(L"SZ000001")};
    Sort(L"2,Mine\r\n6\r\n0");
    // Reading goes by the text used in booking, whatever its case. So "9" finds nothing although
    // it is this block's number. A member without quotes keeps its row, filled with dashes, and a
    // count below 1 or an empty field in the list empties the whole reply.
    ExpectReplies(L"G_Dyn_GroupData", {{L"x,MINE\r\n-\r\n-\r\n1|6\r\n1", L"浦发银行|7.12"},
                                       {L"x,Mine\r\n-\r\n-\r\n1|6\r\n2", L"浦发银行|7.12\n\n---|---"},
                                       {L"x,Mine\r\n-\r\n-\r\n6\r\n0", L""},
                                       {L"x,Mine\r\n-\r\n-\r\n6\r\n-1", L""},
                                       {L"x,Mine\r\n-\r\n-\r\n6|\r\n2", L""},
                                       {L"x,Mine\r\n-\r\n-\r\n1||6\r\n2", L""},
                                       {L"x,Mine\r\n\r\n-\r\n6\r\n2", L""},
                                       {L"x,Mine\r\n-\r\n-\r\n6", L""},
                                       {L"x,9\r\n-\r\n-\r\n6\r\n2", L""},
                                       {nullptr, L""}});
}

TEST_F(BlockSortTest, DropsARecordWhoseFunctionIsGoneAndStopsWithTheLast) {
    // The function is not looked for until the data arrives, so booking succeeds and the record is
    // dropped on delivery. The other record keeps the timer alive.
    Sort(L"2,1\r\n6\r\n0", L"missing");
    Sort(L"2,2\r\n6\r\n0");
    Deliver();
    EXPECT_EQ(Codes(L"1"), L"");
    EXPECT_EQ(Intervals().size(), 1U);

    // Now the record with the missing function is the only one left, and dropping it must stop the
    // timer too.
    Sort(L"2,2\r\n6\r\n99");
    Sort(L"2,1\r\n6\r\n0", L"missing");
    Deliver();
    EXPECT_TRUE(Intervals().empty());
}

TEST_F(BlockSortTest, AFailingCallBackDoesNotCostWhatItBookedMeanwhile) {
    // The function clears the requests, books a new one and then fails. A failed call costs its
    // record, but by then the list holds a different one, which must be neither dropped nor left
    // without its timer.
    RunScript(LR"(window.swap = function () {
        external.Call("G_Frame_CancleAllReq");
        external.Call("C_Dyn_CheckBlockSort", "2,2\r\n6\r\n0", "hear", "new");
        throw new Error("failed");
    }; 0)");
    holder.allowsScriptErrors = true;
    Sort(L"2,1\r\n6\r\n0", L"swap");
    EXPECT_EQ(Heard(), Texts{L"new"});
    EXPECT_EQ(Intervals().size(), 1U);
}

} // namespace
} // namespace test
