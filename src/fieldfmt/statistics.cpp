#include "fieldfmt/statistics.h"

#include "fieldfmt/service_state.h"
#include "fieldfmt/volume_texts.h"

#include <plinth/frame/results.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <vector>

namespace plinth::fields {
namespace {

using Keys = std::span<const Key>;
using Records = std::span<tagFieldRawValue>;

// A statistic that takes in one commodity after the other.
struct Fold {
    int mode;
    double (*combine)(double soFar, double next);
    bool isMean = false;
    std::optional<WORD> weightField;
};

double Add(double a, double b) {
    return a + b;
}

constexpr Fold kFolds[] = {
    {STATMODE_MEAN, Add, true},
    {STATMODE_MEAN_BY_TOTAL_SHARES, Add, true, kFieldTotalShares},
    {STATMODE_MEAN_BY_FLOATING_SHARES, Add, true, kFieldFloatingShares},
    {STATMODE_SUM, Add},
    {STATMODE_MAX, [](double a, double b) { return std::max(a, b); }},
    {STATMODE_MIN, [](double a, double b) { return std::min(a, b); }},
};

// What a column has taken in so far.
struct Tally {
    std::optional<double> value;
    double weight = 0;

    void Take(const Fold& fold, double next, double nextWeight) {
        value = value ? fold.combine(*value, next * nextWeight) : next * nextWeight;
        weight += nextWeight;
    }

