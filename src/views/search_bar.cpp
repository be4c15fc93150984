#include <plinth/views/search_bar.h>

#include "frame/host_services.h"

#include <plinth/frame/messages.h>

#include <commres/resource_ids.h>
#include <util/base_wnd.h>
#include <util/draw.h>

#include <utility>

namespace {

// The places that the bitmap leaves for the edit field and the icon.
constexpr int kEditLeft = 16;
constexpr int kEditMargins = 50;
constexpr int kIconFromRight = 26;
constexpr int kTextHeight = 15;
constexpr int kIconSize = 16;

util::UniqueGdi<HBITMAP> LoadBackground() {
    return util::UniqueGdi<HBITMAP>(::LoadBitmapW(GetResourceModule(), MAKEINTRESOURCEW(IDB_SEARCH_BAR)));
}

} // namespace

CYKSearchBarDlg::CYKSearchBarDlg(CWnd* parent) : CDialog(IDD_SEARCH_BAR, parent) {}

CYKSearchBarDlg::~CYKSearchBarDlg() = default;

SIZE CYKSearchBarDlg::BitmapSize() {
    return YKDRAWFUN::GetBmpSize(LoadBackground().get());
}

void CYKSearchBarDlg::SetBkColor(COLORREF color) {
    m_backColor = color;
    Invalidate();
}

LRESULT CYKSearchBarDlg::DoSearch() {
    UpdateData(TRUE);
    const CString text = m_searchText; // The target may take the bar away while it reads the text.
    return ::SendMessageW(m_target, MSG_SEARCHTEXT, 0, reinterpret_cast<LPARAM>(text.GetString()));
}

BOOL CYKSearchBarDlg::PreTranslateMessage(MSG* message) {
    // Left to the dialog, these two keys would close the bar.
    if (!message || message->message != WM_KEYDOWN || (message->wParam != VK_ESCAPE && message->wParam != VK_RETURN))
        return CDialog::PreTranslateMessage(message);
    if (message->wParam == VK_RETURN && m_edit.HasFocus())
        DoSearch();
    return TRUE;
}

const util::MessageMap* CYKSearchBarDlg::GetMessageMap() const {
    static const util::MessageMap map{CDialog::GetMessageMap(),
                                      {util::OnMessage<MSG_PRETRANSLATE>(&CYKSearchBarDlg::OnIsMyKey),
                                       util::OnMessage<WM_ERASEBKGND>(&CYKSearchBarDlg::OnEraseBkgnd),
                                       util::OnMessage<WM_MOUSEMOVE>(&CYKSearchBarDlg::OnMouseMove),
                                       util::OnMessage<WM_SETCURSOR>(&CYKSearchBarDlg::OnSetCursor),
                                       util::OnMessage<WM_LBUTTONDOWN>(&CYKSearchBarDlg::OnLButtonDown),
                                       util::OnMessage<WM_LBUTTONUP>(&CYKSearchBarDlg::OnLButtonUp),
                                       util::OnMessage<WM_PAINT>(&CYKSearchBarDlg::OnPaint)}};
    return &map;
}

void CYKSearchBarDlg::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Text(exchange, IDC_SEARCH_EDIT, m_searchText);
    DDX_Control(exchange, IDC_SEARCH_EDIT, m_edit);
}

BOOL CYKSearchBarDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const SIZE size = BitmapSize();
    const int top = (size.cy - kTextHeight) / 2;
    m_edit.MoveWindow(CRect({kEditLeft, top}, {size.cx - kEditMargins, kIconSize}));
    m_iconRect = CRect({size.cx - kIconFromRight, top}, {kIconSize, kIconSize});
    return TRUE;
}

LRESULT CYKSearchBarDlg::OnIsMyKey(WPARAM message, LPARAM) {
    auto* queued = reinterpret_cast<MSG*>(message);
    if (!queued)
        return YKMSG_PASS;
    if (PreTranslateMessage(queued))
        return YKMSG_HANDLED;
    const bool typing = queued->message == WM_KEYDOWN || queued->message == WM_CHAR;
    return typing && m_edit.HasFocus() ? YKMSG_KEEP : YKMSG_PASS;
}

BOOL CYKSearchBarDlg::OnEraseBkgnd(CDC* dc) {
    // The bar may be given more room than the bitmap covers.
    YKDRAWFUN::FillSolidRect(*dc, GetClientRect(), m_backColor);
    YKDRAWFUN::DrawBmp(*dc, {}, LoadBackground().get());
    return TRUE;
}

void CYKSearchBarDlg::OnPaint() {
    const CPaintDC dc(this);
    const util::UniqueIcon icon(static_cast<HICON>(
        ::LoadImageW(GetResourceModule(), MAKEINTRESOURCEW(IDI_SEARCH), IMAGE_ICON, kIconSize, kIconSize, 0)));
    YKDRAWFUN::DrawIcon(dc, m_iconRect, icon.get(), YKDRAWFUN::kCenter);
}

void CYKSearchBarDlg::OnMouseMove(UINT, CPoint point) {
    if (m_iconRect.PtInRect(point))
        m_hovered = true;
    Default();
}

BOOL CYKSearchBarDlg::OnSetCursor(HWND, UINT, UINT) {
    CPoint cursor;
    if (!::GetCursorPos(&cursor) || !m_iconRect.PtInRect(ScreenToClient(cursor)))
        return static_cast<BOOL>(Default());
    ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
    return TRUE;
}

void CYKSearchBarDlg::OnLButtonDown(UINT, CPoint point) {
    if (m_iconRect.PtInRect(point)) {
        ::SetCapture(m_hWnd);
        m_pressed = true;
    }
    Default();
}

void CYKSearchBarDlg::OnLButtonUp(UINT, CPoint point) {
    const auto alive = WatchWnd();
    ::ReleaseCapture();
    if (std::exchange(m_pressed, false) && m_iconRect.PtInRect(point))
        DoSearch();
    if (alive)
        Default();
}
