// Every keyword, with each host call that it makes answered by a host that then deletes the web view whose page
// called, destroys the view's window or releases its process. The view lives on guard pages, so that any touch of it
// after its end faults where it happens; and no timer may be left booked for an owner that has gone, even with a host
// that would not stop it when it hears of the owner's release.
#include "support/page_fixture.h"

#include "host/services/trading.h"
#include "webbridge/keywords.h"
#include "webbridge/mail_fixture.h"

#include "guarded_object.h"

#include <plinth/webbridge/base_web_windows.h>

#include <util/code_page.h>
#include <util/text.h>

namespace test {
namespace {

struct Step {
    const wchar_t* keyword;
    const wchar_t* a1 = nullptr;
    const wchar_t* a2 = nullptr;
    const wchar_t* a3 = nullptr;
};

// What the host's answers may end the view in: the call itself, or the timer ticks or the replies that follow it.
enum class Watched { Call, Ticks, Replies };

// Arguments that take a keyword as far as it goes. The steps before it are not watched; a "#" in the call's first
// argument stands for the reply of the first of them.
struct Case {
    Step call;
    std::vector<Step> before = {};
    Watched watched = Watched::Call;
};

const Step kNewMail{L"S_MSG_NEW"};
const Step kAttachStock{L"S_MSG_ADD_ATTACH", L"1|3|SH600000,7"};
const Step kNamePage{L"S_Info_DlgID", L"me"};
// The mail that the fixture puts into the inbox.
constexpr const wchar_t* kStoredMail = L"1";

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {{L"G_SYS_CONFIG", L"k\r\nWEB_SEC\r\n1"}},
        {{L"G_SYS_Color", L"20"}},
        {{L"G_SYS_SuitUrl", L"classic"}},
        {{L"G_SYS_UserName"}},
        {{L"G_SYS_UserInfo", L"1\r\nnone\r\ncity\r\nnone"}},
        {{L"G_SYS_Runtime", L"server\r\n0"}},
        {{L"G_SYS_URight", L"5"}},
        {{L"G_SYS_CHARINFO", L"a浦"}},
        {{L"G_SYS_MAILSTATE", kStoredMail}},
        {{L"G_SYS_SEARCH", L"0\n0\n000001\n0"}},
        {{L"G_Dyn_RelateStk", L"SH,600000"}},
        {{L"G_Dyn_GroupData", L"2,2\r\n-\r\n-\r\n1|6\r\n10"},
         {{L"C_Dyn_CheckBlockSort", L"2,2\r\n6\r\n0", L"notice", L"s"}}},
        {{L"G_Dyn_StockHisData", L"SH,600000\r\n20240301\r\n20240331\r\n0"}},
        {{L"G_Dyn_StockHisDataEx", L"SH,600000\r\n20240301\r\n20240304\r\n0\r\n1|5|9"}},
        {{L"G_Dyn_StockWeightData", L"SH,600000\r\n0\r\n0"}},
        {{L"G_Dyn_StockOpenTimePeriod", L"SH,600000\r\n0"}},
        {{L"G_Dyn_Exist", L"SZ,000001"}},
        {{L"G_WT_AccountOverview", L"FAccount|Name\r\n"}},
        {{L"G_WT_AccountAsset", L"Cash|kyzj"}},
        {{L"G_WT_HoldStockList", L"FAccount|Code\r\nValue\r\n1\r\n0\r\n2"}},
        {{L"G_WT_CapitalSerial", L"serialno|Date\r\na\r\nb\r\nc\r\nAmount\r\n1\r\n2"}},
        {{L"G_WT_Status", L"0"}},
        {{L"G_Frame_ClientInfoCfg", L"product"}},
        {{L"G_Frame_AllSuitName"}},
        {{L"G_Frame_LocalCfg"}},
        {{L"G_Frame_CancleAllReq"},
         {{L"C_Dyn_CheckData", L"SH,600000\r\n6", L"notice", L"c"},
          {L"C_Dyn_CheckBlockSort", L"2,2\r\n6\r\n0", L"notice", L"s"}}},

