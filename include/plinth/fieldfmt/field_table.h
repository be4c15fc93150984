// Service table MODID_CALCFIELD: names, values, texts and colours of quote fields. The caller owns every array.
#pragma once

#include <plinth/fieldfmt/field_records.h>
#include <plinth/frame/module_ids.h>
#include <plinth/helpers/commodity_key.h>

struct _ICalcuFieldFuns {
    static constexpr DWORD kModuleId = MODID_CALCFIELD;

    ULONG_PTR cbSize;
    int (*GetFieldNames)(const tagYCommodityReference* keys, WORD nKeys, tagFieldRawValue* recs, WORD nFields);
    int (*GetFieldTexts)(const tagYCommodityReference* keys, WORD nKeys, tagFieldShowValue* out, WORD nFields,
                         const wchar_t* pageName);
    int (*GetFieldValues)(const tagYCommodityReference* keys, WORD nKeys, tagFieldRawValue* recs, WORD nFields);
    int (*FormatVolume)(const tagYCommodityReference* key, double v, wchar_t* out, WORD cch);
    int (*FormatAmount)(const tagYCommodityReference* key, double v, wchar_t* out, WORD cch);
    int (*GetStatFieldTexts)(int mode, const tagYCommodityReference* keys, WORD nKeys, tagFieldShowValue* out,
                             WORD nFields, DWORD p, const wchar_t* pageName);
    void* reserved;
    int (*ClearColorCache)();
};
PLINTH_ASSERT_SLOT(_ICalcuFieldFuns, GetFieldNames, 1);
PLINTH_ASSERT_SLOT(_ICalcuFieldFuns, GetFieldTexts, 2);
PLINTH_ASSERT_SLOT(_ICalcuFieldFuns, GetFieldValues, 3);
PLINTH_ASSERT_SLOT(_ICalcuFieldFuns, FormatVolume, 4);
PLINTH_ASSERT_SLOT(_ICalcuFieldFuns, FormatAmount, 5);
PLINTH_ASSERT_SLOT(_ICalcuFieldFuns, GetStatFieldTexts, 6);
PLINTH_ASSERT_SLOT(_ICalcuFieldFuns, reserved, 7);
PLINTH_ASSERT_SLOT(_ICalcuFieldFuns, ClearColorCache, 8);
PLINTH_ASSERT_WORDS(_ICalcuFieldFuns, 9);
