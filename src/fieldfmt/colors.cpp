#include "fieldfmt/colors.h"

#include "fieldfmt/service_state.h"
#include "frame/settings.h"

#include <plinth/frame/results.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace plinth::fields {
namespace {

struct Color {
    DWORD id;
    COLORREF value;
};

using Palette = std::array<Color, 6>;

constexpr Palette kDefaults{{{COLORID_FLAT, kWhite},
                             {COLORID_UP, kDefaultUpColor},
                             {COLORID_DOWN, kDefaultDownColor},
                             {kColorIdCode, 0xFFF850},
                             {kColorIdVolume, kYellow},
                             {kColorIdBookRatio, kYellow}}};

constexpr std::wstring_view kNoPage = L"NULL";

std::map<std::wstring, Palette, std::less<>> g_cache;

const Palette& PaletteOf(const wchar_t* pageName) {
    const std::wstring_view key = pageName && *pageName ? pageName : kNoPage;
    if (const auto cached = g_cache.find(key); cached != g_cache.end())
        return cached->second;

    Palette palette = kDefaults;
    for (Color& color : palette)
        color.value = ReadColor(Configuration(), color.id, color.value, key == kNoPage ? nullptr : pageName);
    return g_cache.emplace(key, palette).first->second;
}

} // namespace

COLORREF GetFieldColor(DWORD colorId, const wchar_t* pageName) {
    const Palette& palette = PaletteOf(pageName);
    const auto color = std::ranges::find(palette, colorId, &Color::id);
    return color == palette.end() ? 0 : color->value;
}

COLORREF GetColorBySign(signed char direction, const wchar_t* pageName) {
    if (direction == 0)
        return GetFieldColor(COLORID_FLAT, pageName);
    return GetFieldColor(direction > 0 ? COLORID_UP : COLORID_DOWN, pageName);
}

int ClearColorCache() {
    g_cache.clear();
    return OBJR_OK;
}

} // namespace plinth::fields
