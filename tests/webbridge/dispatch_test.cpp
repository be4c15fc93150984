#include "support/page_fixture.h"

#include "webbridge/keywords.h"

#include <util/fixed_text.h>
#include <util/text.h>

namespace test {
namespace {

class Dispatch : public PageTest {
protected:
    // Answers every notification in the notify window, where `answer` may write a reply.
    void Intercept(const std::function<void(tagWebCallNMHDR&)>& answer = {}) {
        holder.onNotify = [=, this](NMHDR& header) {
            codes.push_back(header.code);
            if (answer)
                answer(static_cast<tagWebCallNMHDR&>(header));
            return 1;
        };
    }

    std::vector<UINT> codes;
};

TEST_F(Dispatch, EveryCodeBelongsToOneKeywordInWhicheverCase) {
    Intercept();
    for (const WebKeywords::Row& row : WebKeywords::All()) {
        if (!row.keyword.empty() && !row.answer)
            Call(YK_LowercaseStrW(row.keyword).c_str(), L"p", L"", L"");
    }
    Call(L"G_View_PrevNextStock", L"n");
    Call(L"G_View_PrevNextStock", L"O");

    std::vector<UINT> expected;
    for (UINT code = 202; code <= 311; ++code) {
        if (code != 219)
            expected.push_back(code);
    }
    std::ranges::sort(codes);
    EXPECT_EQ(codes, expected);
}

TEST_F(Dispatch, UnknownKeywordsAndMissingArgumentsRaiseNothing) {
    Intercept();
    for (const wchar_t* keyword : {L"", L"G_", L"G_SYS_Nothing", L"G_SYS_UserName ", L"S_MSG_GROUP_DELETE", L"X"})
        EXPECT_EQ(Call(keyword, L"1"), L"") << keyword;
    Call(L"G_View_PrevNextStock", L"X");
    Call(L"S_Windows_Size");
    Call(L"C_Dyn_CheckData", L"a", L"b");
    EXPECT_EQ(codes, std::vector<UINT>{});
}

// The table is searched as a whole, which must find what the published rule finds: a keyword's prefix, then the first
// group whose beginning it shares, or else the prefix's whole words.
TEST(KeywordTable, EveryKeywordIsWhereTheGroupRuleLooksForIt) {
    struct Prefix {
        std::wstring_view prefix;
        std::vector<std::wstring_view> groups;
        std::vector<std::wstring_view> wholeWords;
    };
    const Prefix prefixes[] = {
        {L"G_",
         {L"G_SYS_", L"G_Dyn_", L"G_WT_", L"G_Frame_", L"G_MSG_", L"G_View_"},
         {L"G_SelfBlockList", L"G_SelfStocks", L"G_StkData", L"G_GET_POPXML", L"G_DOWNLOADFILE"}},
        {L"S_",
         {L"S_WT_", L"S_View_", L"S_MSG_", L"S_Info_", L"S_Etc_", L"S_SelfStocks_", L"S_SelfStockList_"},
         {L"S_Windows_Size", L"S_Windows_Pos", L"S_Window_Close", L"S_Dyn_StockWarning", L"S_MessageBox",
          L"S_WriteOPLog", L"S_SYS_Encode", L"S_SYS_CONFIG", L"S_SYS_GETFILESIZE", L"S_SYS_IEHOOK", L"S_SYS_SENDINFO",
          L"S_SYS_REGSMARTKB", L"S_SYS_PLUGIN", L"S_SYS_WRITELOG"}},
        {L"C_",
         {L"C_Dyn_"},
         {L"C_Etc_SetTimer", L"C_WT_PrepareRequest", L"C_MarketList_Changed", L"C_View_Changed", L"C_Block_Changed",
          L"C_SYS_GETHTML"}},
    };
    size_t wholeWordRows = 0;
    for (const WebKeywords::Row& row : WebKeywords::All()) {
        if (row.keyword.empty())
            continue;
        const auto prefix = std::ranges::find_if(
            prefixes, [&](const Prefix& each) { return util::StartsWithNoCase(row.keyword, each.prefix); });
        ASSERT_NE(prefix, std::end(prefixes)) << std::wstring(row.keyword);
        const bool inGroup = std::ranges::any_of(
            prefix->groups, [&](std::wstring_view group) { return util::StartsWithNoCase(row.keyword, group); });
        if (!inGroup) {
            EXPECT_EQ(std::ranges::count(prefix->wholeWords, row.keyword), 1) << std::wstring(row.keyword);
            ++wholeWordRows;
        }
    }
    size_t wholeWords = 0;
    for (const Prefix& prefix : prefixes)
        wholeWords += prefix.wholeWords.size();
    EXPECT_EQ(wholeWordRows, wholeWords);
}

TEST_F(Dispatch, ACallNeedsTheDataTheSettingsAndTheMainTable) {
    for (const DWORD module : {MODID_DATA, MODID_CONFIG, MODID_MAINMARKET}) {
        sample.Withdraw(module);
        EXPECT_EQ(Call(L"G_SYS_Color", L"22"), L"");
        sample.Restore(module);
        EXPECT_EQ(Call(L"G_SYS_Color", L"22"), L"54fc54");
    }
}

TEST_F(Dispatch, TheNotifyWindowAnswersThroughEachChannel) {
    Intercept([&](tagWebCallNMHDR& header) {
        EXPECT_EQ(header.hwndFrom, control->GetSafeHwnd());
        EXPECT_EQ(header.idFrom, kControlId);
        *reinterpret_cast<CString*>(header.p1) = reinterpret_cast<const wchar_t*>(header.p2);
    });
    EXPECT_EQ(Call(L"G_SYS_UserName", L"echo"), L"echo");

    // Whatever lies past the short buffer's room stays out of the reply.
    Intercept([](tagWebCallNMHDR& header) {
        const auto& triple = *reinterpret_cast<tagWebTextTriple*>(header.p2);
        util::CopyCut({reinterpret_cast<wchar_t*>(header.p1), WEBREPLY_BUFFER_SIZE},
                      triple.first + triple.second + triple.third + L"0123456789abcdef");
    });
    EXPECT_EQ(Call(L"C_Dyn_CheckData", L"a", L"b", L"c"), L"abc0123456789ab");
    EXPECT_EQ(Call(L"C_WT_PrepareRequest", L"a", L"b", L"c"), L"abc0123456789abcdef");

    const std::wstring longText(100'000, L'量');
    Intercept([&](tagWebCallNMHDR& header) {
        auto& reply = *reinterpret_cast<tagWebReplyBuf*>(header.p1);
        reply.allocate(reinterpret_cast<void**>(&reply.buffer), static_cast<int>(longText.size() + 1) * 2);
        util::CopyCut({reply.buffer, longText.size() + 1}, longText);
    });
    EXPECT_EQ(Call(L"G_Dyn_StockHisData"), longText);
}

// The shared pointers may be empty or stale; the tables that this call asked for are the ones that count.
TEST_F(Dispatch, TheInlineKeywordsUseTheTablesOfTheCallAndLeaveTheSharedOnesAlone) {
    using Ex = CFunctionObjEx;
    SetColor(COLORID_DOWN, RGB(1, 2, 3));
    const auto shared = std::tuple(Ex::m_pIData, Ex::m_pIConfig, Ex::m_pIMainMarket);
    Ex::m_pIData = nullptr;
    Ex::m_pIConfig = nullptr;
    Ex::m_pIMainMarket = nullptr;
    const std::wstring color = Call(L"G_SYS_Color", L"22");
    Call(L"S_View_Goto", L"600000");
    Call(L"S_WT_Goto", L"buy");
    const auto after = std::tuple(Ex::m_pIData, Ex::m_pIConfig, Ex::m_pIMainMarket);
    std::tie(Ex::m_pIData, Ex::m_pIConfig, Ex::m_pIMainMarket) = shared;

    EXPECT_EQ(color, L"010203");
    EXPECT_EQ(notifier.commands, (Texts{L"S_View_Goto 600000", L"S_WT_Goto buy"}));
    EXPECT_EQ(after, std::tuple(nullptr, nullptr, nullptr));
}

TEST_F(Dispatch, AHostThatThrowsGivesThePageAnEmptyReply) {
    sample.Replace<&_IDataInterface::GetInfo>([](DWORD, void*) -> long { throw std::bad_alloc(); });
    EXPECT_EQ(Call(L"G_Frame_LocalCfg"), L"");
}

using InlineKeywords = PageTest;

TEST_F(InlineKeywords, ColoursComeRedFirstAndOnlyForTheFiveIds) {
    SetColor(COLORID_UP, RGB(1, 2, 0xAB));
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"1", L"000000"}, {L"2", L"0000a8"}, {L"20", L"0102ab"}, {L"21", L"ffffff"}, {L"3", L""}, {L"x", L""}};
    for (const auto& [id, color] : cases)
        EXPECT_EQ(Call(L"G_SYS_Color", id), color);
}

TEST_F(InlineKeywords, ASuitesAddressNeedsANameThatFits) {
    EXPECT_EQ(Call(L"G_SYS_SuitUrl", L"classic"), L"http://localhost/suites/classic.html");
    EXPECT_EQ(Call(L"G_SYS_SuitUrl", L"ninechars"), L"");
    EXPECT_EQ(feed.commands.size(), 1u);
}

TEST_F(InlineKeywords, CharacterInfoStopsAtTheFirstItemThatDoesNotFit) {
    const auto items = splitStringExW(Call(L"G_SYS_CHARINFO", L"a浦☃发"), L"|");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], L"a,00097");
    EXPECT_TRUE(items[1].starts_with(L"P,") && items[2].starts_with(L"F,"));
    EXPECT_EQ(Call(L"G_SYS_CHARINFO", std::wstring(500, L'%')).size(), 255u);
    EXPECT_EQ(Call(L"G_SYS_CHARINFO", L""), L"");
}

