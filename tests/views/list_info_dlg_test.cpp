#include <plinth/views/list_info_dlg.h>

#include "support/page_fixture.h"

#include <plinth/webbridge/base_web_windows.h>

#include <util/code_page.h>

#include <cmath>

namespace {

class NewsDlg : public CYKBaseListInfoDlg {
public:
    using CYKBaseListInfoDlg::m_currentItem;
    using CYKBaseListInfoDlg::m_list;
    using CYKBaseListInfoDlg::m_progressPage;
    using CYKBaseListInfoDlg::m_splitLayout;
    using CYKBaseListInfoDlg::m_splitter;
    using CYKBaseListInfoDlg::m_tabs;
    using CYKBaseListInfoDlg::m_tabsShown;
    using CYKBaseListInfoDlg::m_template;
    using CYKBaseListInfoDlg::m_webView;

    void SetClientSize(SIZE size) {
        const CRect window = GetWindowRect();
        const CRect client = GetClientRect();
        MoveWindow(CRect({}, {size.cx + window.Width() - client.Width(), size.cy + window.Height() - client.Height()}));
    }

    void Select(int item) { m_list.SetItemState(item, LVIS_SELECTED, LVIS_SELECTED); }

    std::vector<int> shown;

protected:
    void RefreshListCtrl() override {
        m_list.InsertColumn(0, L"标题", 200);
        for (int item = 0; item < 3; ++item)
            m_list.InsertItem(item, L"新闻");
    }
    void NavigateItem(int item) override { shown.push_back(item); }
};

using ListInfoDlgUiTest = test::HostTest;

TEST_F(ListInfoDlgUiTest, OpensWithoutARecordAtItsShareOfTheScreen) {
    test::WriteBytes(sample.OwnFolder() + L"OEM_RES\\info_text.templ", T2C(L"<p>[M:正文]", CP_ACP));
    Set(L"PATH", L"WebSysCfg", L"C:\\web\\");
    NewsDlg dialog;
    EXPECT_EQ(dialog.ReplaceBody(L"body", {}), 0);
    EXPECT_EQ(dialog.StartUp(nullptr), OBJR_OK);

    ASSERT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(dialog.GetWindowRect().Width(), std::lround(GetSystemMetrics(SM_CXSCREEN) / 1024.0 * 600));
    EXPECT_EQ(dialog.GetWindowRect().Height(), std::lround(GetSystemMetrics(SM_CYSCREEN) / 768.0 * 480));
    EXPECT_TRUE(dialog.m_webView->HasFocus());
    EXPECT_EQ(dialog.m_list.GetRectInParent().bottom, dialog.m_splitter.GetRectInParent().top);
    EXPECT_EQ(dialog.m_progressPage, L"C:\\web\\WebProgress.html");

    CMap macros;
    macros.SetAt(L"正文", L"好");
    EXPECT_EQ(dialog.ReplaceBody(L"", macros), 0);
    EXPECT_EQ(dialog.ReplaceBody(dialog.m_template, macros), 1);
    EXPECT_EQ(dialog.PageBody(), L"<p>好");
}

TEST_F(ListInfoDlgUiTest, ShowsEachNewlySelectedItemOnceAndOpensAgainWhereItWas) {
    test::Frame owner;
    NewsDlg dialog;
    tagObjStartup startup{.parentWindow = owner.m_hWnd};
    dialog.StartUp(&startup);
    EXPECT_EQ(GetWindow(dialog.m_hWnd, GW_OWNER), owner.m_hWnd);
    for (const int item : {0, 2, 2})
        dialog.Select(item);
    dialog.StartUp(&startup);
    EXPECT_EQ(dialog.shown, (std::vector{0, 2}));

    dialog.Destroy();
    dialog.StartUp(&startup);
    EXPECT_EQ(dialog.shown, (std::vector{0, 2, 2}));
    EXPECT_EQ(dialog.m_list.GetItemState(2, LVIS_SELECTED), UINT{LVIS_SELECTED});
    test::Page page(dynamic_cast<CMarketWebCtrl&>(*dialog.m_webView->GetDlgItem(CYBaseWebView::kWebCtrlId)));
    EXPECT_EQ(page.Call(L"G_SYS_Color", L"22"), L"54fc54");
}

TEST_F(ListInfoDlgUiTest, TheSplitLayoutGivesTheListAboutAThirdInWholeRows) {
    NewsDlg dialog;
    dialog.m_tabsShown = 1;
    dialog.StartUp(nullptr);
    const LONG top = 2 + dialog.m_tabs.GetClientRect().Height();
    dialog.SetClientSize({404, top + 452});

    const LONG row = dialog.m_list.GetItemRect(0).Height();
    const LONG header = dialog.m_list.GetHeaderCtrl()->GetWindowRect().Height();
    const LONG bottom = top + std::max(((150 - header) / row + 1) * row, 150L) + 14;
    EXPECT_GT(top, 2);
    EXPECT_EQ(dialog.m_tabs.GetRectInParent(), CRect(2, 2, 402, top));
    EXPECT_EQ(dialog.m_list.GetRectInParent(), CRect(2, top, 402, bottom));
    EXPECT_EQ(dialog.m_splitter.GetRectInParent(), CRect(2, bottom, 402, bottom + 3));
    EXPECT_EQ(dialog.m_webView->GetRectInParent(), CRect(2, bottom + 3, 402, top + 450));
}

TEST_F(ListInfoDlgUiTest, AListWithoutHeaderMeetsTheBarOnceItsRowsAreIn) {
    struct Headless : NewsDlg {
        void OnInitListCtrl() override {
            NewsDlg::OnInitListCtrl();
            m_list.ModifyStyle(0, LVS_NOCOLUMNHEADER);
        }
    } dialog;
    dialog.StartUp(nullptr);
    // With no header the rows' height decides, which the list has only once it holds them.
    EXPECT_EQ(dialog.m_list.GetRectInParent().bottom, dialog.m_splitter.GetRectInParent().top);
    EXPECT_EQ(dialog.m_splitter.GetRectInParent().bottom, dialog.m_webView->GetRectInParent().top);
}

TEST_F(ListInfoDlgUiTest, RowsAreAsHighAsTheImagesThatListAndHeaderKeep) {
    NewsDlg dialog;
    dialog.StartUp(nullptr);
    const auto images = reinterpret_cast<HIMAGELIST>(dialog.m_list.SendMessage(LVM_GETIMAGELIST, LVSIL_SMALL));
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(dialog.m_list.GetHeaderCtrl()->SendMessage(HDM_GETIMAGELIST), reinterpret_cast<LRESULT>(images));
    // The font alone would give rows of 15 pixels.
    EXPECT_GE(dialog.m_list.GetItemRect(0).Height(), 16);
}

TEST_F(ListInfoDlgUiTest, ADoubleClickFoldsThePlainLayoutsListAway) {
    NewsDlg dialog;
    dialog.m_splitLayout = false;
    dialog.StartUp(nullptr);
    dialog.SetClientSize({404, 304});
    EXPECT_EQ(dialog.m_list.GetRectInParent(), CRect(2, 2, 402, 299));

    NMITEMACTIVATE click{.hdr = {.code = NM_DBLCLK}, .iItem = 1};
    dialog.m_list.SendNotification(click.hdr);
    EXPECT_EQ(dialog.m_currentItem, 1);
    EXPECT_EQ(dialog.m_list.GetRectInParent(), CRect(2, 300, 402, 302));
    EXPECT_EQ(dialog.m_webView->GetRectInParent(), CRect(2, 2, 402, 299));
}

TEST(ListInfoTextTest, PlainTextBecomesParagraphs) {
    const std::pair<CString, CString> cases[] = {
        {L"", L""}, {L"a<b\r\nc", L"a&lt;b</p><p>c</p>"}, {L"& >", L"&&nbsp;&gt;</p>"}, {L"\r", L"</p>"}};
    for (auto [text, html] : cases) {
        CYKBaseListInfoDlg::StrToHTML(text);
        EXPECT_EQ(text, html);
    }
}

TEST(ListInfoTextTest, OnlyKnownAndClosedMacrosAreExpanded) {
    CMap macros;
    macros.SetAt(L"A", L"1[M:A]");
    macros.SetAt(L"E", L"");
    const std::pair<CString, CString> cases[] = {
        {L"x[M:A]y[M:B]z", L"x1[M:A]y[M:B]z"}, {L"][M:E]x[M:A", L"]x[M:A"}, {L"[M:[M:A]]", L"[M:[M:A]]"}};
    for (auto [text, expanded] : cases) {
        CYKBaseListInfoDlg::MacroExtend(text, macros, text);
        EXPECT_EQ(text, expanded);
    }
}

} // namespace
