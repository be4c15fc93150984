// Fonts made from a description in points.
#pragma once

#include <classlib/base.h>

#include <cstddef>

// The members after the size are those of LOGFONTW, each widened to 32 bits.
struct tagYFontDes {
    float points;
    LONG width;
    LONG escapement;
    LONG orientation;
    LONG weight;
    DWORD italic;
    DWORD underline;
    DWORD strikeOut;
    DWORD charSet;
    DWORD outPrecision;
    DWORD clipPrecision;
    DWORD quality;
    DWORD pitchAndFamily;
    wchar_t faceName[LF_FACESIZE];
};
static_assert(sizeof(tagYFontDes) == 116);
static_assert(offsetof(tagYFontDes, weight) == 16);
static_assert(offsetof(tagYFontDes, charSet) == 32);
static_assert(offsetof(tagYFontDes, faceName) == 52);

// The caller owns the font. A size that no font can have gives the default size.
UTIL_API HFONT Y_CreateFont(const tagYFontDes& font);
UTIL_API void Y_DeleteFont(HFONT font);
