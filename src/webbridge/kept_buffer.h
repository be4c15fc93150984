// Memory that a keyword keeps from one call to the next, because the system's fresh pages cost more than the work.
#pragma once

#include <mutex>
#include <span>
#include <utility>
#include <vector>

namespace plinth {

// Fresh memory costs more than formatting a long reply into it, so the memory of one call is kept for the next. It is
// borrowed for a call and given back, so that a nested call gets its own; what is larger than a long history is let go.
// Only the items' own size counts towards that: items that hold memory of their own must keep it within bounds.
template <class T>
class KeptBuffer {
public:
    KeptBuffer() {
        Kept& kept = Store();
        const std::scoped_lock lock(kept.keeping);
        m_items = std::exchange(kept.items, {});
    }
    ~KeptBuffer() {
        if (m_items.size() * sizeof(T) > kMostKeptBytes)
            return;
        Kept& kept = Store();
        const std::scoped_lock lock(kept.keeping);
        kept.items = std::move(m_items);
    }
    KeptBuffer(const KeptBuffer&) = delete;
    KeptBuffer& operator=(const KeptBuffer&) = delete;

    // At least `size` items, of which those there already stay as they were.
    std::span<T> Room(size_t size) {
        if (m_items.size() < size)
            m_items.resize(size);
        return m_items;
    }

private:
    static constexpr size_t kMostKeptBytes = size_t{32} << 20;

    struct Kept {
        std::mutex keeping;
        std::vector<T> items;
    };
    // Made by the first reply, not while the library is loaded.
    static Kept& Store() {
        static Kept kept;
        return kept;
    }

    std::vector<T> m_items;
};

} // namespace plinth
