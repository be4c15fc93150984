// An array that a caller hands over as a pointer and a count, and counts that must fit in memory.
#pragma once

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

namespace plinth {

// Whether `count` items can be in memory at all. On 32 bits the bytes of a count from outside can wrap round to a
// small number; whoever names such a count holds no such array, and a block made for it would be too small.
template <class Item>
constexpr bool FitsInMemory(long long count) {
    return count >= 0 && static_cast<unsigned long long>(count) <= SIZE_MAX / sizeof(Item);
}

// The product of the counts, when that many items fit in memory.
template <class Item>
constexpr std::optional<size_t> CountOfAll(std::initializer_list<size_t> counts) {
    unsigned long long product = 1;
    for (const size_t count : counts) {
        if (__builtin_mul_overflow(product, count, &product))
            return std::nullopt;
    }
    return product <= SIZE_MAX / sizeof(Item) ? std::optional(static_cast<size_t>(product)) : std::nullopt;
}

// Empty when the pointer is null, the count negative, or more than fits in memory.
template <class Item>
std::span<Item> CallerArray(Item* items, long long count) {
    return {items, items && count > 0 && FitsInMemory<Item>(count) ? static_cast<size_t>(count) : 0};
}

} // namespace plinth
