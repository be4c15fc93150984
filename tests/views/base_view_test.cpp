#include "support/host_fixture.h"
#include "support/log_recorder.h"
#include "support/ui.h"

#include "host/services/block_dialogs.h"

#include <plinth/views.h>

#include <util/draw.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kContent = RGB(1, 200, 3);

struct View : CYBaseView {
    using CYBaseView::AddToSelfBlock;
    using CYBaseView::m_rights;
    using CYBaseView::m_scrollBuddies;

    void OnDraw(CDC* dc) override { YKDRAWFUN::FillSolidRect(*dc, {0, 0, 10, 10}, kContent); }
    void RefreshView(bool all) override { events += all ? "all " : "some "; }
    void SetupScroll(BOOL first) override { events += first ? "first " : "second "; }
    long YkPreTranslateMsg(MSG* message) override { return message->wParam == takenKey; }
    int OnYkObjUpdateCommand(void* item) override {
        updated.push_back(static_cast<CCmdUI*>(item)->m_nID);
        return 1;
    }

    std::string events;
    std::vector<UINT> updated;
    WPARAM takenKey = 0;
};

struct MenuListener : CFunctionObjEx {
    explicit MenuListener(CFunctionObj& view) {
        view.RegisterListener(this, OBJEVENT_BUILDMENU);
        view.RegisterListener(this, OBJEVENT_MENUCOMMAND);
    }
    long ListenerFunc(unsigned eventId, void* data, CFunctionObj*) override {
        if (eventId == OBJEVENT_MENUCOMMAND) {
            commands.push_back(reinterpret_cast<UINT_PTR>(data));
        } else {
            auto* event = static_cast<tagBuildMenuEvent*>(data);
            ::AppendMenuW(event->menu, MF_STRING, event->nextCommandId++, L"加入自选");
        }
        return 0;
    }
    std::vector<UINT_PTR> commands;
};

// What the font service is asked, as "make 1" or "free 1": a font is named by the id that made it.
class FontCalls {
public:
    FontCalls() {
        s_recorder = this;
        m_fonts.CreateFont = [](HFONT* font, DWORD id, DWORD defaultId, const wchar_t* name) {
            const long answer = s_recorder->m_saved.CreateFont(font, id, defaultId, name);
            s_recorder->m_made[*font] = id;
            s_recorder->calls.push_back("make " + std::to_string(id));
            return answer;
        };
        m_fonts.DeleteFont = [](HFONT font) {
            s_recorder->calls.push_back("free " + std::to_string(s_recorder->m_made[font]));
            return s_recorder->m_saved.DeleteFont(font);
        };
    }
    FontCalls(const FontCalls&) = delete;
    FontCalls& operator=(const FontCalls&) = delete;
    ~FontCalls() {
        m_fonts = m_saved;
        s_recorder = nullptr;
    }

    std::vector<std::string> calls;

private:
    static inline FontCalls* s_recorder = nullptr;
    _IFontFuncs& m_fonts = *host::SampleHost::Config().pFont;
    const _IFontFuncs m_saved = m_fonts;
    std::map<HFONT, DWORD> m_made;
};

struct BaseView : test::HostTest {
    explicit BaseView(DWORD frameStyle = 0) : frame(frameStyle) {
        view.Create(L"", WS_VISIBLE, {10, 20, 410, 220}, &frame, 1);
    }
    test::Frame frame;
    View view;
};

struct BaseViewUiTest : BaseView {
    BaseViewUiTest() : BaseView(WS_VISIBLE) {}
};

TEST_F(BaseViewUiTest, ListenersFillTheContextMenuAndHearTheChoice) {
    view.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(200, 200)); // With nobody listening, it returns at once.
    const MenuListener first(view);
    const MenuListener second(view);
    test::WhenPumping([&] {
        for (const WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN})
            view.PostMessage(WM_KEYDOWN, key);
    });
    view.SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(200, 200));
    test::PumpMessages();
    EXPECT_EQ(view.updated, (std::vector<UINT>{18000, 18001}));

    for (const WPARAM command : {17999, 18998, 18999})
        view.YkWindowProc(WM_COMMAND, command, 0);
    EXPECT_EQ(first.commands, (std::vector<UINT_PTR>{18001, 18998}));
}

