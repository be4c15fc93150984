// A host that hands over its tables with their size words and nothing else: no slot, and sub-tables that are as
// empty or missing. It offers none of its services, and the library must never call address 0: every keyword, every
// helper, the objects' wrappers and the field formatter go round, and answer as they do when the table is missing.
// These run on guard pages.
#include "support/internet_settings.h"
#include "support/page_fixture.h"

#include "hostile/hostile_calls.h"

#include "host/services/message_loop.h"

#include "guard_pages.h"

#include <plinth/funcobj/function_obj_ex.h>

#include <util/proxy.h>

#include <functional>
#include <ostream>
#include <tuple>

namespace test {
namespace {

using host::SubTables;

// Every table that the library asks the resolver for, its own two among them.
constexpr DWORD kEveryTable[] = {MODID_HOSTCORE,  MODID_MAINMARKET, MODID_CONFIG,     MODID_DATA,     MODID_DYNWARN,
                                 MODID_CALCFIELD, MODID_SMARTKB,    MODID_EMBEDTRADE, MODID_DRAWLINE, MODID_LOGINCOMM};
// Without one of the others, the bridge answers every keyword with the empty text.
constexpr DWORD kKeywordsGoOnWithout[] = {MODID_HOSTCORE,   MODID_DYNWARN,  MODID_CALCFIELD, MODID_SMARTKB,
                                          MODID_EMBEDTRADE, MODID_DRAWLINE, MODID_LOGINCOMM};
constexpr DWORD kWithSubTables[] = {MODID_MAINMARKET, MODID_CONFIG, MODID_EMBEDTRADE};

// A function object takes the tables that the host gives now.
void FetchTablesAfresh() {
    const CFunctionObjEx fetching;
}

void Hollow(host::SampleHost& sample, std::span<const DWORD> tables, SubTables subTables = SubTables::Empty) {
    for (const DWORD table : tables)
        sample.Hollow(table, subTables);
    FetchTablesAfresh();
}

void Withdraw(host::SampleHost& sample, std::span<const DWORD> tables) {
    for (const DWORD table : tables)
        sample.Withdraw(table);
    FetchTablesAfresh();
}

void Restore(host::SampleHost& sample) {
    for (const DWORD table : kEveryTable)
        sample.Restore(table);
    FetchTablesAfresh();
}

std::string NameOf(SubTables subTables) {
    return subTables == SubTables::Empty ? "EmptySubTables" : "NoSubTables";
}

using KeywordAndSubTables = std::tuple<std::wstring_view, SubTables>;

class HollowHostKeywords : public PageTest, public testing::WithParamInterface<KeywordAndSubTables> {
protected:
    HollowHostKeywords() {
        EXPECT_TRUE(GuardPagesEnabled());
        SetWinetProxy("127.0.0.1:9", nullptr, nullptr, nullptr);
        Record(L"notice");
        Hollow(sample, kEveryTable, std::get<SubTables>(GetParam()));
    }

