#include "bench.h"

#include <plinth/webbridge.h>

namespace {

// Stops at the notification, so that only the way to it is timed.
class Recogniser : public CWebProcess {
public:
    Recogniser() : CWebProcess(nullptr) {}

    // Without its arguments a keyword is recognised and then dropped, before any reply channel is prepared: keywords
    // whose channels differ then cost the same but for finding them.
    void Recognise(const wchar_t* keyword) { Process(keyword, nullptr, nullptr, nullptr, m_result); }
    void Call(const wchar_t* keyword) { Process(keyword, L"", L"", L"", m_result); }

private:
    int OnNotify(WPARAM, LPARAM, long*) override { return TRUE; }

    CString m_result;
};

} // namespace

BENCHMARK(Keywords) {
    Recogniser bridge;
    // The first row needs nothing, so the first that needs an argument stands in for it.
    bench::Compare("recognising the last keyword of the table / the first",
                   {[&] { bridge.Recognise(L"C_SYS_GETHTML"); }}, {[&] { bridge.Recognise(L"G_SYS_Color"); }}, 2);
    // The last row's reply goes through a zero-filled buffer and its arguments through a record of three texts.
    bench::Compare("a whole call of the last keyword / of the first", {[&] { bridge.Call(L"C_SYS_GETHTML"); }},
                   {[&] { bridge.Call(L"G_SYS_CONFIG"); }}, std::nullopt);
}
