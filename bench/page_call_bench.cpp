#include "bench.h"

#include <plinth/webbridge.h>

#include <classlib/message_loop.h>

BENCHMARK(PageCall) {
    constexpr int kCalls = 1000;
    CWnd frame;
    CMarketWebCtrl control;
    frame.CreateEx(0, nullptr, L"", WS_POPUP, CRect(), nullptr);
    control.Create(WS_CHILD, CRect(), &frame, 1);
    control.Navigate(L"about:blank");

    CString result;
    const auto evaluate = [&](const wchar_t* script) { return control.CallWebJS(L"eval", {script}, result); };
    util::RunMessageLoop([&] { return !evaluate(L"0"); });
    const auto repeat = [&](const wchar_t* arguments) {
        const std::wstring loop = util::Format(L"for (var i = 0; i < %d; ++i) external.Call(%s);", kCalls, arguments);
        return bench::Work{[&evaluate, loop] { evaluate(loop.c_str()); }, kCalls};
    };
    bench::Compare("a whole G_SYS_Color call from script / an empty call of external", repeat(L"'G_SYS_Color', '22'"),
                   repeat(L""), std::nullopt);
}
