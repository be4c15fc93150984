// A row of tabs, with room below it for the page of the selected one.
#pragma once

#include <util/base_wnd.h>

#include <string>
#include <vector>

inline constexpr int PAGETAB_ROW_ONLY = 0;   // The row fills the window.
inline constexpr int PAGETAB_ROW_ON_TOP = 1; // The row is a band along the top.

// The tab paints the area below its row as well; otherwise that is left to the pages.
inline constexpr DWORD PAGETAB_FILL_PAGE = 0x1;

// A click on another tab selects it and sends the parent WM_NOTIFY with TCN_SELCHANGE.
class UTIL_API CYkPageTab : public CYkBaseWnd {
public:
    // Answers the new tab's index. The first tab starts out selected.
    int AddTab(std::wstring_view title);
    int GetCurSel() const { return m_selected; }
    void SetCurSel(int index);
    CRect GetTabRect(int index) const;

    void SetLayout(int layout, int rowHeight, DWORD styleBits = 0);
    // Whether the line under the row runs on below the selected tab.
    void SetAllUnderLineStyle(bool underlineAll) { Restyle(m_underlineAll, underlineAll); }
    // The caller keeps the fonts.
    void SetTextFont(HFONT normal, HFONT selected);

    void SetBackColor(COLORREF color) { Restyle(m_normal.back, color); }
    void SetTextColor(COLORREF color) { Restyle(m_normal.text, color); }
    void SetSelBkColor(COLORREF color) { Restyle(m_current.back, color); }
    void SetSelTextColor(COLORREF color) { Restyle(m_current.text, color); }
    void SetHoverBkColor(COLORREF color) { Restyle(m_hover.back, color); }
    void SetHoverTextColor(COLORREF color) { Restyle(m_hover.text, color); }
    // Of the arrows that scroll a row too long for the window: at the row's end, and while they can be used.
    void SetSpinNorColor(COLORREF color) { Restyle(m_spinIdleColor, color); }
    void SetSpinActColor(COLORREF color) { Restyle(m_spinActiveColor, color); }
    // Of whatever no tab covers.
    void SetPageTabColor(COLORREF color) { Restyle(m_fillColor, color); }
    // Of the lines between the tabs.
    void SetBorderColor(COLORREF color) { Restyle(m_dividerColor, color); }
    // Of the line under the row.
    void SetObjBordColor(COLORREF color) { Restyle(m_underlineColor, color); }

protected:
    const util::MessageMap* GetMessageMap() const override;
    virtual void PaintPageTab(HDC dc, int selected);

    void OnSize(UINT type, int width, int height);
    // The back buffer, with the tabs freshly painted into it.
    util::Canvas& PaintBackBuffer(HDC target);
    // Copies it to the screen: all of it, or just the row when the rest belongs to the pages.
    void Present(const util::Canvas& backBuffer, HDC target) const;

private:
    struct Look {
        COLORREF back;
        COLORREF text;
    };
    static constexpr int kNoTab = -1;

    template <class Value>
    void Restyle(Value& setting, Value value) {
        setting = value;
        Invalidate();
    }

    CRect RowRect() const;
    int TabCount() const { return static_cast<int>(m_titles.size()); }
    int TabWidth(int index) const;
    int TabAt(CPoint point) const;
    bool CanScroll(int step) const;
    CRect SpinRect(int step) const;
    void PaintSpin(HDC dc) const;

    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMouseLeave();

    std::vector<std::wstring> m_titles;
    int m_selected = kNoTab;
    int m_hovered = kNoTab;
    int m_firstShown = 0;

    int m_layout = PAGETAB_ROW_ONLY;
    int m_rowHeight = 0;
    DWORD m_styleBits = 0;
    bool m_underlineAll = false;
    HFONT m_font = nullptr;
    HFONT m_selectedFont = nullptr;
    Look m_normal{RGB(0, 0, 0), RGB(192, 192, 192)};
    Look m_current{RGB(64, 64, 64), RGB(255, 255, 255)};
    Look m_hover = m_normal;
    COLORREF m_spinIdleColor = RGB(64, 64, 64);
    COLORREF m_spinActiveColor = RGB(192, 192, 192);
    COLORREF m_fillColor = RGB(0, 0, 0);
    COLORREF m_dividerColor = RGB(128, 128, 128);
    COLORREF m_underlineColor = RGB(128, 128, 128);
    util::BackBuffer m_backBuffer;
};
