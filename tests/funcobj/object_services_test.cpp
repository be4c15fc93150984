/*
 * Checks the services that an object reaches through the host's tables: configuration, colours,
 * timers, rights, block dialogs, warnings and the shared account. A test sets the state of the
 * simulated host, calls the object, and reads back what the host recorded or changed. ServiceNames
 * works one layer lower: it puts a copy of the configuration table behind the static m_pIConfig to
 * see which name each slot is given. Objects share that pointer, so the fixture puts the real
 * table back when it ends.
 */
#include "probe.h"
#include "support/host_fixture.h"

#include "host/services/block_dialogs.h"
#include "host/services/trading.h"

namespace test {
namespace {

using ObjectServices = HostTest;

TEST_F(ObjectServices, ThePageNameStandsInForAMissingNameOnly) {
    Set(L"Grid", L"Rows", L"11", CFGTYPE_PAGEEX, L"quotes");
    Set(L"Grid", L"Rows", L"22", CFGTYPE_PAGEEX, L"news");
    SetColor(COLORID_UP, RGB(1, 1, 1), L"quotes");
    SetColor(COLORID_UP, RGB(2, 2, 2), L"news");
    PageRoot root(L"quotes");
    Probe object(&root);

    // The object has no page name of its own to give; it takes quotes from its root and so finds
    // 11. A name from the caller wins over it, which gives 22.
    EXPECT_EQ(object.GetLongInt(L"Grid", L"Rows", 0, CFGTYPE_PAGE), 11);
    EXPECT_EQ(object.GetLongInt(L"Grid", L"Rows", 0, CFGTYPE_PAGE, L"news"), 22);
    // CFGTYPE_PAGEEX gets no page name filled in, so neither stored value is found and the
    // fallback 0 comes back.
    EXPECT_EQ(object.GetLongInt(L"Grid", L"Rows", 0, CFGTYPE_PAGEEX), 0);
    COLORREF color = 0;
    object.GetColor(COLORID_UP, &color, 0);
    EXPECT_EQ(color, RGB(1, 1, 1));
    object.GetColor(COLORID_UP, &color, 0, L"news");
    EXPECT_EQ(color, RGB(2, 2, 2));
}

TEST_F(ObjectServices, WithoutTheTablesEachServiceAnswersItsOwnCode) {
    for (const DWORD module : {MODID_CONFIG, MODID_MAINMARKET, MODID_LOGINCOMM, MODID_EMBEDTRADE, MODID_DYNWARN})
        sample.Withdraw(module);
    Probe object;
    const tagYCommodityReference key = Key(L"SH600000");

    // Without the configuration table the caller gets the error code and not its own fallback of
    // 5.
    EXPECT_EQ(object.GetLongInt(L"a", L"b", 5, CFGTYPE_GLOBAL), OBJR_NOCONFIG);
    EXPECT_EQ(object.GetRGColor(1, 2), OBJR_NOCONFIG);
    EXPECT_EQ(object.DeleteFont(nullptr), OBJR_NOCONFIG);
    EXPECT_EQ(object.LoginQSSrv(nullptr, 0), OBJR_NOCONFIG);
    EXPECT_EQ(object.SetYkTimer(7, 500), 0u);
    EXPECT_EQ(object.KillYkTimer(7), OBJR_NOSERVICE);
    EXPECT_EQ(object.AddToSelfBlock(&key, 1), OBJR_NOTDONE);
    EXPECT_FALSE(object.DeleteFromSelfBlock(key));
    EXPECT_FALSE(object.CheckRight(RIGHT_MAIL));
    EXPECT_FALSE(object.HasEmbedTrade());
    object.AddToDynWarn(key);
    EXPECT_TRUE(core.warnings.empty());
}

TEST_F(ObjectServices, EachObjectWithoutAParentAsksForTheSharedAccount) {
    Probe root;
    Probe child(&root);
    Probe other;
    // Three probes make two requests, because child has a parent.
    EXPECT_EQ(sample.CallsTo("GetSharedObj"), 2u);
    EXPECT_NE(CFunctionObjEx::m_pAccount, nullptr);
}

TEST_F(ObjectServices, TradingIsEmbeddedWhenTheTradeStatusSaysSo) {
    auto& statuses = sample.Get<host::Trading>().statuses;
    Probe object;
    EXPECT_EQ(object.HasEmbedTrade(), 1);
    // The status is read at each question, so the same object changes its answer as soon as the
    // host's entry does.
    statuses[0] = 0;
    EXPECT_EQ(object.HasEmbedTrade(), 0);
}

TEST_F(ObjectServices, ATimerTicksUnderTheIdThatTheHostAssigns) {
    Probe object;
    const unsigned id = object.SetYkTimer(0, 500);
    EXPECT_EQ(timers.Running().at(id).elapse, 500u);
    timers.FireAll();
    // 0 was only the number asked for. The timer runs under the id that SetYkTimer returned, so
    // this call finds nothing and leaves it running.
    EXPECT_EQ(object.KillYkTimer(0), OBJR_NOSERVICE);
    EXPECT_EQ(object.KillYkTimer(id), OBJR_OK);
    // The timer is gone by now, so the log below holds one tick for two firings.
    timers.FireAll();
    EXPECT_EQ(object.Happened(), "tick" + std::to_string(id));
}

TEST_F(ObjectServices, TheRightsModeChoosesTheTemporaryRights) {
    account.temporaryRights = {13};
    Probe object;
    EXPECT_FALSE(object.CheckRight(13));
    // The object keeps the mode and picks the account's question by it: IDOBJP_CHECKTEMPRIGHTS
    // here, and IDOBJP_CHECKRIGHTS once the mode is back to 0.
    object.SetParam(IDOBJP_RIGHTSMODE, AsParamValue(RIGHTSMODE_TEMPORARY));
    EXPECT_TRUE(object.CheckRight(13));
    EXPECT_EQ(account.questions.back(), (host::Account::RightsQuestion{IDOBJP_CHECKTEMPRIGHTS, {13}, RIGHTSMODE_ALL}));

    object.SetParam(IDOBJP_RIGHTSMODE, AsParamValue(0));
    short ids[] = {13, 14};
    // Several rights travel as one question, so 13 and 14 reach the account together.
    object.CheckRights(ids, 2, 0);
    EXPECT_EQ(account.questions.back(), (host::Account::RightsQuestion{IDOBJP_CHECKRIGHTS, {13, 14}, 0}));
}

TEST_F(ObjectServices, ConfirmedBlockDialogsChangeTheBlockAndAreAnnounced) {
    constexpr host::Message kList{MSG_CFGCHANGED, CFGCHANGE_BLOCKLIST};
    constexpr host::Message kMembers{MSG_CFGCHANGED, CFGCHANGE_BLOCKMEMBERS};
    auto& dialogs = sample.Get<host::BlockDialogs>();
    const tagYCommodityReference key = Key(L"SZ000002");
    Probe object;

    EXPECT_EQ(object.AddToSelfBlock(&key, 2), OBJR_OK);
    EXPECT_EQ(notifier.openedViews.at(0).name, L"RPT");
    EXPECT_STREQ(notifier.openedViews[0].Parameter<tagBlockParam>(IDOBJP_BLOCKINFO).block.name, L"银行");
    EXPECT_EQ(object.MoveToSelfBlock(&key, 2, blocks.Find(3)->info), OBJR_OK);
    EXPECT_EQ(Members(3), Texts{L"SZ000002"});
    // DeleteFromSelfBlock takes only the key; which block loses it depends on the dialog, here
    // block 3.
    dialogs.currentBlock = 3;
    EXPECT_TRUE(object.DeleteFromSelfBlock(key));
    EXPECT_EQ(Members(3), Texts{});

    dialogs.confirms = false;
    EXPECT_EQ(object.AddToSelfBlock(&key, 2), OBJR_NOTDONE);
    EXPECT_FALSE(object.DeleteFromSelfBlock(key));
    // Four messages for five calls: the add posts the list and the members, the move and the
    // deletion post the members once each, and the two dialogs that were not confirmed post
    // nothing.
    EXPECT_EQ(notifier.posted, (Messages{kList, kMembers, kMembers, kMembers}));
    EXPECT_EQ(factory.Outstanding(), 0u);
}

TEST_F(ObjectServices, AConfirmedAddOpensTheBlockBeforeItIsAnnounced) {
    const tagYCommodityReference key = Key(L"SZ000002");
    Probe object;
    // Drops the calls made so far, so that the sequence below starts with the add.
    sample.Calls().clear();
    object.AddToSelfBlock(&key, 2);
    // The dialog is given back last, after the view has been opened and both messages have been
    // posted.
    EXPECT_EQ(CallsAmong({"CreateObj", "SendComboCmd", "PostMsg", "ReleaseObj"}),
              (std::vector<std::string>{"CreateObj", "SendComboCmd", "PostMsg", "PostMsg", "ReleaseObj"}));
    object.AddToDynWarn(key);
    EXPECT_EQ(core.warnings.size(), 1u);
}

// The library's own configuration table, with the slots that take a scheme or file name noting what they are given.
class ServiceNames : public HostTest {
protected:
    ServiceNames() {
        // Building a probe fills the static pointer, so one is made and dropped at once if the
        // pointer is still null.
        if (!CFunctionObjEx::m_pIConfig)
            Probe{};
        m_real = CFunctionObjEx::m_pIConfig;
        // Slots that are not replaced below keep the library's functions through these copies, and
        // the real tables are not written to.
        m_config = *m_real;
        m_color = *m_real->pColor;
        m_font = *m_real->pFont;
        m_ini = *m_real->pIni;
        // The copied table still points to the library's colour, font and file tables. Without
        // these three lines the replaced slots would sit in copies that nobody calls.
        m_config.pColor = &m_color;
        m_config.pFont = &m_font;
        m_config.pIni = &m_ini;
        // The slots are plain function pointers, so the replacements capture nothing, and Note and
        // its list are static for that reason.
        m_color.GetColor = [](DWORD id, COLORREF*, COLORREF fallback, const wchar_t* name) -> long {
            return Note(L"color" + std::to_wstring(id) + L"/" + std::to_wstring(fallback), name);
        };
        m_color.GetRGColor = [](double, double, const wchar_t* name) -> long { return Note(L"rg", name); };
        m_color.GetColorFromGroup = [](DWORD, COLORREF*, COLORREF, const wchar_t* group, const wchar_t* name) -> long {
            return Note(L"group " + std::wstring(group), name);
        };
        m_font.CreateFont = [](HFONT*, DWORD, DWORD, const wchar_t* name) -> long { return Note(L"font", name); };
        m_font.GetLogFont = [](DWORD, LOGFONTW*, const wchar_t* name) -> long { return Note(L"logfont", name); };
        m_ini.GetLongInt = [](const wchar_t*, const wchar_t*, int, const wchar_t* name, DWORD type) -> long {
            return Note(L"int" + std::to_wstring(type), name);
        };
        m_ini.GetLongSection = [](const wchar_t*, wchar_t*, DWORD, const wchar_t* name, DWORD type) -> long {
            return Note(L"section" + std::to_wstring(type), name);
        };
        CFunctionObjEx::m_pIConfig = &m_config;
        // The list is static and outlives a fixture, so notes left by an earlier test have to go.
        s_noted.clear();
    }
    // m_config dies with the fixture, so the shared pointer must be turned away from it first.
    ~ServiceNames() override { CFunctionObjEx::m_pIConfig = m_real; }

