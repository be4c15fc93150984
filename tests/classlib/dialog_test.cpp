#include "support/ui.h"

#include <classlib/app.h>
#include <classlib/controls.h>
#include <commres/resource_ids.h>
#include <util/base_wnd.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

HINSTANCE Resources() {
    return ::LoadLibraryW(L"CommRes.dll");
}

class NameDialog : public CBaseDlg {
public:
    explicit NameDialog(CWnd* parent) : CBaseDlg(IDD_POOL_RENAME, parent) {}

    long YkPreTranslateMsg(MSG* message) override {
        return message->wParam == swallowedKey ? YKMSG_HANDLED : YKMSG_PASS;
    }

    CEdit edit;
    CString name = L"旧";
    WPARAM swallowedKey = VK_F1;

protected:
    void DoDataExchange(CDataExchange* exchange) override {
        DDX_Control(exchange, IDC_POOL_NAME_EDIT, edit);
        DDX_Text(exchange, IDC_POOL_NAME_EDIT, name);
    }
};

TEST(DialogUiTest, AModalRunDisablesItsOwnerFiltersKeysAndExchangesData) {
    test::Frame owner(WS_VISIBLE);
    NameDialog dialog(&owner);
    dialog.swallowedKey = VK_ESCAPE;
    test::WhenPumping([&] {
        EXPECT_FALSE(::IsWindowEnabled(owner.m_hWnd));
        EXPECT_TRUE(dialog.IsDoModal());
        EXPECT_EQ(dialog.GetWindowText(), L"保存股票池");
        EXPECT_EQ(dialog.edit.GetWindowText(), L"旧");
        dialog.edit.SetWindowText(L"新");
        dialog.edit.PostMessage(WM_KEYDOWN, VK_ESCAPE);
        dialog.edit.PostMessage(WM_KEYDOWN, VK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(Resources()), IDOK);
    EXPECT_EQ(dialog.name, L"新");
    EXPECT_TRUE(::IsWindowEnabled(owner.m_hWnd));
    EXPECT_FALSE(dialog.HasWindow() || dialog.edit.HasWindow() || dialog.IsDoModal());
    EXPECT_NE(AfxGetResourceHandle(), Resources());
}

TEST(DialogUiTest, AModalRunEndsWithItsWindowItsObjectOrTheProgram) {
    test::Frame owner(WS_VISIBLE);
    std::unique_ptr<NameDialog> dialog;
    const std::function<void()> endings[] = {[&] { dialog->PostMessage(WM_CLOSE); }, [&] { dialog->DestroyWindow(); },
                                             [&] { dialog.reset(); }, [] { ::PostQuitMessage(3); }};
    for (const auto& ending : endings) {
        dialog = std::make_unique<NameDialog>(&owner);
        test::WhenPumping(ending);
        EXPECT_EQ(dialog->DoModal(Resources()), IDCANCEL);
        EXPECT_TRUE(::IsWindowEnabled(owner.m_hWnd));
    }
    MSG quit{};
    EXPECT_TRUE(::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(CBaseDlg(1).DoModal(Resources()), -1);
}

TEST(Dialog, TheListTemplateHoldsWorkingControls) {
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_LIST_INFO, nullptr, Resources()));
    CListCtrl list;
    CTabCtrl tabs;
    ASSERT_TRUE(list.SubclassWindow(::GetDlgItem(dialog.m_hWnd, IDC_INFO_LIST)));
    ASSERT_TRUE(tabs.SubclassWindow(::GetDlgItem(dialog.m_hWnd, IDC_INFO_TABS)));

    EXPECT_EQ(tabs.InsertItem(0, L"公告"), 0);
    list.InsertColumn(0, L"标题", 100);
    list.InsertItem(0, L"one");
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetItemState(0, LVIS_SELECTED), UINT{LVIS_SELECTED});
    EXPECT_GT(list.GetItemRect(0).Height(), 0);
    EXPECT_EQ(list.GetItemRect(1), CRect());
}

} // namespace
