// The dialog and the pop-up window that are function objects.
#pragma once

#include <plinth/funcobj/function_obj_ex.h>

#include <util/base_wnd.h>

namespace plinth {
struct FloatingWindowParams;
}

// In both classes IDOBJP_SHOW is not passed on to the children, and IDOBJP_PARENT changes nothing but the parent.
class PLINTH_API CYBaseDlg : public CBaseDlg, public CFunctionObjEx {
public:
    // The template is one of CommRes.dll.
    explicit CYBaseDlg(UINT templateId, CWnd* parentWindow = nullptr, CFunctionObj* parentObject = nullptr);
    ~CYBaseDlg() override;

    long SetParam(unsigned long id, void* value) override;
    long GetParam(unsigned long id, void* value) override;
    // Runs the dialog modally: OBJR_OK when it is confirmed, otherwise OBJR_NOTDONE.
    long StartUp(tagObjStartup* startup) override;
    long Execute(wchar_t* command) override;
    long OnDataPrepared(const void* reply) override;
    // Cancels a modal run; otherwise destroys the window.
    void Destroy() override;

protected:
    void PostNcDestroy() override;
    // Gives the dialog the icons of the terminal's main window.
    BOOL OnInitDialog() override;
    void OnYkTimer(unsigned timerId, unsigned data) override;

private:
    friend struct plinth::FloatingWindowParams;
};

// Its creator creates the window; StartUp does not.
class PLINTH_API CYBasePopWnd : public CBasePopWnd, public CFunctionObjEx {
public:
    explicit CYBasePopWnd(CFunctionObj* parentObject = nullptr);
    ~CYBasePopWnd() override;

    long SetParam(unsigned long id, void* value) override;
    long GetParam(unsigned long id, void* value) override;
    void Destroy() override;

protected:
    void OnYkTimer(unsigned timerId, unsigned data) override;

private:
    friend struct plinth::FloatingWindowParams;
};
