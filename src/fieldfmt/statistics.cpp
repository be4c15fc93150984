#include "fieldfmt/statistics.h"

#include "fieldfmt/service_state.h"
#include "fieldfmt/volume_texts.h"

#include <plinth/frame/results.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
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
    // Before the scaling, which could bring an unusable value below the mark.
    for (tagFieldRawValue& record : records)
        record.hasValue = HasUsableValue(record) && (!record.isText || fold.mode == STATMODE_MEAN);
    ScaleVolumeByUnit(&key, records.data(), columnCount);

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

size_t RankPosition(int mode, size_t count, DWORD percent) {
    constexpr DWORD kAll = 100;
    const size_t share = count * std::min(percent, kAll) / kAll;
    return std::min(mode == STATMODE_RANK_FROM_TOP ? share : count - share, count - 1);
}

// A rank fetches its column a block of commodities at a time: records for tens of thousands of commodities at once
// would outgrow the processor's caches, and would cost fresh memory from the system on every call.
constexpr size_t kRankBlock = 256;

// Room for a column's values. A list asks for its rank row again on every refresh, and the system hands back the room
// of so many values only as fresh pages, which cost more than the rank itself. So the room of the last rank (at most
// 65,535 values, 512 KB) is kept for the next one; a rank that finds it in use, in another thread or from inside the
// dictionary, takes room of its own.
class RankValues {
public:
    RankValues() : m_kept(s_lock, std::try_to_lock), m_values(m_kept ? s_values : m_own) {}
    std::vector<double>& Get() const { return m_values; }

private:
    static inline std::mutex s_lock;
    static inline std::vector<double> s_values;

    std::unique_lock<std::mutex> m_kept;
    std::vector<double> m_own;
    std::vector<double>& m_values;
};

// The usable values of the column, in the order of the commodities; false when the dictionary fails.
bool FetchColumn(WORD id, Keys keys, Records block, std::vector<double>& values) {
    values.clear();
    values.reserve(keys.size());
    for (size_t first = 0; first < keys.size(); first += block.size()) {
        const Keys some = keys.subspan(first, std::min(block.size(), keys.size() - first));
        const Records records = block.first(some.size());
        for (tagFieldRawValue& record : records)
            ResetRecord(record, id);
        if (Dictionary().GetFieldRecords(some.data(), static_cast<WORD>(some.size()), records.data(), 1) != OBJR_OK)
            return false;
        for (const tagFieldRawValue& record : records) {
            if (HasUsableValue(record))
                values.push_back(double{record.value});
        }
    }
    return true;
}

// The commodities without a value hold the last positions.
std::optional<double> ValueAt(size_t position, std::vector<double>& values) {
    if (position >= values.size())
        return std::nullopt;
    const auto wanted = values.begin() + static_cast<ptrdiff_t>(position);
    std::ranges::nth_element(values, wanted, std::greater());
    return *wanted;
}

// Unlike the other statistics, ranks leave volumes in shares.
void CalcRanks(size_t position, Keys keys, Records columns) {
    const size_t blockSize = std::min(keys.size(), kRankBlock);
    const auto block = std::make_unique_for_overwrite<tagFieldRawValue[]>(blockSize);
    const RankValues values;
    for (tagFieldRawValue& column : columns) {
        const bool fetched = FetchColumn(column.id, keys, {block.get(), blockSize}, values.Get());
        Store(column, fetched ? ValueAt(position, values.Get()) : std::nullopt);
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