TEST_F(InlineKeywords, GotoJoinsOnlyTheFirstTwoLines) {
    Call(L"s_view_goto", L"600000\r\nSH\r\nmore");
    Call(L"S_WT_Goto", L"buy");
    EXPECT_EQ(notifier.commands, (Texts{L"S_View_Goto 600000 SH\r\nmore", L"S_WT_Goto buy"}));
}

TEST_F(InlineKeywords, AMessageBoxNeedsExactlyThreeLines) {
    boxes.answers = {IDYES};
    EXPECT_EQ(Call(L"S_MessageBox", L"text\r\ncaption"), L"");
    EXPECT_EQ(Call(L"S_MessageBox", L"%s?\r\n提示\n4"), L"6");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, L"%s?");
    EXPECT_EQ(boxes.shown[0].style, UINT{MB_YESNO});
    EXPECT_EQ(boxes.shown[0].owner, control->GetSafeHwnd());
}

TEST_F(InlineKeywords, OperationsReachTheOperationLog) {
    Set(L"SomeCfg", L"UserOPLog", L"1", CFGTYPE_GLOBAL);
    Call(L"S_WriteOPLog", L"one line");
    Call(L"S_WriteOPLog", L"A1\r\nopened");
    const std::wstring path = sample.UserFolder() + L"UserOpLog.log";
    YkCloseLogW(path);
    const std::string written = ReadBytes(path);
    EXPECT_EQ(written.substr(written.find(']')), "]A1opened\n");
}

