// Fetching raw field values from the host's data dictionary, and reading them safely.
#pragma once

#include <plinth/fieldfmt/field_options.h>
#include <plinth/fieldfmt/field_records.h>
#include <plinth/helpers/commodity_key.h>

#include <cstring>
#include <limits>
#include <optional>

namespace plinth::fields {

using Key = tagYCommodityReference;

// Fields that say how others are shown or weighed.
inline constexpr WORD kFieldIndustry = 15;
inline constexpr WORD kFieldTradingUnit = 16;
inline constexpr WORD kFieldDecimals = 41;
inline constexpr WORD kFieldTotalShares = 1004;
inline constexpr WORD kFieldFloatingShares = 1020;
inline constexpr WORD kFieldLimitKind = 1332;
inline constexpr WORD kFieldLabelColor = 1602;

// The dictionary marks a value as unusable by making it larger than this.
inline constexpr double kLargestUsable = 1e20;

// OBJR_OK, or what is wrong with the arrays of a call that takes a limited number of fields.
int CheckColumns(const Key* keys, WORD nKeys, const void* records, WORD nFields);

// Makes the record a request without a value. The text beyond the value is left as it was: the dictionary writes it,
// and only the dictionary's texts are read.
inline void ResetRequest(tagFieldRawValue& record, WORD id, BYTE request = 0) {
    record.id = id;
    record.hasValue = request;
    record.direction = 0;
    record.isText = 0;
    record.value = 0;
}

// Makes the record a fresh request, with nothing left of what it held.
inline void ResetRecord(tagFieldRawValue& record, WORD id, BYTE request = 0) {
    // In pieces, because the string instruction that would clear it whole is slow to start.
    constexpr size_t kPiece = 64;
    static_assert(sizeof(record.text) == 3 * kPiece);
    auto* bytes = reinterpret_cast<BYTE*>(record.text);
    std::memset(bytes, 0, kPiece);
    std::memset(bytes + kPiece, 0, kPiece);
    std::memset(bytes + 2 * kPiece, 0, kPiece);
    ResetRequest(record, id, request);
}

// Fetches one field into a record of any content. False when the dictionary fails.
bool FetchField(const Key& key, WORD id, tagFieldRawValue& record);
// The same for a field whose value alone is read, into a record whose text is what it was cleared to or what the
// dictionary wrote. That text is left as it is.
bool FetchValue(const Key& key, WORD id, tagFieldRawValue& record);
// Nothing when the dictionary fails; 0 when the commodity has no trading unit.
std::optional<double> FetchTradingUnit(const Key& key);

// Sets isText in the records of text fields that came without a value.
int MarkFieldFlags(tagFieldRawValue* recs, DWORD n);

// Towards zero. A value out of range gives the nearest one in range, and NaN the lowest.
template <class Integer>
Integer Truncated(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value > static_cast<double>(Limits::min()) ? static_cast<Integer>(value) : Limits::min();
}

// For the integers that the dictionary delivers as doubles. Negative values lean towards zero: -1 gives 0.
template <class Integer>
Integer Rounded(double value) {
    constexpr double kJustOverHalf = 0.500001;
    return Truncated<Integer>(value + kJustOverHalf);
}

} // namespace plinth::fields
