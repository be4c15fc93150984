// The commodities to which the user has applied each information product.
#pragma once

#include <plinth/helpers/commodity_key.h>

#include <vector>

// One application, as the host's mail object takes it.
#pragma pack(push, 1)
struct tagTempRightParam {
    DWORD cbSize = sizeof(tagTempRightParam);
    wchar_t name[32] = {}; // A name of 32 characters has no terminator.
    DWORD mailSeq = 0;
    __int64 serverSeq = 0; // The server numbers a mail by its time.
    DWORD productId = 0;
    BYTE reserved[4] = {};
    tagYCommodityReference key = {};
};
#pragma pack(pop)
PLINTH_ASSERT_SIZE(tagTempRightParam, 99);
PLINTH_ASSERT_OFFSET(tagTempRightParam, name, 4);
PLINTH_ASSERT_OFFSET(tagTempRightParam, mailSeq, 68);
PLINTH_ASSERT_OFFSET(tagTempRightParam, serverSeq, 72);
PLINTH_ASSERT_OFFSET(tagTempRightParam, productId, 80);
PLINTH_ASSERT_OFFSET(tagTempRightParam, key, 88);

// Replaces all applications with the "market_code_product=..." entries of the text, which line breaks or zeros
// separate, and broadcasts CFGCHANGE_PRODAPPLIED.
PLINTH_API void ReSetProdApplied(const wchar_t* text, int length);
// Replaces the list with the product's commodities, and answers how many they are.
PLINTH_API int GetAppliedStklist(unsigned int product, std::vector<tagYCommodityReference>& list);
// False when the settings do not hold the application, or the host does not know its mail.
PLINTH_API bool GetApplyMailParam(tagYCommodityReference& key, unsigned long product, tagTempRightParam& record);
