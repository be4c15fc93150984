#include "bench.h"

#include "host/services/market.h"

#include <plinth/fieldfmt.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>

namespace {

using Key = tagYCommodityReference;

constexpr WORD kCommodities = 5000;
constexpr WORD kPriceFields[] = {2, 3, 4, 5, 6, 18, 24, 25, 38, 39};
constexpr WORD kMixedFields[] = {1,  9,  6,  10, 11, 24, 25, 7,  19, 8,   21,  2,    3,    4,    5,
                                 12, 13, 14, 22, 28, 26, 27, 32, 34, 121, 131, 1004, 1014, 1037, 1615};

// Each commodity's number lies in its code, and gives it a price of its own.
std::vector<Key> MakeKeys(WORD count) {
    std::vector<Key> keys(count, Key{.kind = host::kStockKind});
    for (WORD number = 0; number < count; ++number)
        std::memcpy(keys[number].code, &number, sizeof(number));
    return keys;
}

double PriceOf(const Key& key) {
    WORD number;
    std::memcpy(&number, key.code, sizeof(number));
    constexpr unsigned kScatter = 40503;
    return 1 + static_cast<WORD>(number * kScatter) * 0.0137;
}

long FillRecords(const Key* keys, WORD keyCount, tagFieldRawValue* record, WORD fieldCount) {
    for (const Key& key : std::span(keys, keyCount)) {
        for (const auto* end = record + fieldCount; record != end; ++record) {
            record->hasValue = 1;
            record->direction = 1;
            if (record->id == host::kFieldName || record->id == host::kFieldCode)
                std::memcpy(record->text, L"浦发银行", sizeof(L"浦发银行"));
            else
                record->value = record->id == host::kFieldDecimals ? 2 : PriceOf(key);
        }
    }
    return OBJR_OK;
}

// Puts a dictionary that costs next to nothing in the sample host's place.
void UseBareDictionary() {
    host::table<_IDataInterface>.GetFieldRecords = FillRecords;
    host::table<_IDataInterface>.CheckCommodity = [](Key*) { return true; };
}

class Board {
public:
    Board(WORD commodities, std::span<const WORD> fields)
        : m_keys(MakeKeys(commodities)), m_fieldCount(static_cast<WORD>(fields.size())) {
        for (size_t cell = 0; cell < commodities * fields.size(); ++cell)
            m_cells.push_back({.id = fields[cell % fields.size()]});
    }

    bench::Work Formatting() {
        return {[this] { m_table.GetFieldTexts(m_keys.data(), KeyCount(), m_cells.data(), m_fieldCount, L"quotes"); },
                static_cast<double>(m_cells.size())};
    }

    bench::Work Ranking() {
        return {[this] {
            m_table.GetStatFieldTexts(STATMODE_RANK_FROM_TOP, m_keys.data(), KeyCount(), m_cells.data(), m_fieldCount,
                                      50, nullptr);
        }};
    }

    template <class Print>
    bench::Work Printing(Print print) const {
        return {[this, print] {
                    for (const Key& key : m_keys)
                        print(PriceOf(key));
                },
                static_cast<double>(m_keys.size())};
    }

private:
    WORD KeyCount() const { return static_cast<WORD>(m_keys.size()); }

    const _ICalcuFieldFuns& m_table = host::SampleHost::Fields();
    std::vector<Key> m_keys;
    WORD m_fieldCount;
    std::vector<tagFieldShowValue> m_cells;
};

void WithRuntime(double price) {
    wchar_t text[100];
    _snwprintf(text, std::size(text), L"%.*f", 2, price);
    bench::Keep(text);
}

void WithToChars(double price) {
    char text[100];
    std::to_chars(text, std::end(text), price, std::chars_format::fixed, 2);
    bench::Keep(text);
}

size_t g_allocations = 0;
decltype(&HeapAlloc) g_heapAlloc = nullptr;

void* WINAPI CountingHeapAlloc(HANDLE heap, DWORD flags, SIZE_T size) {
    ++g_allocations;
    return g_heapAlloc(heap, flags, size);
}

void RedirectImport(HMODULE module, void* from, void* to) {
    auto* image = reinterpret_cast<BYTE*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(image + reinterpret_cast<IMAGE_DOS_HEADER*>(image)->e_lfanew);
    const IMAGE_DATA_DIRECTORY imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
    const std::span slots(reinterpret_cast<void**>(image + imports.VirtualAddress), imports.Size / sizeof(void*));
    DWORD protection = 0;
    VirtualProtect(slots.data(), slots.size_bytes(), PAGE_EXECUTE_READWRITE, &protection);
    std::replace(slots.begin(), slots.end(), from, to);
    VirtualProtect(slots.data(), slots.size_bytes(), protection, &protection);
}

// The library never comes by this program's operator new, but every module's `new` and `malloc` end in the C
// runtime's calls of HeapAlloc.
double CountAllocations(const bench::Work& work) {
    auto* original = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "HeapAlloc"));
    auto* counting = reinterpret_cast<void*>(CountingHeapAlloc);
    const HMODULE runtime = GetModuleHandleW(L"msvcrt.dll");
    g_heapAlloc = reinterpret_cast<decltype(&HeapAlloc)>(original);
    g_allocations = 0;
    RedirectImport(runtime, original, counting);
    work.run();
    RedirectImport(runtime, counting, original);
    return static_cast<double>(g_allocations);
}

} // namespace

BENCHMARK(FieldTexts) {
    UseBareDictionary();
    // A screenful, like the bare calls, stays in the processor's cache.
    constexpr WORD kScreenRows = 100;
    Board column(kScreenRows, std::span(kPriceFields, 1));
    Board prices(kScreenRows, kPriceFields);
    Board mixed(kCommodities, kMixedFields);
    bench::Compare("a price cell, alone in its row / _snwprintf", column.Formatting(), column.Printing(WithRuntime),
                   0.75);
    bench::Compare("a price cell, in a row of ten / _snwprintf", prices.Formatting(), prices.Printing(WithRuntime),
                   0.75);
    // Formatting a number cannot be much cheaper than doing only that, so the whole cell, colours and record included,
    // is held to it. The product is the 32-bit build; the other width is measured beside it.
    constexpr bool kInProduct = sizeof(void*) == 4;
    bench::Compare("a price cell, in a row of ten / std::to_chars", prices.Formatting(), prices.Printing(WithToChars),
                   kInProduct ? 0.5 : 0.75);
    bench::Compare("a cell of a mixed board of 5,000 x 30 / _snwprintf", mixed.Formatting(),
                   mixed.Printing(WithRuntime), {});
    // With the time of the whole board, to be held against a frame of a 60 Hz screen: 16.7 ms.
    bench::Compare("a cell of a mixed board of 5,000 x 30 / std::to_chars of one price", mixed.Formatting(),
                   mixed.Printing(WithToChars), kInProduct ? std::optional(0.6) : std::nullopt, true);

    // A rank does allocate; a counter that misses that proves nothing.
    const bool counterWorks = CountAllocations(column.Ranking()) > 0;
    bench::Report("heap allocations for that board", counterWorks ? CountAllocations(mixed.Formatting()) : NAN, 0);
}

BENCHMARK(FieldRanks) {
    UseBareDictionary();
    Board many(10 * kCommodities, std::span(kPriceFields, 1));
    Board few(kCommodities, std::span(kPriceFields, 1));
    bench::Compare("a rank over 50,000 commodities / over 5,000", many.Ranking(), few.Ranking(), 16);
}
