// Whoever hears that a function object is released finds it whole, and hears it once. The objects live on guard
// pages, so that a part of them that has gone faults when it is touched.
#include "support/page_fixture.h"

#include "guarded_object.h"

#include <plinth/webbridge/base_web_windows.h>

namespace test {
namespace {

// What a call-back of OBJEVENT_RELEASED did, and what it is to do.
struct Hearing {
    std::function<void(CFunctionObj& sender)> act;
    int times = 0;
};

long Hear(LONG_PTR context, void* data, CFunctionObj* sender) {
    auto& hearing = *reinterpret_cast<Hearing*>(context);
    ++hearing.times;
    EXPECT_EQ(data, sender);
    if (hearing.act)
        hearing.act(*sender);
    return 0;
}

class ReleaseEvent : public PageTest {
protected:
    ReleaseEvent() { EXPECT_TRUE(GuardPagesEnabled()); }

    // A web view with its page, as the terminal makes one.
    CYBaseWebView& OpenView() {
        m_view = NewOnGuardPages<CYBaseWebView>();
        EXPECT_TRUE(m_view->Create(L"", WS_CHILD, CRect(0, 0, 200, 100), &holder, 7));
        m_viewControl = dynamic_cast<CMarketWebCtrl*>(m_view->GetDlgItem(CYBaseWebView::kWebCtrlId));
        m_viewPage.emplace(*m_viewControl);
        return *m_view;
    }

    std::wstring CallViewProcess(const wchar_t* keyword, const wchar_t* a1 = nullptr, const wchar_t* a2 = nullptr) {
        CString result;
        CWebProcess::_ObjCallbackFunc(reinterpret_cast<LONG_PTR>(m_viewControl->GetProcess()), keyword, a1, a2, nullptr,
                                      result);
        return result.Str();
    }

    // The page stays usable from inside the deletion.
    void DeleteView() {
        delete std::exchange(m_view, nullptr);
        m_viewPage.reset();
    }

    // Ticks whatever is left: nothing may tick for an owner that has gone.
    void ExpectNoTimerOfTheGone() {
        timers.FireAll();
        for (const auto& [id, timer] : timers.Running())
            EXPECT_TRUE(CFunctionObjEx::IsFuncObj(timer.owner)) << "timer " << id;
    }

    CYBaseWebView* m_view = nullptr;
    CMarketWebCtrl* m_viewControl = nullptr;
    std::optional<Page> m_viewPage;
};

// The view's control, its processes and its page are still there: the page's keywords work and book what they book,
// and the end of the view stops it again.
TEST_F(ReleaseEvent, OfAWebViewComesWhileItsControlAndItsPageAreThere) {
    Hearing hearing;
    std::wstring user;
    std::wstring color;
    hearing.act = [&](CFunctionObj&) {
        user = CallViewProcess(L"G_SYS_UserName");
        color = m_viewPage->Call(L"G_SYS_Color", L"22");
        CallViewProcess(L"C_Etc_SetTimer", L"1\r\n1", L"notice");
        CallViewProcess(L"C_Dyn_CheckData", L"SH,600000\r\n6", L"notice");
    };
    OpenView().SetCallback(OBJEVENT_RELEASED, reinterpret_cast<LONG_PTR>(&hearing), Hear);
    DeleteView();
    EXPECT_EQ(hearing.times, 1);
    EXPECT_EQ(user.substr(0, 4), L"demo");
    EXPECT_EQ(color, L"54fc54");
    ExpectNoTimerOfTheGone();
    Pump();
}

TEST_F(ReleaseEvent, MayReleaseTheProcessOfTheView) {
    Hearing hearing;
    hearing.act = [&](CFunctionObj&) { m_viewControl->GetProcess()->Release(); };
    OpenView().SetCallback(OBJEVENT_RELEASED, reinterpret_cast<LONG_PTR>(&hearing), Hear);
    CallViewProcess(L"C_Etc_SetTimer", L"1\r\n1", L"notice");
    DeleteView();
    EXPECT_EQ(hearing.times, 1);
    ExpectNoTimerOfTheGone();
}

// A process is a function object of its own, released by its control; its end is told once, while it is whole.
TEST_F(ReleaseEvent, OfAProcessComesWhileItsRequestsAreThere) {
    Hearing hearing;
    hearing.act = [&](CFunctionObj& sender) {
        CString result;
        CWebProcess::_ObjCallbackFunc(reinterpret_cast<LONG_PTR>(&sender), L"C_Dyn_SynStockHisData", L"SH,600000\r\n0",
                                      L"notice", L"h", result);
        EXPECT_EQ(result, L"1");
    };
    OpenView();
    m_viewControl->GetProcess()->SetCallback(OBJEVENT_RELEASED, reinterpret_cast<LONG_PTR>(&hearing), Hear);
    CallViewProcess(L"C_Dyn_CheckData", L"SH,600000\r\n6", L"notice");
    DeleteView();
    EXPECT_EQ(hearing.times, 1);
    ExpectNoTimerOfTheGone();
}

// A listener of all events stays registered through the host's Release, and is not told a second time at the end.
TEST_F(ReleaseEvent, IsRaisedOnceWhenTheHostReleasedTheObjectBeforeItsEnd) {
    struct Listener : CFunctionObjEx {
        long ListenerFunc(unsigned eventId, void*, CFunctionObj*) override {
            releases += eventId == OBJEVENT_RELEASED ? 1 : 0;
            return 0;
        }
        int releases = 0;
    } listener;
    auto* control = NewOnGuardPages<CMarketWebCtrl>();
    control->RegisterListener(&listener, OBJEVENT_ALL);
    control->Release();
    EXPECT_EQ(listener.releases, 1);
    delete control;
    EXPECT_EQ(listener.releases, 1);

    control = NewOnGuardPages<CMarketWebCtrl>();
    control->RegisterListener(&listener, OBJEVENT_ALL);
    delete control;
    EXPECT_EQ(listener.releases, 2) << "the end of an object that was not released before is told";
}

} // namespace
} // namespace test
