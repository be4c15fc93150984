#include "bench.h"

#include <plinth/webbridge.h>

namespace {

// Stops at the notification, so that only the way to it is timed.
class Recogniser : public CWebProcess {
public:
    Recogniser() : CWebProcess(nullptr) {}

    void Call(const wchar_t* keyword) { Process(keyword, L"", L"", L"", m_result); }

private:
    int OnNotify(WPARAM, LPARAM, long*) override { return TRUE; }

    CString m_result;
};

} // namespace

BENCHMARK(Keywords) {
    Recogniser bridge;
    bench::Compare("recognising the last keyword of the table / the first", {[&] { bridge.Call(L"C_SYS_GETHTML"); }},
                   {[&] { bridge.Call(L"G_SYS_CONFIG"); }}, 2);
}