        {{L"G_MSG_LIST", L"1\r\n0"}},
        {{L"G_MSG_GET", kStoredMail}},
        {{L"G_MSG_GET", L"#"}, {kNewMail}},
        {{L"G_MSG_GET_EX", L"5000000001"}},
        {{L"G_MSG_ATTACH", L"#"}, {kNewMail, kAttachStock}},
        {{L"G_MSG_CONTACT_LIST"}},
        {{L"G_MSG_GROUP_LIST"}},
        {{L"G_MSG_VERSION"}},
        {{L"G_MSG_CONTACT_MANAGER"}},
        {{L"G_MSG_COMM_DRAWLINE"}},
        {{L"G_MSG_SELFINFO"}, {{L"S_MSG_SAVESELFINFO", L"me"}}},
        {{L"G_MSG_BROKER"}, {{L"S_MSG_CHGBROKER", L"add|k|v"}}},
        {{L"G_View_PrevNextStock", L"N"}},
        {{L"G_View_WorkTableInitEnv"}},
        {{L"G_View_Attr", L"1"}},
        {{L"G_View_Attr", L"2"}},
        {{L"G_SelfBlockList", L"0"}},
        {{L"G_SelfStocks", L"1"}},
        {{L"G_StkData", L"SH,600000|SZ,000001\r\n1|6"}},
        {{L"G_GET_POPXML"}},
        {{L"G_DOWNLOADFILE", L"0\r\nhttp://127.0.0.1:9/x|notice\r\nextra"}},

        {{L"S_WT_FundBidAsk", L"1"}},
        {{L"S_WT_Goto", L"buy"}},
        {{L"S_WT_StockBidAsk", L"bid\r\nSZ,000001"}},
        {{L"S_View_Goto", L"600000\r\nSH"}},
        {{L"S_View_CreateWorkTable"}},
        {{L"S_View_Param_Message", L"MSG_SHOWSERVICECENTER\r\n12\r\n-4"}},
        {{L"S_View_ClickContextMenu", L"no such command"}},
        {{L"S_View_RELOGIN"}},
        {{L"S_View_GUIDE", L"12"}},
        {{L"S_MSG_NEW"}},
        {{L"S_MSG_ADD_ATTACH", L"1|3|SH600000,7"}},
        {{L"S_MSG_ADD_ATTACH", L"1|3|SH600000,7"}, {kNewMail}},
        {{L"S_MSG_FORWARD", kStoredMail}},
        {{L"S_MSG_FORWARD", L"#"}, {kNewMail, kAttachStock}},
        {{L"S_MSG_DROP", L"#"}, {kNewMail}},
        {{L"S_MSG_TITLE", L"写邮件"}},
        {{L"S_MSG_SETATTRIB", L"1\r\n5"}},
        {{L"S_MSG_RECV"}},
        {{L"S_MSG_SAVE",
          L"<mail seq=\"0\" attrib=\"1\"><from>a</from><to>b</to><title>t</title><content>c</content>"
          L"<commodity>SH600000</commodity><type no=\"4\">x</type><larkcode>SH600000</larkcode></mail>"}},
        {{L"S_MSG_SAVE", L"<mail seq=\"#\"><attach id=\"0\"/><to>b</to></mail>"}, {kNewMail, kAttachStock}},
        {{L"S_MSG_SEND", kStoredMail}},
        {{L"S_MSG_DELETE", L"1|3"}},
        {{L"S_MSG_DELETE", L"1|20240301|20240331\r\n1"}},
        {{L"S_MSG_DELETE", L"2\r\n2"}},
        {{L"S_MSG_DEL_ATTACH", L"#\r\n0"}, {kNewMail, kAttachStock}},
        {{L"S_MSG_OP", L"1\r\n0|0"}, {{L"G_MSG_GET", kStoredMail}}},
        {{L"S_MSG_OP", L"#\r\n0|1"}, {kNewMail, kAttachStock}},
        {{L"S_MSG_CONTACT_ADD", L"007|张三|x|2"}},
        {{L"S_MSG_CONTACT_MODIFY", L"007|李四|新|1"}, {{L"S_MSG_CONTACT_ADD", L"007|张三|x|2"}}},
        {{L"S_MSG_CONTACT_DEL", L"007|li|"}, {{L"S_MSG_CONTACT_ADD", L"007|张三|x|2"}}},
        {{L"S_MSG_GROUP_ADD", L"客户|重要的"}},
        {{L"S_MSG_GROUP_MODIFY", L"1|朋友|老"}, {{L"S_MSG_GROUP_ADD", L"客户|重要的"}}},
        {{L"S_MSG_ GROUP_DELETE", L"1|2"}, {{L"S_MSG_GROUP_ADD", L"客户|重要的"}}},
        {{L"S_MSG_CONTACT_EXPORT"}},
        {{L"S_MSG_CONTACT_IMPORT"}},
        {{L"S_MSG_OPEN", L"1|x"}},
        {{L"S_MSG_OPENMAINWND"}},
        {{L"S_MSG_SAVESELFINFO", L"a\n中"}},
        {{L"S_MSG_CHGBROKER", L"add|k|v"}},
        {{L"S_MSG_RECEIPT", L"1|you|1,2"}},
        {{L"S_MSG_OPENMSGLISTWND", L"list"}},
        {{L"S_MSG_OPENLARKWND", L"1|SZ:000002|5|name"}},
        {{L"S_MSG_OPENRETURNLISTWND", L"returned"}},

