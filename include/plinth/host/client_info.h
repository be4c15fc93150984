// The data table's information commands on the client: its texts, layout suites, local configuration and HTML texts.
#pragma once

#include <plinth/base.h>

inline constexpr DWORD INFOCMD_SUITE_URL = 0x0C08;    // tagSuiteUrl
inline constexpr DWORD INFOCMD_CLIENT_INFO = 0x1808;  // tagClientInfoCount, then tagClientInfoText
inline constexpr DWORD INFOCMD_SUITE_NAMES = 0x1908;  // tagSuiteCount, then tagSuiteList
inline constexpr DWORD INFOCMD_LOCAL_CONFIG = 0x1A08; // tagLocalConfigCount, then tagLocalConfigText

#pragma pack(push, 1)

struct tagSuiteUrl {
    wchar_t name[9];
    wchar_t url[1024];
};
PLINTH_ASSERT_SIZE(tagSuiteUrl, 2066);

struct tagClientInfoCount {
    wchar_t name[9];
    long count;
};
PLINTH_ASSERT_SIZE(tagClientInfoCount, 22);
PLINTH_ASSERT_OFFSET(tagClientInfoCount, count, 18);

struct tagClientInfoText {
    wchar_t name[9];
    long count;
    wchar_t* items;
};
PLINTH_ASSERT_SIZE32(tagClientInfoText, 26);
PLINTH_ASSERT_OFFSET(tagClientInfoText, count, 18);
PLINTH_ASSERT_OFFSET(tagClientInfoText, items, 22);

struct tagSuiteName {
    wchar_t text[9];
};
PLINTH_ASSERT_SIZE(tagSuiteName, 18);

struct tagSuiteCount {
    BYTE count;
};

struct tagSuiteList {
    BYTE count;
    tagSuiteName* items;
};
PLINTH_ASSERT_SIZE32(tagSuiteList, 5);
PLINTH_ASSERT_OFFSET(tagSuiteList, items, 1);

struct tagLocalConfigCount {
    long count;
};

struct tagLocalConfigText {
    long count;
    wchar_t* items;
};
PLINTH_ASSERT_SIZE32(tagLocalConfigText, 8);

// For MAILCMD_GETHTML, which answers a request number. A REPLYTYPE_HTML_TEXT reply says when the text is there.
struct tagHtmlRequest {
    DWORD cbSize = sizeof(tagHtmlRequest);
    BYTE reserved1[6] = {};
    wchar_t* text = nullptr;
    DWORD reserved2 = 0;
    DWORD length = 0;
    DWORD reserved3 = 0;
};
PLINTH_ASSERT_SIZE32(tagHtmlRequest, 26);
PLINTH_ASSERT_OFFSET(tagHtmlRequest, text, 10);
PLINTH_ASSERT_OFFSET32(tagHtmlRequest, length, 18);

// The two steps of MAILCMD_HTMLTEXT.
struct tagHtmlTextCount {
    DWORD cbSize = sizeof(tagHtmlTextCount);
    DWORD number = 0;
    DWORD reserved = 0;
    long count = 0;
};
PLINTH_ASSERT_SIZE(tagHtmlTextCount, 16);

struct tagHtmlText {
    DWORD reserved1; // No size word here.
    DWORD number;
    DWORD reserved2[2];
    long count;
    wchar_t* items;
};
PLINTH_ASSERT_SIZE32(tagHtmlText, 24);

#pragma pack(pop)
