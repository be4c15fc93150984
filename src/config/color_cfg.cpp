#include "config/color_cfg.h"

#include "config/schemes.h"

#include <util/fixed_text.h>
#include <util/numbers.h>
#include <util/text.h>

using plinth::KeyOfId;
using plinth::ReadSettingInt;
using plinth::ReadSettingText;

namespace {

constexpr wchar_t kListSection[] = L"ColorCfg";
constexpr tagColorGroupDes kCustomScheme{.isCustom = TRUE, .name = L"自定义"};
constexpr DWORD kSchemeNameRoom = std::extent_v<decltype(tagColorGroupDes::name)>;

std::wstring SectionOf(std::wstring_view scheme) {
    return std::wstring(L"color_").append(scheme);
}

std::wstring CurrentScheme(const _IConfigFuncs* config, DWORD type) {
    return ReadSettingText(config, kListSection, L"CurColorType", type, kSchemeNameRoom);
}

// "red,green,blue". Each keeps its low eight bits; one that is missing or no number is 0.
COLORREF ReadSchemeColor(const _IConfigFuncs* config, std::wstring_view scheme, DWORD id, COLORREF fallback,
                         const wchar_t* name, DWORD type) {
    constexpr DWORD kValueRoom = 20;
    constexpr size_t kShortestValue = 3;
    constexpr size_t kComponents = 3;
    const std::wstring value =
        ReadSettingText(config, SectionOf(scheme).c_str(), KeyOfId(id).c_str(), type, kValueRoom, L"", name);
    if (value.size() < kShortestValue)
        return fallback;
    std::vector<long> components = splitStringToLongExW(value, L",");
    components.resize(kComponents);
    return RGB(components[0], components[1], components[2]);
}

} // namespace

COLORREF CColorCfg::GetColor(DWORD id, COLORREF fallback, const wchar_t* scheme, const wchar_t* name) const {
    const std::wstring schemeName =
        scheme ? std::wstring(util::Cut(scheme, kSchemeNameRoom - 1)) : CurrentScheme(m_config, CFGTYPE_PAGE);
    return schemeName.empty() ? fallback : ReadSchemeColor(m_config, schemeName, id, fallback, name, CFGTYPE_PAGE);
}

long CColorCfg::GetRGColor(double a, double b, const wchar_t* name) const {
    const std::wstring scheme = CurrentScheme(m_config, CFGTYPE_GLOBAL);
    if (scheme.empty())
        return 0;
    // Unlike all other colours, these are single integers in a section with the scheme's bare name.
    const DWORD id = GetRGColorEx(a, b, COLORID_UP, COLORID_DOWN, COLORID_FLAT);
    return plinth::HostCall(plinth::IniOf(m_config), &_IIniFuncs::GetLongInt, scheme.c_str(), KeyOfId(id).c_str(), 0,
                            name, CFGTYPE_PAGE);
}

DWORD CColorCfg::GetRGColorEx(double a, double b, DWORD ifGreater, DWORD ifLess, DWORD ifEqual) {
    if (IsSmallFloat(a - b))
        return ifEqual;
    return a > b ? ifGreater : ifLess;
}

COLORREF CColorCfg::GetSelfColor(DWORD id, COLORREF fallback) const {
    return ReadSchemeColor(m_config, kCustomScheme.name, id, fallback, nullptr, CFGTYPE_GLOBAL);
}

void CColorCfg::WriteSelfColor(DWORD id, COLORREF color) const {
    const std::wstring value = util::Format(L"%d,%d,%d", GetRValue(color), GetGValue(color), GetBValue(color));
    plinth::HostCall(plinth::IniOf(m_config), &_IIniFuncs::WriteLongString, SectionOf(kCustomScheme.name).c_str(),
                     KeyOfId(id).c_str(), value.c_str(), nullptr, CFGTYPE_GLOBAL);
}

void CColorCfg::GetColorGroups(tagColorGroupDes* schemes, long& count) const {
    // Not limited: nothing is allocated here, and the caller's room bounds what is written. So a negative count is
    // handed on, and the largest wraps as it always has.
    const long configured = ReadSettingInt(m_config, kListSection, L"ColorTypeCount", CFGTYPE_GLOBAL);
    if (!schemes) {
        count = static_cast<long>(static_cast<unsigned long>(configured) + 1);
        return;
    }
    // An array without room takes nothing, not even the custom scheme.
    if (count <= 0)
        return;

    const long named = std::clamp(configured, 0L, count - 1);
    for (long index = 0; index < named; ++index) {
        const std::wstring key = util::Format(L"ColorType%02d", index + 1);
        schemes[index] = {};
        util::CopyCut(schemes[index].name,
                      ReadSettingText(m_config, kListSection, key.c_str(), CFGTYPE_GLOBAL, kSchemeNameRoom));
    }
    schemes[named] = kCustomScheme;
    count = named + 1;
}