        {{L"S_Info_NavUrl", L"0\r\n./page.html"}},
        {{L"S_Info_ShowUrl", L"http://a.test/"}},
        {{L"S_Info_DlgID", L"me"}},
        {{L"S_Etc_SaveData", L"k\r\n1\r\nv\r\n2"}},
        {{L"S_Etc_SaveData", L"k\r\n1\r\nv\r\n5"}},
        {{L"S_Etc_LoadData", L"k\r\n2"}},
        {{L"S_Etc_LoadData", L"k\r\n5"}, {{L"S_Etc_SaveData", L"k\r\n1\r\nv\r\n5"}}},
        {{L"S_SelfStocks_Del", L"1\r\nSH,600000"}},
        {{L"S_SelfStocks_Add", L"1\r\nSZ,000002\r\n"}},
        {{L"S_SelfStockList_Del", L"1,SH,600000|1,SZ,000001"}},
        {{L"S_SelfStockList_Add", L"1,SZ,000002|1,SH,600036"}},
        {{L"S_Windows_Size", L"320\r\n240"}},
        {{L"S_Windows_Pos", L"1\n2\n3\n4"}},
        {{L"S_Window_Close"}},
        {{L"S_Dyn_StockWarning", L"SZ,000002"}},
        {{L"S_MessageBox", L"text\r\ncaption\r\n4"}},
        {{L"S_WriteOPLog", L"code\r\ntext"}},
        {{L"S_SYS_Encode", L"0\n0\na\nb"}},
        {{L"S_SYS_CONFIG", L"k\r\nv"}},
        {{L"S_SYS_GETFILESIZE", L"C:\\windows\\win.ini"}},
        {{L"S_SYS_IEHOOK", L"PASTE|1"}},
        {{L"S_SYS_SENDINFO", L"me\r\nnotice 1"}, {kNamePage}},
        {{L"S_SYS_REGSMARTKB", L"news"}},
        {{L"S_SYS_PLUGIN", L"p\ncmd=run\nparam=a=b"}},
        {{L"S_SYS_WRITELOG", L"100 text"}},

        {{L"C_Dyn_SynStockHisData", L"SH,600000|SZ,000001\r\n0", L"notice", L"h"}},
        {{L"C_Dyn_CheckData", L"SH,600000|SZ,000001\r\n1|6", L"notice", L"[JS:STKLIST]"}},
        {{L"C_Dyn_CheckBlockSort", L"2,2\r\n6\r\n0", L"notice", L"s"}},
        {{L"C_Dyn_CheckBlockSort", L"2,2\r\n6\r\n99", L"notice", L"s"},
         {{L"C_Dyn_CheckBlockSort", L"2,2\r\n6\r\n0", L"notice", L"s"}}},
        {{L"C_Dyn_PrepareMarketConnect", L"SH|HK", L"notice", L"[JS:MKCODE]"}},
        {{L"C_Etc_SetTimer", L"1\r\n1", L"notice", L"tick"}},
        {{L"C_Etc_SetTimer", L"1\r\n1", L"notice", L"tick"}, {{L"C_Etc_SetTimer", L"2\r\n1", L"notice"}}},
        {{L"C_Etc_SetTimer", L"0\r\n0"}, {{L"C_Etc_SetTimer", L"2\r\n1", L"notice"}}},
        {{L"C_WT_PrepareRequest", L"FQ_QueryMoney\r\n", L"notice", L"m"}},
        {{L"C_MarketList_Changed", L"a", L"b", L"c"}},
        {{L"C_View_Changed", L"a", L"b", L"c"}},
        {{L"C_Block_Changed", L"a", L"b", L"c"}},
        {{L"C_SYS_GETHTML", L"", L"notice", L"a"}},

