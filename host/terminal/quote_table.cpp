/*
 * Builds rows of cells by filling in records with field ids, letting the library's table complete
 * them, and copying out the texts and colours. Texts and means share one helper and differ only in
 * the table call that is passed to it.
 */
#include "host/terminal/quote_table.h"

#include "host/sample_host.h"

#include <util/fixed_text.h>

namespace host {
namespace {

constexpr COLORREF kNameColor = RGB(192, 192, 192);

template <class Ask>
QuoteRow AskForTexts(Fields fields, Ask ask) {
    std::vector<tagFieldShowValue> records;
    for (const WORD field : fields)
        records.push_back({.id = field, .option = FIELDOPT_PERCENT});
    // The table writes into the records in place; the vector is complete by now, so the pointer
    // stays valid during the call.
    ask(records.data(), static_cast<WORD>(records.size()));

    QuoteRow row;
    for (const tagFieldShowValue& record : records)
        row.push_back({std::wstring(util::FieldText(record.text)), record.color});
    return row;
}

} // namespace

QuoteRow FieldNames(const tagYCommodityReference& key, Fields fields) {
    QuoteRow row;
    for (const WORD field : fields) {
        tagFieldRawValue record{.id = field};
        SampleHost::Fields().GetFieldNames(&key, 1, &record, 1);
        // The name is read through NamesView, not from the raw value record itself.
        row.push_back({std::wstring(util::FieldText(NamesView(record).name)), kNameColor});
    }
    return row;
}

QuoteRow FieldTexts(const tagYCommodityReference& key, Fields fields) {
    return AskForTexts(fields, [&](tagFieldShowValue* records, WORD count) {
        SampleHost::Fields().GetFieldTexts(&key, 1, records, count, nullptr);
    });
}

QuoteRow FieldMeans(std::span<const tagYCommodityReference> keys, Fields fields) {
    QuoteRow means = AskForTexts(fields, [&](tagFieldShowValue* records, WORD count) {
        SampleHost::Fields().GetStatFieldTexts(STATMODE_MEAN, keys.data(), static_cast<WORD>(keys.size()), records,
                                               count, 0, nullptr);
    });
    // Overwrites the first field's cell with the label, so at least one field must be asked for.
    means.front().text = L"平均";
    return means;
}

} // namespace host
