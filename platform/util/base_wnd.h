// The window bases of the terminal: controls, views, dialogs and pop-up windows.
#pragma once

#include <classlib/dialog.h>
#include <util/menu_drawer.h>

// The answers of YkPreTranslateMsg.
inline constexpr long YKMSG_PASS = 0;    // Goes on to the usual filters.
inline constexpr long YKMSG_HANDLED = 1; // Is not dispatched.
inline constexpr long YKMSG_KEEP = 2;    // Is for the window itself, not for dialog keys or the host's shortcuts.

class UTIL_API CYkBaseWnd : public CDialog {
public:
    using CDialog::CDialog;

    // As a plain child window.
    BOOL Create(const wchar_t* name, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    BOOL PreTranslateMessage(MSG* message) override;
    virtual long YkPreTranslateMsg(MSG* message);

protected:
    const util::MessageMap* GetMessageMap() const override;
    // The window exists but is not shown yet; -1 makes its creation fail.
    virtual int OnYkCreate();

    void OnSize(UINT type, int width, int height);
    void OnDestroy();
    void OnDrawItem(int id, DRAWITEMSTRUCT* item);
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* item);

    CYKXPMenuEx m_menuDrawer;
};

class UTIL_API CBaseCtrl : public CYkBaseWnd {};

// The background of a view.
class UTIL_API CYkPanel {
public:
    void SetBkColor(COLORREF color) { m_color = color; }
    void Draw(HDC dc, const RECT& area) const;

private:
    COLORREF m_color = 0;
};

class UTIL_API CBaseView : public CYkBaseWnd {
public:
    // Frees the back buffer; the next painting makes a new one.
    void DeleteMemDC() { m_backBuffer.Free(); }

protected:
    const util::MessageMap* GetMessageMap() const override;
    // Draws the content into the back buffer, over the panel.
    virtual void OnDraw(CDC* dc);

    void OnPaint();
    // Of the view and of its panel.
    void SetBackground(COLORREF color);

    CYkPanel m_panel;
    COLORREF m_backColor = 0;

private:
    util::BackBuffer m_backBuffer;
};

class UTIL_API CBaseDlg : public CYkBaseWnd {
public:
    explicit CBaseDlg(UINT templateId, CWnd* parent = nullptr);

    using CDialog::Create;
    // `resources`, unless null, is the resource handle while the dialog runs.
    INT_PTR DoModal(HINSTANCE resources = nullptr);
    BOOL IsDoModal() const { return IsRunningModal(); }

protected:
    void PostNcDestroy() override;

    // Set by a dialog that was made with `new` and is to be deleted with its window.
    BOOL m_autoDelete = FALSE;
};

class UTIL_API CBasePopWnd : public CWnd {
public:
    // As a pop-up window at a place on the screen.
    BOOL Create(const wchar_t* name, DWORD style, const RECT& rect, CWnd* owner);

protected:
    const util::MessageMap* GetMessageMap() const override;
    // As CYkBaseWnd::OnYkCreate.
    virtual int OnYkCreate();

    void OnSize(UINT type, int width, int height);
    void OnDestroy();
};