    std::optional<double> Result(const Fold& fold) const {
        if (!value || weight == 0)
            return std::nullopt;
        return fold.isMean ? *value / weight : *value;
    }
};

// Neither the dictionary's mark for an unusable value nor NaN counts.
bool HasUsableValue(const tagFieldRawValue& record) {
    return record.hasValue && record.value <= kLargestUsable;
}

void Store(tagFieldRawValue& column, std::optional<double> result) {
    column.hasValue = result.has_value();
    column.value = result.value_or(0);
}

// Fetches the columns of one commodity, in trading units, and answers its weight; nothing when it does not count.
// `records` has room for the weight field after the columns.
std::optional<double> FetchRow(const Fold& fold, const Key& key, Records columns, Records records) {
    const auto columnCount = static_cast<WORD>(columns.size());
    for (size_t column = 0; column < columnCount; ++column)
        ResetRecord(records[column], columns[column].id, columns[column].hasValue);
    if (fold.weightField)
        ResetRecord(records.back(), *fold.weightField);
    if (Dictionary().GetFieldRecords(&key, 1, records.data(), static_cast<WORD>(records.size())) != OBJR_OK)
        return std::nullopt;

    MarkFieldFlags(records.data(), static_cast<DWORD>(records.size()));
    // An unusable value still has one for the scaling, which asks for the trading unit of every volume that has one,
    // but as NaN no division brings it below the mark.
    for (tagFieldRawValue& record : records) {
        if (record.hasValue && !HasUsableValue(record))
            record.value = std::numeric_limits<double>::quiet_NaN();
    }
    ScaleVolumeByUnit(&key, records.data(), columnCount);
    for (tagFieldRawValue& record : records)
        record.hasValue = HasUsableValue(record) && (!record.isText || fold.mode == STATMODE_MEAN);

    if (!fold.weightField)
        return 1;
    if (!records.back().hasValue)
        return std::nullopt;
    return double{records.back().value};
}

void CalcFold(const Fold& fold, Keys keys, Records columns) {
    std::vector<tagFieldRawValue> records(columns.size() + (fold.weightField ? 1 : 0));
    std::vector<Tally> tallies(columns.size());
    for (const Key& key : keys) {
        const std::optional<double> weight = FetchRow(fold, key, columns, records);
        for (size_t column = 0; weight && column < columns.size(); ++column) {
            if (records[column].hasValue)
                tallies[column].Take(fold, records[column].value, *weight);
        }
    }
    for (size_t column = 0; column < columns.size(); ++column)
        Store(columns[column], tallies[column].Result(fold));
}

// Positions are unsigned: a share beyond the list (a percent above 100) puts a rank from the bottom past the end too,
// and so at the last position. The product is wide enough that no percent wraps it round to a small share.
size_t RankPosition(int mode, size_t count, DWORD percent) {
    constexpr uint64_t kAll = 100;
    const uint64_t share = count * uint64_t{percent} / kAll;
    const uint64_t position = mode == STATMODE_RANK_FROM_TOP ? share : count - share;
    return static_cast<size_t>(std::min<uint64_t>(position, count - 1));
}

// The usable values of a column, in the order of the commodities, bare so that they sort fast.
struct RankedValues {
    std::vector<double> values;
    // The hasValue byte of the records that hold them, when they all have the same: dictionaries write 1.
    BYTE hasValue = 0;
    bool sameHasValue = true;
};

void CollectValues(std::span<const tagFieldRawValue> records, RankedValues& ranked) {
    ranked.values.clear();
    ranked.sameHasValue = true;
    for (const tagFieldRawValue& record : records) {
        if (!HasUsableValue(record))
            continue;
        if (ranked.values.empty())
            ranked.hasValue = record.hasValue;
        ranked.sameHasValue &= record.hasValue == ranked.hasValue;
        ranked.values.push_back(double{record.value});
    }
}

// Copies what the record at the position holds, whether it has a value or not. The usable values come first, from
// the largest down; the other records follow in the order of the commodities, NaN and values beyond the mark among
// them.
void CopyRecordAt(size_t position, std::span<const tagFieldRawValue> records, RankedValues& ranked,
                  tagFieldRawValue& column) {
    if (position < ranked.values.size()) {
        const auto wanted = ranked.values.begin() + static_cast<ptrdiff_t>(position);
        std::ranges::nth_element(ranked.values, wanted, std::greater());
        column.value = *wanted;
        // Records of equal values have no order among them; any of them will do.
        if (ranked.sameHasValue) {
            column.hasValue = ranked.hasValue;
        } else {
            const auto holder = std::ranges::find_if(records, [&](const tagFieldRawValue& record) {
                return HasUsableValue(record) && record.value == *wanted;
            });
            column.hasValue = holder->hasValue;
        }
        return;
    }
    size_t others = position - ranked.values.size();
    for (const tagFieldRawValue& record : records) {
        if (!HasUsableValue(record) && others-- == 0) {
            column.hasValue = record.hasValue;
            column.value = record.value;
            return;
        }
    }
}

// Unlike the other statistics, ranks leave volumes in shares, and ask for a column of all the commodities at once.
void CalcRanks(size_t position, Keys keys, Records columns) {
    const auto storage = std::make_unique_for_overwrite<tagFieldRawValue[]>(keys.size());
    const Records records(storage.get(), keys.size());
    RankedValues ranked;
    ranked.values.reserve(keys.size());
    for (tagFieldRawValue& column : columns) {
        // Only the heads: the texts of tens of thousands of records are the dictionary's to write.
        for (tagFieldRawValue& record : records)
            ResetRequest(record, column.id);
        // A failed fetch leaves records that have no value.
        Dictionary().GetFieldRecords(keys.data(), static_cast<WORD>(keys.size()), records.data(), 1);
        CollectValues(records, ranked);
        CopyRecordAt(position, records, ranked, column);
    }
}

int Compare(const tagFieldRawValue& a, const tagFieldRawValue& b, int ifGreater) {
    if (!a.hasValue || !b.hasValue)
        return !a.hasValue - !b.hasValue;
    if (IsSmallFloat(a.value - b.value))
        return 0;
    return a.value > b.value ? ifGreater : -ifGreater;
}

} // namespace

int CalcFieldStatistics(int mode, const Key* keys, WORD nKeys, tagFieldRawValue* recs, WORD nFields, DWORD p) try {
    if (const int checked = CheckColumns(keys, nKeys, recs, nFields); checked != OBJR_OK)
        return checked;
    if (mode == STATMODE_RANK_FROM_TOP || mode == STATMODE_RANK_FROM_BOTTOM) {
        CalcRanks(RankPosition(mode, nKeys, p), {keys, nKeys}, {recs, nFields});
        return OBJR_OK;
    }
    const Fold* fold = std::ranges::find(kFolds, mode, &Fold::mode);
    if (fold == std::end(kFolds))
        return OBJR_ERROR;
    CalcFold(*fold, {keys, nKeys}, {recs, nFields});
    return OBJR_OK;
} catch (const std::bad_alloc&) {
    return OBJR_NOMEMORY;
}

int CompareFieldValueDesc(const tagFieldRawValue& a, const tagFieldRawValue& b) {
    return Compare(a, b, -1);
}

int CompareFieldValueAsc(const tagFieldRawValue& a, const tagFieldRawValue& b) {
    return Compare(a, b, 1);
}

} // namespace plinth::fields
