// What a web control window tells its parent.
#pragma once

#include <classlib/base.h>

#include <string>

struct tagDISPPARAMS;

// Sent with the control's window handle and the address as wide text.
inline constexpr UINT MSG_WEBNAVCOMPLETE = 0x52C;
inline constexpr UINT MSG_WEBDOCCOMPLETE = 0x52E;
// Sent with the number of a finished web request; see CWebCtrlWnd::OnRspWebURL.
inline constexpr UINT MSG_WEBREQCOMPLETE = 0x531;

// The WM_NOTIFY code that brings a tagWebEventNMHDR.
inline constexpr UINT NM_WEBBROWSEREVENT = 100;

// The events that every page raises, with their parameters. The system's browser raises its others as well.
inline constexpr long WEBEVENT_COMMANDSTATE = 105;     // command, enabled
inline constexpr long WEBEVENT_NAVIGATECOMPLETE = 252; // frame, address
inline constexpr long WEBEVENT_DOCUMENTCOMPLETE = 259; // frame, address
inline constexpr long WEBEVENT_NAVIGATEERROR = 271;    // frame, address, frame name, status
inline constexpr long WEBEVENT_SCRIPTERROR = 0x10000;  // message, address, line (from 1; 0 for a missing file)

inline constexpr long WEBCOMMAND_FORWARD = 1;
inline constexpr long WEBCOMMAND_BACK = 2;

struct UTIL_API tagWebEventNMHDR {
    NMHDR hdr;
    long event;
    tagDISPPARAMS* params;

    // The index-th parameter from the left; empty or 0 when there is none.
    std::wstring Text(UINT index) const;
    long Number(UINT index) const;
    // For WEBEVENT_SCRIPTERROR: "address(line): message".
    std::wstring ScriptErrorText() const;
};
