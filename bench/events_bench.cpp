#include "bench.h"

#include <plinth/funcobj.h>

namespace {

constexpr unsigned kRaised = 7;

class Sender : public CFunctionObjEx {
public:
    explicit Sender(unsigned otherEvents) {
        const ObjCallbackFunc ignore = [](LONG_PTR, void*, CFunctionObj*) { return 0L; };
        for (unsigned other = 0; other <= otherEvents; ++other)
            CFunctionObjEx::SetCallback(kRaised + other, 0, ignore);
    }

    void Raise() { OnYkObjEvent(kRaised, nullptr); }
};

} // namespace

BENCHMARK(Events) {
    Sender busy(1000);
    Sender quiet(0);
    bench::Compare("raising an event beside 1,000 other events / beside none", {[&] { busy.Raise(); }},
                   {[&] { quiet.Raise(); }}, 2);
}
