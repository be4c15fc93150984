/*
 * Checks the helpers that compare, classify, convert and look up commodity keys, along with two
 * small parsers and the reader of the CDR list. The first tests need no host and work on keys
 * built by hand. Those on the host fixture change its data, settings or handlers and then look at
 * the answer, at the calls that were made and at whether every created object was given back. The
 * CDR tests write a list file into the host's system folder and read its fields back through
 * CCdrInfo.
 */
#include "support/host_fixture.h"

#include "host/services/block_dialogs.h"

#include <plinth/helpers/cdr_info.h>
#include <plinth/helpers/commodities.h>

namespace {

using host::MakeKey;
using test::TextOf;
using CommoditiesTest = test::HostTest;

// Packs three numbers into the code of a key in market 54, low byte first: 256 as first is stored
// as 0, 1. The casts are needed because braces refuse to narrow an int to char.
tagYCommodityReference Numbered(WORD first, signed char second, WORD third, char rest = 0) {
    const auto byte = [](int value) { return static_cast<char>(value); };
    return {54, 0, {byte(first), byte(first >> 8), second, byte(third), byte(third >> 8), rest}};
}

// The markets for which the test holds, given a key of that kind.
template <class Test>
std::vector<int> MarketsWhere(BYTE kind, Test test) {
    std::vector<int> markets;
    // The counter is an int because a BYTE could never pass 255 and end the loop. Trying every
    // byte value also catches a market that is accepted by mistake.
    for (int market = 0; market <= 255; ++market) {
        if (const auto key = MakeKey(market, "000001", kind); test(&key))
            markets.push_back(market);
    }
    return markets;
}

TEST(CommodityKeys, HaveOneStrictOrder) {
    // Neighbours differ in one rule each. The market comes first; letters compare as lower case,
    // which puts _ before a; and \xB0 counts as unsigned, after the letters. In market 54 the
    // numbers decide and not their bytes: 255 precedes 256 although its low byte is larger, and
    // the second number is signed, so -1 comes before 0.
    const tagYCommodityReference ascending[] = {
        MakeKey(0, "ZZZ"),      MakeKey(1, "A_1"),      MakeKey(1, "Aa1"),   MakeKey(1, "AB1"), MakeKey(1, "ab12"),
        MakeKey(1, "ab123456"), MakeKey(1, "ab123457"), MakeKey(1, "\xB0"),  Numbered(0, 5, 9), Numbered(255, -1, 9),
        Numbered(255, 0, 255),  Numbered(255, 0, 256),  Numbered(256, 0, 0), MakeKey(200, "A")};
    for (const auto& a : ascending) {
        for (const auto& b : ascending) {
            // The place in the array is the expected order, so comparing the two addresses gives
            // the sign that CommComp must return, including 0 for a key with itself.
            EXPECT_EQ(CommComp(&a, &b), (&a > &b) - (&a < &b)) << &a - ascending << ' ' << &b - ascending;
            EXPECT_EQ((std::array{a<b, a> b, a == b, a != b}), (std::array{&a<&b, &a> & b, &a == &b, &a != &b}));
        }
    }
    // A null key gives 0, the same answer as for equal keys, so a caller cannot tell the two
    // apart.
    EXPECT_EQ(CommComp(nullptr, ascending), 0);
    EXPECT_EQ(CommComp(ascending, nullptr), 0);
    EXPECT_EQ(CommComp(nullptr, nullptr), 0);
    // Bytes behind the terminator do not count, and neither does the case of the letters.
    const tagYCommodityReference withLeftovers{1, 2, "AB1\0xyz", 'q'};
    EXPECT_TRUE(withLeftovers == MakeKey(1, "ab1"));
    EXPECT_TRUE(Numbered(1, 2, 3, 'x') == Numbered(1, 2, 3));
}

TEST(CommodityKeys, AreClassifiedByMarketAndKind) {
    using Markets = std::vector<int>;
    EXPECT_EQ(MarketsWhere(1, [](auto* k) { return IsCommdityStock(k); }), (Markets{0, 1, 2}));
    EXPECT_EQ(MarketsWhere(1, [](auto* k) { return IsCommdityIndex(k); }), (Markets{18, 19, 20}));
    EXPECT_EQ(MarketsWhere(9, [](auto* k) { return IsCommdityIndex(k); }), (Markets{0, 1, 2, 18, 19, 20}));
    EXPECT_EQ(MarketsWhere(29, [](auto* k) { return IsStockCDR(k); }), (Markets{0, 1}));
    EXPECT_EQ(MarketsWhere(30, [](auto* k) { return IsStockKCB(k); }), (Markets{0}));
    EXPECT_EQ(MarketsWhere(0, [](auto* k) { return IsLarkenEyeMarketIndex(*k); }), (Markets{0}));
    EXPECT_EQ(MarketsWhere(1, [](auto* k) { return IsLarkenEyeMarketIndex(*k); }), Markets{});
    // In market 1 the code matters as well: 399001 is accepted here, while 000001 was refused
    // above, and 399001 is refused in market 0.
    EXPECT_TRUE(IsLarkenEyeMarketIndex(MakeKey(1, "399001", 9)));
    EXPECT_FALSE(IsLarkenEyeMarketIndex(MakeKey(0, "399001")));
    EXPECT_EQ(MarketsWhere(1, [](auto* k) { return CYKLarkenRegModel::IsCanRegComref(*k); }), (Markets{0, 1, 19, 20}));
    EXPECT_EQ(MarketsWhere(1, [](auto* k) { return GetMarketType(k->market) == 1; }),
              (Markets{32, 33, 37, 53, 54, 55}));
    for (const auto& [market, type] : {std::pair{17, 2}, {18, 3}, {19, 5}, {20, 5}, {3, 255}, {14, 255}})
        EXPECT_EQ(GetMarketType(static_cast<unsigned char>(market)), type) << market;
    EXPECT_EQ(MarketsWhere(1, [](auto* k) { return IsPerOpenTime(k, 555); }), (Markets{0, 1, 14, 53, 55}));
    EXPECT_EQ(MarketsWhere(18, [](auto* k) { return IsPerOpenTime(k, 555); }), Markets{});
    // This kind gives a count of 0 in every market, so there is nothing to store and a null list
    // will do.
    EXPECT_EQ(MarketsWhere(0, [](auto* k) { return GetPerOpenTimeList(k, nullptr, 0); }), Markets{});

    // The low byte can change the id: 0xA501 gives 4 but 0xA508 gives 9. 0x2508, the same group
    // without its top bit, gives 9 too. The last two have no id and give 0.
    const std::pair<WORD, WORD> groups[] = {{0x8001, 1}, {0x8E01, 1}, {0x8201, 2}, {0xA001, 3}, {0xA501, 4},
                                            {0xA108, 4}, {0xB501, 5}, {0x9201, 6}, {0x9101, 7}, {0x9401, 8},
                                            {0xA508, 9}, {0x2508, 9}, {0x9301, 0}, {0x8301, 0}};
    for (const auto& [group, id] : groups)
        EXPECT_EQ(GetMarketGroupIdByGroup(group), id) << std::hex << group;
}

TEST(CommodityKeys, TheCallAuctionLastsElevenMinutes) {
    const auto stock = MakeKey(0, "600000", 1);
    // There is one place more than the eleven minutes need. It must still be 0 at the end, which
    // shows that the list stops where the returned count says.
    short minutes[12] = {};
    EXPECT_EQ(GetPerOpenTimeList(&stock, minutes, 0), 11);
    for (short minute = 550; minute < 570; ++minute)
        EXPECT_EQ(IsPerOpenTime(&stock, minute), std::ranges::count(minutes, minute) == 1) << minute;
    EXPECT_EQ(minutes[10], 565);
    EXPECT_EQ(minutes[11], 0);
}

TEST(ConnectionReplies, GiveTheirStatusAndChannel) {
    BYTE bytes[28] = {123, 1, 1, 1, 0};
    bytes[23] = 2;
    bytes[27] = 7;
    const auto* reply = reinterpret_cast<const _PrepairDataInfo*>(bytes);
    tagSimExchStatusChnInfo info{};
    ASSERT_TRUE(GetSimExchStatusChnInfo(&info, reply));
    EXPECT_EQ(info.status, 2);
    EXPECT_EQ(info.channel, 7);
    for (BYTE& headerByte : std::span(bytes, 5)) {
        // Flipping a bit and flipping it back leaves just one header byte wrong at a time, so each
        // of the five is shown to be checked by itself.
        headerByte ^= 4;
        EXPECT_FALSE(GetSimExchStatusChnInfo(&info, reply));
        headerByte ^= 4;
    }
}

TEST(BlockTexts, NeedAKindAndAnId) {
    struct Case {
        std::wstring text;
        bool valid;
        int kind, id;
    };
    // Numbers are cut to the width of their field: 259 becomes kind 3 and 65537 becomes id 1. Text
    // that is no number counts as 0 and is still valid, but an id that is missing or all blanks is
    // not.
    for (Case c : {Case{L"3, 12", true, 3, 12},
                   {L"259,65537", true, 3, 1},
                   {L"-1,-2", true, 255, 65534},
                   {L"x,5", true, 0, 5},
                   {L"3,x", true, 3, 0},
                   {L"3,  ", false, 3, 0},
                   {L"3", false, 3, 0}}) {
        // The old id and name must be gone even when the text is refused, so a failed call does
        // not leave the block as it was.
        tagYBlockInfo block{.id = 9, .name = L"old"};
        EXPECT_EQ(Str2Block(c.text.data(), &block), c.valid) << c.text;
        EXPECT_EQ(std::tuple(int{block.kind}, int{block.id}, int{block.name[0]}), std::tuple(c.kind, c.id, 0));
    }
}

TEST_F(CommoditiesTest, TextsGoThroughTheHost) {
    wchar_t text[63] = L"sh688981";
    char narrow[63];
    tagYCommodityReference key{};
    // The order matters: the key is read from text before text is overwritten with the host's own
    // spelling, in capitals.
    ASSERT_TRUE(Str2Commodity(text, &key) && Commodity2StrW(key, text) && Commodity2StrA(key, narrow));
    EXPECT_TRUE(IsStockKCB(key));
    EXPECT_STREQ(text, L"SH688981");
    EXPECT_STREQ(narrow, "SH688981");
    text[2] = L'9';
    EXPECT_FALSE(Str2Commodity(text, &key));
}

TEST_F(CommoditiesTest, SomeClassesComeFromTheHostsData) {
    host::Commodity& receipt = market.At(L"SH689009");
    receipt.SetText(184, L"N");
    EXPECT_FALSE(IsStockHLT(receipt.key));
    receipt.SetText(184, L"E1");
    EXPECT_TRUE(IsStockHLT(&receipt.key));

    host::Commodity& copper = market.At(L"SFcu2405");
    // 0x7F sets every bit of the byte except the highest, so the two answers show that 0x80 alone
    // decides.
    copper.futuresFlags = 0x7F;
    EXPECT_FALSE(IsFutureIdxByComm(&copper.key));
    copper.futuresFlags = 0x80;
    EXPECT_TRUE(IsFutureIdxByComm(&copper.key));
}

TEST_F(CommoditiesTest, SingleSideMarginHoldsFromTheExchangesDate) {
    Set(L"SINGLE_VOLUME", L"ZHENGZHOU", L"20240315", CFGTYPE_GLOBAL);
    Set(L"SINGLE_VOLUME", L"SHANGHAI", L"20240316", CFGTYPE_GLOBAL);
    const auto kindsWithIt = [] {
        std::string kinds;
        // Kinds 0 to 7 are tried in turn, and the digits of those with the margin form the answer.
        // Kinds 2 and 5 have it on neither day.
        for (auto key = MakeKey(33, "x"); key.kind <= 7; ++key.kind)
            kinds += IsUnilateral(key) ? std::to_string(key.kind) : "";
        return kinds;
    };
    EXPECT_EQ(kindsWithIt(), "0147");
    ++market.tradeDate.day;
    // One day later the second date is reached as well, which adds kinds 3 and 6.
    EXPECT_EQ(kindsWithIt(), "013467");
    // Without a trade date no exchange's date can be said to have come, so no kind has the margin.
    sample.Fail<&_IDataInterface::GetTradeDate>();
    EXPECT_EQ(kindsWithIt(), "");
}

TEST_F(CommoditiesTest, DefaultsAreTheHostsFirstCommodityAndItsBlock) {
    const size_t calls = sample.CallCount();
    // A null target is refused before the host is asked, which the unchanged number of calls
    // confirms.
    EXPECT_FALSE(GetDefCommodity(nullptr) || GetDefCommodityEx(nullptr));
    EXPECT_EQ(sample.CallCount(), calls);

    tagYCommodityReference key{};
    ASSERT_TRUE(GetDefCommodity(&key));
    EXPECT_EQ(TextOf(key), L"SH000001");
    ASSERT_TRUE(GetDefCommodityEx(&key));
    EXPECT_EQ(TextOf(key), L"SH600000");

    tagYBlockInfo block{};
    ASSERT_TRUE(GetDefBlk(&block));
    EXPECT_EQ(int{block.id}, 0x8000);
    feed.FailCommand(INFOCMD_GROUP_BLOCK);
    EXPECT_FALSE(GetDefBlk(&block));
    EXPECT_EQ(int{block.id}, 0x8000);
}

TEST_F(CommoditiesTest, DefaultsFallBackOnTheListOfMarkets) {
    std::wstring asked;
    std::vector<tagBlockMember> futures{{Key(L"SFcu2405"), 0xFFFF}};
    // Both commands share this handler, so asked records their queries in one sequence. Only kind
    // 33 gets members, which forces the search through everything that comes before it.
    const auto answer = [&](tagBlockMemberQuery& query) {
        asked += util::Format(L"%d/%d/%x ", query.kind, query.option, query.id);
        return query.kind == 33 ? host::AnswerItems(query, futures) : OBJR_ERROR;
    };
    feed.OnCommand<tagBlockMemberQuery>(INFOCMD_BLOCK_MEMBERS, answer);
    feed.OnCommand<tagBlockMemberQuery>(INFOCMD_MARKET_MEMBERS, answer);

    tagYCommodityReference key{};
    EXPECT_TRUE(GetDefCommodity(&key));
    // Kinds 0, 1 and 2 are asked first, then the search starts over at 0 and goes on until 33
    // answers. Taking the text out with exchange leaves an empty log for the next call.
    EXPECT_EQ(std::exchange(asked, {}), L"0/7/0 1/7/0 2/7/0 0/7/0 1/7/0 2/7/0 33/7/0 ");
    EXPECT_TRUE(GetDefCommodityEx(&key));
    EXPECT_EQ(asked, L"0/0/8001 0/0/8101 0/0/820f 0/0/820f 1/0/820f 2/0/820f 33/0/820f ");

    // The handler holds futures by reference, so from here on kind 33 has no members either. The
    // key must then keep its earlier value.
    futures.clear();
    EXPECT_FALSE(GetDefCommodity(&key));
    EXPECT_EQ(TextOf(key), L"SFcu2405");
}

TEST_F(CommoditiesTest, KeysReachTheBlockThatTheUserChooses) {
    sample.Get<host::BlockDialogs>().currentBlock = blocks.Add(77, L"新板块").info.id;
    tagYCommodityReference keys[] = {Key(L"SZ000002"), Key(L"HK00700")};
    EXPECT_TRUE(AddToSelfBlock(keys, 2));
    EXPECT_EQ(Members(77), (test::Texts{L"SZ000002", L"HK00700"}));
    EXPECT_EQ(factory.Outstanding(), 0u);

    // A dialog handed over with another answer is given back unstarted.
    const auto create = host::Slot<&_IObjFactoryFuncs::CreateObj>::handler;
    sample.Replace<&_IObjFactoryFuncs::CreateObj>([create](auto... args) {
        create(args...);
        return OBJR_ERROR;
    });
    EXPECT_FALSE(AddToSelfBlock(keys, 1));
    EXPECT_EQ(Members(77), (test::Texts{L"SZ000002", L"HK00700"}));
    EXPECT_EQ(factory.Outstanding(), 0u);
}

TEST_F(CommoditiesTest, KeysWhoseBytesCannotBeInMemoryAreRefusedBeforeTheHostIsAsked) {
    if constexpr (sizeof(void*) > 4)
        GTEST_SKIP() << "every count of 32 bits fits in memory";
    tagYCommodityReference keys[] = {Key(L"SZ000002")};
    // Cleared after the key is made, so that the empty list below speaks for the two refused calls
    // alone.
    sample.Calls().clear();
    // Eleven bytes each would make 2^32 + 3: three bytes, after the wrap.
    EXPECT_FALSE(AddToSelfBlock(keys, 0x1745D175));
    EXPECT_FALSE(AddToSelfBlock(keys, ULONG_MAX));
    EXPECT_EQ(sample.Calls(), std::vector<std::string>{});
    EXPECT_EQ(factory.Outstanding(), 0u);
}

// Lets a test write the CDR list and read fields 181 to 184 of a commodity as one line of text,
// with - for a field that has no value.
class CdrInfoTest : public test::HostTest {
protected:
    void WriteList(std::string_view lines) { test::WriteBytes(sample.SystemFolder() + L"cdrcx.txt", lines); }