        {{L"C_Dyn_CheckData", L"SH,600000|SZ,000001\r\n1|6", L"notice", L"[JS:STKLIST]"}, {}, Watched::Ticks},
        {{L"C_Dyn_CheckBlockSort", L"2,2\r\n6\r\n0", L"notice", L"s"}, {}, Watched::Ticks},
        {{L"C_Dyn_CheckBlockSort", L"2,2\r\n6\r\n0", L"notice", L"s"}, {}, Watched::Replies},
        {{L"C_SYS_GETHTML", L"", L"notice", L"a"}, {}, Watched::Replies},
    };
    return cases;
}

// What the host does in its answer.
enum class Ending { DeletesTheView, DestroysItsWindow, ReleasesItsProcess };

constexpr Ending kEndings[] = {Ending::DeletesTheView, Ending::DestroysItsWindow, Ending::ReleasesItsProcess};

const char* NameOf(Ending ending) {
    switch (ending) {
    case Ending::DeletesTheView:
        return "deletes the view";
    case Ending::DestroysItsWindow:
        return "destroys its window";
    default:
        return "releases its process";
    }
}

// The cases of all shards, in turn, so that each keyword goes to one shard.
constexpr size_t kShards = 8;

std::string Narrow(std::wstring_view text) {
    return std::string(T2C(std::wstring(text)));
}

class HostAnswers : public PageTest, public testing::WithParamInterface<size_t> {
protected:
    HostAnswers() {
        EXPECT_TRUE(GuardPagesEnabled());
        const std::string stock = Bytes(Key(L"SH600000"));
        mailStore.Receive(MailWith({AttachRecord(ATTACHTYPE_STOCKS, stock)}));
        m_mails = mailStore.mails;
        // Receipts are sent only for users without the mail right.
        account.rights.erase(RIGHT_MAIL);
        sample.Get<host::Trading>().holdings = {{Key(L"SH600000")}, {Key(L"SZ000001")}};

        auto book = host::Slot<&_INotifierFuncs::SetTimer>::handler;
        sample.Replace<&_INotifierFuncs::SetTimer>([this, book](tagYkTimerInfo* timer) {
            const long answer = book(timer);
            m_booked[timer->id] = timer->owner;
            return answer;
        });
        sample.Spy<&_INotifierFuncs::KillTimer>([this](UINT id) { m_booked.erase(id); });
    }

    ~HostAnswers() override { sample.OnAnswer(nullptr); }

    // A view of its own on guard pages, with a page, as the terminal would make it. Every run finds the same mails,
    // which the keywords delete and mark.
    void OpenView() {
        mailStore.mails = m_mails;
        m_view = NewOnGuardPages<CYBaseWebView>();
        ASSERT_TRUE(m_view->Create(L"", WS_CHILD, CRect(0, 0, 200, 100), &holder, kViewId));
        auto* control = dynamic_cast<CMarketWebCtrl*>(m_view->GetDlgItem(CYBaseWebView::kWebCtrlId));
        ASSERT_NE(control, nullptr);
        m_process = control->GetProcess();
        m_page.emplace(*control);
    }

    void CloseView() {
        m_page.reset();
        delete std::exchange(m_view, nullptr);
        m_process = nullptr;
    }

    std::wstring Send(const Step& step, const wchar_t* a1) {
        CString result;
        CWebProcess::_ObjCallbackFunc(reinterpret_cast<LONG_PTR>(m_process), step.keyword, a1, step.a2, step.a3,
                                      result);
        return result.Str();
    }

    // Runs what is not watched: the steps before the call, and the call itself when what follows it is watched.
    // Answers the call's first argument.
    std::optional<std::wstring> Prepare(const Case& tried) {
        std::wstring first;
        for (const Step& step : tried.before) {
            const std::wstring reply = Send(step, step.a1);
            if (&step == &tried.before.front())
                first = reply;
        }
        auto a1 = tried.call.a1 ? std::optional(util::ReplaceAll(tried.call.a1, L"#", first)) : std::nullopt;
        if (tried.watched != Watched::Call)
            Send(tried.call, a1 ? a1->c_str() : nullptr);
        return a1;
    }

