// Other modules derive from these classes with their own compiler runs, so the order of the virtual operations and of
// the fields is part of the interface.
#include <plinth/funcobj.h>

#include "support/host_fixture.h"

#include <cstring>
#include <numeric>
#include <type_traits>

namespace test {
namespace {

static_assert(std::is_abstract_v<CFunctionObj> && !std::has_virtual_destructor_v<CFunctionObj>);
static_assert(std::has_virtual_destructor_v<CFunctionObjEx> && !std::is_abstract_v<CFunctionObjEx>);

// The slot of a virtual operation in its class's table. A pointer to a virtual member holds one more than the
// operation's byte offset in the table, and a this-adjustment.
template <class Member>
ptrdiff_t SlotOf(Member member) {
    struct {
        ptrdiff_t offsetPlusOne;
        ptrdiff_t adjustment;
    } words;
    static_assert(sizeof(member) == sizeof(words));
    std::memcpy(&words, &member, sizeof(words));
    return words.offsetPlusOne % 2 == 1 ? (words.offsetPlusOne - 1) / static_cast<ptrdiff_t>(sizeof(void*)) : -1;
}

std::vector<ptrdiff_t> Counting(ptrdiff_t first, size_t count) {
    std::vector<ptrdiff_t> slots(count);
    std::iota(slots.begin(), slots.end(), first);
    return slots;
}

// Sees the protected side, which derived modules override too.
class Derived : public CDORVDataBase {
public:
    static constexpr ptrdiff_t kInterfaceSlots = 18;
    // The destructor takes two slots: one destroys, one also frees.
    static constexpr ptrdiff_t kDestructorSlots = 2;

    static std::vector<ptrdiff_t> InterfaceSlots() {
        return {SlotOf(&CFunctionObj::GetFunctionID),
                SlotOf(&CFunctionObj::SetParam),
                SlotOf(&CFunctionObj::GetParam),
                SlotOf(&CFunctionObj::StartUp),
                SlotOf(&CFunctionObj::Execute),
                SlotOf(&CFunctionObj::OnDataPrepared),
                SlotOf(&CFunctionObj::RequestData),
                SlotOf(&CFunctionObj::SetCallback),
                SlotOf(&CFunctionObj::DeleteCallback),
                SlotOf(&CFunctionObj::YkWindowProc),
                SlotOf(&CFunctionObj::Draw),
                SlotOf(&CFunctionObj::RefreshView),
                SlotOf(&CFunctionObj::RegisterListener),
                SlotOf(&CFunctionObj::UnRegisterListener),
                SlotOf(&CFunctionObj::ListenerFunc),
                SlotOf(&CFunctionObj::GetListenerFuncAddr),
                SlotOf(&CFunctionObj::PreTranslateMsgHook),
                SlotOf(&CFunctionObj::YkObjPreTranslateMsg)};
    }

    static std::vector<ptrdiff_t> BaseClassSlots() {
        return {SlotOf(&Derived::DealComboParam),
                SlotOf(&Derived::Destroy),
                SlotOf(&Derived::Release),
                SlotOf(&Derived::ReInitConf),
                SlotOf(&Derived::SetFunctionID),
                SlotOf(&Derived::OnSmartKBResult),
                SlotOf(&Derived::HasEmbedTrade),
                SlotOf(&Derived::OnShow),
                SlotOf(&Derived::OnHide),
                SlotOf(&Derived::OnRefreshData),
                SlotOf(&Derived::OnYkObjUpdateCommand),
                SlotOf(&Derived::OnYkTimer),
                SlotOf(&Derived::OnNotifyPlugin),
                SlotOf(&Derived::PrepareData),
                SlotOf(&Derived::CancelPrepareData),
                SlotOf(&Derived::DeleteData),
                SlotOf(&Derived::PreCreate),
                SlotOf(&Derived::GetInfoCount),
                SlotOf(&Derived::GetInfoName),
                SlotOf(&Derived::SetCommodity),
                SlotOf(&Derived::LoadData),
                SlotOf(&Derived::GetRowCount),
                SlotOf(&Derived::GetColumnCount),
                SlotOf(&Derived::GetCell),
                SlotOf(&Derived::ClearData)};
    }

    struct Placed {
        ptrdiff_t offset;
        ptrdiff_t size;
        ptrdiff_t alignment;
    };

    // Where each field lies within the object, in their declared order.
    std::vector<Placed> Fields() const {
        const auto at = [this](const auto& field) {
            return Placed{reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(this), sizeof field,
                          alignof(std::remove_cvref_t<decltype(field)>)};
        };
        return {at(m_parent),           at(m_wordTag),       at(m_reservedWord), at(m_reservedValue),
                at(m_functionId),       at(m_objectRect),    at(m_shown),        at(m_hidden),
                at(m_visibilitySwitch), at(m_changePending), at(m_changeFlags),  at(m_changeData),
                at(m_backgroundColor),  at(m_frameColor),    at(m_events),       at(m_allEventsListeners),
                at(m_children),         at(m_rightsMode),    at(m_environment)};
    }

    const wchar_t* GetInfoName(int) override { return L""; }
    long SetCommodity(const tagYCommodityReference*) override { return OBJR_OK; }
    long LoadData(int) override { return OBJR_OK; }
    int GetRowCount(int) override { return 0; }
    int GetColumnCount(int) override { return 0; }
    long GetCell(int, int, int, tagFieldShowValue*) override { return OBJR_OK; }
    void ClearData() override {}
};

TEST(InterfaceLayout, VirtualOperationsKeepTheirOrder) {
    EXPECT_EQ(Derived::InterfaceSlots(), Counting(0, Derived::kInterfaceSlots));
    EXPECT_EQ(Derived::BaseClassSlots(), Counting(Derived::kInterfaceSlots + Derived::kDestructorSlots, 25));
}

using FieldLayout = HostTest;

// Modules built against the stated layout find every stated field where they expect it; the members that were added
// come only after them.
TEST_F(FieldLayout, FieldsFollowTheTableAndEachOtherInTheirOrder) {
    Derived object;
    ptrdiff_t end = sizeof(void*); // The table pointer.
    for (const Derived::Placed& field : object.Fields()) {
        EXPECT_EQ(field.offset, (end + field.alignment - 1) / field.alignment * field.alignment);
        end = field.offset + field.size;
    }
    EXPECT_GT(static_cast<ptrdiff_t>(sizeof(CFunctionObjEx)), end);
    EXPECT_EQ(object.GetInfoCount(), 2);
}

} // namespace
} // namespace test
