#include <plinth/helpers/smart_keyboard.h>

#include "frame/host_lists.h"
#include "frame/host_services.h"
#include "helpers/caller_array.h"

#include <classlib/boundary.h>
#include <util/fixed_text.h>
#include <util/text.h>

using namespace plinth;

namespace {

constexpr long kMostItemsToMergeInFront = 400;

void SendCommand(DWORD command, void* record) {
    HostCall(HostTable<_ISmartKBFuncs>(), &_ISmartKBFuncs::SmartKBCommand, command, record);
}

// Appends as many as there is room for, and answers how many that were.
template <class Item>
long Append(Item* items, long& count, int room, std::span<Item> added) {
    if (!items || count < 0)
        return 0;
    const auto taken = static_cast<long>(ClampCount(static_cast<long long>(room) - count, added.size()));
    std::copy_n(added.begin(), taken, items + count);
    count += taken;
    return taken;
}

long AppendEntries(tagSmartKBItemList& into, const tagSmartKBItemList& from, int room) {
    if (from.nEntries == SMARTKB_NO_ENTRIES)
        into.nEntries = SMARTKB_NO_ENTRIES;
    return Append(into.entries, into.nEntries, room, CallerArray(from.entries, from.nEntries));
}

bool HasKeyOf(const tagSmartKBItemList& list, const tagSmartKBItem& wanted) {
    return std::ranges::any_of(CallerArray(list.items, list.nItems), [&](const tagSmartKBItem& item) {
        return util::EqualsNoCase(util::FieldText(item.key), util::FieldText(wanted.key));
    });
}

void PrependItems(tagSmartKBItemList& into, std::span<tagSmartKBItem> added, int room) {
    const auto present = CallerArray(into.items, into.nItems);
    std::vector<tagSmartKBItem> kept(present.begin(), present.end());
    into.nItems = 0;
    Append(into.items, into.nItems, room, added);
    for (tagSmartKBItem& item : kept) {
        if (!HasKeyOf(into, item))
            Append(into.items, into.nItems, room, std::span(&item, 1));
    }
}

} // namespace

void ReInitSmartKB() {
    SendCommand(SMARTKBCMD_REINIT, nullptr);
}

void RegistSmartKB(const wchar_t* text) {
    if (!text)
        return;
    tagSmartKBProvider provider{.text = text, .size = static_cast<DWORD>(std::wcslen(text) + 1)};
    SendCommand(SMARTKBCMD_REGISTER, &provider);
}

void MergeSmartKBSupport(tagSmartKBItemList* into, tagSmartKBItemList& from, int itemRoom, int entryRoom) {
    if (!into)
        return;
    Append(into->items, into->nItems, itemRoom, CallerArray(from.items, from.nItems));
    AppendEntries(*into, from, entryRoom);
}

void MergeSmartKBSupportFront(tagSmartKBItemList* into, tagSmartKBItemList& from, int itemRoom, int entryRoom) {
    if (!into)
        return;
    if (const auto items = CallerArray(from.items, from.nItems); !items.empty()) {
        if (std::max(into->nItems, from.nItems) > kMostItemsToMergeInFront)
            return;
        util::Guarded([&] { PrependItems(*into, items, itemRoom); });
    }
    const long added = AppendEntries(*into, from, entryRoom);
    const auto entries = CallerArray(into->entries, into->nEntries);
    std::rotate(entries.begin(), entries.end() - added, entries.end());
}
