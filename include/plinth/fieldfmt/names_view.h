// A raw record as GetFieldNames reads and fills it.
#pragma once

#include <plinth/fieldfmt/field_records.h>

// The kind of a name record that asks for a fund's wording, where there is one.
inline constexpr BYTE FIELDKIND_FUND = 3;

#pragma pack(push, 1)
struct [[gnu::may_alias]] tagFieldNameView {
    WORD id;
    BYTE unused1;
    wchar_t name[96];
    BYTE unused2;
    BYTE kind;
};
#pragma pack(pop)
PLINTH_ASSERT_SIZE(tagFieldNameView, sizeof(tagFieldRawValue));
PLINTH_ASSERT_OFFSET(tagFieldNameView, name, 3);
PLINTH_ASSERT_OFFSET(tagFieldNameView, kind, 196);

inline tagFieldNameView& NamesView(tagFieldRawValue& record) {
    return reinterpret_cast<tagFieldNameView&>(record);
}
