/*
 * Drives the tab strip through real clicks and object parameters and judges it by pixels,
 * selection and the notifications that its parent frame records. Two of the parameters do their
 * work and still answer OBJR_NOTSUPPORTED, so a caller can't take that answer to mean that nothing
 * happened.
 */
#include "support/host_fixture.h"
#include "support/ui.h"

#include <plinth/views.h>

namespace {

struct PageTabUiTest : test::HostTest {
    PageTabUiTest() {
        tab.Create(L"", WS_VISIBLE, {0, 0, 300, 24}, &frame, 5);
        for (const wchar_t* title : {L"沪深", L"港股", L"期货"})
            tab.AddTab(title);
    }
    // Samples two pixels inside the tab's corner, which is meant to hit its background and not its
    // title.
    COLORREF ColorOfTab(int index) { return test::PixelAt(tab, tab.GetTabRect(index).Shifted(2, 2).TopLeft()); }

    test::Frame frame{WS_VISIBLE};
    CYkPageTabObj tab;
};

TEST_F(PageTabUiTest, AClickSwitchesTabsInTheViewsColours) {
    SetColor(61, RGB(0, 0, 200));
    CYBaseView view;
    view.ReInitTabColor(&tab);
    EXPECT_EQ(ColorOfTab(0), RGB(0, 0, 200));

    test::Click(tab, tab.GetTabRect(1).CenterPoint());
    // Neither a click on the tab already selected nor one past the last tab may notify the parent,
    // so the three clicks leave a single TCN_SELCHANGE.
    test::Click(tab, tab.GetTabRect(1).CenterPoint());
    test::Click(tab, {295, 5});
    EXPECT_EQ(tab.GetCurSel(), 1);
    EXPECT_EQ(ColorOfTab(0), RGB(0, 0, 0));
    EXPECT_EQ(ColorOfTab(1), RGB(0, 0, 200));
    ASSERT_EQ(frame.notifications.size(), 1u);
    EXPECT_EQ(frame.notifications[0].code, static_cast<UINT>(TCN_SELCHANGE));
}

TEST_F(PageTabUiTest, TheBorderFollowsThePlaceThoughPlacingAnswersNotSupported) {
    tab.SetMyBordColor(RGB(1, 2, 250));
    // The strip grows from 300 by 24 to 400 by 60, so the pixels at x = 399 exist only if the new
    // place was taken.
    tagRectParam place{.rect = {0, 0, 400, 60}};
    EXPECT_EQ(tab.SetParam(IDOBJP_RECT, &place), OBJR_NOTSUPPORTED);
    EXPECT_EQ(test::PixelAt(tab, {399, 40}), RGB(1, 2, 250));
    EXPECT_EQ(test::PixelAt(tab, {399, 59}), RGB(1, 2, 250));

    // With a row on top, what lies below belongs to the pages.
    tab.SetLayout(PAGETAB_ROW_ON_TOP, 20);
    tab.SetMyBordColor(RGB(250, 2, 1));
    EXPECT_EQ(test::PixelAt(tab, {399, 10}), RGB(250, 2, 1));
    // Still the earlier border colour: with a row of 20 on top, the second colour reaches y = 10
    // but nothing at y = 40 is painted again.
    EXPECT_EQ(test::PixelAt(tab, {399, 40}), RGB(1, 2, 250));

    EXPECT_EQ(tab.SetParam(IDOBJP_SHOW, nullptr), OBJR_OK);
    EXPECT_FALSE(tab.IsWindowVisible());
}

TEST_F(PageTabUiTest, ItHandsOutItsWindowAndTakesTheFocusThoughFocusingAnswersNotSupported) {
    EXPECT_EQ(test::PixelAt(tab, {299, 10}), RGB(0xA8, 0, 0));
    HWND window = nullptr;
    EXPECT_EQ(tab.GetParam(IDOBJP_HWND, &window), OBJR_OK);
    EXPECT_EQ(window, tab.m_hWnd);

    tagFocusParam focus{.focus = TRUE};
    EXPECT_EQ(tab.SetParam(IDOBJP_FOCUS, &focus), OBJR_NOTSUPPORTED);
    EXPECT_EQ(::GetFocus(), tab.m_hWnd);
}

TEST_F(PageTabUiTest, ArrowsReachTheTabsThatDoNotFit) {
    const int width = tab.GetTabRect(1).right;
    // Just wide enough for two tabs, so the third has to be reached with the arrows at the right
    // edge.
    tab.MoveWindow({0, 0, width, 24});
    for (int click = 0; click < 3; ++click)
        test::Click(tab, {width - 3, 5});
    // The left edge now belongs to whichever tab was scrolled there; selecting index 2 proves that
    // it is the last one.
    test::Click(tab, {3, 5});
    EXPECT_EQ(tab.GetCurSel(), 2);
}

} // namespace
