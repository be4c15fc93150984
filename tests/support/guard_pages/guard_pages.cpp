#include "guard_pages.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

namespace {

constexpr std::size_t kPage = 4096;

// Address space is reserved a region at a time and never given back. A 64-bit process has room to spare, so there a
// freed block's addresses are in practice never used again. A 32-bit one has 2 GiB, or 4 GiB when large-address-aware,
// shared with the C runtime's heap, Wine and every DLL, so the arena takes one region at its first block and no more:
// a region reserved later could land where a DLL that was unloaded meanwhile must load again. Once that region is
// taken, the arena reuses the addresses of the blocks freed longest ago, and the latest freed stay untouchable longest.
#ifdef _WIN64
constexpr std::size_t kRegionBytes = std::size_t{4} << 30;
constexpr std::size_t kMostRegions = 64;
#else
constexpr std::size_t kRegionBytes = std::size_t{512} << 20;
constexpr std::size_t kMostRegions = 1;
#endif
constexpr DWORD kDoubleFree = 0xE0000F4E; // An application exception code: "freed twice or never allocated here".

// Reserved pages: a block's committed pages and the one untouchable page behind them.
struct Pages {
    char* first;
    std::size_t bytes;
};

class Arena {
public:
    void* Allocate(std::size_t size, std::size_t alignment) {
        const std::size_t rounded = (std::max<std::size_t>(size, 1) + alignment - 1) & ~(alignment - 1);
        if (rounded < size || rounded > SIZE_MAX - 2 * kPage)
            return nullptr;
        const std::size_t committed = (rounded + kPage - 1) / kPage * kPage;
        AcquireSRWLockExclusive(&m_lock);
        char* first = Take(committed + kPage);
        char* block = nullptr;
        if (first && VirtualAlloc(first, committed, MEM_COMMIT, PAGE_READWRITE)) {
            block = first + committed - rounded;
            m_live.emplace(block, Pages{first, committed + kPage});
        } else if (first) {
            Release(Pages{first, committed + kPage});
        }
        ReleaseSRWLockExclusive(&m_lock);
        return block;
    }

    bool Free(void* block) {
        if (RegionOf(block) == kMostRegions)
            return false;
        AcquireSRWLockExclusive(&m_lock);
        const auto found = m_live.find(static_cast<char*>(block));
        const bool known = found != m_live.end();
        if (known) {
            VirtualFree(found->second.first, found->second.bytes - kPage, MEM_DECOMMIT);
            m_quarantine.push_back(found->second);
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
    // Called under the lock, as are all that follow but RegionOf.
    char* Take(std::size_t bytes) {
        if (static_cast<std::size_t>(m_end - m_next) < bytes && !Reserve(bytes))
            return Reuse(bytes);
        char* const first = m_next;
        m_next += bytes;
        return first;
    }

    bool Reserve(std::size_t bytes) {
        const std::size_t count = m_regionCount.load(std::memory_order_relaxed);
        if (count == kMostRegions)
            return false;
        const std::size_t regionBytes = std::max(kRegionBytes, bytes);
        auto* const region = static_cast<char*>(VirtualAlloc(nullptr, regionBytes, MEM_RESERVE, PAGE_NOACCESS));
        if (!region)
            return false;
        if (m_next != m_end)
            Release(Pages{m_next, static_cast<std::size_t>(m_end - m_next)});
        m_regions[count] = {region, regionBytes};
        m_regionCount.store(count + 1, std::memory_order_release);
        m_next = region;
        m_end = region + regionBytes;
        return true;
    }

    // The best fitting released pages, releasing the longest quarantined until some fit.
    char* Reuse(std::size_t bytes) {
        for (;;) {
            const auto fit = m_released.lower_bound({bytes, nullptr});
            if (fit != m_released.end()) {
                const Pages pages{fit->second, fit->first};
                Forget(pages);
                if (pages.bytes > bytes)
                    Remember(Pages{pages.first + bytes, pages.bytes - bytes});
                return pages.first;
            }
            if (m_quarantine.empty())
                return nullptr;
            Release(m_quarantine.front());
            m_quarantine.pop_front();
        }
    }

    // Makes pages reusable, joined with released neighbours of the same region: one reservation commits as one.
    void Release(Pages pages) {
        const std::size_t region = RegionOf(pages.first);
        const auto next = m_byAddress.lower_bound(pages.first);
        if (next != m_byAddress.end() && next->first == pages.first + pages.bytes && RegionOf(next->first) == region) {
            const Pages after{next->first, next->second};
            Forget(after);
            pages.bytes += after.bytes;
        }
        const auto previous = m_byAddress.lower_bound(pages.first);
        if (previous != m_byAddress.begin()) {
            const Pages before{std::prev(previous)->first, std::prev(previous)->second};
            if (before.first + before.bytes == pages.first && RegionOf(before.first) == region) {
                Forget(before);
                pages = Pages{before.first, before.bytes + pages.bytes};
            }
        }
        Remember(pages);
    }

    void Remember(Pages pages) {
        m_byAddress.emplace(pages.first, pages.bytes);
        m_released.emplace(pages.bytes, pages.first);
    }

    void Forget(Pages pages) {
        m_byAddress.erase(pages.first);
        m_released.erase({pages.bytes, pages.first});
    }

    // Without the lock: regions are only ever added. kMostRegions for an address that is not ours.
    std::size_t RegionOf(const void* address) const {
        const auto at = reinterpret_cast<std::uintptr_t>(address);
        const std::size_t count = m_regionCount.load(std::memory_order_acquire);
        for (std::size_t index = 0; index < count; ++index)
            if (at - reinterpret_cast<std::uintptr_t>(m_regions[index].first) < m_regions[index].second)
                return index;
        return kMostRegions;
    }

    SRWLOCK m_lock = SRWLOCK_INIT;
    std::array<std::pair<char*, std::size_t>, kMostRegions> m_regions{};
    std::atomic<std::size_t> m_regionCount = 0;
    char* m_next = nullptr; // The untaken rest of the newest region.
    char* m_end = nullptr;
    // Its own nodes come from the C runtime: this module replaces nothing.
    std::unordered_map<char*, Pages> m_live;
    std::deque<Pages> m_quarantine;                     // Freed and untouchable, oldest first.
    std::map<char*, std::size_t> m_byAddress;           // Released for reuse, by address...
    std::set<std::pair<std::size_t, char*>> m_released; // ...and by size.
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
