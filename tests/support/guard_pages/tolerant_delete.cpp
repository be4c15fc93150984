// The deallocation functions of every module of the checked build: a block may have come from guard pages in another
// module, or from the C runtime.
#include "guard_pages.h"

#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

void Free(void* block) noexcept {
    if (!GuardPagesFree(block))
        std::free(block);
}

// Over-aligned blocks that are not ours came from _aligned_malloc, in this module or in the C++ runtime.
void FreeAligned(void* block) noexcept {
    if (!GuardPagesFree(block))
        _aligned_free(block);
}

} // namespace

void operator delete(void* block) noexcept {
    Free(block);
}
void operator delete[](void* block) noexcept {
    Free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    Free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    Free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    FreeAligned(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    FreeAligned(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    FreeAligned(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    FreeAligned(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    FreeAligned(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    FreeAligned(block);
}
