#include "frame/settings.h"

#include <util/fixed_text.h>

namespace plinth {

std::wstring ReadSettingText(const _IConfigFuncs* config, const wchar_t* section, const wchar_t* key, DWORD type,
                             DWORD room, const wchar_t* fallback, const wchar_t* pageName) {
    const _IIniFuncs* ini = IniOf(config);
    if (!Offers(ini, &_IIniFuncs::GetLongString))
        return fallback;
    std::wstring text(room, L'\0');
    HostCall(ini, &_IIniFuncs::GetLongString, section, key, fallback, text.data(), room, pageName, type);
    text.resize(util::FieldText(text).size());
    return text;
}

long ReadSettingInt(const _IConfigFuncs* config, const wchar_t* section, const wchar_t* key, DWORD type, int fallback) {
    return HostCallOr(fallback, IniOf(config), &_IIniFuncs::GetLongInt, section, key, fallback, nullptr, type);
}

COLORREF ReadColor(const _IConfigFuncs* config, DWORD id, COLORREF fallback, const wchar_t* pageName) {
    COLORREF color = fallback;
    HostCall(ColorsOf(config), &_IColorFuncs::GetColor, id, &color, fallback, pageName);
    return color;
}

std::wstring PublishedFolder(const _IConfigFuncs* config, const wchar_t* key) {
    return ReadSettingText(config, L"PATH", key, CFGTYPE_TMPMEM, MAX_PATH);
}

std::wstring UserName(const _IConfigFuncs* config) {
    return ReadSettingText(config, L"PATH", L"UserName", CFGTYPE_TMPMEM, kUserNameRoom, L"G6DQOKO");
}

long BrokerNumber(const _IConfigFuncs* config) {
    return ReadSettingInt(config, L"SomeCfg", L"QSID", CFGTYPE_TMPMEM);
}

} // namespace plinth
