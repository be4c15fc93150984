// Small questions about the terminal's environment. Without the service that knows, each answers its default or false.
#pragma once

#include <plinth/config/config_table.h>

// How many days and minutes of custom-period data to keep.
PLINTH_API int GetCycDays();
PLINTH_API int GetCycMins();

PLINTH_API bool CurrentUserIsGuest();
// Whether the user's self-selected blocks are synchronised with the server.
PLINTH_API bool SyncIsEnabled();
PLINTH_API int GetServiceType();
PLINTH_API bool CheckLarkEyeInfoShow();
// The broker's flag for web information. Once it is not 0, it is never read again.
PLINTH_API long YkGetWebZXFlag();
// Whether a report of that kind of block, and of that group word, shows the column of product applications.
PLINTH_API bool ApplyColIsShow(unsigned long kind, unsigned long group);

// How many channels of the simulated exchanges are connected.
inline constexpr int SIMCONN_NONE = 1;
inline constexpr int SIMCONN_ALL = 2;
inline constexpr int SIMCONN_SOME = 3;
// One of the above, or OBJR_NOSERVICE.
PLINTH_API int GetSimConnStat();

// The high word is major * 100 + minor, and the low word the build.
PLINTH_API unsigned long GetClientVersion();
PLINTH_API bool IsOnline();
PLINTH_API void DoPluginCmd(const wchar_t* plugin, const wchar_t* command, const wchar_t* parameter);

// Copies the trade-program links of the folder's downtrade.ini, at most 99, into the global settings.
PLINTH_API void ImportSetUpTradeCfg(_IConfigFuncs* config, const wchar_t* folder);
