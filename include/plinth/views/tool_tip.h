// A pop-up tip that shows a text, or a list of coloured lines some of which are commands.
#pragma once

#include <plinth/base.h>

#include <classlib/wnd.h>

struct tagToolTipItem {
    CString text;
    bool clickable = false;
    UINT commandId = 0;
    COLORREF color = 0;
};

// In the context's font; 0 when there is nothing to measure, or nothing to measure it with.
PLINTH_API int GetTextWidth(HDC dc, const wchar_t* text);
PLINTH_API int GetTextHeight(HDC dc);

// All tips share one list of items, so only one should be shown at a time.
class PLINTH_API CToolTipX : public CWnd {
public:
    // As x, puts the tip at the mouse cursor.
    static constexpr int kAtCursor = -1;

    CToolTipX();
    ~CToolTipX() override;

    // Shows the tip at a point of the screen without activating it.
    BOOL Create(CWnd* parent, const wchar_t* text, int x = kAtCursor, int y = 0, DWORD style = 0);
    BOOL DestroyWindow() override;

    // Items take the text's place. A click on a clickable one posts its command to the parent and closes the tip.
    // Answers the number of items.
    int AddItem(const wchar_t* text, COLORREF color, bool clickable = false, UINT commandId = 0);
    int GetItemCount() const;
    // The tip keeps its size.
    void SetText(const wchar_t* text) { m_text = text; }
    // Shows or hides the link that closes the tip.
    void SetShowCancel(const BOOL& show);
    // Closes the tip after that time; 0 calls it off.
    void SetAutoHide(int milliseconds);

protected:
    const util::MessageMap* GetMessageMap() const override;
    void PostNcDestroy() override;

    void RecalcLayout();
    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnTimer(UINT_PTR id);

    COLORREF m_backColor = ::GetSysColor(COLOR_INFOBK);
    CString m_linkText = L"取消";
    CRect m_linkRect;
    CString m_text;
    BOOL m_showLink = FALSE;

private:
    void DropContent();
};
