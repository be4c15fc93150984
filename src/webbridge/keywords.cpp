#include "webbridge/keywords.h"

#include <util/text.h>

#include <unordered_map>

std::span<const WebKeywords::Row> WebKeywords::All() {
    using P = CWebProcess;
    using enum Channel;
    using enum Required;
    constexpr std::wstring_view kNoKeyword;
    constexpr UINT kNoCode = 0;
    constexpr Handler kNotifyWindowOnly = nullptr;

    // Pages rely on the blank in "S_MSG_ GROUP_DELETE" and on the spelling of "G_Frame_CancleAllReq".
    static constexpr Row kRows[] = {
        // System, market, trade and frame: questions
        {L"G_SYS_CONFIG", 303, Result, Nothing, &P::OnReadConfig},
        {L"G_SYS_Color", kNoCode, Result, First, nullptr, Color},
        {L"G_SYS_SuitUrl", kNoCode, Result, First, nullptr, SuitUrl},
        {L"G_SYS_UserName", 242, Result, Nothing, &P::OnGetUserName},
        {L"G_SYS_UserInfo", 243, Result, Nothing, &P::OnGetUserInfo},
        {L"G_SYS_Runtime", 244, Result, Nothing, &P::OnGetPassport},
        {L"G_SYS_URight", 245, Result, Nothing, &P::OnCheckRight},
        {L"G_SYS_CHARINFO", kNoCode, Result, First, nullptr, CharInfo},
        {L"G_SYS_MAILSTATE", 257, Result, Nothing, &P::OnNotifyGetMailState},
        {L"G_SYS_SEARCH", 302, Result, Nothing, &P::OnNotifySysSearch},
        {L"G_Dyn_RelateStk", 248, Result, First, &P::OnGetRelateStk},
        {L"G_Dyn_GroupData", 221, Result, Nothing, &P::OnGetBlkData},
        {L"G_Dyn_StockHisData", 223, Allocated, Nothing, &P::OnGetStkHisData},
        {L"G_Dyn_StockHisDataEx", 252, Allocated, Nothing, &P::OnGetStkHisDataEx},
        {L"G_Dyn_StockWeightData", 224, Allocated, Nothing, &P::OnGetStkWeightData},
        {L"G_Dyn_StockOpenTimePeriod", 225, Buffer, Nothing, &P::OnGetStkOpenTime},
        {L"G_Dyn_Exist", 226, Result, Nothing, &P::OnNotifyGetCodeExist},
        {L"G_WT_AccountOverview", 203, Buffer, Nothing, &P::OnGetAccountInfo},
        {L"G_WT_AccountAsset", 204, Result, Nothing, &P::OnGetAccountAsset},
        {L"G_WT_HoldStockList", 202, Result, Nothing, &P::OnGetHoldStockList},
        {L"G_WT_CapitalSerial", 205, Result, Nothing, &P::OnGetHisMList},
        {L"G_WT_Status", 207, Result, Nothing, &P::OnGetTradeStatus},
        {L"G_Frame_ClientInfoCfg", 237, Result, Nothing, &P::OnGetClientInfoCfg},
        {L"G_Frame_AllSuitName", 238, Result, Nothing, &P::OnGetAllSuitName},
        {L"G_Frame_LocalCfg", 239, Result, Nothing, &P::OnGetLocalCfg},
        {L"G_Frame_CancleAllReq", 250, Result, Nothing, &P::OnCancelAllRequest},

        // Mail, views and blocks: questions
        {L"G_MSG_LIST", 260, Result, Nothing, &P::OnGetMailList},
        {L"G_MSG_GET", 261, Result, Nothing, &P::OnGetMailData},
        {L"G_MSG_GET_EX", 262, Result, Nothing, &P::OnGetMailDataEx},
        {L"G_MSG_ATTACH", 263, Result, Nothing, &P::OnGetMailAttach},
        {L"G_MSG_CONTACT_LIST", 284, Result, Nothing, &P::OnGetContactList},
        {L"G_MSG_GROUP_LIST", 288, Result, Nothing, &P::OnGetContactGroupList},
        {L"G_MSG_VERSION", 259, Result, Nothing, &P::OnGetMailVersion},
        {L"G_MSG_CONTACT_MANAGER", 283, Result, Nothing, &P::OnShowContactManager},
        {L"G_MSG_COMM_DRAWLINE", 294, Result, Nothing, &P::OnGetCommDrawLine},
        {L"G_MSG_SELFINFO", 279, Result, Nothing, &P::OnGetSelfInfo},
        {L"G_MSG_BROKER", 281, Result, Nothing, &P::OnGetBroker},
        {L"G_View_PrevNextStock", WEBCODE_PREVIOUS_STOCK, Result, First, &P::OnGetSuitedStk},
        {kNoKeyword, WEBCODE_NEXT_STOCK, Result, First, &P::OnGetSuitedStk},
        {kNoKeyword, WEBCODE_CURRENT_STOCK, Result, First, &P::OnGetSuitedStk},
        {L"G_View_WorkTableInitEnv", WEBCODE_WORKTABLE_INIT_ENV, Result, Nothing, kNotifyWindowOnly},
        {L"G_View_Attr", 240, Result, Nothing, &P::OnGetViewAttr},
        {L"G_SelfBlockList", 208, Result, Nothing, &P::OnGetSelfBlk},
        {L"G_SelfStocks", 209, Result, Nothing, &P::OnGetSelfStk},
        {L"G_StkData", 215, Result, Nothing, &P::OnGetStkData},
        {L"G_GET_POPXML", WEBCODE_GET_POPXML, Result, Nothing, kNotifyWindowOnly},
        {L"G_DOWNLOADFILE", 258, Result, Nothing, &P::OnReqDownLoad},

        // Trade, views and mail: commands
        {L"S_WT_FundBidAsk", 247, Result, First, &P::OnFundBidAsk},
        {L"S_WT_Goto", kNoCode, Result, First, nullptr, GotoWorkTable},
        {L"S_WT_StockBidAsk", 231, Result, Nothing, &P::OnStkBidAsk},
        {L"S_View_Goto", kNoCode, Result, First, nullptr, GotoView},
        {L"S_View_CreateWorkTable", WEBCODE_CREATE_WORKTABLE, Result, Nothing, kNotifyWindowOnly},
        {L"S_View_Param_Message", 246, Result, Nothing, &P::OnYkWndMsg},
        {L"S_View_ClickContextMenu", 241, Result, Nothing, &P::OnPostCmdMsg},
        {L"S_View_RELOGIN", 254, Result, Nothing, &P::OnNotifyRegion},
        {L"S_View_GUIDE", 255, Result, Nothing, &P::OnNotifyGuide},
        {L"S_MSG_NEW", 265, Result, Nothing, &P::OnCreateNewMail},
        {L"S_MSG_ADD_ATTACH", 264, Result, Nothing, &P::OnAddMailAttach},
        {L"S_MSG_FORWARD", 266, Result, Nothing, &P::OnMailForward},
        {L"S_MSG_DROP", 267, Result, Nothing, &P::OnDropCurMail},
        {L"S_MSG_TITLE", 268, Result, Nothing, &P::OnSetMailWndTitle},
        {L"S_MSG_SETATTRIB", 269, Result, Nothing, &P::OnSetMailAttrib},
        {L"S_MSG_RECV", 270, Result, Nothing, &P::OnMailRecv},
        {L"S_MSG_SAVE", 271, Result, Nothing, &P::OnMailSave},
        {L"S_MSG_SEND", 272, Result, Nothing, &P::OnMailSend},
        {L"S_MSG_DELETE", 273, Result, Nothing, &P::OnMailDelete},
        {L"S_MSG_DEL_ATTACH", 274, Result, Nothing, &P::OnDelAttach},
        {L"S_MSG_OP", 275, Result, Nothing, &P::OnMailCmdOp},
        {L"S_MSG_CONTACT_ADD", 285, Result, Nothing, &P::OnAddContact},
        {L"S_MSG_CONTACT_MODIFY", 286, Result, Nothing, &P::OnModifyContact},
        {L"S_MSG_CONTACT_DEL", 287, Result, Nothing, &P::OnDelContact},
        {L"S_MSG_GROUP_ADD", 289, Result, Nothing, &P::OnAddContractGroup},
        {L"S_MSG_GROUP_MODIFY", 290, Result, Nothing, &P::OnModifyContactGroup},
        {L"S_MSG_ GROUP_DELETE", 291, Result, Nothing, &P::OnDeleteContactGroup},
        {L"S_MSG_CONTACT_EXPORT", 292, Result, Nothing, &P::OnExportContract},
        {L"S_MSG_CONTACT_IMPORT", 293, Result, Nothing, &P::OnImportContract},
        {L"S_MSG_OPEN", 276, Result, Nothing, &P::OnMailOpen},
        {L"S_MSG_OPENMAINWND", 277, Result, Nothing, &P::OnShowMailMainWnd},
        {L"S_MSG_SAVESELFINFO", 278, Result, Nothing, &P::OnSaveSelfInfo},
        {L"S_MSG_CHGBROKER", 280, Result, Nothing, &P::OnChgBroker},
        {L"S_MSG_RECEIPT", 282, Result, Nothing, &P::OnSendMailReceipt},
        {L"S_MSG_OPENMSGLISTWND", 295, Result, Nothing, &P::OnMailOpenListWnd},
        {L"S_MSG_OPENLARKWND", 296, Result, Nothing, &P::OnMailOpenLarkWnd},
        {L"S_MSG_OPENRETURNLISTWND", 297, Result, Nothing, &P::OnMailOpenReturnListWnd},

        // Information, storage, blocks and windows: commands
        {L"S_Info_NavUrl", 236, Result, Nothing, &P::OnSetInfoNavUrl},
        {L"S_Info_ShowUrl", 251, Result, Nothing, &P::OnPopupYkWebWnd},
        {L"S_Info_DlgID", 308, Result, Nothing, &P::OnSetWebDlgID},
        {L"S_Etc_SaveData", 234, Result, Nothing, &P::OnSaveData},
        {L"S_Etc_LoadData", 235, Result, Nothing, &P::OnLoadData},
        {L"S_SelfStocks_Del", 210, Result, Nothing, &P::OnDelSelfStk},
        {L"S_SelfStocks_Add", 212, Result, Nothing, &P::OnAddSelfStk},
        {L"S_SelfStockList_Del", 211, Result, Nothing, &P::OnDelSelfStkList},
        {L"S_SelfStockList_Add", 213, Result, Nothing, &P::OnAddSelfStkList},
        {L"S_Windows_Size", 227, Result, First, &P::OnSetWindowSize},
        {L"S_Windows_Pos", 228, Result, First, &P::OnSetWindowPos},
        {L"S_Window_Close", WEBCODE_WINDOW_CLOSE, Result, Nothing, &P::OnSetWindowClose},
        {L"S_Dyn_StockWarning", 230, Result, Nothing, &P::OnDynWarn},
        {L"S_MessageBox", kNoCode, Result, Nothing, nullptr, ShowMessageBox},
        {L"S_WriteOPLog", kNoCode, Result, Nothing, nullptr, LogOperation},
        {L"S_SYS_Encode", 301, Result, First, &P::OnNotifySysEnCode},
        {L"S_SYS_CONFIG", 304, Result, Nothing, &P::OnWriteConfig},
        {L"S_SYS_GETFILESIZE", 305, Result, Nothing, &P::OnGetFileSize},
        {L"S_SYS_IEHOOK", 306, Result, Nothing, &P::OnSetIeHook},
        {L"S_SYS_SENDINFO", 307, Result, Nothing, &P::OnSendInfo},
        {L"S_SYS_REGSMARTKB", 309, Result, Nothing, &P::OnRegSmartKB},
        {L"S_SYS_PLUGIN", 310, Result, Nothing, &P::OnPlugin},
        {L"S_SYS_WRITELOG", WEBCODE_WRITE_LOG, Result, Nothing, &P::OnWriteLog},

        // Requests that are answered by a call-back
        {L"C_Dyn_SynStockHisData", 222, ShortBuffer, AllThree, &P::OnReqStkHisData},
        {L"C_Dyn_CheckData", 214, ShortBuffer, AllThree, &P::OnReqDynData},
        {L"C_Dyn_CheckBlockSort", 220, ShortBuffer, AllThree, &P::OnReqBlkData},
        {L"C_Dyn_PrepareMarketConnect", 249, Result, AllThree, &P::OnConnectMarket},
        {L"C_Etc_SetTimer", kNoCode, Result, First, nullptr, SetPageTimer},
        {L"C_WT_PrepareRequest", 206, Buffer, AllThree, &P::OnPrepareTradeData},
        {L"C_MarketList_Changed", WEBCODE_MARKETLIST_CHANGED, Result, AllThree, kNotifyWindowOnly},
        {L"C_View_Changed", WEBCODE_VIEW_CHANGED, Result, AllThree, kNotifyWindowOnly},
        {L"C_Block_Changed", WEBCODE_BLOCK_CHANGED, Result, AllThree, kNotifyWindowOnly},
        {L"C_SYS_GETHTML", 256, Buffer, AllThree, &P::OnNotifyGetHtml},

        // Raised by derived classes
        {kNoKeyword, WEBCODE_BROWSER, Result, Nothing, &P::OnNotifyWebBroswer},
        {kNoKeyword, WEBCODE_PREPARE_HOLDINGS, Result, Nothing, &P::OnPrepareWTHold},
        {kNoKeyword, WEBCODE_GET_HOLDINGS, Result, Nothing, &P::OnGetWTHold},
    };
    return kRows;
}

