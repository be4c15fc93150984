#include "fieldfmt/code_names.h"

#include "frame/load_order.h"

#include <util/fixed_text.h>
#include <util/resources.h>
#include <util/text.h>

#include <map>

namespace plinth::fields {
namespace {

constexpr UINT kListIds[] = {IDS_QUOTE_FIELDS,   IDS_TICK_FIELDS,   IDS_FINANCE_FIELDS, IDS_BOND_FIELDS,
                             IDS_WARRANT_FIELDS, IDS_SIGNAL_FIELDS, IDS_STATUS_NAMES,   IDS_PERIOD_NAMES,
                             IDS_UNIT_NAMES,     IDS_MARKET_NAMES,  IDS_LABEL_NAMES,    IDS_FUND_FIELDS};

[[gnu::init_priority(load_order::kFieldCodeNames)]] std::map<UINT, CodeNameMap> g_lists;

} // namespace

void ParseCodeNameList(std::wstring_view text, wchar_t pairSeparator, wchar_t codeSeparator, CodeNameMap& map) {
    if (text.empty())
        return;
    if (text.back() == pairSeparator)
        text.remove_suffix(1);

    const wchar_t separators[] = {pairSeparator, codeSeparator, L'\0'};
    long code = 0;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        tagCodeNameEntry entry{.valid = 1};
        util::CopyCut(entry.name, text.substr(start, end - start));
        if (end < text.size() && text[end] == codeSeparator)
            code = YK_wtol(entry.name);
        else
            map.emplace(code, entry);
        start = end + 1;
    }
}

void LoadCodeNames() {
    for (const UINT listId : kListIds)
        ParseCodeNameList(YkLoadString(listId), L',', L'=', g_lists[listId]);
}

void ClearCodeNames() {
    g_lists.clear();
}

std::optional<std::wstring_view> FindName(UINT listId, long code) {
    const auto list = g_lists.find(listId);
    if (list == g_lists.end())
        return std::nullopt;
    const auto entry = list->second.find(code);
    if (entry == list->second.end())
        return std::nullopt;
    return entry->second.name;
}

std::wstring_view NameOf(UINT listId, long code) {
    return FindName(listId, code).value_or(L"");
}

std::wstring_view NameOf(Unit unit) {
    return NameOf(IDS_UNIT_NAMES, static_cast<long>(unit));
}

} // namespace plinth::fields
