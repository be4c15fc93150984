// What a view of the host tells about itself.
#pragma once

#include <plinth/helpers/commodity_key.h>

class CFunctionObj;

// The lParam of MSG_GETVIEWATTR, which the view fills.
#pragma pack(push, 1)
struct tagViewAttr {
    DWORD cbSize = sizeof(tagViewAttr);
    BYTE hostFlag = 0;
    wchar_t typeName[88] = {};
    CFunctionObj* subView = nullptr;
    tagYCommodityReference commodity = {};
    BYTE hostData[94] = {};
};
#pragma pack(pop)
PLINTH_ASSERT_SIZE32(tagViewAttr, 290);
PLINTH_ASSERT_OFFSET(tagViewAttr, typeName, 5);
PLINTH_ASSERT_OFFSET(tagViewAttr, subView, 181);
PLINTH_ASSERT_OFFSET32(tagViewAttr, commodity, 185);
