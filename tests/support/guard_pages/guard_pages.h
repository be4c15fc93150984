// An allocator for hostile-input runs, where there is no address sanitizer: every block ends at a page that may not be
// touched, and a freed block's pages are given back and stay untouchable: in 64 bits for good, in 32 bits until the
// arena's room is taken and they are the longest freed. An overrun past the end of a block and a use after free
// therefore fault at once, where they happen.
//
// It serves the library's own code when the environment variable PLINTH_GUARD_PAGES is 1; otherwise the allocation
// functions fall through to the C runtime. Every module of the checked build frees through it, because a block that
// the library made may die in another module (a text handed out by value, say).
#pragma once

#include <cstddef>

#ifdef GUARD_PAGES_BUILD
#define GUARD_PAGES_API extern "C" __declspec(dllexport)
#else
#define GUARD_PAGES_API extern "C" __declspec(dllimport)
#endif

// Whether the library's allocations go to guard pages in this process. Fixed at the first call.
GUARD_PAGES_API bool GuardPagesEnabled();
// A block of `size` bytes at `alignment` (a power of two) that ends where its pages end, as far as the alignment
// allows; null when the address space or the system's mappings run out.
GUARD_PAGES_API void* GuardPagesAllocate(std::size_t size, std::size_t alignment);
// False for a block that did not come from here. A second free of a block faults.
GUARD_PAGES_API bool GuardPagesFree(void* block);
// How many blocks are allocated and not yet freed.
GUARD_PAGES_API std::size_t GuardPagesLiveBlocks();
