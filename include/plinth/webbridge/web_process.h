// The page bridge: answers the keyword calls of the pages in one web control, and calls their functions back.
#pragma once

#include <plinth/funcobj/function_obj_ex.h>
#include <plinth/host/data_replies.h>
#include <plinth/webbridge/mail_attachment.h>
#include <plinth/webbridge/open_mail.h>
#include <plinth/webbridge/pending_requests.h>
#include <plinth/webbridge/web_call.h>

#include <optional>
#include <set>

class CMarkupSTL;
class CWnd;
class CYKWebCtrl;

// Any call into a page, and any dialog, may cancel the requests, change the open mail, close the window or delete this
// object. Code that goes on afterwards works on copies, and checks WatchLifetime before it touches a member.
class PLINTH_API CWebProcess : public CFunctionObjEx {
public:
    explicit CWebProcess(CWnd* owner);
    // A copy owns copies of all requests and of the open mail, but serves no control and has none of the original's
    // timers. Assignment first detaches from the control that this object served and stops its timers.
    CWebProcess(const CWebProcess& other);
    CWebProcess& operator=(const CWebProcess& other);
    ~CWebProcess() override;

    // Answers IDOBJP_WANTEDMARKETS only; OBJR_NOTHANDLED for the rest.
    long GetParam(unsigned long id, void* value) override;
    // OBJR_ERROR while no control is attached.
    long OnDataPrepared(const void* reply) override;
    LRESULT YkWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Stops the timers and drops the requests' records and the open mail's header and attachments. It does not run
    // the base class's Release.
    void Release() override;

    void SetOwnerWnd(CWnd* owner);
    // That window sees every call as WM_NOTIFY before its handler does.
    void SetNotifyWnd(HWND window) { m_notifyWnd = window; }
    HWND GetNotifyWnd() const { return m_notifyWnd; }
    HWND GetPreFocus() const { return m_preFocusWnd; }

    void AttachCtrlWnd(CYKWebCtrl* control);
    void DetachCtrlWnd(CYKWebCtrl* control);

    // What the control calls for every page call; the context is the process.
    static long _ObjCallbackFunc(LONG_PTR context, const wchar_t* keyword, const wchar_t* a1, const wchar_t* a2,
                                 const wchar_t* a3, CString& result);

    // A text as a mail carries it: Base64, over gzip when it is long, in which case srcLen is its size in bytes.
    static long EncodeData(std::wstring& text, std::wstring& payload, long& srcLen);
    static long DecodeData(std::wstring& payload, std::wstring& text, long compress, long srcLen);

    // Attaches a copy of the data to the open mail, or to a new one if the page says that it cannot be edited, and
    // tells the page. OBJR_BADARG for an unknown type or no data; OBJR_ERROR without a page or a mail.
    long AddAttachData(unsigned char type, const wchar_t* description, char* data, long length, wchar_t* extra);
    // Attaches a record as a stored mail carries it. OBJR_ERROR unless it is valid.
    long AddAttachData(std::wstring& payload, long compress, long srcLen);
    // Attaches the stocks among the codes, which "," separates, and encodes that record. OBJR_FAILED without any.
    long AddCommodityAttach(std::wstring& codes, std::wstring& payload, long& srcLen);
    // Encodes an attachment. `commodity` is set only for stocks and drawing lines.
    long GetAttachData(long id, std::wstring& payload, long& srcLen, int& type, tagYCommodityReference& commodity);
    // Appends an "attach" element for each attachment, with the command that a page may offer for it.
    long AppendAttach(CString& out);
    void ClearAttachMap();
    // Runs such a command. OBJR_OK when it was tried; the reply says with what outcome, or why it was not.
    long ExecAttachOp(long id, long op, CString& reply);

    // True while the host synchronises mail, which mutes the mail notices of every page.
    static bool m_bInSyncMail;

protected:
    void OnYkTimer(unsigned timerId, unsigned data) override;

    // The order of the virtual operations from here to ParseNewMail is part of the interface.

    // A derived class adds keywords by overriding this and calling it for the rest.
    virtual void Process(const wchar_t* keyword, const wchar_t* a1, const wchar_t* a2, const wchar_t* a3,
                         CString& result);
    // wParam is the code and lParam the tagWebCallNMHDR. Always 1.
    virtual int OnNotify(WPARAM wParam, LPARAM lParam, long* handled);
    virtual long OnWTDataReturn(WPARAM function, LPARAM lParam);

