// Copying and assigning a page bridge: a control must never be left calling an object that no longer serves it.
#include "support/page_fixture.h"

#include "host/services/quotes.h"

#include <memory>
#include <set>

namespace test {
namespace {

// Two pages, A (the fixture's own) and B, each served by a process that the test owns in place of its control's.
class WebProcessCopyTest : public PageTest {
protected:
    WebProcessCopyTest() {
        for (HeldPage* page : {static_cast<HeldPage*>(this), &second}) {
            page->Process().DetachCtrlWnd(&BrowserOf(*page));
            page->Record(L"tick");
            page->Record(L"hear");
        }
        a->AttachCtrlWnd(&BrowserOf(*this));
        b->AttachCtrlWnd(&BrowserOf(second));
    }

    static CYKWebCtrl& BrowserOf(HeldPage& page) { return static_cast<CYKWebCtrl&>(page.Browser()); }

    std::set<const CFunctionObj*> TimerOwners() const {
        std::set<const CFunctionObj*> owners;
        for (const auto& [id, timer] : timers.Running())
            owners.insert(timer.owner);
        return owners;
    }

    // Each process books a page timer and waits for a market of its own.
    void BookOnBothPages() {
        Call(L"C_Etc_SetTimer", L"5\r\n1", L"tick");
        Call(L"C_Dyn_PrepareMarketConnect", L"SZ", L"hear", L"A[JS:MKCODE]");
        second.Call(L"C_Etc_SetTimer", L"7\r\n1", L"tick");
        second.Call(L"C_Dyn_PrepareMarketConnect", L"HK", L"hear", L"B[JS:MKCODE]");
        Pump();
        TakeCalls(L"hear");
        second.TakeCalls(L"hear");
        ASSERT_EQ(TimerOwners(), (std::set<const CFunctionObj*>{a.get(), b.get()}));
    }

    // Once a is gone, B's page is served by b alone, with its timer and its request intact.
    void ExpectOnlyBLeft() {
        EXPECT_EQ(Call(L"G_SYS_Color", L"22"), L"");
        EXPECT_EQ(second.Call(L"G_SYS_Color", L"22"), L"54fc54");
        EXPECT_EQ(feed.Subscribers(), std::set<CFunctionObj*>{b.get()});
        EXPECT_EQ(TimerOwners(), std::set<const CFunctionObj*>{b.get()});
        timers.FireAll();
        EXPECT_TRUE(TakeCalls(L"tick").empty());
        EXPECT_EQ(second.TakeCalls(L"tick"), PageCalls{{L""}});
        feed.ReplyNow(hongKong);
        EXPECT_EQ(second.TakeCalls(L"hear"), PageCalls{{L"BHK"}});
    }

    const tagConnectionReply hongKong = host::Quotes::Connected(MARKET_HONGKONG);

    HeldPage second;
    std::unique_ptr<CWebProcess> a = std::make_unique<CWebProcess>(control.get());
    std::unique_ptr<CWebProcess> b = std::make_unique<CWebProcess>(second.control.get());
};

TEST_F(WebProcessCopyTest, AnAssignedProcessLeavesItsControlAndTimersAndTakesTheOthersRequests) {
    BookOnBothPages();

    *a = *b;
    EXPECT_EQ(Call(L"G_SYS_Color", L"22"), L"") << "A's page still reaches a";
    EXPECT_EQ(feed.Subscribers(), std::set<CFunctionObj*>{b.get()});
    EXPECT_EQ(TimerOwners(), std::set<const CFunctionObj*>{b.get()});

    // Attached again, a answers for B's request, but on A's page.
    a->AttachCtrlWnd(&BrowserOf(*this));
    feed.ReplyNow(hongKong);
    EXPECT_EQ(TakeCalls(L"hear"), PageCalls{{L"BHK"}});
    EXPECT_EQ(second.TakeCalls(L"hear"), PageCalls{{L"BHK"}});
    *a = *b;

    auto& self = *b;
    *b = self;
    a.reset();
    ExpectOnlyBLeft();
}

TEST_F(WebProcessCopyTest, ACopyServesNoControlAndItsEndLeavesTheOriginalAlone) {
    BookOnBothPages();
    {
        CWebProcess copy(*b);
        EXPECT_EQ(copy.OnDataPrepared(&hongKong), OBJR_ERROR);
        EXPECT_TRUE(second.TakeCalls(L"hear").empty());
        EXPECT_EQ(feed.Subscribers(), (std::set<CFunctionObj*>{a.get(), b.get()}));
    }
    a.reset();
    ExpectOnlyBLeft();
}

} // namespace
} // namespace test
