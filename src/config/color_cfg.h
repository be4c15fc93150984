// Colour schemes. Nothing is cached, so a change of scheme or colour shows at the next call.
#pragma once

#include <plinth/config/config_table.h>

class CColorCfg {
public:
    // Without a table nothing is configured, and nothing may be written.
    explicit CColorCfg(const _IConfigFuncs* config = nullptr) : m_config(config) {}
    virtual ~CColorCfg() = default;

    // A null scheme is the current one.
    COLORREF GetColor(DWORD id, COLORREF fallback, const wchar_t* scheme, const wchar_t* name) const;
    long GetRGColor(double a, double b, const wchar_t* name) const;
    static DWORD GetRGColorEx(double a, double b, DWORD ifGreater, DWORD ifLess, DWORD ifEqual);

    COLORREF GetSelfColor(DWORD id, COLORREF fallback) const;
    void WriteSelfColor(DWORD id, COLORREF color) const;

    void GetColorGroups(tagColorGroupDes* schemes, long& count) const;

private:
    const _IConfigFuncs* m_config;
};
