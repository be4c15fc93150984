#include "fieldfmt/field_names.h"

#include "fieldfmt/code_names.h"
#include "fieldfmt/field_index.h"
#include "fieldfmt/markets.h"
#include "helpers/caller_array.h"

#include <plinth/fieldfmt/names_view.h>
#include <plinth/frame/results.h>

#include <util/fixed_text.h>
#include <util/resources.h>

namespace plinth::fields {
namespace {

constexpr WORD kFieldNetAssets = 1010;

struct Family {
    std::string_view ids;
    UINT listId;
};

constexpr Family kFamilies[] = {
    {"0-140", IDS_QUOTE_FIELDS},    {"201-212", IDS_TICK_FIELDS},      {"1000-1047", IDS_FINANCE_FIELDS},
    {"1200-1213", IDS_BOND_FIELDS}, {"1300-1334", IDS_WARRANT_FIELDS}, {"1600, 1601", IDS_LABEL_NAMES},
};
constexpr FieldIndex kFamilyIndex(kFamilies);

// False, with the record as it was, when the list lacks the field.
bool CopyName(tagFieldNameView& record, UINT listId) {
    const auto name = FindName(listId, record.id);
    if (name)
        util::CopyCut(record.name, *name);
    return name.has_value();
}

void FillName(const Key& key, tagFieldNameView& record) {
    if (record.kind == FIELDKIND_FUND && CopyName(record, IDS_FUND_FIELDS))
        return;
    if (record.id == kFieldNetAssets && key.kind == kKindFund && IsOnStockMarket(key)) {
        if (const std::wstring name = YkLoadString(IDS_FUND_NET_VALUE); !name.empty())
            util::CopyCut(record.name, name);
    } else if (const Family* family = kFamilyIndex.Find(record.id)) {
        CopyName(record, family->listId);
    }
}

} // namespace

int GetFieldNames(const Key* keys, WORD nKeys, tagFieldRawValue* recs, WORD nFields) {
    const size_t count = size_t{nKeys} * nFields;
    if (count > 0 && (!keys || !recs || !CountOfAll<tagFieldRawValue>({nKeys, nFields})))
        return OBJR_BADARG;
    for (size_t record = 0; record < count; ++record)
        FillName(keys[record / nFields], NamesView(recs[record]));
    return OBJR_OK;
}

} // namespace plinth::fields
