#include "support/host_fixture.h"
#include "support/ui.h"

#include <plinth/views.h>

#include <classlib/app.h>
#include <commres/resource_ids.h>

namespace {

using BaseDlg = test::HostTest;
using BaseDlgUiTest = test::HostTest;

template <class Base>
struct Watched : Base {
    using Base::Base;
    void OnShow() override { events += "show "; }
    void OnHide() override { events += "hide "; }
    std::string events;
};

bool IsVisible(CFunctionObj& object) {
    tagVisibleParam record{.visible = -1};
    EXPECT_EQ(object.GetParam(IDOBJP_VISIBLE, &record), OBJR_OK);
    return record.visible == TRUE;
}

CFunctionObj* ParentOf(CFunctionObj& object) {
    CFunctionObj* parent = nullptr;
    object.GetParam(IDOBJP_PARENT, &parent);
    return parent;
}

TEST_F(BaseDlgUiTest, OnlyOkConfirmsAndTheCallersResourceHandleComesBack) {
    const HINSTANCE callers = ::GetModuleHandleW(nullptr);
    AfxSetResourceHandle(callers);
    CYBaseDlg dialog(IDD_POOL_RENAME);
    const std::pair<std::function<void()>, long> endings[] = {
        {[&] { dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK); }, OBJR_OK},
        {[&] { dialog.PostMessage(WM_KEYDOWN, VK_ESCAPE); }, OBJR_NOTDONE},
        {[&] { dialog.Destroy(); }, OBJR_NOTDONE},
    };
    for (const auto& [ending, answer] : endings) {
        test::WhenPumping(ending);
        EXPECT_EQ(dialog.StartUp(nullptr), answer);
        EXPECT_FALSE(dialog.HasWindow());
        EXPECT_EQ(AfxGetResourceHandle(), callers);
    }
    EXPECT_EQ(CYBaseDlg(1).StartUp(nullptr), OBJR_NOTDONE);
}

