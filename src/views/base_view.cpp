// A view's life, parameters, colours and painting.
#include <plinth/views/base_view.h>

#include "frame/host_services.h"
#include "frame/settings.h"
#include "funcobj/param_records.h"
#include "funcobj/self_blocks.h"
#include "helpers/performance_scope.h"
#include "views/window_params.h"

#include <optional>

using namespace plinth;

namespace {

constexpr DWORD kTabFontId = 1;
constexpr DWORD kSelectedTabFontId = 2;
constexpr DWORD kDefaultTabFontId = 2080;

constexpr DWORD kTabTextColorId = 60;
constexpr DWORD kSelectedTabColorId = 61;
constexpr DWORD kSelectedTabTextColorId = 62;

// The view's window, while the view is there.
OwnerWindow WindowOf(const CWnd& view, util::Lifetime::Watch alive) {
    return [&view, alive = std::move(alive)]() -> std::optional<HWND> {
        return alive ? std::optional(view.m_hWnd) : std::nullopt;
    };
}

} // namespace

CYBaseView::CYBaseView(CFunctionObj* parent) : CFunctionObjEx(parent) {
    TakeConfiguredColors();
}

// Those who hear of the release find the view whole, window and members. Then the window goes, so that nothing can make
// it paint with members that are gone. The rights object, a member, goes after the fonts; the rest of the release
// follows with the function-object part.
CYBaseView::~CYBaseView() {
    AnnounceRelease();
    CWnd::DestroyWindow();
    m_messageHooks.clear();
    m_tabFont.Free();
    m_selectedTabFont.Free();
}

long CYBaseView::SetParam(unsigned long id, void* value) {
    switch (id) {
    case IDOBJP_RECT:
        Place(value);
        return OBJR_OK;
    case IDOBJP_FOCUS:
        SetFocusParam(*this, value);
        return OBJR_OK;
    case IDOBJP_SHOW:
        if (HasWindow())
            value ? ShowView() : HideView();
        return OBJR_OK;
    case IDOBJP_MSGHOOK:
        if (const auto* record = SizedRecord<tagMsgHookParam>(value); record && record->hook)
            return YkSetPreTranslateMsgHook(record->hook, record->messages, record->count);
        return OBJR_BADARG;
    case IDOBJP_MSGUNHOOK:
        if (const auto* record = SizedRecord<tagMsgUnhookParam>(value); record && record->hook) {
            YkUnhookPreTranslateMsg(record->hook);
            return OBJR_OK;
        }
        return OBJR_BADARG;
    case IDOBJP_VIEWFLAG:
        if (const auto* record = SizedRecord<tagWordParam>(value))
            m_viewFlag = record->value;
        return OBJR_OK;
    case IDOBJP_BORDER:
        if (const auto* record = SizedRecord<tagLongParam>(value))
            m_hasBorder = record->value;
        return OBJR_OK;
    default:
        return CFunctionObjEx::SetParam(id, value);
    }
}

long CYBaseView::GetParam(unsigned long id, void* value) {
    switch (id) {
    case IDOBJP_HWND:
        return GetHwndParam(*this, value);
    case IDOBJP_RECT:
        return GetRectParam(GetRectInParent(), value);
    case IDOBJP_VISIBLE:
        return GetVisibleParam(*this, value);
    default:
        return CFunctionObjEx::GetParam(id, value);
    }
}

void CYBaseView::Place(void* value) {
    std::optional<CPerformanceScope> timing;
    if (HasWindow() && SizedRecord<tagRectParam>(value))
        timing.emplace(L"CYBaseView::SetParam::IDOBJP_RECT::Begin", true);
    SetRectParam(*this, m_objectRect, value);
    if (timing)
        timing->CheckPoint(L"CYBaseView::SetParam::IDOBJP_RECT::end");
}

void CYBaseView::ShowView() {
    const auto alive = WatchWnd();
    const bool wasHidden = m_hidden;
    m_shown = TRUE;
    if (!IsWindowVisible())
        ShowWindow(SW_SHOW);
    if (alive && wasHidden)
        OnShow();
    if (alive)
        RefreshView(wasHidden);
    if (alive && wasHidden)
        m_hidden = FALSE;
}

