// The fixture of the market and trading keywords: a page with a function "hear", which notes what it is called with.
#pragma once

#include "support/page_fixture.h"

#include "host/services/quotes.h"
#include "host/services/trading.h"

#include <util/text.h>

namespace test {

inline Texts TextsOf(const std::vector<tagYCommodityReference>& keys) {
    Texts texts(keys.size());
    std::ranges::transform(keys, texts.begin(), TextOf);
    return texts;
}

class MarketPageTest : public PageTest {
protected:
    MarketPageTest() { Record(L"hear"); }

    // Lets the host reply, and answers what "hear" has been called with since this was last asked.
    Texts Heard() {
        Deliver();
        Texts heard;
        for (const Texts& arguments : TakeCalls(L"hear"))
            heard.push_back(arguments.empty() ? L"(no argument)" : util::Join(arguments, L"(and)"));
        return heard;
    }

    struct Exchange {
        PageArgument argument;
        std::wstring reply;
    };
    void ExpectReplies(const wchar_t* keyword, std::initializer_list<Exchange> exchanges) {
        for (const auto& [argument, reply] : exchanges)
            EXPECT_EQ(Call(keyword, argument), reply) << argument.text.value_or(L"(absent)");
    }

    // Raises a code that has no keyword, as a derived class would.
    void Raise(UINT code, const void* p1) {
        struct Derived : CWebProcess {
            using CWebProcess::Process2;
        };
        (Process().*&Derived::Process2)(code, reinterpret_cast<ULONG_PTR>(p1), 0, 0);
    }

    // Those of the running timers, in milliseconds.
    std::vector<UINT> Intervals() const {
        std::vector<UINT> intervals;
        for (const auto& timer : timers.Running())
            intervals.push_back(timer.second.elapse);
        return intervals;
    }

    host::Quotes& quotes = sample.Get<host::Quotes>();
    host::Trading& trading = sample.Get<host::Trading>();
};

} // namespace test
