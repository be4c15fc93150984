#include "guard_pages.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

namespace {

constexpr std::size_t kPage = 4096;
// Address space is reserved this much at a time, and never given back: a freed block's addresses stay unusable.
constexpr std::size_t kRegionBytes = std::size_t{4} << 30;
constexpr std::size_t kMostRegions = 64;
constexpr DWORD kDoubleFree = 0xE0000F4E; // An application exception code: "freed twice or never allocated here".

struct Pages {
    char* first;
    std::size_t count;
};

class Arena {
public:
    void* Allocate(std::size_t size, std::size_t alignment) {
        const std::size_t rounded = (std::max<std::size_t>(size, 1) + alignment - 1) & ~(alignment - 1);
        const std::size_t pages = (rounded + kPage - 1) / kPage;
        AcquireSRWLockExclusive(&m_lock);
        char* first = Take((pages + 1) * kPage); // One more page stays reserved, untouchable, behind the block.
        char* block = nullptr;
        if (first && VirtualAlloc(first, pages * kPage, MEM_COMMIT, PAGE_READWRITE)) {
            block = first + pages * kPage - rounded;
            m_live.emplace(block, Pages{first, pages});
        }
        ReleaseSRWLockExclusive(&m_lock);
        return block;
    }

    bool Free(void* block) {
        if (!Holds(block))
            return false;
        AcquireSRWLockExclusive(&m_lock);
        const auto found = m_live.find(static_cast<char*>(block));
        const bool known = found != m_live.end();
        if (known) {
            VirtualFree(found->second.first, found->second.count * kPage, MEM_DECOMMIT);
            m_live.erase(found);
        }
        ReleaseSRWLockExclusive(&m_lock);
        if (!known)
            RaiseException(kDoubleFree, EXCEPTION_NONCONTINUABLE, 0, nullptr);
        return true;
    }

    std::size_t LiveBlocks() {
        AcquireSRWLockShared(&m_lock);
        const std::size_t live = m_live.size();
        ReleaseSRWLockShared(&m_lock);
        return live;
    }

private:
    // Called under the lock.
    char* Take(std::size_t bytes) {
        if (m_regionCount == 0 || m_used + bytes > kRegionBytes) {
            if (m_regionCount == kMostRegions)
                return nullptr;
            void* region = VirtualAlloc(nullptr, kRegionBytes, MEM_RESERVE, PAGE_NOACCESS);
            if (!region)
                return nullptr;
            m_regions[m_regionCount].store(static_cast<char*>(region), std::memory_order_release);
            m_regionCount.fetch_add(1, std::memory_order_release);
            m_used = 0;
        }
        char* first = m_regions[m_regionCount - 1].load(std::memory_order_relaxed) + m_used;
        m_used += bytes;
        return first;
    }

    // Without the lock: regions are only ever added.
    bool Holds(const void* block) const {
        const auto address = reinterpret_cast<std::uintptr_t>(block);
        const std::size_t count = m_regionCount.load(std::memory_order_acquire);
        for (std::size_t index = 0; index < count; ++index) {
            const auto base = reinterpret_cast<std::uintptr_t>(m_regions[index].load(std::memory_order_acquire));
            if (address - base < kRegionBytes)
                return true;
        }
        return false;
    }

    SRWLOCK m_lock = SRWLOCK_INIT;
    std::array<std::atomic<char*>, kMostRegions> m_regions{};
    std::atomic<std::size_t> m_regionCount = 0;
    std::size_t m_used = 0;
    std::unordered_map<char*, Pages> m_live; // Its own nodes come from the C runtime: this module replaces nothing.
};

// Never destroyed: blocks are freed by other modules' static destructors after this one's would have run.
Arena& TheArena() {
    static Arena* const arena = new Arena;
    return *arena;
}

} // namespace

GUARD_PAGES_API bool GuardPagesEnabled() {
    static const bool enabled = [] {
        wchar_t value[4] = L"";
        return GetEnvironmentVariableW(L"PLINTH_GUARD_PAGES", value, std::size(value)) == 1 && value[0] == L'1';
    }();
    return enabled;
}

GUARD_PAGES_API void* GuardPagesAllocate(std::size_t size, std::size_t alignment) {
    return std::has_single_bit(alignment) ? TheArena().Allocate(size, alignment) : nullptr;
}

GUARD_PAGES_API bool GuardPagesFree(void* block) {
    return block && TheArena().Free(block);
}

GUARD_PAGES_API std::size_t GuardPagesLiveBlocks() {
    return TheArena().LiveBlocks();
}