TEST_F(BaseViewUiTest, ThePlaceholderStandsInForTheContentWhileRightsAreLacking) {
    EXPECT_EQ(test::PixelAt(view, {5, 5}), kContent);

    short needed = 6;
    view.m_rights.SetRights(&needed, 1, RIGHTSMODE_ANY);
    view.Invalidate();
    EXPECT_EQ(test::PixelAt(view, {5, 5}), RGB(0, 0, 0));
    EXPECT_EQ(test::PixelAt(view, {399, 50}), RGB(0xA8, 0, 0));

    account.rights.insert(needed);
    SetColor(COLORID_BACKGROUND, RGB(9, 9, 90));
    view.YkWindowProc(MSG_CFGCHANGED, CFGCHANGE_COLORS, 0);
    view.Invalidate();
    EXPECT_EQ(test::PixelAt(view, {5, 5}), kContent);
    EXPECT_EQ(test::PixelAt(view, {399, 50}), RGB(9, 9, 90));
}

TEST_F(BaseViewUiTest, OnlyAShowAfterAHideRefreshesEverythingAndTellsTheHost) {
    view.SetParam(IDOBJP_SHOW, &view);
    EXPECT_EQ(notifier.posted, test::Messages{});
    view.SetParam(IDOBJP_SHOW, nullptr);
    EXPECT_FALSE(view.IsWindowVisible());
    view.SetParam(IDOBJP_SHOW, &view);
    view.SetParam(IDOBJP_SHOW, &view);
    EXPECT_TRUE(view.IsWindowVisible());
    EXPECT_EQ(view.events, "some all some ");
    EXPECT_EQ(notifier.posted, (test::Messages{{MSG_WANTEDMARKETSCHANGED}, {MSG_WANTEDMARKETSCHANGED}}));

    tagFocusParam focus{.focus = TRUE};
    view.SetParam(IDOBJP_FOCUS, &focus);
    EXPECT_TRUE(view.HasFocus());
}

TEST_F(BaseView, HooksSeeTheirMessagesFirstForAsLongAsTheHostKnowsThem) {
    View first;
    View second;
    first.takenKey = 'A';
    second.takenKey = 'B';
    view.takenKey = 'C';
    const auto takenKeys = [&](UINT id) {
        std::string keys;
        for (const char key : {'A', 'B', 'C'}) {
            MSG message{.hwnd = view.m_hWnd, .message = id, .wParam = static_cast<WPARAM>(key)};
            keys.append(view.SendMessage(MSG_PRETRANSLATE, reinterpret_cast<WPARAM>(&message)), key);
        }
        return keys;
    };

    unsigned messages[] = {WM_KEYDOWN, 0, WM_KEYUP};
    tagMsgHookParam hook{.hook = &first, .messages = messages, .count = 3};
    EXPECT_EQ(view.SetParam(IDOBJP_MSGHOOK, &hook), 0);
    view.YkSetPreTranslateMsgHook(&second, &messages[2], 1);
    EXPECT_EQ(takenKeys(WM_KEYDOWN), "AC");
    EXPECT_EQ(takenKeys(WM_KEYUP), "BC");
    EXPECT_EQ(takenKeys(0), "C");

    tagMsgUnhookParam unhook{.hook = &first};
    EXPECT_EQ(view.SetParam(IDOBJP_MSGUNHOOK, &unhook), OBJR_OK);
    EXPECT_EQ(takenKeys(WM_KEYDOWN), "C");

    bool alive = false;
    sample.Replace<&_IObjFactoryFuncs::IsObjAlive>([&](auto) { return alive; });
    EXPECT_EQ(takenKeys(WM_KEYUP), "C");
    alive = true;
    EXPECT_EQ(takenKeys(WM_KEYUP), "BC");

    hook.cbSize = unhook.cbSize = 4;
    EXPECT_EQ(view.SetParam(IDOBJP_MSGHOOK, &hook), OBJR_BADARG);
    EXPECT_EQ(view.SetParam(IDOBJP_MSGUNHOOK, &unhook), OBJR_BADARG);
}

