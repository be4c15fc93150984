// Every keyword of the page bridge, with arguments that no well-behaved page sends: none, empty ones, very long ones,
// well-formed ones cut short, and well-formed ones mutated at random from a fixed seed. Nothing may crash or hang, and
// the bridge must still answer afterwards. These run on guard pages, so an overrun faults where it happens.
#include "support/internet_settings.h"
#include "support/page_fixture.h"

#include "hostile/hostile_calls.h"

#include "guard_pages.h"

#include <util/proxy.h>

namespace test {
namespace {

class HostileKeywords : public PageTest, public testing::WithParamInterface<std::wstring_view> {
protected:
    HostileKeywords() {
        EXPECT_TRUE(GuardPagesEnabled());
        // Whatever address a page names, requests go to a port on this machine where nobody listens.
        SetWinetProxy("127.0.0.1:9", nullptr, nullptr, nullptr);
        Record(L"notice");
    }

    std::wstring Send(const wchar_t* keyword, const Argument& a1, const Argument& a2, const Argument& a3) {
        return test::Send(Process(), keyword, {a1, a2, a3});
    }

    PrivateInternetSettings internet;
    FileChoice files{std::nullopt};
};

TEST_P(HostileKeywords, NeitherCrashNorHangAndStillAnswer) {
    const std::wstring keyword(GetParam());
    size_t sent = 0;
    for (HostileCall& call : HostileCalls(keyword)) {
        Send(keyword.c_str(), KeepInThisControl(keyword, std::move(call.a1)), call.a2, call.a3);
        if (++sent % kCallsBetweenDeliveries == 0) {
            Pump();
            timers.FireAll();
        }
    }
    Pump();
    timers.FireAll();
    Pump();
    EXPECT_EQ(Send(L"G_SYS_UserName", std::nullopt, std::nullopt, std::nullopt).substr(0, 4), L"demo");
}

INSTANTIATE_TEST_SUITE_P(EveryKeyword, HostileKeywords, testing::ValuesIn(AllKeywords()), TestName);

} // namespace
} // namespace test
