// The records of the field-formatting table. Arrays hold one record per commodity and field, commodity by commodity.
#pragma once

#include <plinth/base.h>

inline constexpr WORD FIELD_NAME = 1;

#pragma pack(push, 1)

// A field as the host's data dictionary holds it.
struct tagFieldRawValue {
    WORD id;
    BYTE hasValue;         // On the way in, the caller's request byte.
    signed char direction; // The sign of the change against the reference value.
    BYTE isText;
    union {
        wchar_t text[96];
        double value; // Above 1e20 it is not usable.
    };
};
PLINTH_ASSERT_SIZE(tagFieldRawValue, 197);
PLINTH_ASSERT_OFFSET(tagFieldRawValue, value, 5);
PLINTH_ASSERT_OFFSET(tagFieldRawValue, hasValue, 2);
PLINTH_ASSERT_OFFSET(tagFieldRawValue, direction, 3);
PLINTH_ASSERT_OFFSET(tagFieldRawValue, isText, 4);
PLINTH_ASSERT_OFFSET(tagFieldRawValue, text, 5);

// A field as it is shown.
struct tagFieldShowValue {
    WORD id;
    BYTE formatted; // On the way in, the request byte; on the way out, 1 when a text was stored.
    COLORREF color;
    wchar_t text[100];
    BYTE option;
};
PLINTH_ASSERT_SIZE(tagFieldShowValue, 208);
PLINTH_ASSERT_OFFSET(tagFieldShowValue, text, 7);
PLINTH_ASSERT_OFFSET(tagFieldShowValue, option, 207);
PLINTH_ASSERT_OFFSET(tagFieldShowValue, formatted, 2);
PLINTH_ASSERT_OFFSET(tagFieldShowValue, color, 3);

#pragma pack(pop)
