// Font schemes, the user's own fonts and the built-in ones.
#pragma once

#include <plinth/config/config_table.h>

#include <span>
#include <string>
#include <vector>

class CFontCfg {
public:
    // Without a table nothing is configured, and nothing may be written.
    explicit CFontCfg(const _IConfigFuncs* config = nullptr) : m_config(config) {}
    virtual ~CFontCfg() = default;

    // Loads the list of schemes. Fonts themselves are looked up anew at every call.
    void Init();

    std::span<const tagFontScheme> GetSchemes() const { return m_schemes; }
    long GetCurSchemeId() const { return m_currentScheme; }
    // False when there is no such scheme.
    bool SetCurSchemeId(long index);
    void SetLanguage(LANGID language) { m_language = language; }

    // False, with the font untouched, when the current scheme does not describe it.
    bool GetLogFont(DWORD id, LOGFONTW& font, const wchar_t* name) const;
    // The caller owns the fonts.
    HFONT CreateFont(DWORD id, DWORD defaultId, const wchar_t* name) const;
    static HFONT CreateDefaultFont(DWORD id);

    void GetSelfFont(DWORD id, LOGFONTW& font) const;
    void WriteSelfFont(DWORD id, const LOGFONTW& font) const;

private:
    // Empty when there is none.
    std::wstring FindDescription(const std::wstring& scheme, DWORD id, const wchar_t* name) const;

    const _IConfigFuncs* m_config;
    std::vector<tagFontScheme> m_schemes;
    long m_currentScheme = 0;
    LANGID m_language = GetUserDefaultUILanguage();
};