// Without a host the library has loaded no resources, and a caller that holds CommRes.dll lends it none.
TEST(BareBaseDlgUiTest, BeforeInitializeTheCallersResourcesAreNotUsed) {
    const HMODULE commRes = ::LoadLibraryW(L"CommRes.dll");
    ASSERT_NE(commRes, nullptr);
    AfxSetResourceHandle(commRes);
    CYBaseDlg dialog(IDD_POOL_RENAME);
    test::WhenPumping([&] {
        if (dialog.HasWindow())
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(dialog.StartUp(nullptr), OBJR_NOTDONE);
    EXPECT_EQ(AfxGetResourceHandle(), commRes);
}

TEST_F(BaseDlg, TakesTheIconOfTheMainWindow) {
    const test::Frame main;
    core.mainWindow = main.m_hWnd;
    const auto icon = reinterpret_cast<LONG_PTR>(::LoadIconW(nullptr, IDI_WARNING));
    ::SetClassLongPtrW(main.m_hWnd, GCLP_HICON, icon);

    CYBaseDlg dialog(IDD_POOL_RENAME);
    ASSERT_TRUE(dialog.Create(IDD_POOL_RENAME));
    EXPECT_EQ(dialog.SendMessage(WM_GETICON, ICON_BIG), icon);
    EXPECT_NE(dialog.SendMessage(WM_GETICON, ICON_SMALL), 0);
}

TEST_F(BaseDlg, OnlyADialogThatAsksForItIsDeletedWithItsWindow) {
    struct SelfDeleting : CYBaseDlg {
        SelfDeleting() : CYBaseDlg(IDD_POOL_RENAME) { m_autoDelete = TRUE; }
    };
    auto* dialog = std::make_unique<SelfDeleting>().release();
    const auto alive = dialog->WatchWnd();
    ASSERT_TRUE(dialog->Create(IDD_POOL_RENAME));
    dialog->Destroy();
    EXPECT_FALSE(alive);
}

TEST_F(BaseDlgUiTest, APopUpIsPlacedShownAndHiddenThroughParameters) {
    test::Frame owner;
    Watched<CYBasePopWnd> popUp;
    EXPECT_EQ(popUp.SetParam(IDOBJP_SHOW, &popUp), OBJR_OK);
    EXPECT_EQ(popUp.events, "");
    ASSERT_TRUE(popUp.Create(L"", 0, {}, &owner));

    // It is placed on the screen, but reports where it is in its owner.
    tagRectParam place{.rect = {110, 120, 210, 170}};
    EXPECT_EQ(popUp.SetParam(IDOBJP_RECT, &place), OBJR_OK);
    EXPECT_EQ(popUp.GetParam(IDOBJP_RECT, &place), OBJR_OK);
    EXPECT_EQ(CRect(place.rect), CRect(10, 20, 110, 70));

    popUp.SetParam(IDOBJP_SHOW, &popUp);
    EXPECT_TRUE(IsVisible(popUp));
    popUp.SetParam(IDOBJP_SHOW, nullptr);
    EXPECT_FALSE(IsVisible(popUp));
    EXPECT_EQ(popUp.events, "show hide ");
    popUp.Destroy();
    EXPECT_FALSE(popUp.HasWindow());
}

TEST_F(BaseDlg, NullAndShortRecordsChangeNothingInAnyWindowObject) {
    test::Frame frame;
    const CRect place(1, 2, 30, 40);
    CYBaseDlg dialog(IDD_SEARCH_BAR);
    CYBasePopWnd popUp;
    CYBaseView view;
    CYkPageTabObj tab;
    dialog.Create(IDD_SEARCH_BAR, &frame);
    popUp.Create(L"", 0, place, nullptr);
    view.Create(L"", 0, place, &frame, 1);
    tab.Create(L"", 0, place, &frame, 2);
    dialog.MoveWindow(place);

    for (CFunctionObj* object : std::initializer_list<CFunctionObj*>{&dialog, &popUp, &view, &tab}) {
        tagRectParam record{.cbSize = 16, .rect = {5, 5, 9, 9}};
        EXPECT_EQ(object->SetParam(IDOBJP_RECT, &record), object == &tab ? OBJR_NOTSUPPORTED : OBJR_OK);
        EXPECT_EQ(object->GetParam(IDOBJP_RECT, &record), OBJR_BADARG);
        for (unsigned long id = 0; id <= IDOBJP_BORDER; ++id) {
            object->SetParam(id, nullptr);
            object->GetParam(id, nullptr);
        }
        record = {};
        EXPECT_EQ(object->GetParam(IDOBJP_RECT, &record), OBJR_OK);
        EXPECT_EQ(CRect(record.rect), place);
    }
}

TEST_F(BaseDlg, AChangedParentPointerNeverDangles) {
    Watched<CFunctionObjEx> holder;
    auto parent = std::make_unique<CFunctionObjEx>();
    auto dialog = std::make_unique<CYBaseDlg>(IDD_POOL_RENAME, nullptr, &holder);
    auto popUp = std::make_unique<CYBasePopWnd>(&holder);
    auto tab = std::make_unique<CYkPageTabObj>(&holder);
    CObjSplitter splitter(&holder);

    for (CFunctionObj* object : std::initializer_list<CFunctionObj*>{dialog.get(), popUp.get(), tab.get(), &splitter})
        EXPECT_EQ(object->SetParam(IDOBJP_PARENT, static_cast<CFunctionObj*>(parent.get())), OBJR_OK);
    EXPECT_EQ(ParentOf(*dialog), parent.get());
    EXPECT_EQ(ParentOf(*popUp), parent.get());
    EXPECT_EQ(ParentOf(*tab), parent.get());

    // The tab is still the holder's child, and hears what the holder hears.
    holder.SetParam(IDOBJP_SHOW, nullptr);
    EXPECT_FALSE(IsVisible(*tab));

    parent.reset();
    EXPECT_EQ(ParentOf(*dialog), nullptr);
    EXPECT_EQ(ParentOf(*popUp), nullptr);
    EXPECT_EQ(ParentOf(*tab), nullptr);
    dialog.reset();
    popUp.reset();
    tab.reset();
    EXPECT_EQ(holder.SetParam(IDOBJP_SHOW, &holder), OBJR_OK);
}

} // namespace
