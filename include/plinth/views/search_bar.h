// A small modeless bar with an edit field and a search icon.
#pragma once

#include <plinth/base.h>

#include <classlib/controls.h>
#include <classlib/dialog.h>

// Enter, or a click on the icon, sends the text to the target window as MSG_SEARCHTEXT.
class PLINTH_API CYKSearchBarDlg : public CDialog {
public:
    explicit CYKSearchBarDlg(CWnd* parent = nullptr);
    ~CYKSearchBarDlg() override;

    // The size of the background bitmap, which is the size that the bar wants.
    static SIZE BitmapSize();

    void SetTargetWnd(HWND target) { m_target = target; }
    void SetBkColor(COLORREF color);
    // Answers the target's reply.
    LRESULT DoSearch();

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    const util::MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

    LRESULT OnIsMyKey(WPARAM message, LPARAM);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnMouseMove(UINT flags, CPoint point);
    BOOL OnSetCursor(HWND window, UINT hitTest, UINT message);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnPaint();

    HWND m_target = nullptr;
    CString m_searchText;
    COLORREF m_backColor = RGB(0x0C, 0x0C, 0x0C);
    CEdit m_edit;
    CRect m_iconRect;
    bool m_pressed = false;
    bool m_hovered = false;
};