    // The handlers of the keywords. Each header is a tagWebCallNMHDR.
    virtual void OnPrepareWTHold(UINT code, NMHDR* header, long* handled);
    virtual void OnGetWTHold(UINT code, NMHDR* header, long* handled);
    virtual void OnGetAccountAsset(UINT code, NMHDR* header, long* handled);
    virtual void OnGetHoldStockList(UINT code, NMHDR* header, long* handled);
    virtual void OnGetAccountInfo(UINT code, NMHDR* header, long* handled);
    virtual void OnGetHisMList(UINT code, NMHDR* header, long* handled);
    virtual void OnPrepareTradeData(UINT code, NMHDR* header, long* handled);
    virtual void OnGetTradeStatus(UINT code, NMHDR* header, long* handled);
    virtual void OnGetSelfBlk(UINT code, NMHDR* header, long* handled);
    virtual void OnGetSelfStk(UINT code, NMHDR* header, long* handled);
    virtual void OnDelSelfStk(UINT code, NMHDR* header, long* handled);
    virtual void OnAddSelfStk(UINT code, NMHDR* header, long* handled);
    virtual void OnDelSelfStkList(UINT code, NMHDR* header, long* handled);
    virtual void OnAddSelfStkList(UINT code, NMHDR* header, long* handled);
    virtual void OnReqDynData(UINT code, NMHDR* header, long* handled);
    virtual void OnGetStkData(UINT code, NMHDR* header, long* handled);
    virtual void OnReqBlkData(UINT code, NMHDR* header, long* handled);
    virtual void OnGetBlkData(UINT code, NMHDR* header, long* handled);
    virtual void OnReqStkHisData(UINT code, NMHDR* header, long* handled);
    virtual void OnGetStkHisData(UINT code, NMHDR* header, long* handled);
    virtual void OnGetStkHisDataEx(UINT code, NMHDR* header, long* handled);
    virtual void OnGetStkWeightData(UINT code, NMHDR* header, long* handled);
    virtual void OnGetStkOpenTime(UINT code, NMHDR* header, long* handled);
    virtual void OnSetWindowSize(UINT code, NMHDR* header, long* handled);
    virtual void OnSetWindowPos(UINT code, NMHDR* header, long* handled);
    virtual void OnSetWindowClose(UINT code, NMHDR* header, long* handled);
    virtual void OnDynWarn(UINT code, NMHDR* header, long* handled);
    virtual void OnStkBidAsk(UINT code, NMHDR* header, long* handled);
    virtual void OnSaveData(UINT code, NMHDR* header, long* handled);
    virtual void OnLoadData(UINT code, NMHDR* header, long* handled);
    virtual void OnSetInfoNavUrl(UINT code, NMHDR* header, long* handled);
    virtual void OnGetClientInfoCfg(UINT code, NMHDR* header, long* handled);
    virtual void OnGetAllSuitName(UINT code, NMHDR* header, long* handled);
    virtual void OnGetLocalCfg(UINT code, NMHDR* header, long* handled);
    virtual void OnGetViewAttr(UINT code, NMHDR* header, long* handled);
    virtual void OnPostCmdMsg(UINT code, NMHDR* header, long* handled);
    virtual void OnGetUserName(UINT code, NMHDR* header, long* handled);
    virtual void OnGetUserInfo(UINT code, NMHDR* header, long* handled);
    virtual void OnGetPassport(UINT code, NMHDR* header, long* handled);
    virtual void OnCheckRight(UINT code, NMHDR* header, long* handled);
    virtual void OnYkWndMsg(UINT code, NMHDR* header, long* handled);
    virtual void OnGetSuitedStk(UINT code, NMHDR* header, long* handled);
    virtual void OnFundBidAsk(UINT code, NMHDR* header, long* handled);
    virtual void OnGetRelateStk(UINT code, NMHDR* header, long* handled);
    virtual void OnConnectMarket(UINT code, NMHDR* header, long* handled);
    virtual void OnCancelAllRequest(UINT code, NMHDR* header, long* handled);
    virtual void OnPopupYkWebWnd(UINT code, NMHDR* header, long* handled);
    virtual void OnGetMailVersion(UINT code, NMHDR* header, long* handled);
    virtual void OnGetMailList(UINT code, NMHDR* header, long* handled);
    virtual void OnGetMailData(UINT code, NMHDR* header, long* handled);
    virtual void OnGetMailDataEx(UINT code, NMHDR* header, long* handled);
    virtual void OnGetMailAttach(UINT code, NMHDR* header, long* handled);
    virtual void OnAddMailAttach(UINT code, NMHDR* header, long* handled);
    virtual void OnSetMailWndTitle(UINT code, NMHDR* header, long* handled);
    virtual void OnCreateNewMail(UINT code, NMHDR* header, long* handled);
    virtual void OnDropCurMail(UINT code, NMHDR* header, long* handled);
    virtual void OnSetMailAttrib(UINT code, NMHDR* header, long* handled);
    virtual void OnMailRecv(UINT code, NMHDR* header, long* handled);
    virtual void OnMailSave(UINT code, NMHDR* header, long* handled);
    virtual void OnMailSend(UINT code, NMHDR* header, long* handled);
    virtual void OnMailForward(UINT code, NMHDR* header, long* handled);
    virtual void OnMailDelete(UINT code, NMHDR* header, long* handled);
    virtual void OnDelAttach(UINT code, NMHDR* header, long* handled);
    virtual void OnMailCmdOp(UINT code, NMHDR* header, long* handled);
    virtual void OnMailOpen(UINT code, NMHDR* header, long* handled);
    virtual void OnShowMailMainWnd(UINT code, NMHDR* header, long* handled);
    virtual void OnShowContactManager(UINT code, NMHDR* header, long* handled);
    virtual void OnGetContactList(UINT code, NMHDR* header, long* handled);
    virtual void OnAddContact(UINT code, NMHDR* header, long* handled);
    virtual void OnModifyContact(UINT code, NMHDR* header, long* handled);
    virtual void OnDelContact(UINT code, NMHDR* header, long* handled);
    virtual void OnGetContactGroupList(UINT code, NMHDR* header, long* handled);
    virtual void OnAddContractGroup(UINT code, NMHDR* header, long* handled);
    virtual void OnModifyContactGroup(UINT code, NMHDR* header, long* handled);
    virtual void OnDeleteContactGroup(UINT code, NMHDR* header, long* handled);
    virtual void OnExportContract(UINT code, NMHDR* header, long* handled);
    virtual void OnImportContract(UINT code, NMHDR* header, long* handled);
    virtual void OnGetCommDrawLine(UINT code, NMHDR* header, long* handled);
    virtual void OnSaveSelfInfo(UINT code, NMHDR* header, long* handled);
    virtual void OnGetSelfInfo(UINT code, NMHDR* header, long* handled);
    virtual void OnChgBroker(UINT code, NMHDR* header, long* handled);
    virtual void OnGetBroker(UINT code, NMHDR* header, long* handled);
    virtual void OnSendMailReceipt(UINT code, NMHDR* header, long* handled);
    virtual void OnMailOpenListWnd(UINT code, NMHDR* header, long* handled);
    virtual void OnMailOpenLarkWnd(UINT code, NMHDR* header, long* handled);
    virtual void OnMailOpenReturnListWnd(UINT code, NMHDR* header, long* handled);
    virtual void OnNotifyWebBroswer(UINT code, NMHDR* header, long* handled);
    virtual void OnNotifyRegion(UINT code, NMHDR* header, long* handled);
    virtual void OnNotifyGuide(UINT code, NMHDR* header, long* handled);
    virtual void OnNotifyGetHtml(UINT code, NMHDR* header, long* handled);
    virtual void OnNotifyGetMailState(UINT code, NMHDR* header, long* handled);
    virtual void OnNotifySysEnCode(UINT code, NMHDR* header, long* handled);
    virtual void OnNotifySysSearch(UINT code, NMHDR* header, long* handled);
    virtual void OnNotifyGetCodeExist(UINT code, NMHDR* header, long* handled);
    virtual void OnReadConfig(UINT code, NMHDR* header, long* handled);
    virtual void OnWriteConfig(UINT code, NMHDR* header, long* handled);
    virtual void OnGetFileSize(UINT code, NMHDR* header, long* handled);
    virtual void OnSetIeHook(UINT code, NMHDR* header, long* handled);
    virtual void OnSendInfo(UINT code, NMHDR* header, long* handled);
    virtual void OnSetWebDlgID(UINT code, NMHDR* header, long* handled);
    virtual void OnRegSmartKB(UINT code, NMHDR* header, long* handled);
    virtual void OnPlugin(UINT code, NMHDR* header, long* handled);
    virtual void OnWriteLog(UINT code, NMHDR* header, long* handled);
    virtual void OnReqDownLoad(UINT code, NMHDR* header, long* handled);

