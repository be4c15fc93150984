// Service table MODID_CONFIG: settings, colours and fonts.
//
// The service is empty until the host calls Init. Until then, and after Release, reads give their default and writes
// fail. `name` is a page name, which chooses the settings file of CFGTYPE_PAGE; it may be null.
#pragma once

#include <plinth/config/config_types.h>
#include <plinth/frame/module_ids.h>

// A slot that answers OBJR_NOTSUPPORTED.
using UnofferedSlot = long (*)();

struct _IIniFuncs {
    ULONG_PTR cbSize;
    // Integers reach the disk. Texts and sections change only the image in memory, until the next Init or Release.
    long (*WriteLongInt)(const wchar_t* section, const wchar_t* key, int value, const wchar_t* name, DWORD type);
    long (*WriteLongString)(const wchar_t* section, const wchar_t* key, const wchar_t* value, const wchar_t* name,
                            DWORD type);
    long (*GetLongInt)(const wchar_t* section, const wchar_t* key, int fallback, const wchar_t* name, DWORD type);
    // `room` counts characters, the terminator included. Answers the length of the text left in the buffer.
    long (*GetLongString)(const wchar_t* section, const wchar_t* key, const wchar_t* fallback, wchar_t* buffer,
                          DWORD room, const wchar_t* name, DWORD type);
    // Reads from the disk: "key=value" entries, each ended by a zero, and one more zero. Answers the characters read.
    long (*GetLongSection)(const wchar_t* section, wchar_t* buffer, DWORD room, const wchar_t* name, DWORD type);
    long (*DeleteLongSection)(const wchar_t* section, const wchar_t* name, DWORD type);
    // `data` has the form that GetLongSection gives.
    long (*WriteLongSection)(const wchar_t* section, const wchar_t* data, const wchar_t* name, DWORD type);
    // Answers 1 and writes nothing.
    long (*GetLongSectionNames)(wchar_t* buffer, DWORD room, const wchar_t* name, DWORD type);
    // Replaces the whole image of the file with a text in ini form.
    long (*WriteLongAllString)(const wchar_t* text, const wchar_t* name, DWORD type);
    void* reserved[33];
};
PLINTH_ASSERT_SLOT(_IIniFuncs, WriteLongInt, 1);
PLINTH_ASSERT_SLOT(_IIniFuncs, WriteLongString, 2);
PLINTH_ASSERT_SLOT(_IIniFuncs, GetLongInt, 3);
PLINTH_ASSERT_SLOT(_IIniFuncs, GetLongString, 4);
PLINTH_ASSERT_SLOT(_IIniFuncs, GetLongSection, 5);
PLINTH_ASSERT_SLOT(_IIniFuncs, DeleteLongSection, 6);
PLINTH_ASSERT_SLOT(_IIniFuncs, WriteLongSection, 7);
PLINTH_ASSERT_SLOT(_IIniFuncs, GetLongSectionNames, 8);
PLINTH_ASSERT_SLOT(_IIniFuncs, WriteLongAllString, 9);
PLINTH_ASSERT_SLOT(_IIniFuncs, reserved, 10);
PLINTH_ASSERT_WORDS(_IIniFuncs, 43);

struct _IColorFuncs {
    ULONG_PTR cbSize;
    long (*GetColor)(DWORD id, COLORREF* color, COLORREF fallback, const wchar_t* name);
    // The rise, flat or fall colour of `a` against `b`; 0 when it is not configured.
    long (*GetRGColor)(double a, double b, const wchar_t* name);
    long (*GetRGColorEx)(double a, double b, DWORD ifGreater, DWORD ifLess, DWORD ifEqual);
    long (*GetColorFromGroup)(DWORD id, COLORREF* color, COLORREF fallback, const wchar_t* scheme, const wchar_t* name);
    // The user's custom scheme. Both answer 0.
    long (*GetSelfColor)(DWORD id, COLORREF* color, COLORREF fallback);
    long (*WriteSelfColor)(DWORD id, const COLORREF* color);
    // Without an array, stores the number of schemes. The custom scheme always comes last.
    long (*GetColorGroups)(tagColorGroupDes* schemes, long* count);
    UnofferedSlot notOffered[13];
};
PLINTH_ASSERT_SLOT(_IColorFuncs, GetColor, 1);
PLINTH_ASSERT_SLOT(_IColorFuncs, GetRGColor, 2);
PLINTH_ASSERT_SLOT(_IColorFuncs, GetRGColorEx, 3);
PLINTH_ASSERT_SLOT(_IColorFuncs, GetColorFromGroup, 4);
PLINTH_ASSERT_SLOT(_IColorFuncs, GetSelfColor, 5);
PLINTH_ASSERT_SLOT(_IColorFuncs, WriteSelfColor, 6);
PLINTH_ASSERT_SLOT(_IColorFuncs, GetColorGroups, 7);
PLINTH_ASSERT_SLOT(_IColorFuncs, notOffered, 8);
PLINTH_ASSERT_WORDS(_IColorFuncs, 21);

