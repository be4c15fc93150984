// Rows of quote fields with their texts and colours, from the library's field-formatting table.
#pragma once

#include <plinth/fieldfmt.h>

#include <span>
#include <string>
#include <vector>

namespace host {

struct QuoteCell {
    std::wstring text;
    COLORREF color;
};

// One cell for each field that was asked for.
using QuoteRow = std::vector<QuoteCell>;
using Fields = std::span<const WORD>;

// What the fields are called for that commodity.
QuoteRow FieldNames(const tagYCommodityReference& key, Fields fields);
QuoteRow FieldTexts(const tagYCommodityReference& key, Fields fields);
// The first cell holds the row's label. A field that has no mean, such as the name, stays empty.
QuoteRow FieldMeans(std::span<const tagYCommodityReference> keys, Fields fields);

} // namespace host
