// The base class of function objects: the object tree, events, timers, data requests and the shared service tables.
#pragma once

#include <plinth/config/config_table.h>
#include <plinth/fieldfmt/field_table.h>
#include <plinth/frame/messages.h>
#include <plinth/frame/results.h>
#include <plinth/funcobj/function_obj.h>
#include <plinth/funcobj/parameters.h>
#include <plinth/host/data_table.h>
#include <plinth/host/login_table.h>
#include <plinth/host/main_table.h>
#include <plinth/host/smart_kb_table.h>
#include <plinth/host/trade_table.h>

#include <classlib/lifetime.h>

#include <map>
#include <optional>
#include <set>
#include <string>

// The host's own record; it only passes through.
struct tagPrepairParamAttr;

class PLINTH_API CFunctionObjEx : public CFunctionObj {
public:
    // The default constructor also fetches the account object and the login table.
    CFunctionObjEx();
    explicit CFunctionObjEx(CFunctionObj* parent);
    // A copy takes no place in the tree and is no live object; assignment leaves the target where it is.
    CFunctionObjEx(const CFunctionObjEx& other);
    CFunctionObjEx& operator=(const CFunctionObjEx& other);

    long GetFunctionID() override;
    long SetParam(unsigned long id, void* value) override;
    long GetParam(unsigned long id, void* value) override;
    long StartUp(tagObjStartup* startup) override;
    long Execute(wchar_t* command) override;
    long OnDataPrepared(const void* reply) override;
    long RequestData(void* request) override;
    long SetCallback(unsigned long eventId, LONG_PTR context, ObjCallbackFunc callback) override;
    // Removes the event's first entry with that context, whatever its function.
    long DeleteCallback(unsigned long eventId, LONG_PTR context, ObjCallbackFunc callback) override;
    LRESULT YkWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    long Draw(HDC dc) override;
    void RefreshView(bool all) override;
    long RegisterListener(CFunctionObj* listener, unsigned eventId) override;
    long UnRegisterListener(CFunctionObj* listener, unsigned eventId) override;
    ObjListenerFunc GetListenerFuncAddr() override;
    int PreTranslateMsgHook(CFunctionObj* hooked, MSG* message) override;
    int YkObjPreTranslateMsg(MSG* message) override;

    // The order of the virtual operations from here to PreCreate is part of the interface.
    virtual ~CFunctionObjEx();
    virtual long DealComboParam(tagComboParam* parameters);
    virtual void Destroy();
    // Raises OBJEVENT_RELEASED, drops the registrations, tells the host and orphans the children. Deletes nothing.
    // The destructor does the same, but raises the event only if it has not been raised before.
    virtual void Release();
    virtual void ReInitConf();
    virtual void SetFunctionID(unsigned id);
    virtual long OnSmartKBResult(const tagSmartKBResult* result);
    virtual int HasEmbedTrade();

protected:
    virtual void OnShow();
    virtual void OnHide();
    virtual void OnRefreshData();
    virtual int OnYkObjUpdateCommand(void* commandUi);
    virtual void OnYkTimer(unsigned timerId, unsigned data);
    virtual void OnNotifyPlugin(const wchar_t* text, unsigned data);
    // These three climb the tree; its root hands them to the host's data service.
    virtual long PrepareData(unsigned short dataType, void* request, tagPrepairParamAttr* attributes,
                             CFunctionObj* requester);
    virtual long CancelPrepareData(unsigned short* dataTypes, unsigned short count, CFunctionObj* requester);
    virtual long DeleteData(const tagYCommodityReference* commodity, unsigned char flag, CFunctionObj* requester);
    virtual bool PreCreate();

public:
    static bool IsFuncObj(CFunctionObj* object);

