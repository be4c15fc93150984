// The configuration types, which choose the store of a setting, and the records of the colour and font slots.
#pragma once

#include <plinth/base.h>

inline constexpr DWORD CFGTYPE_PAGE = 2;        // <name>_wsconf.ini, falling back to global_conf.ini
inline constexpr DWORD CFGTYPE_GLOBAL = 3;      // global_conf.ini: the user's, then the system's
inline constexpr DWORD CFGTYPE_TMPMEM = 4;      // The memory store; never a file.
inline constexpr DWORD CFGTYPE_DOWNTRADE = 5;   // downtrade.ini
inline constexpr DWORD CFGTYPE_SYSCONFIG = 6;   // sys_config.ini
inline constexpr DWORD CFGTYPE_USERCONFIG = 7;  // user_config.ini
inline constexpr DWORD CFGTYPE_LOGINSYS = 8;    // loginsys.ini
inline constexpr DWORD CFGTYPE_LOGINUSER = 9;   // loginuser.ini
inline constexpr DWORD CFGTYPE_OEMDEFCONF = 10; // OEM_RES\DEFCONF_<broker number>.ini
inline constexpr DWORD CFGTYPE_PAGEEX = 258;    // The user's <name>_wsconf.ini alone.

// Colour IDs that more than one part of the terminal asks for.
inline constexpr DWORD COLORID_BACKGROUND = 1;
inline constexpr DWORD COLORID_UP = 20;
inline constexpr DWORD COLORID_FLAT = 21;
inline constexpr DWORD COLORID_DOWN = 22;
inline constexpr DWORD COLORID_FRAME = 45;

#pragma pack(push, 1)
struct tagColorGroupDes {
    BYTE isCustom;
    wchar_t name[100];
};
#pragma pack(pop)
PLINTH_ASSERT_SIZE(tagColorGroupDes, 201);
PLINTH_ASSERT_OFFSET(tagColorGroupDes, name, 1);

struct tagFontScheme {
    wchar_t name[32];
};
PLINTH_ASSERT_SIZE(tagFontScheme, 64);