    std::wstring Fields(std::wstring_view commodity) {
        const auto key = Key(commodity);
        std::wstring fields;
        for (int field = 181; field <= 184; ++field) {
            // The dash is set beforehand, so the check below also proves that a field reported as
            // not found leaves the text untouched.
            std::wstring text = L"-";
            const bool found = info.GetCdrField(&key, field, text);
            EXPECT_EQ(found, text != L"-");
            fields += text + L' ';
        }
        return fields;
    }

    // The file is read at the first question and not again, so a test must call WriteList before
    // Fields.
    CCdrInfo info;
};

TEST_F(CdrInfoTest, ReadsTheGoodLines) {
    market.Add(1, 1, "12345678", L"长代码");
    // For 689009 the later line wins, and Cdr counts by its first letter. The line with six
    // columns, the one for market 2 and the unknown 999999 are passed over without losing those
    // that follow. 1234567890 is cut to eight characters and so reaches 12345678, where an empty
    // type gives no text but the two empty flags read as if they were 1.
    WriteList("0,689009,A,0,1\r\n0,689009,Cdr,1,0\r\n\r\n0,600000,C,0,0,0\n2,00700,C,0,0\n0,999999,C,0,0\n"
              "1,1234567890,,,\n1,000002,A,0,1");
    EXPECT_EQ(Fields(L"SH689009"), L"中国存托凭证 尚未盈利 无差异 - ");
    EXPECT_EQ(Fields(L"SZ000002"), L"创新股票 已盈利 存在差异 - ");
    EXPECT_EQ(Fields(L"SZ12345678"), L"- 尚未盈利 存在差异 - ");
    EXPECT_EQ(Fields(L"SH600000"), L"- - - - ");
    EXPECT_EQ(Fields(L"HK00700"), L"- - - - ");
}

TEST_F(CdrInfoTest, ALineThatEndsInHalfACharacterKeepsTheNextLine) {
    // \xB0 and \xD6 each open a two-byte character in Chinese code pages, so decoding across lines
    // could swallow the line break as the second byte. The \xB0 still fills its column and reads
    // as not 0, while the line for 600000 is one column short.
    WriteList("0,689009,C,1,\xB0\n1,000002,A,0,0\n0,600000,A,\xD6\n1,000001,C,0,0");
    EXPECT_EQ(Fields(L"SH689009"), L"中国存托凭证 尚未盈利 存在差异 - ");
    EXPECT_EQ(Fields(L"SZ000002"), L"创新股票 已盈利 无差异 - ");
    EXPECT_EQ(Fields(L"SZ000001"), L"中国存托凭证 已盈利 无差异 - ");
}

TEST_F(CdrInfoTest, TriesAgainForAMissingServiceButNotForAMissingFile) {
    EXPECT_EQ(Fields(L"SH689009"), L"- - - - ");
    WriteList("0,689009,C,0,0");
    EXPECT_EQ(Fields(L"SH689009"), L"- - - - ");

    // A new object has not yet looked for the file. Its first attempt fails for want of the
    // service, which must not be remembered as a missing file is.
    info = CCdrInfo();
    sample.Withdraw(MODID_DATA);
    EXPECT_EQ(Fields(L"SH689009"), L"- - - - ");
    sample.Restore(MODID_DATA);
    EXPECT_EQ(Fields(L"SH689009"), L"中国存托凭证 已盈利 无差异 - ");
}

} // namespace
