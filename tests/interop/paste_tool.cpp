// paste_tool URL: pastes a 64 x 48 picture into a web control that uploads to URL, and prints the clipboard's HTML.
#include "support/clipboard.h"

#include "host/sample_host.h"
#include "host/temp_folder.h"

#include <plinth/funcobj/function_obj_ex.h>
#include <plinth/webbridge/yk_web_ctrl.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2)
        return 2;
    const host::TempFolder folder;
    const host::SampleHost sample({.folder = folder.Path()});
    CFunctionObjEx settings;
    settings.WriteLongString(L"WEB_SEC", L"UPLOADURL", argv[1], CFGTYPE_TMPMEM);
    settings.WriteLongInt(L"WEB_SEC", L"UPLOADSIZE", 1'000'000, CFGTYPE_TMPMEM);
    settings.WriteLongInt(L"SomeCfg", L"QSID", 42, CFGTYPE_TMPMEM);
    settings.WriteLongString(L"PATH", L"UserName", L"张三", CFGTYPE_TMPMEM);

    CWnd frame;
    CYKWebCtrl browser;
    // A popup without WS_VISIBLE: it stays hidden, and serves as the control's parent and as the
    // window for the clipboard calls.
    frame.CreateEx(0, nullptr, L"", WS_POPUP, CRect(), nullptr);
    browser.Create(L"", WS_CHILD, CRect(), &frame, 1);
    test::CopyPicture(frame.m_hWnd, {64, 48});
    // The picture must already be on the clipboard here. SendMessage returns only after the
    // control has handled the message, so the HTML is read afterwards.
    browser.SendMessage(WM_CONTEXTMENU);
    // Without HTML on the clipboard this prints nothing, and the exit code is still 0.
    std::fputs(test::ClipboardHtml(frame.m_hWnd).c_str(), stdout);
    return 0;
}
