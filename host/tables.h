// The host's service tables, and the link from each of their plain-function slots to a handler that can be exchanged.
#pragma once

#include <functional>
#include <type_traits>

namespace host {

// Tables live as long as the process, because the library keeps pointers to them.
template <class Table>
inline Table table{.cbSize = sizeof(Table)};

// Counts and records a call. False when it is the one that was told to fail.
bool AdmitCall(const char* slotName);
// Tells whoever watches the host's answers that the slot has answered, before the answer reaches the caller.
void NoteAnswer(const char* slotName);

template <auto Member>
struct Slot;

template <class Table, class Result, class... Args, Result (*Table::*Member)(Args...)>
struct Slot<Member> {
    using Handler = std::function<Result(Args...)>;

    static inline Handler handler;
    static inline const char* name = "";

    // False and no flags, or a negative result code.
    static constexpr Result kFailure = std::is_unsigned_v<Result> ? Result{} : static_cast<Result>(-1);

    static Result Call(Args... args) {
        if (!handler || !AdmitCall(name))
            return kFailure;
        const Result answer = handler(args...);
        NoteAnswer(name);
        return answer;
    }
    static void Install() { table<Table>.*Member = Call; }
};

} // namespace host
