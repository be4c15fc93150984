/*
 * Checks the tree of objects: how parents and children are linked and cut loose, what a child
 * takes from above, and how messages, changes, data requests and queries travel along the links.
 * Probes log the handlers that run as words, which Happened returns and clears, and their onNote
 * and onGetParam hooks let a test act or answer in the middle of a call. Some tests use the hooks
 * to delete objects while a delivery is under way, because the tree must not keep or follow a
 * pointer to a dead object.
 */
#include "probe.h"
#include "support/host_fixture.h"

#include <random>

namespace test {
namespace {

using ObjectTree = HostTest;

TEST_F(ObjectTree, DescendantsTakeTheirPageFromTheRootAndAgainWhenMoved) {
    SetColor(COLORID_BACKGROUND, RGB(1, 2, 3), L"quotes");
    PageRoot quotes(L"quotes");
    PageRoot news(L"news");
    Probe child(&quotes);
    Probe grandchild(&child);
    EXPECT_STREQ(grandchild.m_environment.pageName, L"quotes");
    EXPECT_EQ(grandchild.m_backgroundColor, RGB(1, 2, 3));

    // Moving child takes its whole branch along: grandchild gets the page of the new root without
    // being touched itself, and stays under child.
    EXPECT_EQ(child.SetParam(IDOBJP_PARENT, AsObj(news)), OBJR_OK);
    EXPECT_STREQ(grandchild.m_environment.pageName, L"news");
    EXPECT_EQ(grandchild.m_parent, &child);
    EXPECT_TRUE(quotes.m_children.empty());
    EXPECT_EQ(news.m_children, std::set{AsObj(child)});

    // grandchild is a descendant of news, so this would close a loop and is refused.
    EXPECT_EQ(news.SetParam(IDOBJP_PARENT, AsObj(grandchild)), OBJR_BADARG);

    int asked = 0;
    // A child learns its page by asking the parent for the environment, so a count of 0 shows that
    // the second, equal call did not start that again.
    news.onGetParam = [&](unsigned long id, void*) {
        asked += id == IDOBJP_ENVIRONMENT;
        return false;
    };
    EXPECT_EQ(child.SetParam(IDOBJP_PARENT, AsObj(news)), OBJR_OK);
    EXPECT_EQ(asked, 0) << "the same parent again changes nothing";
    EXPECT_EQ(child.SetParam(IDOBJP_PARENT, nullptr), OBJR_OK);
    EXPECT_STREQ(grandchild.m_environment.pageName, L"");
    EXPECT_TRUE(news.m_children.empty());
}

TEST_F(ObjectTree, ACopyTakesNoPlaceInTheTree) {
    Probe parent;
    Probe original(&parent);
    Probe child(&original);
    original.SetFunctionID(77);
    {
        // Plain values such as the function ID are copied, but the links are not. The copy's end
        // must therefore leave the parent and child of the original as they were, which is checked
        // after this block.
        Probe copy(original);
        EXPECT_EQ(copy.GetFunctionID(), 77);
        EXPECT_EQ(copy.m_parent, nullptr);
        EXPECT_FALSE(CFunctionObjEx::IsFuncObj(&copy));
    }
    EXPECT_EQ(child.m_parent, &original);
    EXPECT_EQ(parent.m_children.size(), 1u);
}

TEST_F(ObjectTree, AReleasedParentLetsGoOfItsChildren) {
    auto parent = std::make_unique<Probe>();
    auto child = std::make_unique<Probe>(parent.get());
    // The release cuts the link on both sides while the two objects still exist, so neither
    // destructor has a stale pointer to follow later.
    parent->Release();
    EXPECT_EQ(child->m_parent, nullptr);
    EXPECT_TRUE(parent->m_children.empty());
    child.reset();
    parent.reset();
}

TEST_F(ObjectTree, NoOrderOfOperationsLeavesAPointerToADeadObject) {
    // The seed is fixed, so the step number printed by a failing check can be reached again by
    // running the test once more.
    std::mt19937 random(1);
    std::array<std::unique_ptr<Probe>, 8> objects;
    // Returns the slot by reference, because operations also empty and refill it.
    const auto any = [&]() -> auto& {
        return objects[random() % objects.size()];
    };
    // Compares addresses and does not follow the pointer, so it can be asked about an object that
    // is already gone.
    const auto lives = [&](CFunctionObj* object) {
        return std::ranges::any_of(objects, [&](const auto& each) { return each.get() == object; });
    };
    // The second argument may be null or the object itself, and any() may pick the object's own
    // slot. An assignment builds the new probe before the old one in the slot is deleted, so a
    // probe can become the child of an object that dies in the same step and must then be left
    // without a parent.
    const std::function<void(Probe&, Probe*)> operations[] = {
        [](Probe& object, Probe*) { object.Release(); },
        [](Probe& object, Probe* other) { object.SetParam(IDOBJP_PARENT, static_cast<CFunctionObj*>(other)); },
        [](Probe& object, Probe* other) { object.SetParentPointer(other); },
        [](Probe& object, Probe* other) { object = other ? *other : object; },
        [&](Probe& object, Probe*) { any() = std::make_unique<Probe>(object); },
        [&](Probe& object, Probe*) { any() = std::make_unique<Probe>(&object); },
        [&](Probe&, Probe*) { any().reset(); },
        [](Probe& object, Probe*) { object.YkWindowProc(MSG_REFRESHDATA, 0, 0); },
    };

    for (int step = 0; step < 20000; ++step) {
        // An occupied slot has an operation run on it; an empty one is filled, under a random
        // parent or under none.
        if (auto& object = any())
            operations[random() % std::size(operations)](*object, any().get());
        else
            object = std::make_unique<Probe>(any().get());
        // The links are checked after every step and for every object, so a failure points to the
        // operation that caused it.
        for (const auto& object : objects) {
            ASSERT_TRUE(!object || !object->m_parent || lives(object->m_parent)) << step;
            ASSERT_TRUE(!object || std::ranges::all_of(object->m_children, lives)) << step;
        }
    }
}

TEST_F(ObjectTree, ABroadcastSurvivesAChildThatDeletesItsSiblingsAndItsParent) {
    auto parent = std::make_unique<Probe>();
    std::vector<std::unique_ptr<Probe>> children;
    int reached = 0;
    for (int count = 0; count < 3; ++count) {
        children.push_back(std::make_unique<Probe>(parent.get()));
        children.back()->onNote = [&] {
            ++reached;
            children.clear();
            parent.reset();
        };
    }
    parent->YkWindowProc(MSG_REFRESHDATA, 0, 0);
    // The first child reached deletes its siblings and the parent, so the broadcast has to end
    // there with 1 and not go on to 3.
    EXPECT_EQ(reached, 1);
}

TEST_F(ObjectTree, AnObjectThatDiesOfAChangeIsNotRefreshed) {
    // Its storage stays, so that a later call would be seen rather than crash by chance.
    std::optional<Probe> object(std::in_place);
    int reached = 0;
    // On the first note the object replaces itself with a new one in the same storage, which
    // counts as well. A colour change brings a reinit and then a refresh, so a refresh that still
    // came would make the count 2.
    object->onNote = [&] {
        if (++reached == 1)
            object.emplace().onNote = [&reached] { ++reached; };
    };
    object->YkWindowProc(MSG_CFGCHANGED, CFGCHANGE_COLORS, 0);
    EXPECT_EQ(reached, 1);
}

TEST_F(ObjectTree, AHiddenObjectCollectsChangesUntilItIsShown) {
    Probe parent;
    Probe child(&parent);
    parent.YkWindowProc(MSG_CFGCHANGED, CFGCHANGE_BLOCKLIST, 0);
    parent.YkWindowProc(MSG_CFGCHANGED, CFGCHANGE_COLORS, 0);
    // The block list accounts for one reinit, and the colours for a reinit and a refresh.
    EXPECT_EQ(child.Happened(), "reinit reinit refresh");
    EXPECT_EQ(child.m_changeFlags, CFGCHANGE_COLORS) << "a shown object keeps only the last change";

    // A null value means hide, and hiding the parent hides the child too.
    parent.SetParam(IDOBJP_SHOW, nullptr);
    SetColor(COLORID_BACKGROUND, RGB(9, 9, 9));
    parent.YkWindowProc(MSG_CFGCHANGED, CFGCHANGE_COLORS, 0);
    parent.YkWindowProc(MSG_CFGCHANGED, CFGCHANGE_BLOCKLIST, 0);
    tagVisibleParam visibility{.visible = TRUE};
    child.GetParam(IDOBJP_VISIBLE, &visibility);
    EXPECT_FALSE(visibility.visible);
    EXPECT_EQ(child.Happened(), "hide");
    // While hidden, the flags of successive changes are joined instead of replaced, and no handler
    // runs, which is why the log shows just the hiding.
    EXPECT_EQ(child.m_changeFlags, CFGCHANGE_COLORS | CFGCHANGE_BLOCKLIST);
    EXPECT_EQ(parent.m_changeFlags, CFGCHANGE_COLORS | CFGCHANGE_BLOCKLIST);

    parent.SetParam(IDOBJP_SHOW, AsParamValue(1));
    // Showing it a second time finds no change waiting. The two changes collected before lead to a
    // single reinit, which also loads the colour that was set while the object was hidden.
    parent.SetParam(IDOBJP_SHOW, AsParamValue(1));
    EXPECT_EQ(child.Happened(), "reinit");
    EXPECT_EQ(child.m_backgroundColor, RGB(9, 9, 9));
}

TEST_F(ObjectTree, DataRequestsClimbToTheRootWhileOnline) {
    Probe root;
    Probe middle(&root);
    Probe leaf(&middle);
    constexpr WORD kType = 4711;
    EXPECT_GT(leaf.PrepareData(kType, nullptr, nullptr, nullptr), 0);
    // The request passes through middle on its way up but still names the leaf that made it.
    EXPECT_EQ(root.lastRequester, &leaf);
    ASSERT_EQ(feed.requests.size(), 1u);

    // Offline, the three calls answer differently: preparing fails, cancelling finds no service,
    // and deleting still succeeds.
    factory.online = false;
    EXPECT_EQ(leaf.PrepareData(kType, nullptr, nullptr, nullptr), OBJR_ERROR);
    EXPECT_EQ(leaf.CancelPrepareData(nullptr, 0, nullptr), OBJR_NOSERVICE);
    EXPECT_EQ(leaf.DeleteData(nullptr, 0, nullptr), OBJR_OK);

    factory.online = true;
    struct Root : Probe {
        long CancelPrepareData(unsigned short* types, unsigned short count, CFunctionObj* requester) override {
            requesters.push_back(requester);
            return Probe::CancelPrepareData(types, count, requester);
        }
        std::vector<CFunctionObj*> requesters;
    } cancelRoot;
    Probe cancelLeaf(&cancelRoot);
    // The leaf passes itself as requester, yet the root is handed null.
    cancelLeaf.CancelPrepareData(nullptr, 0, &cancelLeaf);
    EXPECT_EQ(cancelRoot.requesters, std::vector<CFunctionObj*>{nullptr}) << "a cancel names no requester";

    sample.Withdraw(MODID_DATA);
    EXPECT_EQ(leaf.PrepareData(kType, nullptr, nullptr, nullptr), OBJR_NOSERVICE);
}

TEST_F(ObjectTree, WantedMarketsAreThoseOfTheVisibleChildren) {
    Probe parent;
    // A list leaves its elements where they are as it grows. The parent keeps pointers to the
    // probes, and a vector would move them.
    std::list<Probe> children;
    for (const std::vector<BYTE>& wants : {std::vector<BYTE>{5, 3}, {3, 9}, {1}}) {
        // wants is captured by value, because the list it refers to is gone by the time the parent
        // asks.
        children.emplace_back(&parent).onGetParam = [wants](unsigned long id, void* value) {
            if (id != IDOBJP_WANTEDMARKETS)
                return false;
            auto& record = *static_cast<tagWantedMarketsParam*>(value);
            record.count = static_cast<long>(std::ranges::copy(wants, record.markets).out - record.markets);
            return true;
        };
    }
    children.back().SetParam(IDOBJP_SHOW, nullptr);

    tagWantedMarketsParam wanted;
    EXPECT_EQ(parent.GetParam(IDOBJP_WANTEDMARKETS, &wanted), OBJR_OK);
    // The 3 that two children want appears once, the result is in rising order, and the 1 is
    // missing because its child is hidden.
    EXPECT_EQ(std::vector(wanted.markets, wanted.markets + wanted.count), (std::vector<BYTE>{3, 5, 9}));
}

TEST_F(ObjectTree, SmartKeyboardListsAreGatheredWithinTheCallersRoom) {
    Probe parent;
    std::list<Probe> children;
    long entriesEach[] = {2, 2, 2};
    for (const long& entries : entriesEach) {
        // The capture refers to the array element, so a later change to entriesEach changes what
        // this child answers.
        children.emplace_back(&parent).onGetParam = [&entries](unsigned long, void* value) {
            auto& list = *static_cast<tagSmartKBItemList*>(value);
            list.nItems = 3;
            list.nEntries = entries;
            return true;
        };
    }
    const auto gather = [&](long itemRoom, long entryRoom) {
        std::vector<tagSmartKBItem> items(itemRoom);
        std::vector<tagSmartKBEntry> entries(entryRoom);
        tagSmartKBItemList list{
            .nMaxItems = itemRoom, .items = items.data(), .nEntries = entryRoom, .entries = entries.data()};
        parent.GetParam(IDOBJP_SMARTKBLIST, &list);
        return std::pair(list.nItems, list.nEntries);
    };

    EXPECT_EQ(gather(0, 0), std::pair(9L, 6L)) << "only counting";
    EXPECT_EQ(gather(20, 20), std::pair(9L, 6L));
    // The second child brings the items to 6, so they are cut to the room of 4 and the third child
    // adds nothing. The entries stay at 2 + 2 = 4.
    EXPECT_EQ(gather(4, 20), std::pair(4L, 4L));
    // Here the second child fills the entries, 4 for a room of 3. Its items still count, 3 + 3 =
    // 6, but the third child's do not.
    EXPECT_EQ(gather(20, 3), std::pair(6L, 3L));
    // A child that takes no entries ends the entries; the items of the children after it still count.
    entriesEach[1] = SMARTKB_NO_ENTRIES;
    EXPECT_EQ(gather(0, 0), std::pair(9L, SMARTKB_NO_ENTRIES));
    EXPECT_EQ(gather(20, 20), std::pair(9L, SMARTKB_NO_ENTRIES));
    EXPECT_EQ(gather(20, 1), std::pair(3L, 1L)) << "the entries filled up before";
}

TEST_F(ObjectTree, QueriesGoToTheParentWhoseAnswerIsNotPassedOn) {
    // A host object that knows nothing of the tree and refuses everything.
    class Refusing : public Probe {
    public:
        // Replaces the whole query, so each question that reaches the parent is noted and refused
        // with a failure code.
        long GetParam(unsigned long id, void*) override {
            asked.push_back(id);
            return OBJR_FAILED;
        }
        std::vector<unsigned long> asked;
    } parent;
    Probe child(&parent);
    // Drops what the child asked while it was being built.
    parent.asked.clear();
    long record = 0;
    // The child answers OBJR_OK although the parent fails each of these queries.
    for (const DWORD id : {IDOBJP_ENVIRONMENT, IDOBJP_PARENTQUERY1, IDOBJP_PARENTQUERY2, IDOBJP_PARENTQUERY})
        EXPECT_EQ(child.GetParam(id, &record), OBJR_OK) << id;
    EXPECT_EQ(parent.asked, (std::vector<unsigned long>{256, 259, 263, 265}));
    CFunctionObj* found = nullptr;
    // The parent refuses everything, so this answer comes from the child's own link.
    child.GetParam(IDOBJP_PARENT, &found);
    EXPECT_EQ(found, &parent);
}

TEST_F(ObjectTree, ChildrenAreAskedToCollectOnlyWhileThereIsRoom) {
    Probe parent;
    std::list<Probe> children;
    int asked = 0;
    for (int count = 0; count < 3; ++count) {
        children.emplace_back(&parent).onGetParam = [&](unsigned long id, void* value) {
            ++asked;
            ++static_cast<tagChildCollectParam*>(value)->count;
            return id == IDOBJP_CHILDCOLLECT;
        };
    }
    tagChildCollectParam collected{.capacity = 2};
    EXPECT_EQ(parent.GetParam(IDOBJP_CHILDCOLLECT, &collected), OBJR_OK);
    // After two children the count has reached the capacity of 2, so the third is not asked.
    EXPECT_EQ(std::pair(asked, collected.count), std::pair(2, 2L));
    // Without a record the children must be left alone, since the hook would write through the
    // null pointer.
    EXPECT_EQ(parent.GetParam(IDOBJP_CHILDCOLLECT, nullptr), OBJR_OK);
    EXPECT_EQ(asked, 2);
}

TEST_F(ObjectTree, MessagesReachTheirHandlersAndOnlyBroadcastsReachTheChildren) {
    Probe parent;
    Probe child(&parent);
    const wchar_t text[] = L"abc";
    // Each row gives a message, its result and what parent and child log for it. The data and
    // change messages reach both, while the others stop at the parent. The 9 in tick9 is the
    // wParam and the 5 in plugin3,5 the lParam; WM_USER has no handler, so it gives 0 and two
    // empty logs.
    const struct {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT result;
        std::string parentSaw;
        std::string childSaw;
    } cases[] = {
        {MSG_REFRESHDATA, 0, 0, 0, "data", "data"},
        {MSG_CFGCHANGED, CFGCHANGE_MAILLIST, 0, 0, "reinit", "reinit"},
        {MSG_UPDATECOMMAND, 0, 0, Probe::kUpdateAnswer, "update", ""},
        {MSG_OBJTIMER, 9, 0, 0, "tick9", ""},
        {MSG_NOTIFYPLUGIN, reinterpret_cast<WPARAM>(text), 5, 0, "plugin3,5", ""},
        {WM_USER, 0, 0, 0, "", ""},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(parent.YkWindowProc(each.message, each.wParam, each.lParam), each.result) << each.message;
        EXPECT_EQ(parent.Happened(), each.parentSaw) << each.message;
        EXPECT_EQ(child.Happened(), each.childSaw) << each.message;
    }
}

TEST_F(ObjectTree, ParametersAnswerTheirCodesAndIgnoreMissingRecords) {
    Probe object;
    // The preset 9 shows whether the upper half is written. The tag is one word but is answered as
    // a full long, so the 9 must turn into 0.
    tagWordParam tag{.value = 7, .highWord = 9};
    object.GetParam(IDOBJP_WORDTAG, &tag);
    EXPECT_EQ(std::pair(tag.value, tag.highWord), (std::pair<WORD, WORD>(0xFFFF, 0))) << "zero-extended";
    tag = {.value = 7, .highWord = 9};
    CComboParamParser combined;
    // Two parameters in one call: the tag becomes 7 and the object is hidden, which the checks
    // below see separately.
    combined.AddParam(IDOBJP_WORDTAG, &tag);
    combined.AddParam(IDOBJP_SHOW, nullptr);
    EXPECT_EQ(object.SetParam(IDOBJP_COMBOPARAM, combined.GetComboParam()), OBJR_OK);
    EXPECT_EQ(object.DealComboParam(nullptr), OBJR_BADARG);
    EXPECT_EQ(object.Happened(), "hide");
    // Starts with every bit set, because an answer that wrote just the low word would then read
    // 0xFFFF0007 and not 7.
    tagLongParam read{.value = -1};
    object.GetParam(IDOBJP_WORDTAG, &read);
    EXPECT_EQ(read.value, 7);

    // One byte short of the record is refused as an error. With the exact size the result gets
    // past that check and is then reported as not handled.
    tagSmartKBResult result{.cbSize = sizeof(result) - 1};
    EXPECT_EQ(object.SetParam(IDOBJP_SMARTKBRESULT, &result), OBJR_ERROR);
    ++result.cbSize;
    EXPECT_EQ(object.SetParam(IDOBJP_SMARTKBRESULT, &result), OBJR_NOTHANDLED);
    EXPECT_EQ(object.SetParam(IDOBJP_RECT, &result), OBJR_NOTSUPPORTED);

    // Tries known and unknown ids with a null value; reaching the end of the loop is the check.
    for (unsigned long id = 0; id < 2000; ++id) {
        object.SetParam(id, nullptr);
        object.GetParam(id, nullptr);
    }
}

// The data word of a change is pointer-sized, and negative on 32 bits for a window or object above 2 GiB.
TEST_F(ObjectTree, AHiddenChildCollectsTheDataWordsOfChangesWhole) {
    // Makes the field readable for the test and takes over Probe's constructors, so that a parent
    // can be given.
    class Object : public Probe {
    public:
        using CFunctionObjEx::m_changeData;
        using Probe::Probe;
    };
    const auto middle = static_cast<LPARAM>((ULONG_PTR{1} << (8 * sizeof(void*) - 1)) | 0x10);
    const auto top = static_cast<LPARAM>(~ULONG_PTR{0xF});
    Probe parent;
    Object child(&parent);
    parent.SetParam(IDOBJP_SHOW, nullptr);
    parent.YkWindowProc(MSG_CFGCHANGED, CFGCHANGE_COLORS, middle);
    EXPECT_EQ(child.m_changeData, middle);
    parent.YkWindowProc(MSG_CFGCHANGED, CFGCHANGE_BLOCKLIST, top);
    // Data words collected while hidden are joined bit by bit like the flags: on 32 bits
    // 0x80000010 and 0xFFFFFFF0 give 0xFFFFFFF0.
    EXPECT_EQ(child.m_changeData, middle | top);
}

} // namespace
} // namespace test
