/*
 * Runs the search bar against a target window that records the texts sent to it. A search starts
 * with Enter in the edit, with a click on the icon or with DoSearch, and goes to the target as
 * MSG_SEARCHTEXT, whose reply DoSearch hands back. Keys reach the bar either through the message
 * pump or offered directly with MSG_PRETRANSLATE, whose result tells what became of them.
 */
#include "support/host_fixture.h"
#include "support/ui.h"

#include <plinth/views.h>

#include <commres/resource_ids.h>

namespace {

// Copies the text while the message is being handled, so nothing depends on how long the sender's
// buffer lives. The unusual reply lets a test recognise it in the result of DoSearch.
struct Target : test::Frame {
    static constexpr LRESULT kReply = 77;
    Target() : Frame(WS_VISIBLE) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == MSG_SEARCHTEXT && wParam == 0) {
            searches.emplace_back(reinterpret_cast<const wchar_t*>(lParam));
            return kReply;
        }
        return Frame::WindowProc(message, wParam, lParam);
    }
    test::Texts searches;
};

struct SearchBarUiTest : test::HostTest {
    SearchBarUiTest() {
        bar.Create(IDD_SEARCH_BAR, &target);
        bar.MoveWindow(CRect({}, CYKSearchBarDlg::BitmapSize()));
        bar.ShowWindow(SW_SHOW);
        bar.SetTargetWnd(target.m_hWnd);
        Edit().SetWindowText(L"浦发");
    }
    CWnd& Edit() { return *bar.GetDlgItem(IDC_SEARCH_EDIT); }
    // The bar gets the address of a local record, so this has to be sent and not posted.
    LRESULT Offer(const CWnd& window, WPARAM key) {
        MSG message{.hwnd = window.m_hWnd, .message = WM_KEYDOWN, .wParam = key};
        return bar.SendMessage(MSG_PRETRANSLATE, reinterpret_cast<WPARAM>(&message));
    }

    Target target;
    CYKSearchBarDlg bar;
};

TEST_F(SearchBarUiTest, EnterSearchesOnlyFromTheEditAndEscapeNeverCloses) {
    target.SetFocus();
    // With the focus outside the edit, Enter is swallowed (1) without a search, and another
    // window's key is left alone (0). Once the edit has the focus, the same key gives 2.
    EXPECT_EQ(Offer(bar, VK_RETURN), 1);
    EXPECT_EQ(Offer(target, 'A'), 0);
    EXPECT_EQ(target.searches, test::Texts{});

    Edit().SetFocus();
    EXPECT_EQ(Offer(target, 'A'), 2);
    // Escape is queued first: had it closed the bar, the Enter behind it would find no text.
    Edit().PostMessage(WM_KEYDOWN, VK_ESCAPE);
    Edit().PostMessage(WM_KEYDOWN, VK_RETURN);
    test::PumpMessages();
    EXPECT_EQ(target.searches, test::Texts{L"浦发"});
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(Offer(Edit(), VK_ESCAPE), 1);
    EXPECT_EQ(bar.DoSearch(), Target::kReply);
}

TEST_F(SearchBarUiTest, TheIconSearchesWhenPressAndReleaseAreBothOnIt) {
    EXPECT_EQ(Edit().GetRectInParent(), CRect(16, 5, 166, 21));
    EXPECT_EQ(test::PixelAt(bar, {10, 12}), RGB(255, 255, 255));
    EXPECT_EQ(test::PixelAt(bar, {174 + 12, 5 + 12}), RGB(0x40, 0x58, 0x80));

    const LPARAM on = MAKELPARAM(174, 5);
    // The icon starts at x = 174, and 190, 16 further on, no longer counts as on it.
    const LPARAM off = MAKELPARAM(190, 5);
    // The check opening each round covers the pairs before it, so both mixed pairs must have
    // searched nothing.
    for (const auto& [press, release] : {std::pair{on, off}, {off, on}, {on, on}}) {
        EXPECT_EQ(target.searches, test::Texts{});
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, press);
        bar.SendMessage(WM_LBUTTONUP, 0, release);
    }
    EXPECT_EQ(target.searches, test::Texts{L"浦发"});
    EXPECT_EQ(::GetCapture(), nullptr);

    POINT icon{180, 10};
    ::ClientToScreen(bar.m_hWnd, &icon);
    // WM_SETCURSOR carries no position, so the pointer itself must be over the icon.
    const test::CursorAt placed(icon);
    EXPECT_EQ(bar.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(bar.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              TRUE);
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));
}

TEST_F(SearchBarUiTest, RoomBeyondTheBitmapTakesTheBackgroundColour) {
    const SIZE bitmap = CYKSearchBarDlg::BitmapSize();
    // Leaves a strip of 40 at the right and of 10 at the bottom, each sampled halfway across.
    bar.MoveWindow(CRect({}, {bitmap.cx + 40, bitmap.cy + 10}));
    bar.SetBkColor(RGB(20, 120, 60));
    EXPECT_EQ(test::PixelAt(bar, {10, 12}), RGB(255, 255, 255));
    EXPECT_EQ(test::PixelAt(bar, {bitmap.cx + 20, 12}), RGB(20, 120, 60));
    EXPECT_EQ(test::PixelAt(bar, {10, bitmap.cy + 5}), RGB(20, 120, 60));
}

} // namespace
