// An object of the test's own on guard pages, as the library's blocks are there: any touch of it after its end faults
// where it happens. It is deleted as usual.
#pragma once

#include "guard_pages.h"

#include <new>
#include <utility>

namespace test {

template <class T, class... Arguments>
T* NewOnGuardPages(Arguments&&... arguments) {
    void* block = GuardPagesAllocate(sizeof(T), alignof(T));
    if (!block)
        throw std::bad_alloc();
    return new (block) T(std::forward<Arguments>(arguments)...);
}

} // namespace test
