/*
 * Drags splitter bars with queued mouse messages and checks where the bar and the panes bound to
 * its sides end up. A press makes the bar run its own message loop until the drag ends; then it
 * lays the panes out and, if it has moved, notifies its parent. Panes are objects asked for and
 * given their places through parameters, or plain windows in the case of CYKSplitter. Other tests
 * delete the splitter or its parent at awkward moments, in the middle of a drag included.
 */
#include "support/host_fixture.h"
#include "support/ui.h"

#include <plinth/views.h>

namespace {

// Stands for a pane that takes a bare RECT, with no size word before it, whatever parameter is
// named. It counts how often it is measured, and nothing is enforced on the place it is given.
struct BarePane : CFunctionObjEx {
    explicit BarePane(CRect place) : rect(place) {}
    long SetParam(unsigned long, void* value) override {
        rect = *static_cast<RECT*>(value);
        return OBJR_OK;
    }
    long GetParam(unsigned long, void* value) override {
        *static_cast<RECT*>(value) = rect;
        ++asked;
        return OBJR_OK;
    }
    CRect rect;
    int asked = 0;
};

// The move and the ending are queued before the press is sent, because the press does not return
// until the drag is over; queued after it, they would come too late. Coordinates are the bar's
// own, and the press is at (2, 2), so the offset is added to that. Capture must be given back by
// then.
void Drag(CWnd& bar, CPoint by, UINT ending = WM_LBUTTONUP, WPARAM key = 0) {
    bar.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(2 + by.x, 2 + by.y));
    bar.PostMessage(ending, key);
    ::SendMessageW(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    EXPECT_EQ(::GetCapture(), nullptr);
}

struct SplitterUiTest : test::HostTest {
    SplitterUiTest() {
        bar->Create(WS_VISIBLE, {100, 0, 104, 200}, &frame, 9, SPLITTER_VERTICAL);
        bar->BindObj(&left, SPLITTER_LEFT, 50);
        bar->BindObj(&right, SPLITTER_RIGHT, 80);
    }
    test::Frame frame{WS_VISIBLE};
    BarePane left{{0, 0, 100, 200}};
    BarePane right{{104, 0, 300, 200}};
    // Declared last, so that it goes first and never outlives the panes and the frame it points
    // to. Being a pointer lets a test delete it early.
    std::unique_ptr<CObjSplitter> bar = std::make_unique<CObjSplitter>();
};

TEST_F(SplitterUiTest, ADragStopsAtThePanesMinimumsAndTellsTheParent) {
    // The right pane is 196 wide and must keep 80, which leaves 116 of the 200 asked for: the bar
    // goes from 100 to 216. The 30 downwards count for nothing on a vertical bar.
    Drag(*bar, {200, 30});
    EXPECT_EQ(bar->GetRectInParent(), CRect(216, 0, 220, 200));
    EXPECT_EQ(left.rect, CRect(0, 0, 216, 200));
    EXPECT_EQ(right.rect, CRect(220, 0, 300, 200));
    ASSERT_EQ(frame.notifications.size(), 1u);
    EXPECT_EQ(frame.notifications[0].code, 0x102u);
    EXPECT_EQ(frame.notifications[0].idFrom, 9u);

    // The right pane is at its minimum already, so this drag moves nothing, and a drag that moves
    // nothing must not notify.
    Drag(*bar, {5, 0});
    Drag(*bar, {0, 0});
    EXPECT_EQ(frame.notifications.size(), 1u);

    // Escape ends the drag but keeps where it got to: 216 - 190 is 26, held at the left pane's
    // minimum of 50. A press of the right button ends it the same way.
    Drag(*bar, {-190, 0}, WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(left.rect.right, 50);
    Drag(*bar, {7, 0}, WM_RBUTTONDOWN);
    EXPECT_EQ(left.rect.right, 57);
}

TEST_F(SplitterUiTest, TheTightestPaneWinsAndOneBelowItsMinimumPushesBackAsFarAsItIsWide) {
    BarePane tight({104, 0, 200, 50});
    bar->BindObj(&tight, SPLITTER_RIGHT);
    bar->SetMinLimit(&tight, 66);
    // Zero does not replace the limit of 66. The pane is 96 wide, so the bar can go 30 to the
    // right, to 134, although the other pane would allow 116.
    bar->SetMinLimit(&tight, 0);
    Drag(*bar, {100, 0});
    EXPECT_EQ(tight.rect.left, 134);
    bar->UnbindObj(&tight);

    // The left pane's minimum is 50. Short by no more than its width, it gets its minimum; shorter, it is closed.
    const std::pair<LONG, CRect> cases[] = {
        {70, {70, 0, 120, 200}}, {75, {75, 0, 125, 200}}, {76, {76, 0, 76, 200}}, {110, {110, 0, 110, 200}}};
    // A width of 30 is short by 20, which is no more than 30, so the pane grows to 50. At 25 it is
    // short by 25 and still grows; at 24 it is short by 26 and is closed. A right edge left of the
    // left one closes it too.
    for (const auto& [leftEdge, after] : cases) {
        bar->MoveWindow({100, 0, 104, 200});
        left.rect = {leftEdge, 0, 100, 200};
        Drag(*bar, {-1, 0});
        EXPECT_EQ(left.rect, after) << leftEdge;
    }
    EXPECT_EQ(tight.rect.left, 134);
}

TEST_F(SplitterUiTest, EachMoveMeasuresOnlyThePanesThatTheBarMovesTowards) {
    for (const LONG by : {20, -20}) {
        // A move that the system makes of its own, from where the pointer really is, then goes the same way.
        POINT end{2 + by, 2};
        ::ClientToScreen(bar->m_hWnd, &end);
        const test::CursorAt placed(end);
        left.asked = right.asked = 0;
        // A stop halfway makes two moves in one drag, so the pane ahead is measured for both and
        // once more by the layout.
        bar->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(2 + by / 2, 2));
        Drag(*bar, {by, 0});
        // The ties hold references, so the counts read below are those of the fixture's panes.
        const auto& [ahead, behind] = by > 0 ? std::tie(right, left) : std::tie(left, right);
        EXPECT_GE(ahead.asked, 3) << by;
        EXPECT_EQ(behind.asked, 1) << by << ": only by the layout after the drag";
    }
}

TEST_F(SplitterUiTest, APaneThatWantsASizeWordIsLeftOut) {
    CYBaseView view;
    view.Create(L"", 0, {104, 30, 120, 60}, &frame, 1);
    bar->UnbindAllObjs(SPLITTER_RIGHT);
    // Had this pane's minimum of 10 been counted, its width of 16 would have stopped the bar after
    // 6. Instead the bar goes the full 250.
    bar->BindObj(&view, SPLITTER_RIGHT, 10);
    Drag(*bar, {250, 0});
    EXPECT_EQ(left.rect.right, 350);
    EXPECT_EQ(right.rect.left, 104);
    EXPECT_EQ(view.GetRectInParent(), CRect(104, 30, 120, 60));
}

TEST_F(SplitterUiTest, TheTrackingLineComesAndGoesEvenWithASplitterDeletedMidDrag) {
    const COLORREF before = test::PixelAt(frame, {130, 50});
    bar->SetSplitterMovColor(RGB(0, 255, 0));
    // The system may send the captured bar a move of its own, from where the pointer really is: let that agree.
    POINT grip{30, 0};
    ::ClientToScreen(bar->m_hWnd, &grip);
    const test::CursorAt placed(grip);
    bar->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, 0));
    test::WhenPumping([&] {
        // The line is drawn by inverting with its colour, so drawing it a second time brings the
        // old pixels back. That is how it must vanish although the splitter is deleted here,
        // inside the drag's own loop.
        EXPECT_EQ(test::PixelAt(frame, {130, 50}), before ^ RGB(0, 255, 0));
        bar.reset();
    });
    ::SendMessageW(bar->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(test::PixelAt(frame, {130, 50}), before);
    // A drag that loses its splitter lays nothing out.
    EXPECT_EQ(left.rect.right, 100);
}