const WebKeywords::Row* WebKeywords::Find(std::wstring_view keyword) {
    struct Hash {
        size_t operator()(std::wstring_view text) const {
            constexpr wchar_t kCaseBit = L'a' - L'A';
            constexpr size_t kMultiplier = 31;
            size_t hash = 0;
            for (const wchar_t c : text)
                hash = hash * kMultiplier + (c | kCaseBit);
            return hash;
        }
    };
    struct Equal {
        bool operator()(std::wstring_view a, std::wstring_view b) const { return util::EqualsNoCase(a, b); }
    };
    static const auto byKeyword = [] {
        std::unordered_map<std::wstring_view, const Row*, Hash, Equal> index;
        for (const Row& row : All()) {
            if (!row.keyword.empty())
                index.emplace(row.keyword, &row);
        }
        return index;
    }();
    const auto found = byKeyword.find(keyword);
    return found == byKeyword.end() ? nullptr : found->second;
}

const WebKeywords::Row* WebKeywords::Find(UINT code) {
    static const auto byCode = [] {
        std::unordered_map<UINT, const Row*> index;
        for (const Row& row : All()) {
            if (!row.answer)
                index.emplace(row.code, &row);
        }
        return index;
    }();
    const auto found = byCode.find(code);
    return found == byCode.end() ? nullptr : found->second;
}
