// Reading settings through the configuration table, and the settings that several parts of the library read.
// `config` may be null, or lack the slot; the answer is then the fallback.
#pragma once

#include "frame/host_calls.h"

#include <plinth/config/config_table.h>

#include <string>

namespace plinth {

inline _IIniFuncs* IniOf(const _IConfigFuncs* config) {
    return SubTable(config, &_IConfigFuncs::pIni);
}
inline _IColorFuncs* ColorsOf(const _IConfigFuncs* config) {
    return SubTable(config, &_IConfigFuncs::pColor);
}

// `room` counts the terminator.
std::wstring ReadSettingText(const _IConfigFuncs* config, const wchar_t* section, const wchar_t* key, DWORD type,
                             DWORD room, const wchar_t* fallback = L"", const wchar_t* pageName = nullptr);
long ReadSettingInt(const _IConfigFuncs* config, const wchar_t* section, const wchar_t* key, DWORD type,
                    int fallback = 0);
// From the current scheme.
COLORREF ReadColor(const _IConfigFuncs* config, DWORD id, COLORREF fallback, const wchar_t* pageName = nullptr);

// The longest numbered list read from settings, such as the schemes or the trade links: a damaged file could name
// billions of entries.
inline constexpr long kLongestSettingsList = 10'000;

// A folder that the configuration service publishes, such as "UsrCfg" or "OwnCfg".
std::wstring PublishedFolder(const _IConfigFuncs* config, const wchar_t* key);

// The room that user names are read into.
inline constexpr DWORD kUserNameRoom = 32;
// The account's name, or the one that stands for nobody in particular.
std::wstring UserName(const _IConfigFuncs* config);
long BrokerNumber(const _IConfigFuncs* config);

} // namespace plinth