struct _IFontFuncs {
    ULONG_PTR cbSize;
    // Both answer 1 and write nothing.
    long (*GetDefFontCharSet)(BYTE* charset);
    long (*GetDefFontName)(wchar_t* face, char flag);
    // Fills face, height (in points), weight and character set; 0 when the current scheme lacks the font.
    long (*GetLogFont)(DWORD id, LOGFONTW* font, const wchar_t* name);
    // Falls back to the built-in font `defaultId`. The caller owns the font and frees it with DeleteFont.
    long (*CreateFont)(HFONT* font, DWORD id, DWORD defaultId, const wchar_t* name);
    long (*DeleteFont)(HFONT font);
    long (*GetSchemes)(tagFontScheme* schemes, long* count);
    long (*GetCurSchemeId)(long* index);
    long (*SetCurSchemeId)(long index);
    long (*GetSelfFont)(DWORD id, LOGFONTW* font);
    long (*WriteSelfFont)(DWORD id, const LOGFONTW* font);
    long (*SetLanguage)(LANGID language);
    UnofferedSlot notOffered[9];
};
PLINTH_ASSERT_SLOT(_IFontFuncs, GetDefFontCharSet, 1);
PLINTH_ASSERT_SLOT(_IFontFuncs, GetDefFontName, 2);
PLINTH_ASSERT_SLOT(_IFontFuncs, GetLogFont, 3);
PLINTH_ASSERT_SLOT(_IFontFuncs, CreateFont, 4);
PLINTH_ASSERT_SLOT(_IFontFuncs, DeleteFont, 5);
PLINTH_ASSERT_SLOT(_IFontFuncs, GetSchemes, 6);
PLINTH_ASSERT_SLOT(_IFontFuncs, GetCurSchemeId, 7);
PLINTH_ASSERT_SLOT(_IFontFuncs, SetCurSchemeId, 8);
PLINTH_ASSERT_SLOT(_IFontFuncs, GetSelfFont, 9);
PLINTH_ASSERT_SLOT(_IFontFuncs, WriteSelfFont, 10);
PLINTH_ASSERT_SLOT(_IFontFuncs, SetLanguage, 11);
PLINTH_ASSERT_SLOT(_IFontFuncs, notOffered, 12);
PLINTH_ASSERT_WORDS(_IFontFuncs, 21);

struct _IConfigFuncs {
    static constexpr DWORD kModuleId = MODID_CONFIG;

    ULONG_PTR cbSize;
    // Creates the folders and publishes them in section "PATH" of the memory store. 0 when one cannot be created.
    // Neither Init nor Release may run while another thread uses the service.
    long (*Init)(const wchar_t* ownCfg, const wchar_t* sysCfg, const wchar_t* commUsrCfg, const wchar_t* dataCfg,
                 const wchar_t* userName, bool guest);
    long (*Release)();
    _IColorFuncs* pColor;
    _IIniFuncs* pIni;
    _IFontFuncs* pFont;
    void* reserved[17];
    UnofferedSlot notOffered[20];
};
PLINTH_ASSERT_SLOT(_IConfigFuncs, Init, 1);
PLINTH_ASSERT_SLOT(_IConfigFuncs, Release, 2);
PLINTH_ASSERT_SLOT(_IConfigFuncs, pColor, 3);
PLINTH_ASSERT_SLOT(_IConfigFuncs, pIni, 4);
PLINTH_ASSERT_SLOT(_IConfigFuncs, pFont, 5);
PLINTH_ASSERT_SLOT(_IConfigFuncs, reserved, 6);
PLINTH_ASSERT_SLOT(_IConfigFuncs, notOffered, 23);
PLINTH_ASSERT_WORDS(_IConfigFuncs, 43);
