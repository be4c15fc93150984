#include "config/facade.h"

#include "config/manager.h"
#include "config/service_table.h"

#include <classlib/boundary.h>
#include <classlib/string.h>
#include <plinth/frame/results.h>
#include <util/fixed_text.h>
#include <util/font.h>

#include <memory>

using util::ViewOf;

namespace {

// Release and the slots for the user's own colours and fonts answer 0 when all went well.
constexpr long kDone = 0;

// Owned, but no smart pointer: the application object releases it after this file's statics are destroyed.
constinit YConfigManagerImpl* g_manager = nullptr;

// Objects ask for colours and fonts before Init. A temporary without settings, which lasts to the end of the caller's
// expression, gives them their defaults.
const CColorCfg& Colors(const CColorCfg& unconfigured = CColorCfg()) {
    return g_manager ? g_manager->Colors() : unconfigured;
}

const CFontCfg& Fonts(const CFontCfg& unconfigured = CFontCfg()) {
    return g_manager ? g_manager->Fonts() : unconfigured;
}

// The entries up to the NUL that follows a NUL.
std::wstring_view EntriesOf(const wchar_t* data) {
    size_t length = 0;
    while (data && data[length])
        length += std::wcslen(data + length) + 1;
    return {data, length};
}

} // namespace

YConfigManagerImpl* YConfigManager::GetImpl() {
    return g_manager;
}

long YConfigManager::Init(const wchar_t* ownCfg, const wchar_t* sysCfg, const wchar_t* commUsrCfg,
                          const wchar_t* dataCfg, const wchar_t* userName, bool guest) {
    Release();
    // In place before it initialises, because its fonts read their settings through the table.
    g_manager = std::make_unique<YConfigManagerImpl>(&plinth::ConfigTable()).release();
    return g_manager->Init(ownCfg, sysCfg, commUsrCfg, dataCfg, userName, guest) ? OBJR_OK : OBJR_FAILED;
}

long YConfigManager::Release() {
    const std::unique_ptr<YConfigManagerImpl> released(std::exchange(g_manager, nullptr));
    return kDone;
}

long YConfigManager::WriteLongInt(const wchar_t* section, const wchar_t* key, int value, const wchar_t* name,
                                  DWORD type) {
    const bool written = GetImpl() && section && key && GetImpl()->WriteInt(section, key, value, ViewOf(name), type);
    return written ? OBJR_OK : OBJR_FAILED;
}

long YConfigManager::WriteLongString(const wchar_t* section, const wchar_t* key, const wchar_t* value,
                                     const wchar_t* name, DWORD type) {
    if (!GetImpl() || !section || !key || !value)
        return OBJR_FAILED;
    GetImpl()->WriteString(section, key, value, ViewOf(name), type);
    return OBJR_OK;
}

long YConfigManager::GetLongInt(const wchar_t* section, const wchar_t* key, int fallback, const wchar_t* name,
                                DWORD type) noexcept {
    if (!GetImpl())
        return fallback;
    // Guarded here, because any fixed failure code would pass for a value.
    return util::Guarded(fallback,
                         [&] { return GetImpl()->GetInt(ViewOf(section), ViewOf(key), fallback, ViewOf(name), type); });
}

long YConfigManager::GetLongString(const wchar_t* section, const wchar_t* key, const wchar_t* fallback, wchar_t* buffer,
                                   DWORD room, const wchar_t* name, DWORD type) {
    if (!buffer || room == 0)
        return 0;
    // A search that fails on the way still answers 0, which callers read as an empty text.
    buffer[0] = L'\0';
    const std::span field(buffer, room);
    if (!GetImpl())
        return static_cast<long>(util::CopyCut(field, ViewOf(fallback)));
    return static_cast<long>(
        GetImpl()->GetString(ViewOf(section), ViewOf(key), ViewOf(fallback), field, ViewOf(name), type));
}

long YConfigManager::GetLongSection(const wchar_t* section, wchar_t* buffer, DWORD room, const wchar_t* name,
                                    DWORD type) {
    if (!buffer)
        return 0;
    const std::span field(buffer, room);
    constexpr std::wstring_view kNoEntries{L"\0\0", 2};
    kNoEntries.copy(field.data(), field.size());
    return GetImpl() && section ? static_cast<long>(GetImpl()->GetSection(section, field, ViewOf(name), type)) : 0;
}

long YConfigManager::DeleteLongSection(const wchar_t* section, const wchar_t* name, DWORD type) {
    if (!GetImpl() || !section)
        return OBJR_FAILED;
    GetImpl()->ClearSection(section, ViewOf(name), type);
    return OBJR_OK;
}

