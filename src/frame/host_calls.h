// The one way in which the library calls a slot of a table that the host's resolver handed over.
//
// A host may hand over a table and leave some of its slots empty: services that it does not offer. Such a slot answers
// as the call does when the whole table is missing, so that no call ever goes to address 0. The word is read at each
// call, because a host may fill or change its slots at any time.
#pragma once

#include <plinth/frame/results.h>

#include <type_traits>
#include <utility>

struct _IConfigFuncs;
struct _IIniFuncs;
struct _IColorFuncs;
struct _IFontFuncs;
struct _ILoginCommFuns;

namespace plinth {

// What a slot that answers a result code answers while its table is missing.
template <class Table>
inline constexpr long kMissingTable = OBJR_NOSERVICE;
template <>
inline constexpr long kMissingTable<_IConfigFuncs> = OBJR_NOCONFIG;
template <>
inline constexpr long kMissingTable<_IIniFuncs> = OBJR_NOCONFIG;
template <>
inline constexpr long kMissingTable<_IColorFuncs> = OBJR_NOCONFIG;
template <>
inline constexpr long kMissingTable<_IFontFuncs> = OBJR_NOCONFIG;
template <>
inline constexpr long kMissingTable<_ILoginCommFuns> = OBJR_NOCONFIG;

// The answer of a slot whose table is missing, by the slot's type: nothing, false, null, no flags or the table's code.
template <class Table, class Result>
constexpr Result NotOffered() {
    if constexpr (std::is_void_v<Result>)
        return;
    else if constexpr (std::is_integral_v<Result> && std::is_signed_v<Result>)
        return static_cast<Result>(kMissingTable<Table>);
    else
        return Result{};
}

// Whether the table is there and offers every one of these slots. For callers that do nothing at all without them.
template <class Table, class... Slots>
bool Offers(const std::type_identity_t<Table>* table, Slots Table::*... slots) {
    return table && ((table->*slots != nullptr) && ...);
}

// The slot's answer, or that of a missing table when the table or the slot is empty.
template <class Table, class Result, class... Params, class... Args>
Result HostCall(const std::type_identity_t<Table>* table, Result (*Table::*slot)(Params...), Args&&... args) {
    Result (*const function)(Params...) = table ? table->*slot : nullptr;
    if (!function)
        return NotOffered<Table, Result>();
    return function(std::forward<Args>(args)...);
}

// The same for callers that answer something else of their own when the table is missing.
template <class Table, class Result, class... Params, class... Args>
Result HostCallOr(std::type_identity_t<Result> missing, const std::type_identity_t<Table>* table,
                  Result (*Table::*slot)(Params...), Args&&... args) {
    Result (*const function)(Params...) = table ? table->*slot : nullptr;
    return function ? function(std::forward<Args>(args)...) : missing;
}

// A sub-table, such as the notifier of the main table. Null when the table or its word is.
template <class Table, class Sub>
Sub* SubTable(const std::type_identity_t<Table>* table, Sub* Table::*member) {
    return table ? table->*member : nullptr;
}

} // namespace plinth
