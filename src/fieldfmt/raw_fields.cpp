/*
 * Checks the arguments of calls and fetches single fields through Dictionary(), so InitFieldFormat
 * must have succeeded before any fetch.
 */
#include "fieldfmt/raw_fields.h"

#include "fieldfmt/field_index.h"
#include "fieldfmt/service_state.h"

#include <plinth/frame/results.h>

#include <span>

namespace plinth::fields {

int CheckColumns(const Key* keys, WORD nKeys, const void* records, WORD nFields) {
    if (!keys || nKeys == 0 || !records || nFields == 0)
        return OBJR_BADARG;
    // GetFieldTexts and GetStatFieldTexts keep a row in an array of MAX_FIELDS_PER_CALL records,
    // which a longer row would overrun.
    return nFields > MAX_FIELDS_PER_CALL ? OBJR_TOOMANYFIELDS : OBJR_OK;
}

bool FetchField(const Key& key, WORD id, tagFieldRawValue& record) {
    ResetRecord(record, id);
    return Dictionary().GetFieldRecords(&key, 1, &record, 1) == OBJR_OK;
}

bool FetchValue(const Key& key, WORD id, tagFieldRawValue& record) {
    ResetRequest(record, id);
    return Dictionary().GetFieldRecords(&key, 1, &record, 1) == OBJR_OK;
}

std::optional<double> FetchTradingUnit(const Key& key) {
    tagFieldRawValue unit;
    // FetchField clears the text of this new record; FetchValue would leave it as it is.
    if (!FetchField(key, kFieldTradingUnit, unit))
        return std::nullopt;
    return double{unit.value};
}

int MarkFieldFlags(tagFieldRawValue* recs, DWORD n) {
    static constexpr FieldMap kMarked(
        "1, 9, 15, 87, 88, 301, 1003, 1043, 1200, 1203, 1312, 1315, 1316, 1318, 1332, 1642, 1643");
    for (tagFieldRawValue& record : std::span(recs, n)) {
        // Once marked, a record is passed over by the size check in IsUnusable.
        if (!record.hasValue && kMarked.Contains(record.id))
            record.isText = 1;
    }
    return OBJR_OK;
}

} // namespace plinth::fields
