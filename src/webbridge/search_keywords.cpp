// Keywords of the smart keyboard: searching for commodities, and registering a provider.
#include "frame/host_services.h"
#include "helpers/commodity_text.h"
#include "helpers/market_traits.h"
#include "webbridge/page_call.h"

#include <plinth/helpers.h>

#include <util/fixed_text.h>

#include <algorithm>
#include <climits>
#include <cwctype>

using namespace plinth;

namespace {

constexpr long kAnySelector = -1;
constexpr long kDefaultMaximum = 10;
// Beyond this an array of that many items could not even be sized.
constexpr long kHugeMaximum = INT_MAX / sizeof(tagSmartKBFound);
// More than any market lists; it keeps a generous page from taking gigabytes.
constexpr long kMostItems = 50'000;

// The numbers by which pages know the markets.
int MarketFlag(BYTE market) {
    constexpr std::pair<BYTE, int> kFlags[] = {
        {MARKET_SHANGHAI, 1}, {MARKET_SHENZHEN, 2}, {MARKET_HONGKONG, 4}, {kBlockIndexMarket, 8}};
    for (const auto& [code, flag] : kFlags) {
        if (code == market)
            return flag;
    }
    return 0;
}

long SelectorOf(std::wstring_view text) {
    const long selector = YK_wtol(text);
    return selector == 0 ? kAnySelector : selector;
}

std::wstring EntryOf(const tagSmartKBFound& item) {
    enum { kStock = 1, kIndex = 2 };
    return util::Format(L"%d,%d,%s,%s|", IsStockIndex(item.key) ? kIndex : kStock, MarketFlag(item.key.market),
                        CodeText(DataService(), item.key).c_str(), std::wstring(util::FieldText(item.name)).c_str());
}

} // namespace

void CWebProcess::OnNotifySysSearch(UINT, NMHDR* header, long* handled) {
    enum { kFirstSelector, kSecondSelector, kKey, kMaximum, kFieldCount };
    const PageCall call(header, handled);
    const auto fields = splitStringExW(call.Argument(), L"\n");
    const auto* keyboard = fields.size() >= kFieldCount ? HostTable<_ISmartKBFuncs>() : nullptr;
    const long maximum = keyboard ? YK_wtol(fields[kMaximum]) : 0;
    if (!keyboard || maximum > kHugeMaximum)
        return;

    std::vector<tagSmartKBFound> items(maximum < 1 ? kDefaultMaximum : std::min(maximum, kMostItems));
    tagSmartKBSearch search{.firstSelector = SelectorOf(fields[kFirstSelector]),
                            .secondSelector = SelectorOf(fields[kSecondSelector]),
                            .items = items.data(),
                            .count = static_cast<long>(items.size())};
    std::wstring key = fields[kKey];
    std::ranges::transform(key, key.begin(), [](wchar_t c) { return static_cast<wchar_t>(towupper(c)); });
    util::CopyCut(search.key, key);
    if (HostCall(keyboard, &_ISmartKBFuncs::SmartKBSearch, &search) != OBJR_OK)
        return;

    items.resize(ClampCount(search.count, items.size()));
    std::erase_if(items, [](const tagSmartKBFound& item) { return item.itemKind != SMARTKBITEM_COMMODITY; });
    call.Reply(util::Join(items, L"", EntryOf));
}

void CWebProcess::OnRegSmartKB(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    call.Reply(L"0");
    if (call.HasArgument())
        RegistSmartKB(std::wstring(call.Argument()).c_str());
}
