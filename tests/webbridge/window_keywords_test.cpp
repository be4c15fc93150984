#include "support/page_fixture.h"
#include "webbridge/system_browser.h"

#include <plinth/host/view_attributes.h>
#include <plinth/views/name_id_converter.h>

#include <util/fixed_text.h>

namespace {

using test::Messages;
using test::PageCalls;
using test::Texts;
using WindowKeywordsTest = test::PageTest;

TEST_F(WindowKeywordsTest, APageSizesAndMovesItsHoldingWindow) {
    const std::tuple<const wchar_t*, const wchar_t*, CRect> steps[] = {
        {L"S_Windows_Size", L"320\r\n240", {100, 100, 420, 340}},
        {L"S_Windows_Size", L"50 60", {100, 100, 420, 340}},
        {L"S_Windows_Size", L"0000000000000050\r\n60", {100, 100, 420, 340}},
        {L"S_Windows_Pos", nullptr, {100, 100, 420, 340}},
        {L"S_Windows_Pos", L"10\r\n20\r\n300\n200", {10, 20, 310, 220}},
    };
    for (const auto& [keyword, argument, expected] : steps) {
        EXPECT_EQ(Call(keyword, argument), L"");
        EXPECT_EQ(holder.GetWindowRect(), expected);
    }
    Call(L"S_Windows_Pos", L"1\n2\n3");
    const CRect centred = holder.GetWindowRect();
    holder.MoveWindow(CRect(10, 20, 310, 220));
    holder.CenterWindow();
    EXPECT_EQ(centred, holder.GetWindowRect());
}

TEST_F(WindowKeywordsTest, CloseGoesToTheOwnersParentOrElseToTheOwner) {
    Call(L"S_Window_Close");
    const NMHDR request = holder.notifications.back();
    EXPECT_EQ(std::tuple(request.hwndFrom, request.idFrom, static_cast<int>(request.code)),
              std::tuple(control->m_hWnd, kControlId, -97));

    test::Frame orphan;
    Process().SetOwnerWnd(&orphan);
    Call(L"S_Window_Close");
    Pump();
    EXPECT_FALSE(orphan.HasWindow());

    Process().SetOwnerWnd(control.get());
    holder.onNotify = [&](NMHDR& header) { return header.code == NM_WEBWINDOWCLOSE ? (control.reset(), 0) : 0; };
    EXPECT_EQ(RunScript(L"external.Call('S_Window_Close') + external.Call('G_SYS_Color', 22) + 'end'"), L"end");
}

TEST_F(WindowKeywordsTest, DescribesTheActiveView) {
    struct View : CFunctionObjEx {
        LRESULT YkWindowProc(UINT message, WPARAM, LPARAM record) override {
            EXPECT_EQ(message, 0x810u);
            return *reinterpret_cast<tagViewAttr*>(record) = attributes, 0;
        }
        tagViewAttr attributes{.typeName = L"TECH"};
    } view;
    notifier.activeView = nullptr;
    EXPECT_EQ(Call(L"G_View_Attr"), L"");
    notifier.activeView = &view;
    EXPECT_EQ(Call(L"G_View_Attr"), L"ViewType,TECH");
    EXPECT_EQ(Call(L"G_View_Attr", L"3"), L"");

    std::wstring chartName;
    CYNameIDConverter::ObjID2Str(CLASSID_CHART, chartName);
    auto chart = std::make_unique<CFunctionObjEx>();
    chart->SetFunctionID(CLASSID_CHART);
    view.attributes.subView = chart.get();
    view.attributes.commodity = Key(L"SH600000");
    EXPECT_EQ(Call(L"G_View_Attr", L"1"), L"ViewType,TECH\r\nSubViewType," + chartName + L"\r\nStkPtr,SH600000");
    chart.reset();
    EXPECT_EQ(Call(L"G_View_Attr", L"1"), L"ViewType,TECH\r\nStkPtr,SH600000");
}

TEST_F(WindowKeywordsTest, ListsTheViewsOfBothBatches) {
    factory.views = {};
    EXPECT_EQ(Call(L"G_View_Attr", L"2"), L"");
    sample.Replace<&_IObjFactoryFuncs::GetViewList>([](long first, tagViewListItem* items, long room) {
        EXPECT_EQ(first + room, 100);
        items[first] = first == 0 ? tagViewListItem{7, L"RPT", L"报价"} : tagViewListItem{0, L"TECH", L""};
        return 1;
    });
    EXPECT_EQ(Call(L"G_View_Attr", L"2"), L"multitbl,RPT,报价,1\n\nTECH,,0");
    sample.Fail<&_IObjFactoryFuncs::GetViewList>(1000);
    EXPECT_EQ(std::ranges::count(Call(L"G_View_Attr", L"2"), L'0'), 100);
}

TEST_F(WindowKeywordsTest, PostsOnlyCommandsThatHaveAName) {
    std::wstring commandZero;
    CYNameIDConverter::CmdID2Str(0, commandZero);
    Call(L"S_View_ClickContextMenu", L"no such command");
    Call(L"S_View_ClickContextMenu");
    EXPECT_EQ(notifier.posted, Messages{});
    Call(L"S_View_ClickContextMenu", commandZero);
    EXPECT_EQ(notifier.posted, (Messages{{WM_COMMAND, 0, 0}}));
}

TEST_F(WindowKeywordsTest, SendsANamedMessageWithNumbersOrTexts) {
    sample.Replace<&_INotifierFuncs::SendComboCmd>([](UINT message, WPARAM wParam, LPARAM lParam) {
        EXPECT_EQ(message, 0xA00u);
        EXPECT_STREQ(reinterpret_cast<const wchar_t*>(wParam), L"12 文");
        return static_cast<long>(lParam);
    });
    EXPECT_EQ(Call(L"S_View_Param_Message", L"MSG_SHOWSERVICECENTER\r\n12 文\r\n-4"), L"-4");
    EXPECT_EQ(Call(L"S_View_Param_Message", L"MSG_SHOWSERVICECENTER\r\n1"), L".");
    EXPECT_EQ(Call(L"S_View_Param_Message", L"MSG_OTHER\r\n1\r\n2"), L".");
}

TEST_F(WindowKeywordsTest, AsksTheTerminalForALoginAGuideAndAPopUp) {
    core.mainWindow = holder.m_hWnd;
    Call(L"S_View_RELOGIN");
    Call(L"S_View_GUIDE", L"12");
    Call(L"S_View_GUIDE");
    Call(L"S_Info_ShowUrl", L"http://a.test/%s");
    Call(L"S_Info_ShowUrl");
    Pump();
    EXPECT_EQ(holder.commands, std::vector<WPARAM>{15002});
    EXPECT_EQ(core.guides, (std::vector{12L, 0L}));
    EXPECT_EQ(notifier.poppedUpAddresses, (Texts{L"http://a.test/%s", L""}));
}

TEST_F(WindowKeywordsTest, NavigatesItsOwnControl) {
    std::wstring arrived;
    holder.onNotify = [&](NMHDR& header) {
        const auto& event = reinterpret_cast<tagWebEventNMHDR&>(header);
        if (header.code == NM_WEBBROWSEREVENT && event.event == WEBEVENT_DOCUMENTCOMPLETE)
            arrived = event.Text(1);
        return 0;
    };
    Set(L"PATH", L"WebCfg", folder.Path());
    test::WriteBytes(folder.Path(L"next.htm"), "");
    const std::wstring longest = L"./next.htm?" + std::wstring(1012, L'x');

    // The last navigation that is accepted is the one that arrives.
    for (const std::wstring& argument :
         {L"00000000\r\n" + longest, longest + L"x", L"000000000\r\n./next.htm" + std::wstring(),
          L"2\r\n./next.htm" + std::wstring(), std::wstring()})
        EXPECT_EQ(Call(L"S_Info_NavUrl", argument), L"");
    ASSERT_TRUE(test::PumpUntil([&] { return !arrived.empty(); }));
    EXPECT_EQ(arrived, folder.Path() + longest);
}

TEST(BrowserArgumentTest, PageTextIsOneArgumentAndNeverASwitch) {
    const std::pair<const wchar_t*, std::optional<std::wstring>> cases[] = {
        {L"http://a.test/x y", LR"("http://a.test/x y")"},
        {LR"(a" -k "b)", LR"("a%22 -k %22b")"},
        {LR"(C:\web\)", LR"("C:\web\\")"},
        {L"-k", std::nullopt},
        {L" /embedding", std::nullopt},
        {L"", std::nullopt},
    };
    for (const auto& [address, argument] : cases)
        EXPECT_EQ(plinth::BrowserArgument(address), argument);
}

TEST_F(WindowKeywordsTest, PostsThePasteHookToItsOwner) {
    EXPECT_EQ(Call(L"S_SYS_IEHOOK", L"PASTE|1|2\r\nCOPY|1\r\npaste|7"), L"0");
    EXPECT_EQ(Call(L"S_SYS_IEHOOK"), L"0");
    Messages posted;
    for (MSG message{}; PeekMessageW(&message, control->m_hWnd, MSG_IESETHOOK, MSG_IESETHOOK, PM_REMOVE);)
        posted.push_back({message.message, message.wParam, message.lParam});
    EXPECT_EQ(posted, (Messages{{0x787, 1, 7}}));
}

TEST_F(WindowKeywordsTest, CallsEveryPageThatHasTheId) {
    test::HeldPage other;
    Record(L"hear");
    other.Record(L"hear");
    Call(L"S_Info_DlgID", L"old");
    Call(L"S_Info_DlgID", L" Mail ");
    Call(L"S_Info_DlgID", L"");
    other.Call(L"S_Info_DlgID", L"MAIL");
    for (const wchar_t* argument : {L"mail \r\nhear 1 二", L"old\r\nhear", L"mail", L"mail\r\n"})
        EXPECT_EQ(Call(L"S_SYS_SENDINFO", argument), L"");
    EXPECT_EQ(TakeCalls(L"hear"), (PageCalls{{L"1", L"二"}}));
    EXPECT_EQ(other.TakeCalls(L"hear"), (PageCalls{{L"1", L"二"}}));

    const std::wstring id(70, L'i');
    control->SetPageID(id.c_str());
    CString result;
    EXPECT_EQ(CallJScriptByName(id.c_str(), L"hear", {}, result), 0);
    EXPECT_EQ(CallJScriptByName(id.substr(0, 63).c_str(), L"hear", {}, result), 1);
}

// A page that passes a call on to itself, and two pages that pass one to and fro, stop at the eighth nested call to
// each page: the next is refused, as a call for a page that nobody has registered is, and the bridge goes on working.
TEST_F(WindowKeywordsTest, CallsByIdNestEightDeepInEachPage) {
    test::HeldPage other;
    Call(L"S_Info_DlgID", L"me");
    other.Call(L"S_Info_DlgID", L"you");
    Record(L"again", L"return external.Call('S_SYS_SENDINFO', 'me\\r\\nagain ' + (+arguments[0] + 1));");
    EXPECT_EQ(Call(L"S_SYS_SENDINFO", L"me\r\nagain 1"), L"");
    const PageCalls calls = TakeCalls(L"again");
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls.back(), Texts{L"8"});

    Record(L"ping", L"external.Call('S_SYS_SENDINFO', 'you\\r\\npong');");
    other.Record(L"pong", L"external.Call('S_SYS_SENDINFO', 'me\\r\\nping');");
    Call(L"S_SYS_SENDINFO", L"me\r\nping");
    EXPECT_EQ(TakeCalls(L"ping").size(), 8u);
    EXPECT_EQ(other.TakeCalls(L"pong").size(), 8u);

    other.Record(L"hear");
    Call(L"S_SYS_SENDINFO", L"you\r\nhear once");
    EXPECT_EQ(other.TakeCalls(L"hear"), (PageCalls{{L"once"}}));
}

// Pages that pass a call round a ring stop at the thirty-second nested call, however many pages there are.
TEST_F(WindowKeywordsTest, CallsByIdNestThirtyTwoDeepInAll) {
    constexpr int kRing = 5;
    std::vector<std::unique_ptr<test::HeldPage>> others;
    std::vector<test::HeldPage*> ring{this};
    for (int count = 1; count < kRing; ++count)
        ring.push_back(others.emplace_back(std::make_unique<test::HeldPage>()).get());
    for (int place = 0; place < kRing; ++place) {
        const std::wstring next = std::to_wstring((place + 1) % kRing);
        ring[place]->Call(L"S_Info_DlgID", std::to_wstring(place).c_str());
        ring[place]->Record(L"pass", L"external.Call('S_SYS_SENDINFO', '" + next + L"\\r\\npass');");
    }
    Call(L"S_SYS_SENDINFO", L"0\r\npass");
    size_t calls = 0;
    for (test::HeldPage* page : ring)
        calls += page->TakeCalls(L"pass").size();
    EXPECT_EQ(calls, 32u);
}

TEST_F(WindowKeywordsTest, ACalledPageMayRenameItselfAndEndTheOthers) {
    test::HeldPage ended;
    test::HeldPage last;
    for (test::HeldPage* held : {static_cast<test::HeldPage*>(this), &ended, &last})
        held->control->SetPageID(L"all");
    Record(L"hear", L"external.Call('S_Info_DlgID', 'renamed');");
    last.Record(L"hear");
    holder.onNotify = [&](NMHDR&) { return ended.control.reset(), 0; };

    last.Call(L"S_SYS_SENDINFO", L"all\r\nhear");
    EXPECT_EQ(TakeCalls(L"hear").size(), 1u);
    EXPECT_EQ(last.TakeCalls(L"hear").size(), 1u);
}

TEST_F(WindowKeywordsTest, NumbersAreReadAsTheCRuntimeReadsThem) {
    Call(L"S_Windows_Size", L"\uFF13\uFF12\uFF10\r\n\u3000240");
    EXPECT_EQ(holder.GetWindowRect(), CRect(100, 100, 420, 340));
    Call(L"S_Windows_Pos", L"\uFF11\uFF10\n\u300020\n300\n200");
    EXPECT_EQ(holder.GetWindowRect(), CRect(10, 20, 310, 220));
    Call(L"S_View_GUIDE", L"\uFF11\uFF12");
    EXPECT_EQ(core.guides, std::vector{12L});
    Call(L"S_SYS_IEHOOK", L"PASTE|\uFF17");
    MSG message{};
    ASSERT_TRUE(PeekMessageW(&message, control->m_hWnd, MSG_IESETHOOK, MSG_IESETHOOK, PM_REMOVE));
    EXPECT_EQ(message.lParam, 7);
}

} // namespace
