// A page's working session, run again and again with the host failing its nth call, for every n that the session
// reaches. Each failure must end in a failure reply or in nothing, never in a crash or a hang.
#include "support/page_fixture.h"

#include "guard_pages.h"

namespace test {
namespace {

struct Step {
    const wchar_t* keyword;
    const wchar_t* a1;
    const wchar_t* a2 = nullptr;
    const wchar_t* a3 = nullptr;
};

// What a quote page does, from looking the user up to listening for refreshes, trading and mail.
constexpr Step kSession[] = {
    {L"G_SYS_UserName", nullptr},
    {L"G_SYS_Color", L"20"},
    {L"G_SYS_URight", L"5"},
    {L"G_SYS_SEARCH", L"0\n0\n6\n10"},
    {L"G_SelfBlockList", L"0"},
    {L"S_SelfStocks_Add", L"0\r\nSH,600000\r\n"},
    {L"G_SelfStocks", L"0"},
    {L"S_SelfStockList_Add", L"0,SZ,000001|0,SH,600036"},
    {L"G_StkData", L"SH,600000|SZ,000001|HK,00700\r\n1|6|11"},
    {L"C_Dyn_CheckData", L"SH,600000|SZ,000001\r\n1|6", L"notice", L"[JS:STKLIST]"},
    {L"C_Dyn_CheckBlockSort", L"0,201\r\n6\r\n0", L"notice", L"sorted"},
    {L"G_Dyn_GroupData", L"0,201\r\n0\r\n0\r\n1|6\r\n10"},
    {L"G_Dyn_StockHisData", L"SH,600000\r\n20240301\r\n20240331\r\n0"},
    {L"G_Dyn_StockHisDataEx", L"SH,600000\r\n20240301\r\n20240304\r\n0\r\n1|5|9"},
    {L"C_Dyn_SynStockHisData", L"SH,600000|SZ,000001\r\n0", L"notice", L"history"},
    {L"G_Dyn_StockWeightData", L"SH,600000\r\n0\r\n0"},
    {L"G_Dyn_StockOpenTimePeriod", L"SH,600000\r\n0"},
    {L"G_Dyn_RelateStk", L"SH,600000"},
    {L"C_Dyn_PrepareMarketConnect", L"1|2|4", L"notice", L"[JS:MKCODE]"},
    {L"G_WT_Status", L"0"},
    {L"G_WT_AccountAsset", L"zjye|kyzj"},
    {L"C_WT_PrepareRequest", L"FQ_QueryStock\r\na=1", L"notice", L"held"},
    {L"G_WT_HoldStockList", L"zqdm|zqmc\r\nzqdm\r\n0\r\n0\r\n10"},
    {L"S_Etc_SaveData", L"key\r\n1\r\nvalue\r\n2"},
    {L"S_Etc_LoadData", L"key\r\n2"},
    {L"S_SYS_CONFIG", L"key\r\nvalue"},
    {L"G_SYS_CONFIG", L"key"},
    {L"C_Etc_SetTimer", L"1\r\n1", L"notice", L"tick"},
    {L"G_MSG_LIST", L"1\r\n0"},
    {L"S_MSG_NEW", L"0"},
    {L"S_MSG_SAVE", L"<mail><to>someone</to><title>t</title><content>c</content></mail>"},
    {L"G_MSG_CONTACT_LIST", L"0"},
    {L"G_MSG_GROUP_LIST", nullptr},
    {L"S_SelfStocks_Del", L"0\r\nSH,600000"},
    {L"G_Frame_CancleAllReq", nullptr},
    {L"C_Etc_SetTimer", L"0\r\n0", L"notice"},
};

class FailingHostCalls : public PageTest {
protected:
    FailingHostCalls() { Record(L"notice"); }

    void RunSession() {
        for (const Step& step : kSession) {
            CString result;
            CWebProcess::_ObjCallbackFunc(reinterpret_cast<LONG_PTR>(&Process()), step.keyword, step.a1, step.a2,
                                          step.a3, result);
            Pump();
        }
        timers.FireAll();
        Pump();
        TakeNotices();
    }
};

TEST_F(FailingHostCalls, EndInFailureRepliesAtEveryCall) {
    EXPECT_TRUE(GuardPagesEnabled());
    const size_t before = sample.CallCount();
    RunSession();
    const size_t calls = sample.CallCount() - before;
    ASSERT_GT(calls, std::size(kSession));

    for (size_t n = 1; n <= calls && !HasFailure(); ++n) {
        sample.FailNthCall(n);
        RunSession();
    }
    // And the bridge still works once the host does.
    sample.FailNthCall(0);
    EXPECT_EQ(Call(L"G_SYS_UserName").substr(0, 4), L"demo");
}

} // namespace
} // namespace test
