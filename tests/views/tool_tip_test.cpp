/*
 * Checks the size, place, painting and closing of the tip window, measuring text with the same
 * font on a separate device context. A tip is 12 larger than its text in both directions, 6 on
 * each side, and gets one more line when its cancel link is shown. It shows either a text or a
 * list of coloured items, and closes through the link, a clickable item, its timer or its owner's
 * end. The last test covers the buffered device context.
 */
#include "support/host_fixture.h"
#include "support/ui.h"

#include <plinth/views.h>

#include <util/draw.h>

namespace {

struct ToolTipUiTest : test::HostTest {
    ToolTipUiTest() {
        font.Make(2001, 2001);
        ::SelectObject(ruler, font);
        lineHeight = GetTextHeight(ruler);
    }
    // Worked out from the present size, because showing or hiding the link moves the corner.
    CPoint LinkPoint() const { return {tip.GetClientRect().right - 5, tip.GetClientRect().bottom - 5}; }

    // Declared before the ruler, so it is destroyed after the device context into which it is
    // selected.
    plinth::ConfiguredFont font;
    util::Canvas ruler{nullptr, {1, 1}};
    int lineHeight = 0;
    test::Frame owner{WS_VISIBLE};
    CToolTipX tip;
};

TEST_F(ToolTipUiTest, TheTipFitsItsTextAndItsLinkClosesItOnlyWhileShown) {
    ASSERT_TRUE(tip.Create(&owner, L"a\na much longer line\n", 200, 150));
    const int width = GetTextWidth(ruler, L"a much longer line") + 12;
    // Two lines and not three: a line break at the very end adds none.
    EXPECT_EQ(tip.GetWindowRect(), CRect({200, 150}, {width, 2 * lineHeight + 12}));
    EXPECT_EQ(test::PixelAt(tip, {1, 1}), ::GetSysColor(COLOR_INFOBK));
    // Showing the tip must not take the activation away from another window.
    EXPECT_NE(::GetActiveWindow(), tip.m_hWnd);

    tip.SetShowCancel(TRUE);
    EXPECT_EQ(tip.GetWindowRect().Height(), 3 * lineHeight + 12);
    const CPoint link = LinkPoint();
    tip.SetShowCancel(FALSE);
    // Both the place where the link was and the corner where it would be now must be dead while
    // the link is hidden.
    test::Click(tip, link);
    test::Click(tip, LinkPoint());
    ASSERT_TRUE(tip.HasWindow());

    tip.SetShowCancel(TRUE);
    test::Click(tip, link);
    EXPECT_FALSE(tip.HasWindow());
}

TEST_F(ToolTipUiTest, ALineBetweenOthersCountsEvenEmptyAndTheLinkSetsTheLeastWidth) {
    const int linkWidth = GetTextWidth(ruler, L"取消") + 12;
    struct Case {
        const wchar_t* text;
        BOOL link;
        int width, lines;
    };
    // Without text or link just the margins of 12 remain. With the link alone its line counts as
    // the first, and a text narrower than the link gets the link's width.
    const Case cases[] = {
        {L"a\n\nbb", FALSE, GetTextWidth(ruler, L"bb") + 12, 3},
        {L"", FALSE, 12, 0},
        {L"", TRUE, linkWidth, 1},
        {L"i", TRUE, std::max(linkWidth, GetTextWidth(ruler, L"i") + 12), 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Set before the window exists, so the choice has to last into Create.
        tip.SetShowCancel(each.link);
        ASSERT_TRUE(tip.Create(&owner, each.text, 200, 150));
        EXPECT_EQ(tip.GetWindowRect(), CRect({200, 150}, {each.width, each.lines * lineHeight + 12}));
        EXPECT_EQ(::GetWindow(tip.m_hWnd, GW_OWNER), owner.m_hWnd);
        tip.DestroyWindow();
    }

    // A new text waits for the next layout.
    tip.SetShowCancel(FALSE);
    tip.Create(&owner, L"i", 200, 150);
    const CRect before = tip.GetWindowRect();
    tip.SetText(L"a much longer text than before");
    EXPECT_EQ(tip.GetWindowRect(), before);
}

TEST_F(ToolTipUiTest, AClickOnAClickableItemPostsItsCommandAndCloses) {
    tip.Create(&owner, L"", 200, 150);
    // The result is the number of items so far. The empty item is refused, so the count stays at
    // 1. A break inside an item starts no new line either, which is why two items are two lines
    // high.
    EXPECT_EQ(tip.AddItem(L"标\n题", RGB(0, 0, 0), false, 70), 1);
    EXPECT_EQ(tip.AddItem(L"", RGB(0, 0, 0)), 1);
    EXPECT_EQ(tip.AddItem(L"■■■", RGB(200, 0, 0), true, 71), 2);
    EXPECT_EQ(tip.GetWindowRect().Height(), 2 * lineHeight + 12);

    // The middle of the second line: the margin of 6, one whole line and half of another.
    const int secondLine = 6 + lineHeight + lineHeight / 2;
    // The middle of the last square, a solid glyph, so the pixel there has the item's pure colour.
    const int lastSquare = 6 + GetTextWidth(ruler, L"■■■") - GetTextWidth(ruler, L"■") / 2;
    EXPECT_EQ(test::PixelAt(tip, {lastSquare, secondLine}), RGB(200, 0, 0));

    // The first item has a command, 70, but isn't clickable, so nothing is sent and the tip stays.
    test::Click(tip, {8, 8});
    ASSERT_TRUE(tip.HasWindow());
    test::Click(tip, {8, secondLine});
    // The command is posted, not sent, so it reaches the owner with this pumping.
    test::PumpMessages();
    EXPECT_EQ(owner.commands, std::vector<WPARAM>{71});
    EXPECT_FALSE(tip.HasWindow());
    EXPECT_EQ(tip.GetItemCount(), 0);
}

TEST_F(ToolTipUiTest, AnItemsLastWordStaysOnItsLine) {
    tip.Create(&owner, L"", 200, 150);
    tip.AddItem(L"■■ ■", RGB(200, 0, 0));
    // Were the item broken at its blank, the last square would fall to a line below and be missing
    // here.
    const int lastSquare = 6 + GetTextWidth(ruler, L"■■ ■") - GetTextWidth(ruler, L"■") / 2;
    EXPECT_EQ(test::PixelAt(tip, {lastSquare, 6 + lineHeight / 2}), RGB(200, 0, 0));
}

TEST_F(ToolTipUiTest, ItsTimerOrItsOwnerTakesTheTipAndItsItemsAway) {
    tip.Create(&owner, L"text", 200, 150);
    tip.SetAutoHide(1);
    // Zero takes the timer back. The wait of 50 ms is long enough for a timer of 1 ms to fire if
    // it were still running.
    tip.SetAutoHide(0);
    ::Sleep(50);
    test::PumpMessages();
    ASSERT_TRUE(tip.HasWindow());
    tip.SetAutoHide(1);
    EXPECT_TRUE(test::PumpUntil([&] { return !tip.HasWindow(); }));

    tip.Create(&owner, L"", 200, 150);
    tip.AddItem(L"item", 0);
    // An owned window is destroyed along with its owner, so the tip has to drop its items without
    // being asked to close.
    owner.DestroyWindow();
    EXPECT_EQ(tip.GetItemCount(), 0);
}

TEST_F(ToolTipUiTest, WithoutAPlaceTheTipGoesToTheCursor) {
    const test::CursorAt placed({300, 250});
    // Read back, because the system may not have put the pointer exactly where it was asked to.
    POINT cursor{};
    ::GetCursorPos(&cursor);
    tip.Create(&owner, L"x");
    EXPECT_EQ(tip.GetWindowRect().left, cursor.x);
    EXPECT_EQ(tip.GetWindowRect().top, cursor.y);
    // Measuring without a device context or without a text gives 0.
    EXPECT_EQ(GetTextWidth(nullptr, L"x"), 0);
    EXPECT_EQ(GetTextWidth(ruler, nullptr), 0);
}

TEST(MemDC, DrawingReachesTheTargetOnlyAtTheEnd) {
    util::Canvas target(CClientDC(nullptr), {8, 8});
    YKDRAWFUN::FillSolidRect(target, {0, 0, 8, 8}, RGB(1, 1, 1));
    {
        // The fill goes beyond this area, but only these 4 by 4 pixels are copied when the inner
        // scope ends. (3, 3) is the last of them, as right and bottom are exclusive.
        const RECT area{0, 0, 4, 4};
        const CMemDC dc(&target, &area);
        YKDRAWFUN::FillSolidRect(dc, {0, 0, 8, 8}, RGB(9, 8, 7));
        EXPECT_EQ(::GetPixel(target, 3, 3), RGB(1, 1, 1));
    }
    EXPECT_EQ(::GetPixel(target, 3, 3), RGB(9, 8, 7));
    EXPECT_EQ(::GetPixel(target, 4, 4), RGB(1, 1, 1));
}

} // namespace
