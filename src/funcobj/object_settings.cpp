// A function object's way to its colours, fonts and settings.
#include <plinth/funcobj/function_obj_ex.h>

#include "frame/host_calls.h"

namespace {

// Calls a slot of one of the configuration table's sub-tables: OBJR_NOCONFIG without it.
template <class Table, class Slot, class... Args>
long CallConfig(Table* _IConfigFuncs::*subTable, Slot Table::*slot, Args... args) {
    return plinth::HostCall(plinth::SubTable(CFunctionObjEx::m_pIConfig, subTable), slot, args...);
}

constexpr auto kColors = &_IConfigFuncs::pColor;
constexpr auto kFonts = &_IConfigFuncs::pFont;
constexpr auto kIni = &_IConfigFuncs::pIni;

} // namespace

const wchar_t* CFunctionObjEx::NameOrPage(const wchar_t* name) const {
    return name ? name : m_environment.pageName;
}

const wchar_t* CFunctionObjEx::FileOrPage(const wchar_t* file, DWORD type) const {
    return type == CFGTYPE_PAGE ? NameOrPage(file) : file;
}

long CFunctionObjEx::GetColor(DWORD id, COLORREF* color, COLORREF fallback, const wchar_t* name) {
    return CallConfig(kColors, &_IColorFuncs::GetColor, id, color, fallback, NameOrPage(name));
}

long CFunctionObjEx::GetRGColor(double a, double b, const wchar_t* name) {
    return CallConfig(kColors, &_IColorFuncs::GetRGColor, a, b, NameOrPage(name));
}

long CFunctionObjEx::GetRGColorEx(double a, double b, COLORREF ifGreater, COLORREF ifLess, COLORREF ifEqual) {
    return CallConfig(kColors, &_IColorFuncs::GetRGColorEx, a, b, ifGreater, ifLess, ifEqual);
}

long CFunctionObjEx::GetColorFromGroup(DWORD id, COLORREF* color, COLORREF fallback, const wchar_t* group,
                                       const wchar_t* name) {
    return CallConfig(kColors, &_IColorFuncs::GetColorFromGroup, id, color, fallback, group, NameOrPage(name));
}

long CFunctionObjEx::GetSelfColor(DWORD id, COLORREF* color, COLORREF fallback) {
    return CallConfig(kColors, &_IColorFuncs::GetSelfColor, id, color, fallback);
}

long CFunctionObjEx::WriteSelfColor(DWORD id, const COLORREF* color) {
    return CallConfig(kColors, &_IColorFuncs::WriteSelfColor, id, color);
}

long CFunctionObjEx::GetColorGroups(tagColorGroupDes* schemes, long* count) {
    return CallConfig(kColors, &_IColorFuncs::GetColorGroups, schemes, count);
}

long CFunctionObjEx::GetDefFontCharSet(unsigned char* charset) {
    return CallConfig(kFonts, &_IFontFuncs::GetDefFontCharSet, charset);
}

long CFunctionObjEx::GetDefFontName(wchar_t* face, char flag) {
    return CallConfig(kFonts, &_IFontFuncs::GetDefFontName, face, flag);
}

long CFunctionObjEx::GetLogFont(DWORD id, LOGFONTW* font, const wchar_t* name) {
    return CallConfig(kFonts, &_IFontFuncs::GetLogFont, id, font, NameOrPage(name));
}

long CFunctionObjEx::CreateFontW(HFONT* font, DWORD id, DWORD defaultId, const wchar_t* name) {
    return CallConfig(kFonts, &_IFontFuncs::CreateFont, font, id, defaultId, NameOrPage(name));
}

long CFunctionObjEx::DeleteFont(HFONT font) {
    return CallConfig(kFonts, &_IFontFuncs::DeleteFont, font);
}

long CFunctionObjEx::GetSchemes(tagFontScheme* schemes, long* count) {
    return CallConfig(kFonts, &_IFontFuncs::GetSchemes, schemes, count);
}

long CFunctionObjEx::GetCurSchemeId(long* index) {
    return CallConfig(kFonts, &_IFontFuncs::GetCurSchemeId, index);
}

long CFunctionObjEx::SetCurSchemeId(long index) {
    return CallConfig(kFonts, &_IFontFuncs::SetCurSchemeId, index);
}

long CFunctionObjEx::GetSelfFont(DWORD id, LOGFONTW* font) {
    return CallConfig(kFonts, &_IFontFuncs::GetSelfFont, id, font);
}

long CFunctionObjEx::WriteSelfFont(DWORD id, const LOGFONTW* font) {
    return CallConfig(kFonts, &_IFontFuncs::WriteSelfFont, id, font);
}

long CFunctionObjEx::WriteLongInt(const wchar_t* section, const wchar_t* key, int value, DWORD type,
                                  const wchar_t* file) {
    return CallConfig(kIni, &_IIniFuncs::WriteLongInt, section, key, value, FileOrPage(file, type), type);
}

long CFunctionObjEx::WriteLongString(const wchar_t* section, const wchar_t* key, const wchar_t* value, DWORD type,
                                     const wchar_t* file) {
    return CallConfig(kIni, &_IIniFuncs::WriteLongString, section, key, value, FileOrPage(file, type), type);
}

long CFunctionObjEx::GetLongInt(const wchar_t* section, const wchar_t* key, int fallback, DWORD type,
                                const wchar_t* file) {
    return CallConfig(kIni, &_IIniFuncs::GetLongInt, section, key, fallback, FileOrPage(file, type), type);
}

long CFunctionObjEx::GetLongString(const wchar_t* section, const wchar_t* key, const wchar_t* fallback, wchar_t* buffer,
                                   unsigned long size, DWORD type, const wchar_t* file) {
    return CallConfig(kIni, &_IIniFuncs::GetLongString, section, key, fallback, buffer, size, FileOrPage(file, type),
                      type);
}

long CFunctionObjEx::GetLongSection(const wchar_t* section, wchar_t* buffer, unsigned long size, DWORD type,
                                    const wchar_t* file) {
    return CallConfig(kIni, &_IIniFuncs::GetLongSection, section, buffer, size, FileOrPage(file, type), type);
}

long CFunctionObjEx::DeleteLongSection(const wchar_t* section, DWORD type, const wchar_t* file) {
    return CallConfig(kIni, &_IIniFuncs::DeleteLongSection, section, FileOrPage(file, type), type);
}

long CFunctionObjEx::WriteLongSection(const wchar_t* section, const wchar_t* data, DWORD type, const wchar_t* file) {
    return CallConfig(kIni, &_IIniFuncs::WriteLongSection, section, data, FileOrPage(file, type), type);
}

long CFunctionObjEx::GetLongSectionNames(wchar_t* buffer, unsigned long size, DWORD type, const wchar_t* file) {
    return CallConfig(kIni, &_IIniFuncs::GetLongSectionNames, buffer, size, FileOrPage(file, type), type);
}

long CFunctionObjEx::WriteLongAllString(const wchar_t* text, DWORD type, const wchar_t* file) {
    return CallConfig(kIni, &_IIniFuncs::WriteLongAllString, text, FileOrPage(file, type), type);
}
