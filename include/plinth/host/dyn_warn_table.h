// The host's table MODID_DYNWARN: the price-warning list.
#pragma once

#include <plinth/frame/module_ids.h>
#include <plinth/helpers/commodity_key.h>

struct _IDynWarnFuncs {
    static constexpr DWORD kModuleId = MODID_DYNWARN;

    ULONG_PTR cbSize;
    long (*AddToDynWarn)(const tagYCommodityReference* key);
};