    void RunWatched(const Case& tried, const std::optional<std::wstring>& a1) {
        switch (tried.watched) {
        case Watched::Call:
            Send(tried.call, a1 ? a1->c_str() : nullptr);
            break;
        case Watched::Ticks:
            timers.FireAll();
            break;
        case Watched::Replies:
            Deliver();
            break;
        }
    }

    // The slots that the call reaches with a host that only answers, in order.
    std::vector<std::string> SlotsReached(const Case& tried) {
        OpenView();
        const auto a1 = Prepare(tried);
        std::vector<std::string> slots;
        sample.OnAnswer([&](std::string_view slot) { slots.emplace_back(slot); });
        RunWatched(tried, a1);
        sample.OnAnswer(nullptr);
        CloseView();
        Settle();
        return slots;
    }

    // Makes the host end the view in its answer of the nth call, and checks that nothing touches it afterwards.
    void EndAt(const Case& tried, size_t nth, Ending ending) {
        OpenView();
        const auto a1 = Prepare(tried);
        size_t answered = 0;
        bool ended = false;
        sample.OnAnswer([&](std::string_view) {
            if (ended || answered++ != nth)
                return;
            ended = true;
            sample.OnAnswer(nullptr);
            End(ending);
        });
        RunWatched(tried, a1);
        sample.OnAnswer(nullptr);
        EXPECT_TRUE(ended) << "the call made fewer host calls than before";
        if (m_view)
            CloseView();
        Settle();
    }

    void End(Ending ending) {
        switch (ending) {
        case Ending::DeletesTheView:
            CloseView();
            break;
        case Ending::DestroysItsWindow:
            m_view->DestroyWindow();
            break;
        case Ending::ReleasesItsProcess:
            m_process->Release();
            break;
        }
    }

    // Delivers what the host has queued and ticks every timer. The library must have stopped each timer of an owner
    // that is gone.
    void Settle() {
        Pump();
        timers.FireAll();
        Pump();
        for (const auto& [id, owner] : m_booked)
            EXPECT_TRUE(CFunctionObjEx::IsFuncObj(owner)) << "timer " << id << " is left for an owner that is gone";
        std::erase_if(m_booked, [](const auto& booked) { return !CFunctionObjEx::IsFuncObj(booked.second); });
    }

    static constexpr UINT kViewId = 7;

    host::MailStore& mailStore = sample.Get<host::MailStore>();
    std::map<DWORD, host::Mail> m_mails;
    // Booked through the slot and not yet stopped through it.
    std::map<UINT, CFunctionObj*> m_booked;
    CYBaseWebView* m_view = nullptr;
    CWebProcess* m_process = nullptr;
    std::optional<Page> m_page;
    FileChoice files{std::nullopt};
};

TEST(HostAnswerCases, CoverEveryKeyword) {
    std::set<std::wstring_view> covered;
    for (const Case& tried : Cases())
        covered.insert(tried.call.keyword);
    for (const WebKeywords::Row& row : WebKeywords::All())
        EXPECT_TRUE(row.keyword.empty() || covered.contains(row.keyword)) << Narrow(row.keyword);
}

// A crash ends the program before the trace of a failure is shown: PLINTH_SHOW_TRIALS=1 names each trial beforehand.
TEST_P(HostAnswers, MayEndTheViewWithoutTheLibraryTouchingItAgain) {
    const bool show = GetEnvironmentVariableW(L"PLINTH_SHOW_TRIALS", nullptr, 0) != 0;
    size_t trials = 0;
    for (size_t index = GetParam(); index < Cases().size() && !HasFailure(); index += kShards) {
        const Case& tried = Cases()[index];
        const std::vector<std::string> slots = SlotsReached(tried);
        for (size_t nth = 0; nth < slots.size() && !HasFailure(); ++nth) {
            for (const Ending ending : kEndings) {
                const std::string trial = Narrow(tried.call.keyword) + " (case " + std::to_string(index) +
                                          "): the answer of " + slots[nth] + " (call " + std::to_string(nth + 1) +
                                          ") " + NameOf(ending);
                if (show)
                    std::fprintf(stderr, "%s\n", trial.c_str());
                SCOPED_TRACE(trial);
                EndAt(tried, nth, ending);
                ++trials;
            }
        }
    }
    RecordProperty("trials", static_cast<int>(trials));
}

INSTANTIATE_TEST_SUITE_P(Shards, HostAnswers, testing::Range(size_t{0}, kShards),
                         [](const auto& shard) { return "Shard" + std::to_string(shard.param); });

} // namespace
} // namespace test
