#include "fieldfmt/service_table.h"

#include "fieldfmt/colors.h"
#include "fieldfmt/field_names.h"
#include "fieldfmt/field_rules.h"
#include "fieldfmt/rows.h"
#include "fieldfmt/service_state.h"
#include "fieldfmt/statistics.h"
#include "fieldfmt/volume_texts.h"
#include "helpers/caller_array.h"

#include <plinth/fieldfmt/field_table.h>
#include <plinth/frame/results.h>

#include <classlib/boundary.h>

#include <array>

namespace plinth::fields {
namespace {

using RawRow = std::array<tagFieldRawValue, MAX_FIELDS_PER_CALL>;

// What a row of display records asks for. It is kept apart because formatting overwrites the request bytes.
class Requests {
public:
    explicit Requests(std::span<const tagFieldShowValue> row) : m_row(row) {
        for (size_t field = 0; field < row.size(); ++field) {
            m_requestBytes[field] = row[field].formatted;
            const FieldRule* rule = FindCellRule(row[field].id);
            m_readsText[field] = !rule || rule->source.isText;
        }
    }

    // Fresh records, with nothing left of what they held.
    void Reset(RawRow& raw) const {
        for (size_t field = 0; field < m_row.size(); ++field)
            ResetRecord(raw[field], m_row[field].id, m_requestBytes[field]);
    }

    // For the next commodity. The dictionary writes the value of a number over the start of the text and leaves the
    // rest of it, which no rule of a number reads, as the first Reset cleared it.
    void ResetForNext(RawRow& raw) const {
        for (size_t field = 0; field < m_row.size(); ++field) {
            if (m_readsText[field])
                ResetRecord(raw[field], m_row[field].id, m_requestBytes[field]);
            else
                ResetRequest(raw[field], m_row[field].id, m_requestBytes[field]);
        }
    }

private:
    std::span<const tagFieldShowValue> m_row;
    std::array<BYTE, MAX_FIELDS_PER_CALL> m_requestBytes;
    std::array<bool, MAX_FIELDS_PER_CALL> m_readsText;
};

int GetFieldValues(const Key* keys, WORD nKeys, tagFieldRawValue* recs, WORD nFields) {
    if (!keys || nKeys == 0 || !recs || nFields == 0 || !CountOfAll<tagFieldRawValue>({nKeys, nFields}))
        return OBJR_ERROR;
    const long fetched = Dictionary().GetFieldRecords(keys, nKeys, recs, nFields);
    return fetched < OBJR_OK ? fetched : MarkFieldFlags(recs, DWORD{nKeys} * nFields);
}

int GetFieldTexts(const Key* keys, WORD nKeys, tagFieldShowValue* out, WORD nFields, const wchar_t* pageName) {
    if (const int checked = CheckColumns(keys, nKeys, out, nFields); checked != OBJR_OK)
        return checked;
    const Requests requests({out, nFields});
    RawRow raw;
    requests.Reset(raw);
    for (size_t row = 0; row < nKeys; ++row) {
        if (row > 0)
            requests.ResetForNext(raw);
        if (const long fetched = Dictionary().GetFieldRecords(&keys[row], 1, raw.data(), nFields); fetched != OBJR_OK)
            return fetched;
        MarkFieldFlags(raw.data(), nFields);
        // Each commodity takes the colours afresh from the cache, which the host may have cleared while it was asked.
        FormatFieldValues(&keys[row], 1, raw.data(), out + row * nFields, nFields, pageName);
    }
    return OBJR_OK;
}

int GetStatFieldTexts(int mode, const Key* keys, WORD nKeys, tagFieldShowValue* out, WORD nFields, DWORD p,
                      const wchar_t* pageName) {
    if (const int checked = CheckColumns(keys, nKeys, out, nFields); checked != OBJR_OK)
        return checked;
    RawRow raw;
    Requests({out, nFields}).Reset(raw);
    const int calculated = CalcFieldStatistics(mode, keys, nKeys, raw.data(), nFields, p);
    return calculated < OBJR_OK ? calculated : FormatStatFields(keys, nKeys, raw.data(), out, nFields, pageName);
}

// A slot that starts the service on first use.
template <auto Function, class... Args>
int InitializingSlot(Args... args) noexcept {
    return util::Guarded<int>(OBJR_ERROR, [&] {
        const int initialized = InitFieldFormat();
        return initialized == OBJR_OK ? Function(args...) : initialized;
    });
}

} // namespace
} // namespace plinth::fields

void GetFieldFormatInterface(void** out) {
    using namespace plinth::fields;
    static _ICalcuFieldFuns table{
        .cbSize = sizeof(_ICalcuFieldFuns),
        .GetFieldNames = InitializingSlot<GetFieldNames>,
        .GetFieldTexts = InitializingSlot<GetFieldTexts>,
        .GetFieldValues = InitializingSlot<GetFieldValues>,
        .FormatVolume = InitializingSlot<FormatVolume>,
        .FormatAmount = InitializingSlot<FormatAmount>,
        .GetStatFieldTexts = InitializingSlot<GetStatFieldTexts>,
        .ClearColorCache = ClearColorCache,
    };
    *out = &table;
}