    virtual void RequestDynData();
    virtual void RequestCheckData();
    virtual void SortIntegrateList(int index);
    virtual bool CheckHisData(const tagYCommodityReference* key);
    virtual void ParseMailData(tagMailGetMailData& data, CString& out);
    virtual bool ParseOneMailData(tagMail* header, CMarkupSTL& reader);
    virtual void ParseNewMail(CString& out);

    void Process2(UINT code, ULONG_PTR p1, ULONG_PTR p2, ULONG_PTR p3);
    static void s_GenerateWebBuf(void** out, int bytes);
    // "letter,position" for each character of the text, joined by "|", as far as `room` characters reach.
    static bool GetCharInfo(const wchar_t* text, wchar_t* out, int room);

    // About how many characters a page's mail takes when it is stored; -1 when the text is no mail.
    long GetMailSize(wchar_t* pageDocument);
    // These three leave the reply alone unless the service deletes something.
    void deleteMailbyIDs(wchar_t* ids, CString& reply);
    void deleteMailbyTime(wchar_t* range, CString& reply);
    void deleteMailbyMailBox(wchar_t* box, CString& reply);

    long ApplyComm(const tagYCommodityReference* commodity);
    long ApplyFormula(const char* data, long length);
    long ApplyDrawLines(const char* data, long length);
    // Saves the stocks into the user block of that name, which `block` then describes. OBJR_NOTDONE when the user
    // declines. The commodities must outlast the dialogs that it may show.
    long ApplyCommPool(const wchar_t* name, const tagYCommodityReference* commodities, long count, tagYBlockInfo& block,
                       bool overwrite, bool confirm);

