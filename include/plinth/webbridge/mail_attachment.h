// What a mail can carry besides its text. These records travel inside stored mails.
#pragma once

#include <plinth/host/mail_objects.h>

inline constexpr BYTE ATTACHTYPE_STOCKS = 1;       // data: commodity keys
inline constexpr BYTE ATTACHTYPE_POOL = 2;         // data: commodity keys; the description names their block
inline constexpr BYTE ATTACHTYPE_DRAWLINES = 3;    // data: tagDrawLineAttach, then one tagDrawLineEntry for each line
inline constexpr BYTE ATTACHTYPE_FORMULA = 4;      // data: the host's
inline constexpr BYTE ATTACHTYPE_FIRST_PAGE = 101; // From here on the meaning is the page's.

#pragma pack(push, 1)

struct tagMailAttachRec {
    long totalLength; // With the data.
    BYTE type;
    wchar_t description[128];
    long headerLength; // Where the data begins.
};
PLINTH_ASSERT_SIZE(tagMailAttachRec, 265);
PLINTH_ASSERT_OFFSET(tagMailAttachRec, headerLength, 261);
PLINTH_ASSERT_OFFSET(tagMailAttachRec, type, 4);
PLINTH_ASSERT_OFFSET(tagMailAttachRec, description, 5);

struct tagDrawLineAttach {
    tagYCommodityReference key;
    tagDrawBlock block;
};
PLINTH_ASSERT_SIZE(tagDrawLineAttach, 1464);
PLINTH_ASSERT_OFFSET(tagDrawLineAttach, block, 11);

#pragma pack(pop)
