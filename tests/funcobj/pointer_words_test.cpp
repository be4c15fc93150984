// Words that carry pointers. On 32 bits a large-address-aware host keeps objects above 2 GiB, where such a word is
// negative; it must still travel whole and order by its bytes, as it does in 64 bits.
#include "probe.h"
#include "support/host_fixture.h"

namespace test {
namespace {

constexpr unsigned kEvent = 7;
constexpr LONG_PTR kLow = 0x20;
// The top bit alone with a little below it, and nearly every bit: as pointers, near the middle and the top.
const LONG_PTR kMiddle = static_cast<LONG_PTR>((ULONG_PTR{1} << (8 * sizeof(void*) - 1)) | 0x10);
const LONG_PTR kTop = static_cast<LONG_PTR>(~ULONG_PTR{0xF});

class PointerWords : public HostTest {
protected:
    class Object : public Probe {
    public:
        using Probe::Probe;
        using CFunctionObjEx::m_changeData;
    };

    static long NoteContext(LONG_PTR context, void* data, CFunctionObj*) {
        static_cast<std::vector<LONG_PTR>*>(data)->push_back(context);
        return 0;
    }

    std::vector<LONG_PTR> Raise() {
        std::vector<LONG_PTR> contexts;
        sender.OnYkObjEvent(kEvent, &contexts);
        return contexts;
    }

    Object sender;
};

TEST_F(PointerWords, EventContextsWithTheTopBitArriveWholeInTheOrderOfTheirBytes) {
    for (const LONG_PTR context : {kMiddle, kLow, kTop})
        sender.SetCallback(kEvent, context, NoteContext);
    // The lowest byte decides first: F0, 20, 10.
    EXPECT_EQ(Raise(), (std::vector{kTop, kLow, kMiddle}));

    sender.DeleteCallback(kEvent, kMiddle, nullptr);
    sender.DeleteCallback(kEvent, kTop, nullptr);
    EXPECT_EQ(Raise(), std::vector{kLow});
}

TEST_F(PointerWords, AChangeCarriesItsDataWordWholeToAHiddenChild) {
    Object child(&sender);
    sender.SetParam(IDOBJP_SHOW, nullptr);
    sender.YkWindowProc(MSG_CFGCHANGED, CFGCHANGE_COLORS, kMiddle);
    EXPECT_EQ(child.m_changeData, kMiddle);
    sender.YkWindowProc(MSG_CFGCHANGED, CFGCHANGE_BLOCKLIST, kTop);
    EXPECT_EQ(child.m_changeData, kMiddle | kTop);
}

} // namespace
} // namespace test
