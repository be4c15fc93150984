#include "support/ui.h"

#include <classlib/wnd.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr UINT kRun = WM_APP;
constexpr UINT kInherited = WM_APP + 1;
constexpr UINT kControl = 7;

class Base : public CWnd {
protected:
    const util::MessageMap* GetMessageMap() const override {
        static const util::MessageMap map{CWnd::GetMessageMap(),
                                          {util::OnMessage<kRun>(&Base::Sum), util::OnMessage<kInherited>(&Base::Sum)}};
        return &map;
    }
    LRESULT Sum(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam) + lParam; }
};

class Probe : public Base {
public:
    explicit Probe(CWnd& parent) { Create(nullptr, L"probe", 0, {10, 20, 110, 70}, &parent, 1); }

    std::function<void()> action = [] {};
    CPoint pressed;
    int gone = 0;

protected:
    const util::MessageMap* GetMessageMap() const override {
        static const util::MessageMap map{
            Base::GetMessageMap(),
            {util::OnMessage<kRun>(&Probe::Run), util::OnMessage<WM_LBUTTONDOWN>(&Probe::OnLButtonDown),
             util::OnClicked(kControl, &Probe::Run), util::OnNotification(NM_FIRST, kControl, &Probe::OnNotice)}};
        return &map;
    }
    void PostNcDestroy() override { ++gone; }

    void Run() {
        const auto survivor = action;
        survivor();
    }
    void OnLButtonDown(UINT, CPoint point) { pressed = point; }
    void OnNotice(NMHDR*, LRESULT* result) { *result = 42; }
};

TEST(Wnd, MessagesFindTheirHandlersUpTheChainOfMaps) {
    test::Frame frame;
    Probe probe(frame);
    int runs = 0;
    probe.action = [&] { ++runs; };

    EXPECT_EQ(probe.SendMessage(kInherited, 2, 3), 5);
    EXPECT_EQ(probe.SendMessage(kRun, 2, 3), 0);
    probe.SendMessage(WM_COMMAND, kControl);
    probe.SendMessage(WM_COMMAND, kControl + 1);
    probe.SendMessage(WM_COMMAND, MAKEWPARAM(kControl, EN_CHANGE), 1);
    EXPECT_EQ(runs, 2);

    probe.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(-4, 9));
    EXPECT_EQ(probe.pressed.x, -4);
    EXPECT_EQ(probe.pressed.y, 9);

    CWnd child;
    child.Create(nullptr, nullptr, 0, {}, &probe, kControl);
    NMHDR header{.code = NM_FIRST};
    EXPECT_EQ(child.SendNotification(header), 42);
    EXPECT_EQ(probe.GetWindowText(), L"probe");
}

TEST(Wnd, AHandlerMayThrowDestroyTheWindowOrDeleteTheObject) {
    test::Frame frame;
    Probe probe(frame);
    probe.action = [] { throw std::runtime_error("from a handler"); };
    EXPECT_EQ(probe.SendMessage(kRun), 0);

    probe.action = [&] { probe.DestroyWindow(); };
    probe.SendMessage(kRun);
    EXPECT_EQ(probe.m_hWnd, nullptr);
    EXPECT_EQ(probe.gone, 1);

    for (const UINT message : {kRun, UINT{WM_COMMAND}}) {
        auto doomed = std::make_unique<Probe>(frame);
        const HWND window = doomed->m_hWnd;
        doomed->action = [&] { doomed.reset(); };
        ::SendMessageW(window, message, kControl, 0);
        EXPECT_FALSE(::IsWindow(window));
        EXPECT_EQ(CWnd::FromHandle(window), nullptr);
    }
}

TEST(Wnd, AnObjectOutlivesItsParentWindowAndCanMakeAnotherWindow) {
    auto frame = std::make_unique<test::Frame>();
    Probe probe(*frame);
    EXPECT_EQ(probe.GetParent(), frame.get());
    EXPECT_FALSE(probe.Create(nullptr, nullptr, 0, {}, frame.get(), 1));

    frame = std::make_unique<test::Frame>();
    EXPECT_EQ(probe.m_hWnd, nullptr);
    EXPECT_TRUE(probe.Create(nullptr, nullptr, 0, {0, 0, 100, 50}, frame.get(), 1));
    probe.CenterWindow();
    EXPECT_EQ(probe.GetRectInParent(), CRect(250, 175, 350, 225));
}

} // namespace