TEST_F(SplitterUiTest, APressWhileTheSplitterIsReleasedMovesNothing) {
    // Tries a whole drag from inside the release notice, while the splitter is being destroyed. As
    // in Drag, the messages that would end it are queued before the press.
    struct Presser : CFunctionObjEx {
        long ListenerFunc(unsigned, void*, CFunctionObj*) override {
            ::PostMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40, 2));
            ::PostMessageW(window, WM_LBUTTONUP, 0, 0);
            ::SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
            return 0;
        }
        HWND window = nullptr;
    } presser;
    // Noted now, since the splitter can't be asked for its handle once it is gone.
    presser.window = bar->m_hWnd;
    bar->RegisterListener(&presser, OBJEVENT_RELEASED);
    bar.reset();
    // Clears the mouse messages still queued, in case the refused press never read them.
    test::PumpMessages();
    EXPECT_EQ(left.rect, CRect(0, 0, 100, 200));
    EXPECT_EQ(right.rect, CRect(104, 0, 300, 200));
    EXPECT_FALSE(::IsWindow(presser.window));
}

TEST_F(SplitterUiTest, TheBarsPlaceFollowsFromItsPanes) {
    CObjSplitter across;
    across.Create(0, {}, &frame, 1, SPLITTER_HORIZONTAL);
    BarePane upper({5, 0, 100, 80}), upperRight({100, 0, 260, 80}), lower({20, 80, 200, 150});
    across.BindObj(&upper, SPLITTER_TOP);
    across.BindObj(&upperRight, SPLITTER_TOP);
    across.BindObj(&lower, SPLITTER_BOTTOM);
    // A pane on a side that a horizontal bar doesn't have must be ignored; counted, its left edge
    // of 0 would pull the bar's from 5 to 0.
    across.BindObj(&left, SPLITTER_LEFT);

    CRect place;
    across.GetSplitterWndRect(place, FALSE);
    // The bar spans the panes above it, from 5 to 260, and starts at their bottom edge of 80. It
    // is 4 thick although it was created with an empty rectangle.
    EXPECT_EQ(place, CRect(5, 80, 260, 84));
    EXPECT_EQ(lower.rect.top, 80);
    // Laying out twice must give the same result: the lower pane moves from 80 to 84 once and does
    // not creep on.
    for (int time = 0; time < 2; ++time) {
        const int asked = upper.asked;
        across.GetSplitterWndRect(place, TRUE);
        EXPECT_EQ(place, CRect(5, 80, 260, 84));
        EXPECT_EQ(lower.rect, CRect(20, 84, 200, 150));
        EXPECT_EQ(upper.asked, asked + 1); // Measured, but not moved.
    }
}

