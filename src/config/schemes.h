// What the settings of colour schemes, font schemes and keyboard styles have in common.
#pragma once

#include "frame/settings.h"

#include <algorithm>
#include <string>

namespace plinth {

// The key of a colour or a font. IDs are written as signed numbers.
inline std::wstring KeyOfId(DWORD id) {
    return std::to_wstring(static_cast<int>(id));
}

// The length of a numbered list in the global settings.
inline int ReadListLength(const _IConfigFuncs* config, const wchar_t* section, const wchar_t* key) {
    return std::clamp(ReadSettingInt(config, section, key, CFGTYPE_GLOBAL), 0L, kLongestSettingsList);
}

} // namespace plinth
