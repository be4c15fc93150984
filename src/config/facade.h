// The functions behind the slots of the configuration tables, which <plinth/config/config_table.h> describes. They
// check the caller's pointers, answer for the manager while there is none, and turn its answers into result codes.
#pragma once

#include <plinth/config/config_table.h>

class YConfigManagerImpl;

class YConfigManager {
public:
    YConfigManager() = delete;
    virtual ~YConfigManager() = default;

    // Null before Init and after Release.
    static YConfigManagerImpl* GetImpl();

    static long Init(const wchar_t* ownCfg, const wchar_t* sysCfg, const wchar_t* commUsrCfg, const wchar_t* dataCfg,
                     const wchar_t* userName, bool guest);
    static long Release();

    static long WriteLongInt(const wchar_t* section, const wchar_t* key, int value, const wchar_t* name, DWORD type);
    static long WriteLongString(const wchar_t* section, const wchar_t* key, const wchar_t* value, const wchar_t* name,
                                DWORD type);
    static long GetLongInt(const wchar_t* section, const wchar_t* key, int fallback, const wchar_t* name,
                           DWORD type) noexcept;
    static long GetLongString(const wchar_t* section, const wchar_t* key, const wchar_t* fallback, wchar_t* buffer,
                              DWORD room, const wchar_t* name, DWORD type);
    static long GetLongSection(const wchar_t* section, wchar_t* buffer, DWORD room, const wchar_t* name, DWORD type);
    static long DeleteLongSection(const wchar_t* section, const wchar_t* name, DWORD type);
    static long WriteLongSection(const wchar_t* section, const wchar_t* data, const wchar_t* name, DWORD type);
    static long GetLongSectionNames(wchar_t* buffer, DWORD room, const wchar_t* name, DWORD type);
    static long WriteLongAllString(const wchar_t* text, const wchar_t* name, DWORD type);

    static long GetColor(DWORD id, COLORREF* color, COLORREF fallback, const wchar_t* name);
    static long GetRGColor(double a, double b, const wchar_t* name);
    static long GetRGColorEx(double a, double b, DWORD ifGreater, DWORD ifLess, DWORD ifEqual);
    static long GetColorFromGroup(DWORD id, COLORREF* color, COLORREF fallback, const wchar_t* scheme,
                                  const wchar_t* name);
    static long GetSelfColor(DWORD id, COLORREF* color, COLORREF fallback);
    static long WriteSelfColor(DWORD id, const COLORREF* color);
    static long GetColorGroups(tagColorGroupDes* schemes, long* count);

    static long GetDefFontCharSet(BYTE* charset);
    static long GetDefFontName(wchar_t* face, char flag);
    static long GetLogFont(DWORD id, LOGFONTW* font, const wchar_t* name);
    static long CreateFont(HFONT* font, DWORD id, DWORD defaultId, const wchar_t* name);
    static long DeleteFont(HFONT font);
    static long GetSchemes(tagFontScheme* schemes, long* count);
    static long GetCurSchemeId(long* index);
    static long SetCurSchemeId(long index);
    static long GetSelfFont(DWORD id, LOGFONTW* font);
    static long WriteSelfFont(DWORD id, const LOGFONTW* font);
    static long SetLanguage(LANGID language);
};