void CYBaseView::HideView() {
    const auto alive = WatchWnd();
    m_shown = FALSE;
    m_hidden = TRUE;
    ShowWindow(SW_HIDE);
    if (alive)
        OnHide();
}

void CYBaseView::OnShow() {
    CFunctionObjEx::OnShow();
    PostToHost(m_pIMainMarket, MSG_WANTEDMARKETSCHANGED);
}

void CYBaseView::OnHide() {
    DeleteMemDC();
    PostToHost(m_pIMainMarket, MSG_WANTEDMARKETSCHANGED);
}

long CYBaseView::StartUp(tagObjStartup* startup) {
    if (startup)
        m_viewFlag = startup->viewFlag;
    return OBJR_OK;
}

long CYBaseView::Execute(wchar_t* command) {
    return CFunctionObjEx::Execute(command);
}

long CYBaseView::OnDataPrepared(const void* reply) {
    return CFunctionObjEx::OnDataPrepared(reply);
}

void CYBaseView::Destroy() {
    if (HasWindow())
        DestroyWindow();
}

void CYBaseView::Release() {}

void CYBaseView::ReInitConf() {
    CFunctionObjEx::ReInitConf();
    if (m_changeFlags & CFGCHANGE_COLORS)
        TakeConfiguredColors();
}

void CYBaseView::TakeConfiguredColors() {
    m_borderColor = m_frameColor;
    SetBackground(m_backgroundColor);
}

void CYBaseView::ReInitTabColor(CYkPageTab* tab) {
    if (!tab)
        return;
    m_tabFont.Free();
    m_selectedTabFont.Free();
    m_tabFont.Make(kTabFontId, kDefaultTabFontId);
    m_selectedTabFont.Make(kSelectedTabFontId, kDefaultTabFontId);
    const COLORREF selected = ReadColor(m_pIConfig, kSelectedTabColorId, RGB(0x40, 0, 0));
    const COLORREF selectedText = ReadColor(m_pIConfig, kSelectedTabTextColorId, RGB(0xFF, 0xFF, 0xFF));
    const COLORREF text = ReadColor(m_pIConfig, kTabTextColorId, RGB(0xC0, 0xC0, 0xC0));

    tab->SetSpinNorColor(selected);
    tab->SetSpinActColor(m_frameColor);
    tab->SetTextFont(m_tabFont, m_selectedTabFont);
    tab->SetSelBkColor(selected);
    tab->SetSelTextColor(selectedText);
    tab->SetBackColor(m_backgroundColor);
    tab->SetTextColor(text);
    tab->SetHoverBkColor(m_backgroundColor);
    tab->SetHoverTextColor(text);
    tab->SetPageTabColor(m_backgroundColor);
    tab->SetBorderColor(m_frameColor);
}

BOOL CYBaseView::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CYBaseView::OnPaint() {
    if (m_rights.HaveRights()) {
        CBaseView::OnPaint();
        return;
    }
    CPaintDC dc(this);
    CRect client = GetClientRect();
    m_rights.DrawRightsView(&dc, &client);
}

int CYBaseView::AddToSelfBlock(const tagYCommodityReference* commodity, long blockId) {
    return RunAddToBlock(*this, WindowOf(*this, WatchLifetime()), commodity, blockId, AfterAdding::Stay);
}

int CYBaseView::MoveToSelfBlock(const tagYCommodityReference* commodity, long blockId, tagYBlockInfo& target) {
    return RunMoveToBlock(*this, WindowOf(*this, WatchLifetime()), commodity, blockId, target);
}

bool CYBaseView::DeleteFromSelfBlock(const tagYCommodityReference& commodity) {
    return RunDeleteFromBlock(*this, WindowOf(*this, WatchLifetime()), commodity);
}

void CYBaseView::AddToDynWarn(const tagYCommodityReference& commodity) {
    CFunctionObjEx::AddToDynWarn(commodity);
}