    // The slots of the configuration table; OBJR_NOCONFIG without it. A missing name means the object's page name.
    long GetColor(DWORD id, COLORREF* color, COLORREF fallback, const wchar_t* name = nullptr);
    long GetRGColor(double a, double b, const wchar_t* name = nullptr);
    long GetRGColorEx(double a, double b, COLORREF ifGreater, COLORREF ifLess, COLORREF ifEqual);
    long GetColorFromGroup(DWORD id, COLORREF* color, COLORREF fallback, const wchar_t* group,
                           const wchar_t* name = nullptr);
    long GetSelfColor(DWORD id, COLORREF* color, COLORREF fallback);
    long WriteSelfColor(DWORD id, const COLORREF* color);
    long GetColorGroups(tagColorGroupDes* schemes, long* count);

    long GetDefFontCharSet(unsigned char* charset);
    long GetDefFontName(wchar_t* face, char flag);
    long GetLogFont(DWORD id, LOGFONTW* font, const wchar_t* name = nullptr);
    long CreateFontW(HFONT* font, DWORD id, DWORD defaultId, const wchar_t* name = nullptr);
    long DeleteFont(HFONT font);
    long GetSchemes(tagFontScheme* schemes, long* count);
    long GetCurSchemeId(long* index);
    long SetCurSchemeId(long index);
    long GetSelfFont(DWORD id, LOGFONTW* font);
    long WriteSelfFont(DWORD id, const LOGFONTW* font);

    // Here the page name stands in for a missing file name only with CFGTYPE_PAGE.
    long WriteLongInt(const wchar_t* section, const wchar_t* key, int value, DWORD type, const wchar_t* file = nullptr);
    long WriteLongString(const wchar_t* section, const wchar_t* key, const wchar_t* value, DWORD type,
                         const wchar_t* file = nullptr);
    long GetLongInt(const wchar_t* section, const wchar_t* key, int fallback, DWORD type,
                    const wchar_t* file = nullptr);
    long GetLongString(const wchar_t* section, const wchar_t* key, const wchar_t* fallback, wchar_t* buffer,
                       unsigned long size, DWORD type, const wchar_t* file = nullptr);
    long GetLongSection(const wchar_t* section, wchar_t* buffer, unsigned long size, DWORD type,
                        const wchar_t* file = nullptr);
    long DeleteLongSection(const wchar_t* section, DWORD type, const wchar_t* file = nullptr);
    long WriteLongSection(const wchar_t* section, const wchar_t* data, DWORD type, const wchar_t* file = nullptr);
    long GetLongSectionNames(wchar_t* buffer, unsigned long size, DWORD type, const wchar_t* file = nullptr);
    long WriteLongAllString(const wchar_t* text, DWORD type, const wchar_t* file = nullptr);

    // These run the host's block dialogs. OBJR_OK when done, OBJR_NOTDONE when not.
    int AddToSelfBlock(const tagYCommodityReference* commodity, long blockId);
    int MoveToSelfBlock(const tagYCommodityReference* commodity, long blockId, tagYBlockInfo& target);
    bool DeleteFromSelfBlock(const tagYCommodityReference& commodity);
    void AddToDynWarn(const tagYCommodityReference& commodity);

    // Shared by all objects, and filled by the constructors while they are null.
    static _IMarketIntra* m_pIMainMarket;
    static _IDataInterface* m_pIData;
    static _ICalcuFieldFuns* m_pICalc;
    static _IConfigFuncs* m_pIConfig;
    static _IEmbedTradeFuncs* m_pIEmbedTrade;
    static CFunctionObj* m_pAccount;
    static _ILoginCommFuns* m_pILoginComm;
    static std::set<CFunctionObj*> ms_FunctionObjExSet;

protected:
    long ListenerFunc(unsigned eventId, void* data, CFunctionObj* sender) override;
    static long _ListenerFunc(unsigned eventId, CFunctionObj* listener, void* data, CFunctionObj* sender);
    // Listeners may register, unregister and die while the event is delivered.
    void OnYkObjEvent(unsigned eventId, void* data);
    void ClearListener();
    // Raises OBJEVENT_RELEASED unless it has been raised before. The destructors of the classes that build on this one
    // call it first, so that whoever hears of the end finds the object whole: the base destructor alone would raise it
    // when the parts of the derived classes are gone.
    void AnnounceRelease();

