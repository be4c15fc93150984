#include <plinth/webbridge/yk_web_ctrl.h>

#include "webbridge/paste_upload.h"

// The registry drops the entries of deleted controls by itself, and may be gone already when the process ends.
CYKWebCtrl::~CYKWebCtrl() = default;

const util::MessageMap* CYKWebCtrl::GetMessageMap() const {
    static const util::MessageMap map{CWebCtrlWnd::GetMessageMap(),
                                      {util::OnMessage<WM_DESTROY>(&CYKWebCtrl::OnDestroy)}};
    return &map;
}

void CYKWebCtrl::SetPageID(const wchar_t* id) {
    m_pageId = id;
    UnregisterPage(this);
    RegisterPage(m_pageId, this);
}

void CYKWebCtrl::OnDestroy() {
    UnregisterPage(this);
    CWebCtrlWnd::OnDestroy();
}

long CYKWebCtrl::YkPreTranslateMsg(MSG* message) {
    if (!message || (m_swallowF5 && IsKeyDown(*message, VK_F5)))
        return YKMSG_PASS;
    if (message->message == WM_CONTEXTMENU || IsPasteKey(*message)) {
        // The upload may show a message box, during which the page can close.
        const auto alive = WatchWnd();
        plinth::UploadPastedPicture(m_hWnd);
        if (!alive)
            return YKMSG_HANDLED;
    }
    return CWebCtrlWnd::YkPreTranslateMsg(message);
}
