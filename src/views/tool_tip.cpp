#include <plinth/views/tool_tip.h>

#include "frame/load_order.h"

#include <plinth/views/configured_font.h>
#include <plinth/views/mem_dc.h>

#include <util/draw.h>
#include <util/text.h>

#include <algorithm>
#include <vector>

namespace {

constexpr wchar_t kWindowClass[] = L"ToolTipX";
constexpr DWORD kFontId = 2001;
constexpr UINT_PTR kAutoHideTimer = 1;

constexpr int kPadding = 8;   // Added to the size of any text.
constexpr int kRim = 4;       // Added to the size of the window.
constexpr int kTextInset = 6; // From the window's edge to the text.
constexpr int kLinkInset = 2; // From the window's corner to the link.
constexpr UINT kTextFormat = DT_VCENTER | DT_WORDBREAK;
constexpr COLORREF kLinkColor = RGB(84, 84, 252);

struct Line {
    tagToolTipItem item;
    CRect rect;
};

[[gnu::init_priority(plinth::load_order::kToolTips)]] std::vector<Line> g_lines;

struct TipFont : plinth::ConfiguredFont {
    TipFont() { Make(kFontId, kFontId); }
};

// The items, or else the lines of the text; a closing line break starts no further line.
std::vector<std::wstring> TextsShown(const CString& text) {
    std::vector<std::wstring> texts = splitStringExW(g_lines.empty() ? text.GetString() : L"", L"\n");
    if (!texts.empty() && texts.back().empty())
        texts.pop_back();
    for (const Line& line : g_lines)
        texts.push_back(line.item.text.Str());
    return texts;
}

CFont UnderlinedFontOf(HDC dc) {
    LOGFONTW description{};
    ::GetObjectW(::GetCurrentObject(dc, OBJ_FONT), sizeof description, &description);
    description.lfUnderline = TRUE;
    return CFont(description);
}

} // namespace

int GetTextWidth(HDC dc, const wchar_t* text) {
    return dc && text ? YKDRAWFUN::MeasureText(dc, text).cx : 0;
}

int GetTextHeight(HDC dc) {
    TEXTMETRICW metrics{};
    return ::GetTextMetricsW(dc, &metrics) ? metrics.tmHeight : 0;
}

CToolTipX::CToolTipX() {
    const WNDCLASSW windowClass{.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
                                .lpfnWndProc = &::DefWindowProcW,
                                .hInstance = ::GetModuleHandleW(nullptr),
                                .hCursor = ::LoadCursorW(nullptr, IDC_ARROW),
                                .hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                                .lpszClassName = kWindowClass};
    ::RegisterClassW(&windowClass); // Fails, harmlessly, for every tip but the first.
}

CToolTipX::~CToolTipX() {
    if (HasWindow())
        DropContent();
}

BOOL CToolTipX::Create(CWnd* parent, const wchar_t* text, int x, int y, DWORD style) {
    CPoint position(x, y);
    if (x == kAtCursor)
        ::GetCursorPos(&position);
    if (!CreateEx(0, kWindowClass, nullptr, style | WS_POPUP, CRect(position, {}), parent))
        return FALSE;
    SetText(text);
    RecalcLayout();
    return TRUE;
}

BOOL CToolTipX::DestroyWindow() {
    DropContent();
    return CWnd::DestroyWindow();
}

// A tip that goes with its owner's window is not asked to DestroyWindow.
void CToolTipX::PostNcDestroy() {
    DropContent();
}

void CToolTipX::DropContent() {
    m_text.Empty();
    g_lines.clear();
}

int CToolTipX::AddItem(const wchar_t* text, COLORREF color, bool clickable, UINT commandId) {
    if (!util::ViewOf(text).empty()) {
        g_lines.push_back({.item = {util::ReplaceAll(text, L"\n", L""), clickable, commandId, color}});
        RecalcLayout();
    }
    return GetItemCount();
}

int CToolTipX::GetItemCount() const {
    return static_cast<int>(g_lines.size());
}