TEST_F(BaseView, MovingTheWindowIsTimedInTheLog) {
    const test::LogRecorder log;
    tagRectParam place{.rect = {1, 2, 30, 40}};
    EXPECT_EQ(View().SetParam(IDOBJP_RECT, &place), OBJR_OK);
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(view.SetParam(IDOBJP_RECT, &place), OBJR_OK);
    EXPECT_EQ(view.GetRectInParent(), CRect(place.rect));
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Texts()[1].starts_with(
        L"[Performance] CYBaseView::SetParam::IDOBJP_RECT::Begin : CYBaseView::SetParam::IDOBJP_RECT::end = "));
}

TEST_F(BaseView, WindowMessagesFromTheHostReachTheMessageMap) {
    view.YkWindowProc(MSG_SCROLLBUDDY, 1, 11);
    view.YkWindowProc(MSG_SCROLLBUDDY, 7, 22);
    EXPECT_EQ(view.events, "first second ");
    EXPECT_EQ(view.m_scrollBuddies[0], 11);
    EXPECT_EQ(view.m_scrollBuddies[1], 22);
}

TEST_F(BaseView, AddingToABlockUsesTheViewsWindowAndOpensNoReport) {
    const tagYCommodityReference key = Key(L"SH600000");
    EXPECT_EQ(view.AddToSelfBlock(&key, 2), OBJR_OK);
    EXPECT_EQ(sample.Get<host::BlockDialogs>().parentWindows, std::vector{view.m_hWnd});
    EXPECT_TRUE(notifier.openedViews.empty());
    EXPECT_EQ(notifier.posted, (test::Messages{{MSG_CFGCHANGED, 2}, {MSG_CFGCHANGED, 4}}));
}

TEST_F(BaseView, AViewIsReleasedByItsDestructorAloneWhichTakesItsWindowAlong) {
    auto doomed = std::make_unique<View>();
    auto window = reinterpret_cast<HWND>(1);
    EXPECT_EQ(doomed->GetParam(IDOBJP_HWND, &window), OBJR_OK);
    EXPECT_EQ(window, nullptr);
    doomed->Create(L"", 0, {}, &frame, 2);
    doomed->GetParam(IDOBJP_HWND, &window);
    EXPECT_EQ(window, doomed->m_hWnd);
    int releases = 0;
    sample.Spy<&_INotifierFuncs::ObjReleased>([&, object = static_cast<CFunctionObj*>(doomed.get())](
                                                  CFunctionObj* released) { releases += released == object; });

    doomed->Release();
    EXPECT_EQ(releases, 0);
    doomed.reset();
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(::IsWindow(window));
}

TEST_F(BaseView, TabFontsAreRemadeAsAPairAndGoBeforeTheRightsObjectAndTheRelease) {
    FontCalls fonts;
    auto doomed = std::make_unique<View>();
    sample.Spy<&_INotifierFuncs::ObjReleased>(
        [&, object = static_cast<CFunctionObj*>(doomed.get())](CFunctionObj* released) {
            if (released == object)
                fonts.calls.emplace_back("release");
        });
    CYkPageTab tab;
    doomed->ReInitTabColor(&tab);
    doomed->ReInitTabColor(&tab);
    util::Canvas canvas(nullptr, {8, 8});
    RECT area{0, 0, 8, 8};
    doomed->m_rights.DrawRightsView(&canvas, &area);
    doomed.reset();
    EXPECT_EQ(fonts.calls, (std::vector<std::string>{"make 1", "make 2", "free 1", "free 2", "make 1", "make 2",
                                                     "make 2022", "free 1", "free 2", "free 2022", "release"}));
}

} // namespace