    PrivateInternetSettings internet;
    FileChoice files{std::nullopt};
};

TEST_P(HollowHostKeywords, NeitherCrashNorHang) {
    constexpr size_t kMutations = 20;
    const std::wstring keyword(std::get<std::wstring_view>(GetParam()));
    size_t sent = 0;
    for (HostileCall& call : HostileCalls(keyword, kMutations)) {
        call.a1 = KeepInThisControl(keyword, std::move(call.a1));
        Send(Process(), keyword.c_str(), call);
        if (++sent % kCallsBetweenDeliveries == 0) {
            Pump();
            timers.FireAll();
        }
    }
    Pump();
    Restore(sample);
    EXPECT_EQ(Send(Process(), L"G_SYS_UserName", {}).substr(0, 4), L"demo");
}

INSTANTIATE_TEST_SUITE_P(EveryKeyword, HollowHostKeywords,
                         testing::Combine(testing::ValuesIn(AllKeywords()),
                                          testing::Values(SubTables::Empty, SubTables::Absent)),
                         [](const testing::TestParamInfo<KeywordAndSubTables>& tested) {
                             return IdentifierOf(std::get<std::wstring_view>(tested.param)) + "_" +
                                    NameOf(std::get<SubTables>(tested.param));
                         });

// All that a page and its user see of a keyword, and all that the host is asked.
struct Outcome {
    Texts replies;
    PageCalls notices;
    Texts messageBoxes;
    std::vector<std::string> slotsCalled;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << testing::PrintToString(outcome.replies) << "\nnotices " << testing::PrintToString(outcome.notices)
         << "\nmessage boxes " << testing::PrintToString(outcome.messageBoxes) << "\nslots "
         << testing::PrintToString(outcome.slotsCalled);
}

// A host and a page of their own, so that the runs that are compared begin alike.
Outcome RunKeyword(std::wstring_view keyword, const std::function<void(host::SampleHost&)>& prepare) {
    const PrivateInternetSettings internet;
    SetWinetProxy("127.0.0.1:9", nullptr, nullptr, nullptr);
    const ScratchFolder folder;
    host::SampleHost sample{{.folder = folder.Path(), .recording = true, .realTimers = false}};
    MessageBoxes boxes;
    const FileChoice files{std::nullopt};
    HeldPage page;
    page.Record(L"notice");
    prepare(sample);
    sample.Calls().clear();

    const auto deliver = [&] {
        sample.Get<host::MessageLoop>().RunPending();
        PumpMessages();
        sample.Get<host::Timers>().FireAll();
    };
    std::vector<HostileCall> calls = {{}, {L"", L"", L""}};
    for (const std::wstring& seed : kSeeds)
        calls.push_back({seed, L"notice", seed});
    Outcome outcome;
    for (HostileCall& call : calls) {
        call.a1 = KeepInThisControl(keyword, std::move(call.a1));
        outcome.replies.push_back(Send(page.Process(), std::wstring(keyword).c_str(), call));
        if (outcome.replies.size() % kCallsBetweenDeliveries == 0)
            deliver();
    }
    deliver();
    // This one leaves the page, and the notices with it.
    if (keyword != L"S_Info_NavUrl")
        outcome.notices = page.TakeCalls(L"notice");
    for (const util::MessageBoxRequest& box : boxes.shown)
        outcome.messageBoxes.push_back(box.text);
    outcome.slotsCalled = sample.Calls();
    return outcome;
}

class HollowTablesAnswer : public testing::TestWithParam<std::wstring_view> {};

TEST_P(HollowTablesAnswer, AsMissingTablesDo) {
    EXPECT_TRUE(GuardPagesEnabled());
    const std::wstring_view keyword = GetParam();
    EXPECT_EQ(RunKeyword(keyword, [](host::SampleHost& sample) { Hollow(sample, kKeywordsGoOnWithout); }),
              RunKeyword(keyword, [](host::SampleHost& sample) { Withdraw(sample, kKeywordsGoOnWithout); }));
    EXPECT_EQ(RunKeyword(keyword, [](host::SampleHost& sample) { Hollow(sample, kWithSubTables); }),
              RunKeyword(keyword, [](host::SampleHost& sample) { Hollow(sample, kWithSubTables, SubTables::Absent); }));
}

INSTANTIATE_TEST_SUITE_P(EveryKeyword, HollowTablesAnswer, testing::ValuesIn(AllKeywords()), TestName);

class HollowHostTest : public HostTest, public testing::WithParamInterface<SubTables> {
protected:
    HollowHostTest() { EXPECT_TRUE(GuardPagesEnabled()); }
};

// The module that calls every exported helper once.
TEST_P(HollowHostTest, LetsEveryHelperGoRound) {
    constexpr int kHelpers = 145;
    const HMODULE module = LoadLibraryW(L"helper_tour.dll");
    ASSERT_TRUE(module);
    const auto tour = reinterpret_cast<int (*)()>(reinterpret_cast<void*>(GetProcAddress(module, "RunHelperTour")));
    ASSERT_TRUE(tour);
    Hollow(sample, kEveryTable, GetParam());
    EXPECT_EQ(tour(), kHelpers);
}

// What an object's wrappers answer without the tables: the configuration and login services give OBJR_NOCONFIG.
class Wrappers : public CFunctionObjEx {
public:
    std::vector<long> Answers() {
        COLORREF color = 0;
        LOGFONTW font{};
        HFONT created = nullptr;
        long index = 0;
        wchar_t text[16] = {};
        tagYkTimerInfo timer{.owner = this};
        return {
            GetColor(COLORID_BACKGROUND, &color, 0),
            GetRGColor(2, 1),
            GetLogFont(1, &font),
            CreateFontW(&created, 1, 1),
            GetCurSchemeId(&index),
            GetLongInt(L"section", L"key", 7, CFGTYPE_GLOBAL),
            GetLongString(L"section", L"key", L"fallback", text, std::size(text), CFGTYPE_GLOBAL),
            WriteLongInt(L"section", L"key", 1, CFGTYPE_GLOBAL),
            LoginQSSrv(nullptr, 0),
            LoginYKSrv(nullptr, 0),
            DataSpeedYKSrv(nullptr),
            DataSpeedQSSrv(nullptr),
            SetYkTimer(&timer),
            static_cast<long>(SetYkTimer(0, 1000)),
            KillYkTimer(1),
            HasEmbedTrade(),
            CheckRight(1),
            PrepareData(0, nullptr, nullptr, nullptr),
        };
    }
};

TEST_P(HollowHostTest, GivesTheObjectsWrappersTheAnswersOfMissingTables) {
    const std::vector<long> kMissing = {
        OBJR_NOCONFIG,  OBJR_NOCONFIG, OBJR_NOCONFIG, OBJR_NOCONFIG, OBJR_NOCONFIG, OBJR_NOCONFIG,  OBJR_NOCONFIG,
        OBJR_NOCONFIG,  OBJR_NOCONFIG, OBJR_NOCONFIG, OBJR_NOCONFIG, OBJR_NOCONFIG, OBJR_NOSERVICE, 0,
        OBJR_NOSERVICE, FALSE,         FALSE,         OBJR_ERROR};
    Withdraw(sample, kEveryTable);
    EXPECT_EQ(Wrappers().Answers(), kMissing);
    Restore(sample);
    Hollow(sample, kEveryTable, GetParam());
    Wrappers hollow;
    EXPECT_EQ(hollow.Answers(), kMissing);
    hollow.AddToDynWarn(Key(L"SH600000"));
    EXPECT_EQ(hollow.AddToSelfBlock(nullptr, 1), OBJR_NOTDONE);
    EXPECT_FALSE(hollow.DeleteFromSelfBlock(Key(L"SH600000")));
}

// Before the formatter has started, so that it starts over the hollow tables.
TEST_P(HollowHostTest, LeavesTheFieldFormatterWithoutData) {
    Hollow(sample, kEveryTable, GetParam());
    const _ICalcuFieldFuns& formatter = host::SampleHost::Fields();
    const tagYCommodityReference keys[] = {Key(L"SH600000"), Key(L"SZ000001")};
    tagFieldRawValue raw[] = {{.id = 1}, {.id = 6}};
    tagFieldShowValue shown[] = {{.id = 1}, {.id = 6}};
    wchar_t text[32] = {};
    EXPECT_EQ(formatter.GetFieldValues(keys, 1, raw, 2), OBJR_NOSERVICE) << "as the dictionary's slot answers";
    EXPECT_EQ(formatter.GetFieldTexts(keys, 1, shown, 2, nullptr), OBJR_NOSERVICE);
    formatter.GetFieldNames(keys, 1, raw, 2);
    formatter.FormatVolume(keys, 12345.0, text, std::size(text));
    formatter.FormatAmount(keys, 12345.0, text, std::size(text));
    for (const int mode : {0, 1, 2, 3})
        formatter.GetStatFieldTexts(mode, keys, 2, shown, 2, 0, nullptr);
    formatter.ClearColorCache();
    EXPECT_EQ(formatter.GetFieldTexts(keys, 2, shown, 2, L"page"), OBJR_NOSERVICE);
}

INSTANTIATE_TEST_SUITE_P(, HollowHostTest, testing::Values(SubTables::Empty, SubTables::Absent),
                         [](const testing::TestParamInfo<SubTables>& tested) { return NameOf(tested.param); });

} // namespace
} // namespace test
