// Reading and filling the records that SetParam and GetParam are handed.
#pragma once

#include <plinth/funcobj/parameters.h>

#include <algorithm>
#include <set>

namespace plinth {

// The record behind a parameter's value; null when there is none or its size word says that it is too short.
template <class Record>
Record* SizedRecord(void* value) {
    return value && *static_cast<const DWORD*>(value) >= sizeof(Record) ? static_cast<Record*>(value) : nullptr;
}

// Stores the lowest of the markets, as many as the record holds.
inline void StoreWantedMarkets(tagWantedMarketsParam& record, const std::set<BYTE>& markets) {
    const size_t count = std::min(markets.size(), std::size(record.markets));
    std::copy_n(markets.begin(), count, record.markets);
    record.count = static_cast<long>(count);
}

} // namespace plinth