void CToolTipX::SetShowCancel(const BOOL& show) {
    m_showLink = show;
    RecalcLayout();
}

void CToolTipX::SetAutoHide(int milliseconds) {
    if (!HasWindow())
        return;
    if (milliseconds > 0)
        ::SetTimer(m_hWnd, kAutoHideTimer, milliseconds, nullptr);
    else if (milliseconds == 0)
        ::KillTimer(m_hWnd, kAutoHideTimer);
}

void CToolTipX::RecalcLayout() {
    if (!HasWindow())
        return;
    const TipFont font;
    const CClientDC dc(this);
    const util::Selection selection(dc, font);
    const int lineHeight = GetTextHeight(dc);

    std::vector<std::wstring> texts = TextsShown(m_text);
    if (m_showLink)
        texts.push_back(m_linkText.Str());
    int width = kPadding; // Even a tip with nothing to show keeps its padding.
    for (const std::wstring& text : texts)
        width = std::max(width, GetTextWidth(dc, text.c_str()) + kPadding);
    const int height = lineHeight * static_cast<int>(texts.size()) + kPadding;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, width + kRim, height + kRim, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    const CRect corner = GetClientRect().Deflated(kLinkInset, kLinkInset);
    const int linkWidth = GetTextWidth(dc, m_linkText) + kPadding;
    m_linkRect = {corner.right - linkWidth, corner.bottom - lineHeight, corner.right, corner.bottom};
    int top = kTextInset;
    for (Line& line : g_lines) {
        line.rect = {kTextInset, top, width - kTextInset, top + lineHeight};
        top += lineHeight;
    }

    Invalidate(FALSE);
    ShowWindow(SW_SHOWNOACTIVATE);
    UpdateWindow();
}

const util::MessageMap* CToolTipX::GetMessageMap() const {
    static const util::MessageMap map{CWnd::GetMessageMap(),
                                      {util::OnMessage<WM_PAINT>(&CToolTipX::OnPaint),
                                       util::OnMessage<WM_LBUTTONDOWN>(&CToolTipX::OnLButtonDown),
                                       util::OnMessage<WM_TIMER>(&CToolTipX::OnTimer)}};
    return &map;
}

void CToolTipX::OnPaint() {
    const TipFont font;
    const CRect client = GetClientRect();
    CPaintDC screen(this);
    const CMemDC dc(&screen, &client);
    const util::Selection selection(dc, font);

    YKDRAWFUN::FillSolidRect(dc, client, m_backColor);
    if (g_lines.empty()) {
        YKDRAWFUN::DrawTextW(dc, m_text.Str(), client.Deflated(kTextInset, kTextInset), ::GetSysColor(COLOR_INFOTEXT),
                             kTextFormat);
    }
    for (const Line& line : g_lines) {
        // A line is a little narrower than the longest text, whose last word would wrap out of sight.
        const CRect room(line.rect.left, line.rect.top, client.right, line.rect.bottom);
        YKDRAWFUN::DrawTextW(dc, line.item.text.Str(), room, line.item.color, kTextFormat);
    }
    if (m_showLink)
        YKDRAWFUN::DrawTextW(dc, m_linkText.Str(), m_linkRect, kLinkColor, DT_CENTER, UnderlinedFontOf(dc));
}

void CToolTipX::OnLButtonDown(UINT, CPoint point) {
    Default();
    if (m_showLink && m_linkRect.PtInRect(point)) {
        DestroyWindow();
        return;
    }
    const auto chosen = std::find_if(g_lines.begin(), g_lines.end(), [point](const Line& line) {
        return line.item.clickable && line.rect.PtInRect(point);
    });
    if (chosen == g_lines.end())
        return;
    if (const CWnd* parent = GetParent())
        parent->PostMessage(WM_COMMAND, chosen->item.commandId);
    DestroyWindow();
}

void CToolTipX::OnTimer(UINT_PTR id) {
    if (id != kAutoHideTimer)
        return;
    ::KillTimer(m_hWnd, kAutoHideTimer);
    DestroyWindow();
}
