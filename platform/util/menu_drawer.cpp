#include <util/menu_drawer.h>

#include <classlib/dc.h>
#include <classlib/geometry.h>
#include <util/draw.h>

namespace {

constexpr int kGutterWidth = 24;
constexpr int kTextMargin = 8;
constexpr int kItemHeight = 22;
constexpr COLORREF kGutterColor = RGB(236, 233, 216);
constexpr COLORREF kItemColor = RGB(252, 252, 249);
constexpr COLORREF kHotColor = RGB(193, 210, 238);
constexpr COLORREF kHotFrameColor = RGB(49, 106, 197);
constexpr COLORREF kTextColor = RGB(0, 0, 0);
constexpr COLORREF kDisabledTextColor = RGB(160, 160, 160);

HFONT MenuFont() {
    return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

std::wstring ItemText(HMENU menu, int position) {
    std::wstring text(::GetMenuStringW(menu, position, nullptr, 0, MF_BYPOSITION), L'\0');
    ::GetMenuStringW(menu, position, text.data(), static_cast<int>(text.size()) + 1, MF_BYPOSITION);
    return text;
}

} // namespace

void CYKXPMenuEx::RemapMenu(HMENU menu) {
    for (int position = 0; position < ::GetMenuItemCount(menu); ++position) {
        MENUITEMINFOW item{.cbSize = sizeof item, .fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU};
        if (!::GetMenuItemInfoW(menu, position, TRUE, &item))
            continue;
        if (item.hSubMenu)
            RemapMenu(item.hSubMenu);
        if (item.fType & (MFT_OWNERDRAW | MFT_SEPARATOR | MFT_BITMAP))
            continue;
        m_texts[item.wID] = ItemText(menu, position);
        item.fMask = MIIM_FTYPE;
        item.fType |= MFT_OWNERDRAW;
        ::SetMenuItemInfoW(menu, position, TRUE, &item);
    }
}

bool CYKXPMenuEx::MeasureItem(MEASUREITEMSTRUCT& item) const {
    const auto text = m_texts.find(item.itemID);
    if (item.CtlType != ODT_MENU || text == m_texts.end())
        return false;
    const CClientDC screen(nullptr);
    item.itemWidth = kGutterWidth + YKDRAWFUN::MeasureText(screen, text->second, MenuFont()).cx + 2 * kTextMargin;
    item.itemHeight = kItemHeight;
    return true;
}

bool CYKXPMenuEx::DrawItem(const DRAWITEMSTRUCT& item) const {
    const auto text = m_texts.find(item.itemID);
    if (item.CtlType != ODT_MENU || text == m_texts.end())
        return false;
    const CRect row = item.rcItem;
    const CRect gutter(row.TopLeft(), {kGutterWidth, row.Height()});
    const bool disabled = item.itemState & (ODS_GRAYED | ODS_DISABLED);
    if (item.itemState & ODS_SELECTED && !disabled) {
        YKDRAWFUN::FillSolidRect(item.hDC, row, kHotColor);
        YKDRAWFUN::DrawRect(item.hDC, row, kHotFrameColor);
    } else {
        YKDRAWFUN::FillSolidRect(item.hDC, row, kItemColor);
        YKDRAWFUN::FillSolidRect(item.hDC, gutter, kGutterColor);
    }

    const util::SavedState state(item.hDC);
    ::SelectObject(item.hDC, MenuFont());
    ::SetBkMode(item.hDC, TRANSPARENT);
    ::SetTextColor(item.hDC, disabled ? kDisabledTextColor : kTextColor);
    // Not through YKDRAWFUN, which would show the ampersand of a mnemonic.
    const auto write = [&](const wchar_t* label, CRect area, UINT alignment) {
        ::DrawTextW(item.hDC, label, -1, &area, alignment | DT_VCENTER | DT_SINGLELINE | DT_EXPANDTABS);
    };
    write(item.itemState & ODS_CHECKED ? L"√" : L"", gutter, DT_CENTER);
    write(text->second.c_str(), row.Deflated(kGutterWidth + kTextMargin, 0, 0, 0), DT_LEFT);
    return true;
}
