#include "support/loopback_server.h"
#include "support/page_fixture.h"

#include <commres/resource_ids.h>
#include <util/fixed_text.h>

namespace {

using test::PageCalls;
using test::Texts;

class MarketWebCtrlTest : public test::PageTest {
protected:
    void SendText(UINT message, const wchar_t* text) {
        control->SendMessage(message, reinterpret_cast<WPARAM>(text), reinterpret_cast<LPARAM>(text));
    }

    void Download(const std::wstring& url) {
        tagwrReqMsg request{.function = L"done"};
        util::CopyCut(request.url, url);
        static_cast<CYKWebCtrl&>(Browser()).ReqWebURL(&request);
    }
};

TEST_F(MarketWebCtrlTest, APageReachesTheBridgeThroughItsHoldingWindow) {
    EXPECT_EQ(Call(L"G_SYS_Color", L"22"), L"54fc54");
    EXPECT_EQ(Call(L"G_SYS_Color"), L"");
    EXPECT_EQ(RunScript(L"var id = 2; window.external.Call('g_sys_color', id)"), L"0000a8");
    EXPECT_EQ(RunScript(L"window.id"), L"2");

    Call(L"G_GET_POPXML");
    ASSERT_EQ(holder.notifications.size(), 1u);
    EXPECT_EQ(holder.notifications[0].hwndFrom, control->m_hWnd);
    EXPECT_EQ(holder.notifications[0].idFrom, kControlId);
}

TEST_F(MarketWebCtrlTest, AnswersItsWindowAndLeavesTheRestToItsProcess) {
    tagWebHwndParam window;
    EXPECT_EQ(control->GetParam(IDOBJP_WEBHWND, &window), OBJR_OK);
    EXPECT_EQ(window.window, control->m_hWnd);
    --window.cbSize;
    EXPECT_EQ(control->GetParam(IDOBJP_WEBHWND, &window), OBJR_BADARG);
    EXPECT_EQ(control->GetParam(IDOBJP_WANTEDMARKETS, nullptr), OBJR_OK);
    EXPECT_EQ(control->GetParam(IDOBJP_PARENT, &window), OBJR_NOTHANDLED);
}

TEST_F(MarketWebCtrlTest, TheHostCallsAPageFunctionByMessage) {
    Record(L"show");
    for (const wchar_t* text : {L"show|600000|2", L"show", L"", static_cast<const wchar_t*>(nullptr), L"show|"})
        SendText(MSG_CALLJSFUN, text);
    EXPECT_EQ(TakeCalls(L"show"), (PageCalls{{L"600000", L"2"}, {L""}}));
}

TEST_F(MarketWebCtrlTest, TellsThePageOfMailChangesExceptItsOwn) {
    const auto self = reinterpret_cast<LPARAM>(control->m_hWnd);
    control->OnCfgChanged(0x600, 5);
    control->OnCfgChanged(CFGCHANGE_MAILLIST | CFGCHANGE_COLORS, self);
    EXPECT_EQ(TakeNotices(), (Texts{L"8\r\n5", L"7"}));

    Record(L"notice", L"external.Call('G_GET_POPXML');");
    holder.onNotify = [&](NMHDR&) { return control.reset(), 1; };
    control->OnCfgChanged(0x600, 5);
    EXPECT_FALSE(control);
}

TEST_F(MarketWebCtrlTest, TellsThePageTheActiveCommodity) {
    struct View : CFunctionObjEx {
        long GetParam(unsigned long id, void* value) override {
            static_cast<tagCommodityParam*>(value)->key = key;
            return id == IDOBJP_COMMODITY;
        }
        tagYCommodityReference key;
    } view;
    view.key = Key(L"SH600000");
    Record(L"Conload");
    notifier.activeView = nullptr;
    control->OnCommChanged(0, 0);
    notifier.activeView = &view;
    control->OnCommChanged(0, 0);
    EXPECT_EQ(TakeCalls(L"Conload"), PageCalls{{test::TextOf(view.key)}});
}

TEST_F(MarketWebCtrlTest, HandsADownloadToThePageWhichMayThenEndTheControl) {
    const test::LoopbackServer server([](const test::HttpRequest& request) {
        return test::HttpAnswer("内容", request.Line().starts_with("GET /ok") ? 200 : 404);
    });
    Record(L"done");
    for (const auto& [object, expected] : {std::pair(L"/ok", Texts{L"200", L"内容"}), {L"/no", {L"-404", L""}}}) {
        PageCalls calls;
        Download(server.Url(object));
        ASSERT_TRUE(test::PumpUntil([&] { return !(calls = TakeCalls(L"done")).empty(); }));
        EXPECT_EQ(calls, PageCalls{expected});
    }
    EXPECT_EQ(static_cast<CYKWebCtrl&>(Browser()).OnRspWebURL(1), nullptr);

    Record(L"done", L"external.Call('G_GET_POPXML');");
    holder.onNotify = [&](NMHDR&) { return control.reset(), 1; };
    Download(server.Url(L"/ok"));
    EXPECT_TRUE(test::PumpUntil([&] { return !control; }));
}

TEST_F(MarketWebCtrlTest, AnotherProcessTakesOverThePageAndTheRegistration) {
    struct Custom : CWebProcess {
        using CWebProcess::CWebProcess;
        void Process(const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, CString& result) override {
            result = L"custom";
        }
        long OnWTDataReturn(WPARAM function, LPARAM) override { return static_cast<long>(function); }
    } custom(control.get());
    CWebProcess* first = control->GetProcess();

    control->SetProcess(&custom);
    EXPECT_EQ(Call(L"G_SYS_Color", L"22"), L"custom");
    EXPECT_EQ(feed.Subscribers(), std::set<CFunctionObj*>{&custom});
    EXPECT_EQ(control->SendMessage(MSG_WTDATARETURN, 304), 304);

    control->SetProcess(nullptr);
    EXPECT_EQ(Call(L"G_SYS_Color", L"22"), L"54fc54");
    EXPECT_EQ(feed.Subscribers(), std::set<CFunctionObj*>{first});
}

TEST_F(MarketWebCtrlTest, NothingOutlivesTheWindow) {
    Call(L"C_Etc_SetTimer", L"5\r\n1", L"tick");
    ASSERT_EQ(timers.Running().size(), 1u);
    control->SetPageID(L"page");
    const HMENU menu = CreatePopupMenu();
    control->SetMenu(menu);

    holder.DestroyWindow();
    EXPECT_TRUE(timers.Running().empty());
    EXPECT_TRUE(feed.Subscribers().empty());
    EXPECT_FALSE(IsMenu(menu));
    const _PrepairDataInfo reply{};
    EXPECT_EQ(control->OnDataPrepared(&reply), OBJR_ERROR);
    CString result;
    EXPECT_EQ(CallJScriptByName(L"page", L"notice", {}, result), 0);
}

TEST_F(MarketWebCtrlTest, TheBrowserFollowsAnySizeButNone) {
    control->MoveWindow(CRect(5, 5, 5, 25));
    EXPECT_EQ(Browser().GetRectInParent(), CRect(0, 0, 0, 20));
    control->MoveWindow(CRect());
    EXPECT_EQ(Browser().GetRectInParent(), CRect(0, 0, 0, 20));
}

TEST_F(MarketWebCtrlTest, TheSearchBarShowsInTheToolBarAndNavigates) {
    const auto searchBar = [&] {
        return CWnd::FromHandle(FindWindowExW(Browser().m_hWnd, nullptr, L"#32770", nullptr));
    };
    Texts addresses;
    holder.onNotify = [&](NMHDR& header) {
        const auto& event = reinterpret_cast<tagWebEventNMHDR&>(header);
        if (event.event == WEBEVENT_DOCUMENTCOMPLETE)
            addresses.push_back(event.Text(1));
        return 0;
    };
    const std::wstring results = folder.Path(L"search.htm");
    test::WriteBytes(results, "");

    control->SetSearchBarVisable(TRUE, (results + L"?a=[SEARCH_PARAM]&b=[SEARCH_PARAM]").c_str());
    EXPECT_EQ(searchBar(), nullptr);
    control->SetYkToolBarVisable(TRUE);
    ASSERT_NE(searchBar(), nullptr);
    EXPECT_TRUE(searchBar()->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(searchBar()->GetWindowRect().Width(), CYKSearchBarDlg::BitmapSize().cx);

    EXPECT_FALSE(control->IsGoBackEnabled());
    searchBar()->GetDlgItem(IDC_SEARCH_EDIT)->SetWindowText(L"浦发 &x");
    static_cast<CYKSearchBarDlg*>(searchBar())->DoSearch();
    ASSERT_TRUE(test::PumpUntil([&] { return addresses.size() == 1; }));
    EXPECT_TRUE(control->IsGoBackEnabled());
    control->GoBack();
    ASSERT_TRUE(test::PumpUntil([&] { return addresses.size() == 2; }));
    EXPECT_EQ(addresses, (Texts{results + L"?a=浦发 &x&b=浦发 &x", L"about:blank"}));
    EXPECT_TRUE(control->IsGoForwardEnabled());

    control->SetSearchBarVisable(FALSE);
    EXPECT_FALSE(searchBar()->GetStyle() & WS_VISIBLE);

    control->DestroyWindow();
    EXPECT_TRUE(control->IsGoForwardEnabled());
}

} // namespace
