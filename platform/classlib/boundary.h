// The one place where exceptions stop: at every export, table slot, window procedure and page call.
#pragma once

#include <utility>

namespace util {

// Runs `body`; answers `failure` if it throws.
template <class Result, class Body>
Result Guarded(Result failure, Body&& body) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return failure;
    }
}

// Runs `body`; answers whether it finished without throwing.
template <class Body>
bool Guarded(Body&& body) noexcept {
    return Guarded(false, [&] {
        std::forward<Body>(body)();
        return true;
    });
}

// A plain function for a service table that calls `Function` and answers `Failure` if it throws:
// `.GetColor = GuardedSlot<&GetColor>`.
template <auto Function, auto Failure = -1, class... Args>
auto GuardedSlot(Args... args) noexcept -> decltype(Function(args...)) {
    return Guarded(static_cast<decltype(Function(args...))>(Failure), [&] { return Function(args...); });
}

} // namespace util
