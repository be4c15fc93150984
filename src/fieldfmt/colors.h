// The configured colours of field texts, cached per page name.
#pragma once

#include <plinth/config/config_types.h>

#include <algorithm>
#include <array>

namespace plinth::fields {

inline constexpr DWORD kColorIdCode = 30;
inline constexpr DWORD kColorIdVolume = 31;
inline constexpr DWORD kColorIdBookRatio = 509;

inline constexpr COLORREF kDefaultUpColor = 0x5454FC;
inline constexpr COLORREF kDefaultDownColor = 0x54FC54;
inline constexpr COLORREF kWhite = 0xFCFCFC;
inline constexpr COLORREF kYellow = 0x54FCFC;
inline constexpr COLORREF kCyan = 0xFCFC54;

// The colours of one page, as the configuration gave them.
class Palette {
public:
    struct Color {
        DWORD id;
        COLORREF value;
    };

    bool Holds(DWORD colorId) const { return std::ranges::find(colors, colorId, &Color::id) != colors.end(); }
    // Black for an ID that field texts do not use.
    COLORREF Of(DWORD colorId) const {
        const auto color = std::ranges::find(colors, colorId, &Color::id);
        return color == colors.end() ? 0 : color->value;
    }
    COLORREF BySign(signed char direction) const {
        if (direction == 0)
            return Of(COLORID_FLAT);
        return Of(direction > 0 ? COLORID_UP : COLORID_DOWN);
    }

    std::array<Color, 6> colors;
};

// Asks the configuration once per page name until the cache is cleared. `pageName` may be null.
const Palette& PaletteOf(const wchar_t* pageName);

COLORREF GetFieldColor(DWORD colorId, const wchar_t* pageName);
COLORREF GetColorBySign(signed char direction, const wchar_t* pageName);
int ClearColorCache();

} // namespace plinth::fields
