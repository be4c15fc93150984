// Splitting texts into fixed-size records, joining numbers, and picking values out of a list of pairs.
#pragma once

#include <plinth/base.h>

// Pieces after the last that a record holds are dropped, and a piece is cut to the room of its item.
inline constexpr int SPLIT_MAX_PIECES = 51;
inline constexpr int SPLIT_PIECE_ROOM = 100;

struct MAINDTLA {
    long count;
    char items[SPLIT_MAX_PIECES][SPLIT_PIECE_ROOM];
};
PLINTH_ASSERT_SIZE(MAINDTLA, 5104);

struct MAINDTLW {
    long count;
    wchar_t items[SPLIT_MAX_PIECES][SPLIT_PIECE_ROOM];
};
PLINTH_ASSERT_SIZE(MAINDTLW, 10204);

struct MAINDTLLONG {
    long count;
    long values[SPLIT_MAX_PIECES];
};
PLINTH_ASSERT_SIZE(MAINDTLLONG, 208);

#pragma pack(push, 1)

struct tagMyStrParamA {
    WORD id;
    BYTE found;
    char text[200];
};
PLINTH_ASSERT_SIZE(tagMyStrParamA, 203);

struct tagMyStrParamW {
    WORD id;
    BYTE found;
    wchar_t text[200];
};
PLINTH_ASSERT_SIZE(tagMyStrParamW, 403);

#pragma pack(pop)

// Append to the pieces that `out` holds, so start from a zeroed record. Empty pieces count: an empty text has one.
PLINTH_API void splitStringA(char* text, MAINDTLA* out, char separator);
PLINTH_API void splitStringW(wchar_t* text, MAINDTLW* out, wchar_t separator);

// Replace the values of `out`. A piece that does not begin with a number gives 0.
PLINTH_API void splitStringToLongA(char* text, MAINDTLLONG* out, char separator);
PLINTH_API void splitStringToLongW(wchar_t* text, MAINDTLLONG* out, wchar_t separator);

// Join with commas, whatever the separator is. Twelve characters for each value always suffice.
PLINTH_API void bindStringFromLongA(char* out, long* values, int count, char separator);
PLINTH_API void bindStringFromLongW(wchar_t* out, long* values, int count, wchar_t separator);

// Look each param's ID up in a list such as "3=abc,7=xyz". A param that is not listed keeps its text.
PLINTH_API void GetAllStingByIdA(char* text, tagMyStrParamA* params, int count);
PLINTH_API void GetAllStingByIdW(wchar_t* text, tagMyStrParamW* params, int count);
