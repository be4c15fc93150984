// The configured colours of field texts, cached per page name.
#pragma once

#include <plinth/config/config_types.h>

namespace plinth::fields {

inline constexpr DWORD kColorIdCode = 30;
inline constexpr DWORD kColorIdVolume = 31;
inline constexpr DWORD kColorIdBookRatio = 509;

inline constexpr COLORREF kDefaultUpColor = 0x5454FC;
inline constexpr COLORREF kDefaultDownColor = 0x54FC54;
inline constexpr COLORREF kWhite = 0xFCFCFC;
inline constexpr COLORREF kYellow = 0x54FCFC;
inline constexpr COLORREF kCyan = 0xFCFC54;

// Black for an ID that field texts do not use. `pageName` may be null.
COLORREF GetFieldColor(DWORD colorId, const wchar_t* pageName);
COLORREF GetColorBySign(signed char direction, const wchar_t* pageName);
int ClearColorCache();

} // namespace plinth::fields
