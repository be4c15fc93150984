// The terminal's own messages: window messages, and those handed to CFunctionObj::YkWindowProc.
#pragma once

#include <plinth/base.h>

inline constexpr UINT MSG_PRETRANSLATE = 0x502; // wParam: MSG*
inline constexpr UINT MSG_SCROLLBUDDY = 0x50A;
inline constexpr UINT MSG_FORCEREDRAW = 0x50F;
inline constexpr UINT MSG_CALLJSFUN = 0x530;  // wParam: the text "function|argument|..."
inline constexpr UINT MSG_CFGCHANGED = 0x616; // wParam: CFGCHANGE_ flags
inline constexpr UINT MSG_REFRESHDATA = 0x618;
inline constexpr UINT MSG_SEARCHTEXT = 0x786; // lParam: the text
inline constexpr UINT MSG_IESETHOOK = 0x787;
inline constexpr UINT MSG_GOTOVIEW = 0x806; // wParam: tagComboParam*; lParam: the view's name
inline constexpr UINT MSG_UPDATECOMMAND = 0x809;
inline constexpr UINT MSG_OBJTIMER = 0x80D; // wParam: the timer's ID
inline constexpr UINT MSG_GETVIEWATTR = 0x810;
inline constexpr UINT MSG_WANTEDMARKETSCHANGED = 0x819;
inline constexpr UINT MSG_POPUPWEBWND = 0x81A; // wParam: the address
inline constexpr UINT MSG_SHOWSERVICECENTER = 0xA00;
inline constexpr UINT MSG_NOTIFYPLUGIN = 0xA02;  // wParam: a text
inline constexpr UINT MSG_WTDATARETURN = 0x1402; // wParam: the trade function's number

// What a MSG_CFGCHANGED broadcast says has changed.
inline constexpr DWORD CFGCHANGE_BLOCKLIST = 0x2;
inline constexpr DWORD CFGCHANGE_BLOCKMEMBERS = 0x4;
inline constexpr DWORD CFGCHANGE_COLORS = 0x8;
inline constexpr DWORD CFGCHANGE_MAILATTRIB = 0x200; // lParam: the mail's seq
inline constexpr DWORD CFGCHANGE_MAILLIST = 0x400;   // lParam: the window that changed it
inline constexpr DWORD CFGCHANGE_PRODAPPLIED = 0x800;