    // A timer of the host's. It belongs to the object that booked it, so copies do not take it along.
    struct Timer {
        Timer() = default;
        Timer(const Timer&) {}
        Timer& operator=(const Timer&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

        unsigned id = 0;
    };

    CYKWebCtrl* m_control = nullptr;
    CWnd* m_owner = nullptr;
    HWND m_notifyWnd = nullptr;
    HWND m_preFocusWnd = nullptr;
    DWORD m_holdQuoteRequest = 0;
    DWORD m_checkDataRequest = 0;
    int m_holdCount = 0; // Never more than there are hold records.
    bool m_holdQueryPending = false;
    tagWebTextTriple m_pageTimerCall; // The second text is the function, the third its argument.
    std::vector<tagHoldRecord> m_holdRecords;
    std::optional<tagWebTextTriple> m_checkDataTexts;
    std::optional<tagWebTextTriple> m_historyTexts;
    tagHoldQueryTexts m_holdQueryTexts = {};
    tagCheckDataFields m_checkDataFields = {};
    std::vector<tagHoldQuoteRec> m_holdQuotes;
    std::vector<tagReqDataRec> m_checkDataList;
    std::vector<tagReqDataRec> m_historyList;
    std::vector<tagWebTextPair> m_tradeRequests;
    std::vector<tagWebRequestRec> m_sortedBlocks;
    tagWebTextPair m_connectRequest;
    std::set<BYTE> m_awaitedMarkets;
    std::vector<tagWebTextPair> m_htmlRequests;
    tagOpenMail m_mail;
    Timer m_blockSortTimer;
    Timer m_pageTimer;
    Timer m_holdQueryTimer;
    Timer m_checkDataTimer;
    bool m_mailReceivePending = false;

private:
    // The keyword table, and the keywords that Process answers itself.
    friend class WebKeywords;

    // Null when there is none, or it has been deleted.
    CYKWebCtrl* Control() const { return m_controlAlive ? m_control : nullptr; }
    CWnd* Owner() const { return m_ownerAlive ? m_owner : nullptr; }
    void CopyState(const CWebProcess& other);
    // False when no control is attached or the page lacks the function. The name is a copy on purpose.
    bool CallPage(CString function, const CStringArray& arguments, CString* answer = nullptr);
    void Notice(const std::wstring& text);

    // These keep the timer's ID only while this object lives; the host's answer may end it.
    void RestartTimer(Timer& timer, unsigned milliseconds);
    void BookTimer(Timer& timer, unsigned milliseconds);
    // With the interval at which quotes are refreshed.
    void RestartRefreshTimer(Timer& timer);
    void StopTimer(Timer& timer);
    void StopTimers();
    // Asks the host for the members' sort values, and answers the request's number to keep in the record.
    static DWORD RequestSortValues(const tagWebRequestRec& record);
    // For every block that is kept sorted, as long as this object lives.
    void RenewSortValues();

    // Makes a new mail, without attachments, the draft. False, with nothing changed, when the service has none.
    bool StartDraft();
    // The document for the page; empty when there is no such mail.
    CString ReadMail(long seq);

    void DispatchReply(const _PrepairDataInfo& reply);
    void OnMarketConnected(BYTE market);
    void OnAccessNotice(const std::wstring& text);
    void OnMailNotice(const tagMailNoticeReply& notice);
    void OnMailsReceived(DWORD data);
    void OnHoldingsReady();
    void OnHoldQuotesReady();
    void OnCheckDataReady();
    void OnHistoryReady(const tagHistoryReply& reply);
    void OnHtmlReady(WORD number);
    void OnSortValuesReady(const _PrepairDataInfo& reply);

    util::Lifetime::Watch m_controlAlive;
    util::Lifetime::Watch m_ownerAlive;
};
