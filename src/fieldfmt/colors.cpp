#include "fieldfmt/colors.h"

#include "fieldfmt/service_state.h"
#include "frame/load_order.h"
#include "frame/settings.h"

#include <plinth/frame/results.h>

#include <algorithm>
#include <map>
#include <string>

namespace plinth::fields {
namespace {

constexpr Palette kDefaults{{{{COLORID_FLAT, kWhite},
                              {COLORID_UP, kDefaultUpColor},
                              {COLORID_DOWN, kDefaultDownColor},
                              {kColorIdCode, 0xFFF850},
                              {kColorIdVolume, kYellow},
                              {kColorIdBookRatio, kYellow}}}};

constexpr std::wstring_view kNoPage = L"NULL";

[[gnu::init_priority(load_order::kFieldColors)]] std::map<std::wstring, Palette, std::less<>> g_cache;

std::wstring_view CacheKey(const wchar_t* pageName) {
    return pageName && *pageName ? pageName : kNoPage;
}

Palette ReadPalette(std::wstring_view key, const wchar_t* pageName) {
    Palette palette = kDefaults;
    for (Palette::Color& color : palette.colors)
        color.value = ReadColor(Configuration(), color.id, color.value, key == kNoPage ? nullptr : pageName);
    return palette;
}

} // namespace

const Palette& PaletteOf(const wchar_t* pageName) {
    const std::wstring_view key = CacheKey(pageName);
    if (const auto cached = g_cache.find(key); cached != g_cache.end())
        return cached->second;
    return g_cache.emplace(key, ReadPalette(key, pageName)).first->second;
}

COLORREF GetFieldColor(DWORD colorId, const wchar_t* pageName) {
    const std::wstring_view key = CacheKey(pageName);
    if (const auto cached = g_cache.find(key); cached != g_cache.end() && cached->second.Holds(colorId))
        return cached->second.Of(colorId);
    // An ID outside the palette is never found, so each request for it reads the page's colours once more; a palette
    // already cached for the page stays as it was.
    const Palette read = ReadPalette(key, pageName);
    g_cache.emplace(key, read);
    return read.Of(colorId);
}

COLORREF GetColorBySign(signed char direction, const wchar_t* pageName) {
    return PaletteOf(pageName).BySign(direction);
}

int ClearColorCache() {
    g_cache.clear();
    return OBJR_OK;
}

} // namespace plinth::fields
