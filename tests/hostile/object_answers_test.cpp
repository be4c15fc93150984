// Function objects besides the page bridge, each with a host that deletes it in the answer of a call that it makes:
// plain objects, views, dialogs and the splitter. They live on guard pages, so that any touch of one after its end
// faults where it happens.
#include "funcobj/probe.h"
#include "support/host_fixture.h"
#include "support/ui.h"

#include "host/services/block_dialogs.h"
#include "host/tables.h"

#include "guarded_object.h"

#include <plinth/views.h>
#include <plinth/webbridge/base_web_windows.h>

#include <commres/resource_ids.h>

namespace test {
namespace {

class ObjectAnswers : public HostTest {
public:
    // The first answer of that slot from now on deletes the object; `ended` tells whether it came.
    template <class Object>
    void EndInAnswerOf(std::string_view slot, Object*& object) {
        ended = false;
        sample.OnAnswer([this, slot = std::string(slot), &object](std::string_view answered) {
            if (answered != slot || !object)
                return;
            sample.OnAnswer(nullptr);
            ended = true;
            delete std::exchange(object, nullptr);
        });
    }

    bool ended = false;

protected:
    ObjectAnswers() { EXPECT_TRUE(GuardPagesEnabled()); }
    ~ObjectAnswers() override { sample.OnAnswer(nullptr); }
};

// The self-block operations of plain objects and of views, which give the dialog their window.
struct View : CYBaseView {
    using CYBaseView::AddToSelfBlock;
    using CYBaseView::DeleteFromSelfBlock;
    using CYBaseView::MoveToSelfBlock;
};

// Each self-block operation, with a host that deletes the owner when it creates the dialog.
template <class Owner>
void ExpectNoDialogWithoutItsOwner(ObjectAnswers& test, host::SampleHost& sample) {
    const tagYCommodityReference key = sample.Get<host::Market>().At(L"SH600000").key;
    tagYBlockInfo target{};
    const std::vector<std::function<long(Owner&)>> operations = {
        [&](Owner& owner) { return owner.AddToSelfBlock(&key, 1); },
        [&](Owner& owner) { return owner.MoveToSelfBlock(&key, 1, target); },
        [&](Owner& owner) { return owner.DeleteFromSelfBlock(key) ? OBJR_OK : OBJR_NOTDONE; },
    };
    for (const auto& operation : operations) {
        auto* owner = NewOnGuardPages<Owner>();
        test.EndInAnswerOf("CreateObj", owner);
        EXPECT_EQ(operation(*owner), OBJR_NOTDONE);
        EXPECT_EQ(owner, nullptr);
        EXPECT_EQ(sample.Get<host::ObjectFactory>().Outstanding(), 0u) << "the dialog goes back to the factory";
    }
    EXPECT_TRUE(sample.Get<host::BlockDialogs>().parentWindows.empty()) << "no dialog is started";
}

TEST_F(ObjectAnswers, ABlockDialogIsNotStartedForAnOwnerThatItsCreationEnded) {
    ExpectNoDialogWithoutItsOwner<CFunctionObjEx>(*this, sample);
    ExpectNoDialogWithoutItsOwner<View>(*this, sample);
}

// The host is asked whether a hook lives before it is set and before it sees a message.
TEST_F(ObjectAnswers, AViewThatTheHostEndsWhileItChecksAHookNeitherKeepsNorCallsIt) {
    struct Hook : CFunctionObjEx {
        int PreTranslateMsgHook(CFunctionObj*, MSG*) override { return ++seen; }
        int seen = 0;
    } hook;
    unsigned messages[] = {WM_KEYDOWN};
    tagMsgHookParam record{.hook = &hook, .messages = messages, .count = 1};
    auto* view = NewOnGuardPages<CYBaseView>();
    EndInAnswerOf("IsObjAlive", view);
    view->SetParam(IDOBJP_MSGHOOK, &record);
    EXPECT_TRUE(ended);

    view = NewOnGuardPages<CYBaseView>();
    view->SetParam(IDOBJP_MSGHOOK, &record);
    MSG key{.message = WM_KEYDOWN};
    EndInAnswerOf("IsObjAlive", view);
    EXPECT_EQ(view->YkObjPreTranslateMsg(&key), 0);
    EXPECT_TRUE(ended);
    EXPECT_EQ(hook.seen, 0);
}

// The object's data request climbs to its parent only while the object is there to receive the reply.
TEST_F(ObjectAnswers, ARequestOfAnObjectThatTheOnlineTestEndedGoesNowhere) {
    Probe parent;
    WORD types[] = {1};
    auto* child = NewOnGuardPages<Probe>(&parent);
    EndInAnswerOf("IsOnline", child);
    EXPECT_EQ(child->PrepareData(1, nullptr, nullptr, nullptr), OBJR_ERROR);
    EXPECT_TRUE(ended);
    EXPECT_EQ(parent.lastRequester, nullptr);

    child = NewOnGuardPages<Probe>(&parent);
    EndInAnswerOf("IsOnline", child);
    EXPECT_EQ(child->CancelPrepareData(types, 1, nullptr), OBJR_NOSERVICE);
    EXPECT_TRUE(ended);
}

// A timer that the host books for an owner that its answer ends is stopped again, also by a host that offers no way to
// stop it.
TEST_F(ObjectAnswers, ATimerForAnOwnerThatTheBookingEndedNeedsNoStopSlot) {
    auto& stop = host::table<_INotifierFuncs>.KillTimer;
    const auto kept = std::exchange(stop, nullptr);
    auto* owner = NewOnGuardPages<Probe>();
    EndInAnswerOf("SetTimer", owner);
    EXPECT_EQ(owner->SetYkTimer(0, 1000), 0u);
    stop = kept;
    EXPECT_TRUE(ended);
}

struct Pane : CFunctionObjEx {
    explicit Pane(CRect place) : rect(place) {}
    long SetParam(unsigned long, void* value) override {
        rect = *static_cast<RECT*>(value);
        return OBJR_OK;
    }
    long GetParam(unsigned long, void* value) override {
        *static_cast<RECT*>(value) = rect;
        if (onAsked)
            std::exchange(onAsked, nullptr)();
        return OBJR_OK;
    }
    CRect rect;
    std::function<void()> onAsked;
};

// Not the host, but a pane that it laid out, ends the splitter here.
TEST_F(ObjectAnswers, ASplitterThatAPaneEndsWhileItIsMeasuredPlacesNothingMore) {
    Frame frame{WS_VISIBLE};
    auto* bar = NewOnGuardPages<CObjSplitter>(nullptr);
    ASSERT_TRUE(bar->Create(WS_VISIBLE, {0, 50, 100, 54}, &frame, 9, SPLITTER_HORIZONTAL));
    Pane top{{0, 0, 100, 50}};
    Pane bottom{{0, 50, 100, 100}};
    bar->BindObj(&top, SPLITTER_TOP);
    bar->BindObj(&bottom, SPLITTER_BOTTOM);
    bottom.onAsked = [&] { delete std::exchange(bar, nullptr); };
    // The bar's rectangle, found between panes that touch, has no height, and the lower pane would be moved.
    RECT place{0, 0, 100, 50};
    bar->GetSplitterWndRect(place, TRUE);
    EXPECT_EQ(bar, nullptr);
    EXPECT_EQ(bottom.rect, CRect(0, 50, 100, 100));
}

using ObjectAnswersUiTest = ObjectAnswers;

// The host's main window gives dialogs their icons.
struct MainWindow {
    MainWindow() {
        const WNDCLASSEXW kind{.cbSize = sizeof(WNDCLASSEXW),
                               .lpfnWndProc = DefWindowProcW,
                               .hInstance = GetModuleHandleW(nullptr),
                               .hIcon = LoadIconW(nullptr, IDI_APPLICATION),
                               .lpszClassName = L"PlinthTestMainWindow"};
        RegisterClassExW(&kind);
        window = CreateWindowExW(0, kind.lpszClassName, L"", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                 kind.hInstance, nullptr);
    }
    ~MainWindow() { DestroyWindow(window); }
    HWND window;
};

TEST_F(ObjectAnswersUiTest, ADialogThatTheHostEndsWhileItOpensIsLeftAlone) {
    const MainWindow main;
    core.mainWindow = main.window;
    auto* dialog = NewOnGuardPages<CYBaseDlg>(IDD_POOL_RENAME);
    EndInAnswerOf("GetMainWnd", dialog);
    EXPECT_EQ(dialog->StartUp(nullptr), OBJR_NOTDONE);
    EXPECT_TRUE(ended);

    // The list dialog goes on to build its panes, whose web control the host is told of.
    for (const char* slot : {"GetMainWnd", "RegisterWebCtrl"}) {
        auto* list = NewOnGuardPages<CYKBaseListInfoDlg>(nullptr, nullptr);
        EndInAnswerOf(slot, list);
        EXPECT_EQ(list->StartUp(nullptr), OBJR_OK);
        EXPECT_TRUE(ended) << slot;
        if (list)
            delete list;
    }
}

} // namespace
} // namespace test
