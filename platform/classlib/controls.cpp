#include <classlib/controls.h>

namespace {

template <class Record>
LPARAM AddressOf(Record& record) {
    return reinterpret_cast<LPARAM>(&record);
}

} // namespace

CImageList::CImageList(int width, int height) : m_images(::ImageList_Create(width, height, ILC_COLOR, 1, 1)) {}

void CImageList::Destroyer::operator()(HIMAGELIST images) const {
    ::ImageList_Destroy(images);
}

DWORD CListCtrl::GetExtendedStyle() const {
    return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
}

void CListCtrl::SetExtendedStyle(DWORD style) {
    SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style));
}

void CListCtrl::SetImageList(const CImageList* images) {
    const auto handle = reinterpret_cast<LPARAM>(images ? images->GetSafeHandle() : nullptr);
    ModifyStyle(0, LVS_SHAREIMAGELISTS);
    SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, handle);
    if (const CWnd* header = GetHeaderCtrl())
        header->SendMessage(HDM_SETIMAGELIST, 0, handle);
}

CWnd* CListCtrl::GetHeaderCtrl() const {
    return FromHandle(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)));
}

int CListCtrl::InsertColumn(int column, const wchar_t* heading, int width) {
    LVCOLUMNW record{.mask = LVCF_TEXT | LVCF_WIDTH, .cx = width, .pszText = const_cast<wchar_t*>(heading)};
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMNW, column, AddressOf(record)));
}

int CListCtrl::InsertItem(int item, const wchar_t* text) {
    LVITEMW record{.mask = LVIF_TEXT, .iItem = item, .pszText = const_cast<wchar_t*>(text)};
    return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, AddressOf(record)));
}

CRect CListCtrl::GetItemRect(int item) const {
    CRect rect;
    rect.left = LVIR_BOUNDS;
    return SendMessage(LVM_GETITEMRECT, item, AddressOf(rect)) ? rect : CRect();
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, item, static_cast<LPARAM>(mask)));
}

void CListCtrl::SetItemState(int item, UINT state, UINT mask) {
    LVITEMW record{.state = state, .stateMask = mask};
    SendMessage(LVM_SETITEMSTATE, item, AddressOf(record));
}

void CListCtrl::EnsureVisible(int item) {
    SendMessage(LVM_ENSUREVISIBLE, item, FALSE);
}

int CTabCtrl::InsertItem(int item, const wchar_t* text) {
    TCITEMW record{.mask = TCIF_TEXT, .pszText = const_cast<wchar_t*>(text)};
    return static_cast<int>(SendMessage(TCM_INSERTITEMW, item, AddressOf(record)));
}