TEST_F(SplitterUiTest, ThePlainSplitterDragsWindows) {
    CYKSplitter plain;
    CWnd upper, lower;
    upper.Create(nullptr, L"", 0, {0, 0, 90, 100}, &frame, 1);
    lower.Create(nullptr, L"", 0, {0, 103, 90, 200}, &frame, 2);
    plain.Create(WS_VISIBLE, {0, 100, 90, 103}, &frame, 3, SPLITTER_HORIZONTAL);
    plain.BindWnd(&upper, SPLITTER_TOP, 20);
    plain.BindWnd(&lower, SPLITTER_BOTTOM);
    // 100 - 95 would leave the upper window 5, so its minimum of 20 holds, and the lower one
    // starts 3 further down, behind the bar.
    Drag(plain, {0, -95});
    EXPECT_EQ(upper.GetRectInParent(), CRect(0, 0, 90, 20));
    EXPECT_EQ(lower.GetRectInParent(), CRect(0, 23, 90, 200));
}

using Splitter = test::HostTest;

TEST_F(Splitter, KeepsItsParentThroughTheParentsMovesAndNeverADeadOne) {
    struct Exposed : CObjSplitter {
        using CObjSplitter::CObjSplitter;
        using CObjSplitter::m_parent;
    };
    CFunctionObjEx grandParent;
    auto parent = std::make_unique<CFunctionObjEx>();
    auto splitter = std::make_unique<Exposed>(parent.get());
    test::Frame frame;
    splitter->Create(WS_VISIBLE, {0, 0, 4, 50}, &frame, 1, SPLITTER_VERTICAL);

    // Every parameter is accepted, even without a value, and has no effect. The window is still
    // visible afterwards, although the show parameter with null was among them.
    for (unsigned long id = 0; id <= IDOBJP_BORDER; ++id) {
        EXPECT_EQ(splitter->SetParam(id, nullptr), OBJR_OK);
        EXPECT_EQ(splitter->GetParam(id, nullptr), OBJR_OK);
    }
    EXPECT_EQ(splitter->SetParam(IDOBJP_PARENT, &grandParent), OBJR_OK);
    EXPECT_TRUE(splitter->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(splitter->m_parent, parent.get());

    // The parent asks its children to follow it, which a splitter does not.
    EXPECT_EQ(parent->SetParam(IDOBJP_PARENT, &grandParent), OBJR_OK);
    EXPECT_EQ(splitter->m_parent, parent.get());
    // The splitter outlives its parent here and must be told, or it would keep a dangling pointer.
    parent.reset();
    EXPECT_EQ(splitter->m_parent, nullptr);

    parent = std::make_unique<CFunctionObjEx>();
    splitter = std::make_unique<Exposed>(parent.get());
    // Now the splitter goes first. The parent must have forgotten it before its next call, which
    // might otherwise be passed on to a deleted child.
    splitter.reset();
    EXPECT_EQ(parent->SetParam(IDOBJP_SHOW, nullptr), OBJR_OK);
}

} // namespace
