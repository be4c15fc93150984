// Reading a list from the host in its two steps: ask for the count, then hand over an array of that many.
#pragma once

#include "frame/host_calls.h"

#include <plinth/base.h>
#include <plinth/frame/results.h>

#include <algorithm>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace plinth {

// Which answers of a host command count as success; it differs from command to command.
enum class Success { NotNegative, Positive, ExactlyOne };

constexpr bool Succeeded(long answer, Success rule) {
    return rule == Success::ExactlyOne ? answer == OBJR_OK : answer >= (rule == Success::Positive ? 1 : 0);
}

// A count that came from the host, held to the room it was given.
constexpr size_t ClampCount(long long count, size_t room) {
    return static_cast<size_t>(std::clamp<long long>(count, 0, static_cast<long long>(room)));
}

template <class Record>
using ItemsOf = std::vector<std::remove_pointer_t<decltype(Record::items)>>;

// The second step alone: hands the host `room` zeroed items in `record`, which has the fields `count` and `items`,
// and leaves in `items` those that it filled. False when the command fails, or the table or its slot is missing. The
// caller may keep the list's memory from one call to the next.
template <class Table, class Record>
bool FetchItemsInto(ItemsOf<Record>& items, const Table* table, DWORD command, Record record, long long room,
                    Success rule = Success::NotNegative) {
    items.clear();
    if (room <= 0)
        return true;
    // One spare item takes the terminator that a host puts behind a text of the full length.
    items.resize(static_cast<size_t>(room) + 1);
    record.count = static_cast<decltype(record.count)>(room);
    record.items = items.data();
    if (!Succeeded(HostCall(table, &Table::DoInfoCmd, command, &record), rule)) {
        items.clear();
        return false;
    }
    items.resize(ClampCount(record.count, items.size() - 1));
    return true;
}

// The same into a list of its own. Nothing when the command fails.
template <class Table, class Record>
std::optional<ItemsOf<Record>> FetchItems(const Table* table, DWORD command, Record record, long long room,
                                          Success rule = Success::NotNegative) {
    ItemsOf<Record> items;
    if (!FetchItemsInto(items, table, command, record, room, rule))
        return std::nullopt;
    return items;
}

// Both steps; `query` has a field `count`. Nothing when either fails.
template <class Table, class Query, class Record>
std::optional<ItemsOf<Record>> TryFetchList(const Table* table, DWORD command, Query query, const Record& record,
                                            Success rule = Success::NotNegative) {
    if (!Succeeded(HostCall(table, &Table::GetInfo, command, &query), rule))
        return std::nullopt;
    return FetchItems(table, command, record, query.count, rule);
}

// For callers to whom a failure is the same as an empty list.
template <class Table, class Query, class Record>
ItemsOf<Record> FetchList(const Table* table, DWORD command, const Query& query, const Record& record,
                          Success rule = Success::NotNegative) {
    return TryFetchList(table, command, query, record, rule).value_or(ItemsOf<Record>());
}

} // namespace plinth
