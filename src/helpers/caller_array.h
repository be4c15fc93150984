// An array that a caller hands over as a pointer and a count.
#pragma once

#include <span>

namespace plinth {

// Empty when the pointer is null or the count negative.
template <class Item>
std::span<Item> CallerArray(Item* items, long long count) {
    return {items, items && count > 0 ? static_cast<size_t>(count) : 0};
}

} // namespace plinth
