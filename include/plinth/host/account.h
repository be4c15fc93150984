// What the host's shared account object (CLASSID_ACCOUNT) is asked through GetParam.
#pragma once

#include <plinth/base.h>

inline constexpr DWORD IDOBJP_USERINFO = 296;        // tagUserInfoParam
inline constexpr DWORD IDOBJP_CHECKRIGHTS = 297;     // tagRightsParam
inline constexpr DWORD IDOBJP_RUNTIMEVALUE = 298;    // tagRuntimeValueParam
inline constexpr DWORD IDOBJP_HIDEFUNCFLAG = 299;    // tagAccountValueParam
inline constexpr DWORD IDOBJP_SYNCENABLED = 300;     // tagAccountValueParam
inline constexpr DWORD IDOBJP_CHECKTEMPRIGHTS = 304; // tagRightsParam

// How many of the listed rights the user must hold.
inline constexpr char RIGHTSMODE_ANY = 0;
inline constexpr char RIGHTSMODE_ALL = 1;

// Opens the mail service; its holders send no read receipts.
inline constexpr short RIGHT_MAIL = 37;

struct tagRightsParam {
    DWORD cbSize = sizeof(tagRightsParam);
    BYTE granted = 0;
    char mode = 0;
    short* ids = nullptr;
    WORD count = 0;
};
PLINTH_ASSERT_SIZE32(tagRightsParam, 16);
PLINTH_ASSERT_OFFSET32(tagRightsParam, ids, 8);
PLINTH_ASSERT_OFFSET(tagRightsParam, granted, 4);
PLINTH_ASSERT_OFFSET(tagRightsParam, mode, 5);
PLINTH_ASSERT_OFFSET32(tagRightsParam, count, 12);

struct tagAccountValueParam {
    DWORD cbSize = sizeof(tagAccountValueParam);
    long value = 0;
};
PLINTH_ASSERT_SIZE(tagAccountValueParam, 8);

struct tagUserInfoParam {
    DWORD cbSize = sizeof(tagUserInfoParam);
    long kind = 0;
    wchar_t name[64] = {};
    wchar_t value[8192] = {};
};
PLINTH_ASSERT_SIZE(tagUserInfoParam, 16520);
PLINTH_ASSERT_OFFSET(tagUserInfoParam, kind, 4);
PLINTH_ASSERT_OFFSET(tagUserInfoParam, name, 8);
PLINTH_ASSERT_OFFSET(tagUserInfoParam, value, 136);

struct tagRuntimeValueParam {
    DWORD cbSize = sizeof(tagRuntimeValueParam);
    long itemId = 0;
    long argument = 0;
    wchar_t text[8194] = {};
};
PLINTH_ASSERT_SIZE(tagRuntimeValueParam, 16400);
PLINTH_ASSERT_OFFSET(tagRuntimeValueParam, argument, 8);
PLINTH_ASSERT_OFFSET(tagRuntimeValueParam, text, 12);
