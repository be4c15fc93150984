// The base class of the terminal's views: a child window that is a function object.
#pragma once

#include <plinth/views/configured_font.h>
#include <plinth/views/rights_obj.h>

#include <util/base_wnd.h>
#include <util/page_tab.h>

#include <map>

class PLINTH_API CYBaseView : public CBaseView, public CFunctionObjEx {
public:
    // The owner creates the window afterwards, with Create.
    explicit CYBaseView(CFunctionObj* parent = nullptr);
    ~CYBaseView() override;

    // The tab borrows its fonts from this view, until the next call or the view's end.
    virtual void ReInitTabColor(CYkPageTab* tab);
    // Lets the listeners of OBJEVENT_BUILDMENU append their items. Nonzero when one of them did.
    virtual int AppendContextMenuItems(HMENU menu, POINT* point, long* result);
    // Called when a scroll buddy value has changed: TRUE for the first, FALSE for the second.
    virtual void SetupScroll(BOOL first);

    long SetParam(unsigned long id, void* value) override;
    long GetParam(unsigned long id, void* value) override;
    long StartUp(tagObjStartup* startup) override;
    long Execute(wchar_t* command) override;
    long OnDataPrepared(const void* reply) override;
    LRESULT YkWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int PreTranslateMsgHook(CFunctionObj* hooked, MSG* message) override;
    int YkObjPreTranslateMsg(MSG* message) override;
    void Destroy() override;
    // Does nothing: a view is released by its destructor.
    void Release() override;
    void ReInitConf() override;

    // The hook, which the host must know as alive, sees these messages before the view does. Both answer 0.
    long YkSetPreTranslateMsgHook(CFunctionObj* hook, const unsigned* messages, int count);
    long YkUnhookPreTranslateMsg(CFunctionObj* hook);
    // The answer of the message's hook; 0 without one.
    long PreTranslateEvent(MSG* message);

protected:
    const util::MessageMap* GetMessageMap() const override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnShow() override;
    void OnHide() override;
    void OnYkTimer(unsigned timerId, unsigned data) override;

    BOOL OnEraseBkgnd(CDC* dc);
    // The placeholder instead of the content, while the user lacks what m_rights asks for.
    void OnPaint();
    void OnContextMenu(HWND window, CPoint screenPoint);
    void OnInitMenu(CMenu* menu);
    void OnUpdateCommand(CCmdUI* item);
    LRESULT OnYkPreTranslateMsg(WPARAM message, LPARAM);
    LRESULT OnScrollBarBuddy(WPARAM which, LPARAM value);

    // As in CFunctionObjEx, but the view's window owns the dialogs, and adding opens no report.
    int AddToSelfBlock(const tagYCommodityReference* commodity, long blockId);
    int MoveToSelfBlock(const tagYCommodityReference* commodity, long blockId, tagYBlockInfo& target);
    bool DeleteFromSelfBlock(const tagYCommodityReference& commodity);
    void AddToDynWarn(const tagYCommodityReference& commodity);

    // Commands from the base up to, but not including, the limit are the context menu's.
    static constexpr WORD kFirstMenuCommand = 18000;
    static constexpr WORD kMenuCommandLimit = 18999;

    WORD m_menuCommandBase = kFirstMenuCommand;
    WORD m_viewFlag = 1;
    plinth::ConfiguredFont m_tabFont;
    plinth::ConfiguredFont m_selectedTabFont;
    BOOL m_hasBorder = TRUE;
    LPARAM m_scrollBuddies[2] = {};
    std::map<UINT, CFunctionObj*> m_messageHooks;
    CYRightsObj m_rights;
    COLORREF m_borderColor = 0;

private:
    void TakeConfiguredColors();
    void Place(void* value);
    void ShowView();
    void HideView();
};
