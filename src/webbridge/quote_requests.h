// Booking quotes with the host, and the orders in which quoted stocks are sorted.
#pragma once

#include "webbridge/page_call.h"

#include <plinth/host/quote_requests.h>

#include <span>

namespace plinth {

// Asks for these fields of the listed keys or markets. Answers the number to keep for the reply.
template <class Item>
DWORD RequestQuotes(WORD dataType, const std::vector<Item>& list, std::span<const WORD> fields) {
    tagQuoteRequest request{list.data(), static_cast<WORD>(list.size()), fields.data(),
                            static_cast<WORD>(fields.size())};
    return RequestNumberOf(HostCall(DataService(), &_IDataInterface::PrepareData, dataType, &request));
}

} // namespace plinth

inline bool GreaterDoubleField(const tagBlockSortItem& a, const tagBlockSortItem& b) {
    return a.value > b.value;
}

inline bool LessDoubleField(const tagBlockSortItem& a, const tagBlockSortItem& b) {
    return a.value < b.value;
}

// Ascending when the first record's direction is 0, otherwise descending.
inline bool CompareFloatField(const tagHoldQuoteRec& a, const tagHoldQuoteRec& b) {
    return a.direction == 0 ? a.value < b.value : a.value > b.value;
}
