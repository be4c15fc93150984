// What the web-hosting view, dialog and pop-up window share: a market web control that fills the window.
#pragma once

#include <plinth/webbridge/market_web_ctrl.h>

namespace plinth {

// `Base` is both a window and a function object.
template <class Base>
class WebHost : public Base {
public:
    static constexpr UINT kWebCtrlId = 19000;

    using Base::Base;
    // Before the control and its processes go, so that whoever hears of the release can still use them.
    ~WebHost() override { this->AnnounceRelease(); }

    long SetParam(unsigned long id, void* value) override {
        const long answer = m_webCtrl.SetParam(id, value);
        return answer == OBJR_NOTHANDLED ? Base::SetParam(id, value) : answer;
    }
    long GetParam(unsigned long id, void* value) override {
        const long answer = m_webCtrl.GetParam(id, value);
        return answer == OBJR_NOTHANDLED ? Base::GetParam(id, value) : answer;
    }
    // Whoever owns the object creates its window; not even a dialog runs here.
    long StartUp(tagObjStartup*) override { return OBJR_OK; }
    long OnDataPrepared(const void* reply) override { return m_webCtrl.OnDataPrepared(reply); }

    void SetProgressUrl(CString url) { m_webCtrl.SetProgressUrl(std::move(url)); }
    void Navigate(const wchar_t* url, DWORD flags = 0, const wchar_t* targetFrame = nullptr,
                  const wchar_t* headers = nullptr, const void* postData = nullptr, DWORD postDataLength = 0) {
        m_webCtrl.Navigate(url, flags, targetFrame, headers, postData, postDataLength);
    }
    HRESULT ExecWB(OLECMDID command, OLECMDEXECOPT option, VARIANT* in, VARIANT* out) {
        return m_webCtrl.ExecWB(command, option, in, out);
    }
    void GoBack() { m_webCtrl.GoBack(); }
    void GoForward() { m_webCtrl.GoForward(); }
    void GoHome() { m_webCtrl.GoHome(); }
    void Refresh() { m_webCtrl.Refresh(); }
    bool IsGoBackEnabled() const { return m_webCtrl.IsGoBackEnabled(); }
    bool IsGoForwardEnabled() const { return m_webCtrl.IsGoForwardEnabled(); }

    virtual HWND GetPreFocus() { return m_webCtrl.GetPreFocus(); }
    virtual void ReLayout() { m_webCtrl.MoveWindow(this->GetClientRect()); }

    void OnSize(UINT type, int width, int height) {
        Base::OnSize(type, width, height);
        if (width >= 1 || height >= 1)
            ReLayout();
    }
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    // The control tells the host that its process goes, and the host's answer may end this window.
    void OnDestroy() {
        const auto alive = this->WatchLifetime();
        m_webCtrl.DestroyWindow();
        if (alive)
            Base::OnDestroy();
    }
    void OnSetFocus(CWnd* previous) { m_webCtrl.OnSetFocus(previous); }
    LRESULT OnWTDataReturn(WPARAM wParam, LPARAM lParam) { return m_webCtrl.OnWTDataReturn(wParam, lParam); }
    LRESULT OnCfgChanged(WPARAM flags, LPARAM data) { return m_webCtrl.OnCfgChanged(flags, data); }

protected:
    const util::MessageMap* GetMessageMap() const override {
        static const util::MessageMap map{Base::GetMessageMap(),
                                          {util::OnMessage<WM_SIZE>(&WebHost::OnSize),
                                           util::OnMessage<WM_ERASEBKGND>(&WebHost::OnEraseBkgnd),
                                           util::OnMessage<WM_DESTROY>(&WebHost::OnDestroy),
                                           util::OnMessage<MSG_WTDATARETURN>(&WebHost::OnWTDataReturn),
                                           util::OnMessage<MSG_CFGCHANGED>(&WebHost::OnCfgChanged)}};
        return &map;
    }

    int OnYkCreate() override { return CreateWebCtrl(this->GetClientRect()); }
    int CreateWebCtrl(const CRect& area) {
        return m_webCtrl.Create(WS_CHILD | WS_VISIBLE, area, this, kWebCtrlId) ? 0 : -1;
    }

    CMarketWebCtrl m_webCtrl;
    DWORD m_reserved = 0;
};

// A window of its own, which closes when its page asks for that.
template <class Base>
class ClosableWebHost : public WebHost<Base> {
public:
    using WebHost<Base>::WebHost;

    void OnPaint() {}
    void OnWebNMWindowClose(NMHDR*, LRESULT*) { this->PostMessage(WM_CLOSE); }

protected:
    const util::MessageMap* GetMessageMap() const override {
        static const util::MessageMap map{
            WebHost<Base>::GetMessageMap(),
            {util::OnNotification(NM_WEBWINDOWCLOSE, WebHost<Base>::kWebCtrlId, &ClosableWebHost::OnWebNMWindowClose)}};
        return &map;
    }
};

} // namespace plinth
