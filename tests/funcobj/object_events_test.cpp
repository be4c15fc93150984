/*
 * Checks how an object delivers events to call-backs and listeners: who is called, in what order,
 * and what happens when parties come, go or die in mid-delivery. Call-backs report by adding their
 * context to a vector that travels as the event's data pointer, while listeners keep a log that
 * Happened returns. Reading the log empties it, so a check covers what was heard since the last
 * one.
 */
#include "probe.h"
#include "support/host_fixture.h"

namespace test {
namespace {

constexpr unsigned kEvent = 7;

class ObjectEvents : public HostTest {
protected:
    // A call-back that adds its context to the list that the event carries.
    static long NoteContext(LONG_PTR context, void* data, CFunctionObj*) {
        static_cast<std::vector<LONG_PTR>*>(data)->push_back(context);
        return 0;
    }

    std::vector<LONG_PTR> Raise() {
        std::vector<LONG_PTR> contexts;
        sender.OnYkObjEvent(kEvent, &contexts);
        return contexts;
    }

    Probe sender;
    Probe listener;
};

TEST_F(ObjectEvents, CallBacksRunInTheOrderOfTheirBytesAndGoOneAtATime) {
    for (const LONG_PTR context : {0x001, 0x100, 0x002, 0x002})
        sender.SetCallback(kEvent, context, NoteContext);
    sender.SetCallback(kEvent, 0x001, [](auto... arguments) { return NoteContext(arguments...); });
    // In memory the lowest byte comes first, so 0x002 starts with 02, 0x001 with 01 and 0x100 with
    // 00, and the higher byte goes first. The repeated 0x002 is kept once, while 0x001 appears
    // twice because its two functions differ.
    EXPECT_EQ(Raise(), (std::vector<LONG_PTR>{0x002, 0x001, 0x001, 0x100}));

    // With a null function the context alone selects, and one of the two registrations under 0x001
    // goes while the other stays.
    sender.DeleteCallback(kEvent, 0x001, nullptr);
    EXPECT_EQ(Raise(), (std::vector<LONG_PTR>{0x002, 0x001, 0x100}));
}

TEST_F(ObjectEvents, AListenerHearsAnEventOncePerKindOfRegistration) {
    tagListenerParam registration{.listener = &listener, .eventId = kEvent};
    sender.SetParam(IDOBJP_LISTENER, &registration);
    // This repeats the registration just made through SetParam and adds nothing. Event 7 is then
    // heard twice, for its own number and for all events, and event 8 once.
    sender.RegisterListener(&listener, kEvent);
    sender.RegisterListener(&listener, OBJEVENT_ALL);
    Raise();
    sender.OnYkObjEvent(8, nullptr);
    EXPECT_EQ(listener.Happened(), "event7 event7 event8");

    // A listener's registration is kept under the listener's address as its context, so
    // DeleteCallback can remove it as well.
    sender.DeleteCallback(OBJEVENT_ALL, reinterpret_cast<LONG_PTR>(AsObj(listener)), nullptr);
    sender.UnRegisterListener(&listener, kEvent);
    Raise();
    EXPECT_EQ(listener.Happened(), "");

    // Event 0 is special to the listener operations and DeleteCallback only.
    constexpr LONG_PTR kContext = 5;
    sender.SetCallback(OBJEVENT_ALL, kContext, NoteContext);
    sender.DeleteCallback(OBJEVENT_ALL, kContext, NoteContext);
    std::vector<LONG_PTR> contexts;
    sender.OnYkObjEvent(OBJEVENT_ALL, &contexts);
    EXPECT_EQ(contexts, std::vector{kContext});
}

TEST_F(ObjectEvents, ListenersForAllEventsHearInTheOrderOfTheirAddresses) {
    std::array<Probe, 3> listeners;
    std::string order;
    for (size_t index = 0; index < listeners.size(); ++index)
        listeners[index].onNote = [&order, index] { order += std::to_string(index); };
    // Registered out of order on purpose; the array's elements lie at rising addresses, so the
    // index order is the address order.
    for (const size_t index : {2, 0, 1})
        sender.RegisterListener(&listeners[index], OBJEVENT_ALL);
    Raise();
    EXPECT_EQ(order, "012");

    EXPECT_FALSE(CFunctionObjEx::IsFuncObj(nullptr));
    EXPECT_EQ(listener.GetListenerFuncAddr()(kEvent, nullptr, nullptr, nullptr), 0);
}

TEST_F(ObjectEvents, ChangesDuringDeliveryTakeEffectFromTheNextEvent) {
    Probe late;
    sender.RegisterListener(&listener, kEvent);
    sender.RegisterListener(&late, OBJEVENT_ALL);
    listener.onNote = [&] { sender.UnRegisterListener(&late, OBJEVENT_ALL); };
    Raise();
    Raise();
    // One entry for two raises: late was still called in the delivery that removed it, and no
    // longer in the next.
    EXPECT_EQ(late.Happened(), "event7");

    Probe added;
    listener.onNote = [&] { sender.RegisterListener(&added, kEvent); };
    Raise();
    EXPECT_EQ(added.Happened(), "");
    // The hook registers the same listener again during this event, which adds no second call.
    Raise();
    EXPECT_EQ(added.Happened(), "event7");
}

TEST_F(ObjectEvents, ADeadListenerIsSkippedEvenWhenAnotherObjectTakesItsAddress) {
    std::optional<Probe> place;
    sender.RegisterListener(&place.emplace(), kEvent);
    // emplace destroys the registered probe and builds another in the same storage, so the address
    // matches but the registration belonged to the dead one.
    place.emplace();
    Raise();
    EXPECT_EQ(place->Happened(), "");

    sender.RegisterListener(&*place, kEvent);
    Raise();
    EXPECT_EQ(place->Happened(), "event7");
}

TEST_F(ObjectEvents, AListenerThatNeverWasALiveObjectIsCalledUntilItGoes) {
    // A copied probe is not counted among the live objects, so its absence there must not be taken
    // for its death.
    std::optional<Probe> copy(listener);
    sender.RegisterListener(&*copy, kEvent);
    Raise();
    EXPECT_EQ(copy->Happened(), "event7");

    copy.emplace(listener);
    Raise();
    EXPECT_EQ(copy->Happened(), "");
}

// The parties after the one that deleted the sender would otherwise be handed a dangling sender.
TEST_F(ObjectEvents, DeliveryEndsWhenTheSenderIsDeletedDuringIt) {
    // Static, because a lambda that turns into a plain function pointer cannot capture a local.
    static std::optional<Probe> doomed;
    doomed.emplace();
    doomed->SetCallback(kEvent, 2, [](LONG_PTR, void*, CFunctionObj*) -> long {
        doomed.reset();
        return 0;
    });
    // Context 1 comes after context 2, and the listener for all events after both, so these two
    // are still waiting when the sender dies.
    doomed->SetCallback(kEvent, 1, NoteContext);
    doomed->RegisterListener(&listener, OBJEVENT_ALL);
    std::vector<LONG_PTR> contexts;
    doomed->OnYkObjEvent(kEvent, &contexts);
    EXPECT_FALSE(doomed.has_value());
    EXPECT_TRUE(contexts.empty());
    EXPECT_EQ(listener.Happened(), "event2") << "told of the release, not of the event";
}

TEST_F(ObjectEvents, ReleaseIsAnnouncedAndKeepsListenersOnlyWhenAllAreForEveryEvent) {
    sender.RegisterListener(&listener, OBJEVENT_ALL);
    sender.Release();
    Raise();
    EXPECT_EQ(listener.Happened(), "event2 event7");
    EXPECT_EQ(sample.CallsTo("ObjReleased"), 1u);

    // One call-back for a single event is enough for the release to drop every registration, the
    // listener for all events included.
    sender.SetCallback(kEvent, 1, NoteContext);
    sender.Release();
    EXPECT_TRUE(Raise().empty());
    EXPECT_EQ(listener.Happened(), "event2");
}

// A context is pointer-sized. On 32 bits a large-address-aware host keeps objects above 2 GiB, where the word is
// negative: it still arrives whole, in the order of its bytes, and can be removed.
TEST_F(ObjectEvents, ContextsWithTheTopBitSetArriveWholeInTheOrderOfTheirBytes) {
    constexpr LONG_PTR kLow = 0x20;
    // On 32 bits this is 0x80000010 and top is 0xFFFFFFF0, so both are negative as signed words.
    const auto middle = static_cast<LONG_PTR>((ULONG_PTR{1} << (8 * sizeof(void*) - 1)) | 0x10);
    const auto top = static_cast<LONG_PTR>(~ULONG_PTR{0xF});
    for (const LONG_PTR context : {middle, kLow, top})
        sender.SetCallback(kEvent, context, NoteContext);
    // The lowest byte decides first: F0, 20, 10.
    EXPECT_EQ(Raise(), (std::vector{top, kLow, middle}));

    sender.DeleteCallback(kEvent, middle, nullptr);
    sender.DeleteCallback(kEvent, top, nullptr);
    EXPECT_EQ(Raise(), std::vector{kLow});
}

} // namespace
} // namespace test