    long SetYkTimer(tagYkTimerInfo* timer);
    // Answers the timer's ID, which the host assigns when `id` is 0; 0 without the host, and 0 when the host's answer
    // has ended this object (the timer is then stopped again). Check WatchLifetime before keeping the ID.
    unsigned SetYkTimer(unsigned id, unsigned elapse);
    long KillYkTimer(unsigned id);

    long LoginQSSrv(HWND window, __int64 value);
    long LoginYKSrv(HWND window, __int64 value);
    long DataSpeedYKSrv(HWND window);
    long DataSpeedQSSrv(HWND window);

    bool CheckRights(short* ids, short count, char mode);
    bool CheckRight(short id);

    // Changes whom the object calls its parent, and nothing else: it stays in the child set that holds it and keeps
    // its environment. Use this, never an assignment, so that the pointer is cleared when that parent goes.
    void SetParentPointer(CFunctionObj* parent);
    // True for as long as this object lives; for use across a call that may delete it.
    util::Lifetime::Watch WatchLifetime() const { return m_lifetime.Watched(); }

    struct EventEntry {
        ULONG_PTR eventId;
        LONG_PTR context; // For a listener, the object.
        ObjCallbackFunc callback;
        ObjListenerFunc listenerFunc;

        bool operator<(const EventEntry& other) const;
    };
    PLINTH_ASSERT_SIZE32(EventEntry, 16);
    // A listener of this class is watched, so that it is skipped once it has gone.
    using EventEntries = std::map<EventEntry, std::optional<util::Lifetime::Watch>>;

    CFunctionObj* m_parent = nullptr;
    WORD m_wordTag = 0xFFFF;
    WORD m_reservedWord = 0;
    DWORD m_reservedValue = 0;
    unsigned m_functionId = 0;
    RECT m_objectRect = {};
    BOOL m_shown = TRUE;
    BOOL m_hidden = FALSE;
    BOOL m_visibilitySwitch = TRUE;
    BOOL m_changePending = FALSE;
    DWORD m_changeFlags = 0;
    LPARAM m_changeData = 0;
    COLORREF m_backgroundColor = kDefaultBackgroundColor;
    COLORREF m_frameColor = kDefaultFrameColor;
    std::map<unsigned long, EventEntries> m_events;
    std::set<CFunctionObj*> m_allEventsListeners;
    std::set<CFunctionObj*> m_children;
    ULONG_PTR m_rightsMode = 0;
    tagObjEnvironment m_environment = {};

private:
    static constexpr COLORREF kDefaultBackgroundColor = RGB(0, 0, 0);
    static constexpr COLORREF kDefaultFrameColor = RGB(0xA8, 0, 0);

    static void FetchServiceTables();
    void LoadColors(const wchar_t* schemeName);
    const wchar_t* NameOrPage(const wchar_t* name) const;
    const wchar_t* FileOrPage(const wchar_t* file, DWORD type) const;

    bool WouldBeOwnAncestor(CFunctionObj* parent) const;
    void MoveToChildSetOf(CFunctionObjEx* holder);
    void JoinParent(CFunctionObj* parent);
    long Reparent(CFunctionObj* parent);
    void OrphanChildren();
    template <class Visit>
    bool ForEachChild(Visit visit);

    void Show(void* show);
    void ApplyChange(WPARAM flags, LPARAM data);
    void CollectWantedMarkets(tagWantedMarketsParam& wanted);
    void RaiseReleased();
    // The steps of Release after the event.
    void FinishRelease();
    void CountSmartKBItems(tagSmartKBItemList& list);
    void CollectSmartKBItems(tagSmartKBItemList& list);
    void RemoveRegistration(unsigned long eventId, LONG_PTR context);

    // SetParentPointer lets "is in the child set of" and "has as its parent" differ, so both have a way back.
    CFunctionObjEx* m_holder = nullptr;
    CFunctionObjEx* m_treeParent = nullptr; // m_parent, unless that implements only the interface.
    std::set<CFunctionObjEx*> m_dependants;
    util::Lifetime m_lifetime;
    // Whether OBJEVENT_RELEASED has been raised. Copies do not take it.
    bool m_releaseAnnounced = false;
};