long YConfigManager::WriteLongSection(const wchar_t* section, const wchar_t* data, const wchar_t* name, DWORD type) {
    if (!GetImpl() || !section)
        return OBJR_FAILED;
    GetImpl()->WriteSection(section, EntriesOf(data), ViewOf(name), type);
    return OBJR_OK;
}

long YConfigManager::GetLongSectionNames(wchar_t*, DWORD, const wchar_t*, DWORD) {
    return OBJR_OK;
}

long YConfigManager::WriteLongAllString(const wchar_t* text, const wchar_t* name, DWORD type) {
    if (!GetImpl())
        return OBJR_ERROR;
    GetImpl()->WriteAllString(ViewOf(text), ViewOf(name), type);
    return OBJR_OK;
}

long YConfigManager::GetColor(DWORD id, COLORREF* color, COLORREF fallback, const wchar_t* name) {
    return GetColorFromGroup(id, color, fallback, nullptr, name);
}

long YConfigManager::GetRGColor(double a, double b, const wchar_t* name) {
    return Colors().GetRGColor(a, b, name);
}

long YConfigManager::GetRGColorEx(double a, double b, DWORD ifGreater, DWORD ifLess, DWORD ifEqual) {
    return static_cast<long>(CColorCfg::GetRGColorEx(a, b, ifGreater, ifLess, ifEqual));
}

long YConfigManager::GetColorFromGroup(DWORD id, COLORREF* color, COLORREF fallback, const wchar_t* scheme,
                                       const wchar_t* name) {
    if (!color)
        return OBJR_BADARG;
    *color = fallback; // stands if the read throws
    *color = Colors().GetColor(id, fallback, scheme, name);
    return OBJR_OK;
}

long YConfigManager::GetSelfColor(DWORD id, COLORREF* color, COLORREF fallback) {
    if (!color)
        return OBJR_BADARG;
    *color = Colors().GetSelfColor(id, fallback);
    return kDone;
}

long YConfigManager::WriteSelfColor(DWORD id, const COLORREF* color) {
    if (!color)
        return OBJR_BADARG;
    if (!GetImpl())
        return OBJR_ERROR;
    GetImpl()->Colors().WriteSelfColor(id, *color);
    return kDone;
}

long YConfigManager::GetColorGroups(tagColorGroupDes* schemes, long* count) {
    if (!count)
        return OBJR_BADARG;
    Colors().GetColorGroups(schemes, *count);
    return OBJR_OK;
}

long YConfigManager::GetDefFontCharSet(BYTE*) {
    return OBJR_OK;
}

long YConfigManager::GetDefFontName(wchar_t*, char) {
    return OBJR_OK;
}

long YConfigManager::GetLogFont(DWORD id, LOGFONTW* font, const wchar_t* name) {
    return !font || Fonts().GetLogFont(id, *font, name) ? OBJR_OK : OBJR_FAILED;
}

long YConfigManager::CreateFont(HFONT* font, DWORD id, DWORD defaultId, const wchar_t* name) {
    if (!font)
        return OBJR_BADARG;
    *font = nullptr; // stands if the read throws
    *font = Fonts().CreateFont(id, defaultId, name);
    return OBJR_OK;
}

long YConfigManager::DeleteFont(HFONT font) {
    Y_DeleteFont(font);
    return OBJR_OK;
}

long YConfigManager::GetSchemes(tagFontScheme* schemes, long* count) {
    if (!schemes || !count)
        return OBJR_BADARG;
    const auto known = GetImpl() ? GetImpl()->Fonts().GetSchemes() : std::span<const tagFontScheme>();
    *count = std::min(*count, static_cast<long>(known.size()));
    std::copy_n(known.begin(), std::max(*count, 0L), schemes);
    return OBJR_OK;
}

long YConfigManager::GetCurSchemeId(long* index) {
    if (!index)
        return OBJR_BADARG;
    *index = Fonts().GetCurSchemeId();
    return OBJR_OK;
}

long YConfigManager::SetCurSchemeId(long index) {
    return GetImpl() && GetImpl()->Fonts().SetCurSchemeId(index) ? OBJR_OK : OBJR_BADARG;
}

long YConfigManager::GetSelfFont(DWORD id, LOGFONTW* font) {
    if (font)
        Fonts().GetSelfFont(id, *font);
    return kDone;
}

long YConfigManager::WriteSelfFont(DWORD id, const LOGFONTW* font) {
    if (!GetImpl())
        return OBJR_FAILED;
    if (font)
        GetImpl()->Fonts().WriteSelfFont(id, *font);
    return OBJR_OK;
}

long YConfigManager::SetLanguage(LANGID language) {
    if (!GetImpl())
        return OBJR_FAILED;
    GetImpl()->Fonts().SetLanguage(language);
    return OBJR_OK;
}
