#include <plinth/views/base_dlg.h>

#include "frame/host_services.h"
#include "views/window_params.h"

#include <classlib/app.h>
#include <classlib/handles.h>

namespace plinth {

// The dialog and the pop-up answer alike, but have no base that is both a window and a function object.
struct FloatingWindowParams {
    template <class Window>
    static long Set(Window& window, unsigned long id, void* value) {
        switch (id) {
        case IDOBJP_RECT:
            SetRectParam(window, window.m_objectRect, value);
            return OBJR_OK;
        case IDOBJP_FOCUS:
            SetFocusParam(window, value);
            return OBJR_OK;
        case IDOBJP_SHOW:
            if (window.HasWindow())
                Show(window, value != nullptr);
            return OBJR_OK;
        case IDOBJP_PARENT:
            window.SetParentPointer(static_cast<CFunctionObj*>(value));
            return OBJR_OK;
        default:
            return window.CFunctionObjEx::SetParam(id, value);
        }
    }

    template <class Window>
    static long Get(Window& window, unsigned long id, void* value) {
        switch (id) {
        case IDOBJP_RECT:
            return GetRectParam(window.GetRectInParent(), value);
        case IDOBJP_VISIBLE:
            return GetVisibleParam(window, value);
        default:
            return window.CFunctionObjEx::GetParam(id, value);
        }
    }

    template <class Window>
    static void Show(Window& window, bool show) {
        const auto alive = window.WatchWnd();
        window.ShowWindow(show ? SW_SHOW : SW_HIDE);
        if (!alive)
            return;
        window.m_shown = show;
        show ? window.OnShow() : window.OnHide();
    }
};

} // namespace plinth

using namespace plinth;

CYBaseDlg::CYBaseDlg(UINT templateId, CWnd* parentWindow, CFunctionObj* parentObject)
    : CBaseDlg(templateId, parentWindow), CFunctionObjEx(parentObject) {}

CYBaseDlg::~CYBaseDlg() {
    AnnounceRelease();
}

long CYBaseDlg::SetParam(unsigned long id, void* value) {
    return FloatingWindowParams::Set(*this, id, value);
}

long CYBaseDlg::GetParam(unsigned long id, void* value) {
    return FloatingWindowParams::Get(*this, id, value);
}

long CYBaseDlg::StartUp(tagObjStartup*) {
    // Replaced even while the library has no resources yet: the caller's never stand in for CommRes.dll's.
    const HINSTANCE callers = AfxGetResourceHandle();
    const util::ScopeExit restore([callers] { AfxSetResourceHandle(callers); });
    AfxSetResourceHandle(GetResourceModule());
    return DoModal() == IDOK ? OBJR_OK : OBJR_NOTDONE;
}

long CYBaseDlg::Execute(wchar_t* command) {
    return CFunctionObjEx::Execute(command);
}

long CYBaseDlg::OnDataPrepared(const void* reply) {
    return CFunctionObjEx::OnDataPrepared(reply);
}

void CYBaseDlg::Destroy() {
    if (!HasWindow())
        return;
    if (IsDoModal())
        EndDialog(IDCANCEL);
    else
        DestroyWindow();
}

void CYBaseDlg::PostNcDestroy() {
    if (m_autoDelete)
        CBaseDlg::PostNcDestroy();
}

BOOL CYBaseDlg::OnInitDialog() {
    const BOOL result = CBaseDlg::OnInitDialog();
    // The host's answer may end the dialog.
    const auto alive = WatchWnd();
    const HWND mainWindow = result ? HostMainWindow() : nullptr;
    if (!mainWindow || !alive)
        return result;
    const ULONG_PTR bigIcon = ::GetClassLongPtrW(mainWindow, GCLP_HICON);
    const ULONG_PTR smallIcon = ::GetClassLongPtrW(mainWindow, GCLP_HICONSM);
    if (bigIcon || smallIcon) {
        SendMessage(WM_SETICON, ICON_SMALL, static_cast<LPARAM>(smallIcon ? smallIcon : bigIcon));
        SendMessage(WM_SETICON, ICON_BIG, static_cast<LPARAM>(bigIcon ? bigIcon : smallIcon));
    }
    return result;
}

void CYBaseDlg::OnYkTimer(unsigned, unsigned) {
    Default();
}

CYBasePopWnd::CYBasePopWnd(CFunctionObj* parentObject) : CFunctionObjEx(parentObject) {}

CYBasePopWnd::~CYBasePopWnd() {
    AnnounceRelease();
}

long CYBasePopWnd::SetParam(unsigned long id, void* value) {
    return FloatingWindowParams::Set(*this, id, value);
}

long CYBasePopWnd::GetParam(unsigned long id, void* value) {
    return FloatingWindowParams::Get(*this, id, value);
}

void CYBasePopWnd::Destroy() {
    DestroyWindow();
}

void CYBasePopWnd::OnYkTimer(unsigned, unsigned) {
    Default();
}
