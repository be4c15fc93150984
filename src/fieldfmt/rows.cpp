#include "fieldfmt/rows.h"

#include "fieldfmt/field_rules.h"
#include "fieldfmt/service_state.h"

#include <plinth/frame/results.h>

namespace plinth::fields {
namespace {

struct RowStyle {
    const RuleIndex& rules;
    // Where their rules give no text, cells show the placeholder and the statistics row shows nothing.
    bool showsPlaceholder;
    // Whether the records may be texts that the dictionary delivered, rather than computed numbers.
    bool holdsTexts;
    // A copy: a host that is asked for a field may clear the cache.
    Palette palette;
};

bool IsUnusable(const RowStyle& style, WORD id, const tagFieldRawValue& raw) {
    if (raw.isText || !(raw.value > kLargestUsable))
        return false;
    if (!style.holdsTexts)
        return true;
    // Read as a number, the first characters of many a Chinese name are huge.
    const FieldRule* rule = FindCellRule(id);
    return !rule || !rule->source.isText;
}

constexpr size_t kCellsAhead = 4;

void FormatRow(const RowStyle& style, const Key& key, const tagFieldRawValue* raw, std::span<tagFieldShowValue> row) {
    tagFieldRawValue scratch;
    ResetRecord(scratch, 0);
    for (size_t field = 0; field < row.size(); ++field) {
        tagFieldShowValue& out = row[field];
        // A cell reads both ends of its display record, which lie in different lines of the cache: on a board larger
        // than the cache, the processor would wait for each of them.
        if (field + kCellsAhead < row.size()) {
            __builtin_prefetch(&row[field + kCellsAhead], 1);
            __builtin_prefetch(&row[field + kCellsAhead].option, 1);
        }
        if (IsUnusable(style, out.id, raw[field]))
            continue;

        Cell cell(key, raw[field], out, style.palette, scratch);
        if (style.showsPlaceholder)
            cell.text.Set(kPlaceholder);
        if (const FieldRule* rule = style.rules.Find(cell.id))
            rule->Apply(cell);

        if (!cell.text.Terminate()) {
            out.text[0] = L'\0';
            return;
        }
        out.color = cell.color;
        out.formatted = 1;
    }
}

} // namespace

int FormatFieldValues(const Key* keys, WORD nKeys, const tagFieldRawValue* raw, tagFieldShowValue* out, WORD nFields,
                      const wchar_t* pageName) {
    if (!keys || nKeys == 0 || !raw || !out || nFields == 0)
        return OBJR_BADARG;
    const RowStyle style{kCellRuleIndex, true, true, PaletteOf(pageName)};
    for (size_t row = 0; row < nKeys; ++row) {
        // A copy, because the dictionary completes the key with its kind.
        Key key = keys[row];
        if (Dictionary().CheckCommodity(&key))
            FormatRow(style, key, raw + row * nFields, {out + row * nFields, nFields});
    }
    return OBJR_OK;
}

int FormatStatFields(const Key* keys, WORD nKeys, const tagFieldRawValue* recs, tagFieldShowValue* out, WORD nFields,
                     const wchar_t* pageName) {
    if (!keys || nKeys == 0 || !recs || !out || nFields == 0)
        return OBJR_BADARG;
    FormatRow({kStatisticRuleIndex, false, false, PaletteOf(pageName)}, keys[0], recs, {out, nFields});
    return OBJR_OK;
}

} // namespace plinth::fields