    // Hands over the notes and leaves the list empty, so each comparison covers the calls since
    // the previous one.
    static Texts Noted() { return std::exchange(s_noted, {}); }

private:
    static long Note(const std::wstring& slot, const wchar_t* name) {
        // A null name is written out as null and an empty one as nothing, which keeps
        // color1/0:null and color1/0: apart.
        s_noted.push_back(slot + L":" + (name ? name : L"null"));
        return OBJR_OK;
    }

    static inline Texts s_noted;
    _IConfigFuncs* m_real = nullptr;
    _IConfigFuncs m_config{};
    _IColorFuncs m_color{};
    _IFontFuncs m_font{};
    _IIniFuncs m_ini{};
};

TEST_F(ServiceNames, ThePageNameStandsInWhereTheCallerNamesNoSchemeOrPageFile) {
    PageRoot root(L"quotes");
    // Building an object loads two colours, each noted as id, fallback and name. The root asks
    // with a null name, the probe given a null parent with an empty one, and the probe under the
    // root with quotes.
    EXPECT_EQ(Noted(), (Texts{L"color1/0:null", L"color45/168:null"}));
    Probe orphan(static_cast<CFunctionObj*>(nullptr));
    EXPECT_EQ(Noted(), (Texts{L"color1/0:", L"color45/168:"}));
    Probe object(&root);
    COLORREF color = 0;
    object.GetColor(COLORID_UP, &color, 5);
    object.GetColor(COLORID_UP, &color, 5, L"news");
    object.GetRGColor(1, 2);
    object.GetColorFromGroup(COLORID_UP, &color, 0, L"g");
    object.CreateFontW(nullptr, 1, 2);
    object.CreateFontW(nullptr, 1, 2, L"news");
    object.GetLogFont(1, nullptr);
    object.GetLongInt(L"s", L"k", 0, CFGTYPE_PAGE);
    object.GetLongInt(L"s", L"k", 0, CFGTYPE_PAGE, L"f");
    object.GetLongInt(L"s", L"k", 0, CFGTYPE_GLOBAL);
    object.GetLongInt(L"s", L"k", 0, CFGTYPE_PAGEEX);
    object.GetLongSection(L"s", nullptr, 0, CFGTYPE_PAGE);
    // The number after int is the configuration type. Only type 2, CFGTYPE_PAGE, gets the page
    // name or the caller's; types 3 and 258 get null.
    EXPECT_EQ(Noted(), (Texts{L"color1/0:quotes", L"color45/168:quotes", L"color20/5:quotes", L"color20/5:news",
                              L"rg:quotes", L"group g:quotes", L"font:quotes", L"font:news", L"logfont:quotes",
                              L"int2:quotes", L"int2:f", L"int3:null", L"int258:null", L"section2:quotes"}));

    // A colour change reloads the colours under no scheme name, and only a colour change does.
    object.YkWindowProc(MSG_CFGCHANGED, CFGCHANGE_BLOCKLIST, 0);
    EXPECT_EQ(Noted(), Texts{});
    object.YkWindowProc(MSG_CFGCHANGED, CFGCHANGE_COLORS, 0);
    EXPECT_EQ(Noted(), (Texts{L"color1/0:null", L"color45/168:null"}));
}

// The factory's answer is not looked at: a dialog handed over is run and given back, and the object's window is asked
// only once the dialog exists.
TEST_F(ObjectServices, ABlockDialogHandedOverIsRunWhateverTheFactoryAnswers) {
    auto& dialogs = sample.Get<host::BlockDialogs>();
    // Taken before the slot is replaced, because the replacement still needs the original handler
    // to build the dialog and changes only the answer.
    const auto create = host::Slot<&_IObjFactoryFuncs::CreateObj>::handler;
    sample.Replace<&_IObjFactoryFuncs::CreateObj>([create](auto... args) {
        create(args...);
        return OBJR_ERROR;
    });
    const tagYCommodityReference key = Key(L"SZ000002");
    const HWND window = GetDesktopWindow();
    std::vector<size_t> dialogsWhenAsked;
    Probe object;
    // Supplies the window and notes how many dialogs are outstanding at that moment. Returning
    // false leaves the other ids to the usual handling.
    object.onGetParam = [&](unsigned long id, void* value) {
        if (id != IDOBJP_HWND)
            return false;
        dialogsWhenAsked.push_back(factory.Outstanding());
        *static_cast<HWND*>(value) = window;
        return true;
    };

    EXPECT_EQ(object.AddToSelfBlock(&key, 2), OBJR_OK);
    EXPECT_EQ(object.MoveToSelfBlock(&key, 2, blocks.Find(3)->info), OBJR_OK);
    dialogs.confirms = false;
    EXPECT_FALSE(object.DeleteFromSelfBlock(key));
    EXPECT_EQ(dialogs.parentWindows, (std::vector<HWND>{window, window, window}));
    // One dialog each time: it already exists when the window is asked for, and the one before it
    // has been given back.
    EXPECT_EQ(dialogsWhenAsked, (std::vector<size_t>{1, 1, 1}));
    EXPECT_EQ(factory.Outstanding(), 0u);

    // No dialog comes about without this table, so the window is not asked for again and the count
    // stays at three.
    sample.Withdraw(MODID_MAINMARKET);
    EXPECT_EQ(object.AddToSelfBlock(&key, 2), OBJR_NOTDONE);
    EXPECT_FALSE(object.DeleteFromSelfBlock(key));
    EXPECT_EQ(dialogsWhenAsked.size(), 3u);
}

} // namespace
} // namespace test
