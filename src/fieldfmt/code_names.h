// The lists of the resource library that give names to fields, units, markets and status codes.
#pragma once

#include <plinth/base.h>

#include <commres/resource_ids.h>

#include <optional>
#include <string_view>
#include <unordered_map>

struct tagCodeNameEntry {
    BYTE valid;
    wchar_t name[100];
};

namespace plinth::fields {

using CodeNameMap = std::unordered_map<long, tagCodeNameEntry>;

// The codes of IDS_UNIT_NAMES.
enum class Unit {
    Yuan,
    TenThousand,
    American, // This one and the next stand before Yuan, and make it a dollar.
    HongKong,
    PerShare,
    HundredMillion,
    Years,
    Times,
    Shares,
    People,
    TenThousandUnits,
};

// The first name of a code wins. A pair without a code goes under the code before it.
void ParseCodeNameList(std::wstring_view text, wchar_t pairSeparator, wchar_t codeSeparator, CodeNameMap& map);

void LoadCodeNames();
void ClearCodeNames();

// `listId` is the list's resource ID.
std::optional<std::wstring_view> FindName(UINT listId, long code);
// Both are empty when the list lacks the code.
std::wstring_view NameOf(UINT listId, long code);
std::wstring_view NameOf(Unit unit);

} // namespace plinth::fields