TEST_F(InlineKeywords, ThePageTimerIsReplacedSurvivesACancelAndStops) {
    Record(L"tick");
    Call(L"C_Etc_SetTimer", L"9\r\n1", L"tick", L"first");
    Call(L"C_Etc_SetTimer", L"5\r\n1", L"tick");
    for (const wchar_t* ignored : {L"", L"7", L"7\r\n2"})
        Call(L"C_Etc_SetTimer", ignored, L"other");
    Call(L"C_Etc_SetTimer", L"7\r\n1");
    Call(L"G_Frame_CancleAllReq");
    ASSERT_EQ(timers.Running().size(), 1u);
    EXPECT_EQ(timers.Running().begin()->second.elapse, 5000u);
    timers.FireAll();
    EXPECT_EQ(TakeCalls(L"tick"), PageCalls{{L""}});

    Call(L"C_Etc_SetTimer", L"5\r\n0");
    EXPECT_TRUE(timers.Running().empty());
}

// The page's seconds in the host's unsigned milliseconds, each field as far as its 15 characters reach.
TEST_F(InlineKeywords, ThePageTimerTakesAnyInterval) {
    const std::pair<const wchar_t*, std::optional<UINT>> cases[] = {
        {L"-1\r\n1", static_cast<UINT>(-1000)},
        {L"4294968\r\n1", 704},
        {L"0\r\n1", 0},
        {L"0000000000000012\r\n1", 1000},
        {L"3\r\n000000000000001", 3000},
        {L"3\r\n0000000000000001", std::nullopt},
    };
    for (const auto& [argument, elapse] : cases) {
        Call(L"C_Etc_SetTimer", argument, L"tick");
        std::optional<UINT> running;
        if (!timers.Running().empty())
            running = timers.Running().begin()->second.elapse;
        EXPECT_EQ(timers.Running().size(), elapse ? 1u : 0u) << argument;
        EXPECT_EQ(running, elapse) << argument;
    }
}

TEST_F(InlineKeywords, TheTimerBelongsToTheProcessThatBookedItUntilItsRelease) {
    Call(L"C_Etc_SetTimer", L"5\r\n1", L"tick");
    { CWebProcess copy(Process()); }
    EXPECT_EQ(timers.Running().size(), 1u);
    EXPECT_EQ(Call(L"G_SYS_Color", L"1"), L"000000");
    Process().Release();
    EXPECT_TRUE(timers.Running().empty());
}

} // namespace
} // namespace test
