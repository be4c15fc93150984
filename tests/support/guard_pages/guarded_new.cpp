// The allocation functions of the library in the checked build: the C runtime's, or guard pages when they are on.
#include "guard_pages.h"

#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

constexpr std::size_t kDefault = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

// The size of an object is a multiple of its alignment, so a block may be aligned to the lowest bit of its size. That
// lets a block of any odd size end right at its guard page.
std::size_t NaturalAlignment(std::size_t size) {
    const std::size_t lowest = size & (~size + 1);
    return lowest == 0 || lowest > kDefault ? kDefault : lowest;
}

void* TryAllocate(std::size_t size, std::size_t alignment) {
    if (GuardPagesEnabled())
        return GuardPagesAllocate(size, alignment);
    if (size == 0)
        size = 1;
    return alignment > kDefault ? _aligned_malloc(size, alignment) : std::malloc(size);
}

void* Allocate(std::size_t size, std::size_t alignment) {
    for (;;) {
        if (void* block = TryAllocate(size, alignment))
            return block;
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

void* AllocateOrNull(std::size_t size, std::size_t alignment) noexcept {
    try {
        return Allocate(size, alignment);
    } catch (...) {
        return nullptr;
    }
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size, NaturalAlignment(size));
}
void* operator new[](std::size_t size) {
    return Allocate(size, NaturalAlignment(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size, NaturalAlignment(size));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size, NaturalAlignment(size));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateOrNull(size, static_cast<std::size_t>(alignment));
}
