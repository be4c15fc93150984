// The parameters and messages that every function object answers.
#include "frame/host_lists.h"
#include "funcobj/object_tree.h"
#include "funcobj/param_records.h"

#include <plinth/helpers/smart_keyboard.h>

using namespace plinth;

namespace {

// The room that each child is given for its smart-keyboard list.
constexpr long kItemsPerChild = 32;
constexpr long kEntriesPerChild = 100;

} // namespace

long CFunctionObjEx::SetParam(unsigned long id, void* value) {
    switch (id) {
    case IDOBJP_COMBOPARAM:
        return value ? DealComboParam(static_cast<tagComboParam*>(value)) : OBJR_OK;
    case IDOBJP_SHOW:
        Show(value);
        return OBJR_OK;
    case IDOBJP_PARENT:
        return Reparent(static_cast<CFunctionObj*>(value));
    case IDOBJP_LISTENER:
        if (const auto* record = static_cast<tagListenerParam*>(value))
            RegisterListener(record->listener, record->eventId);
        return OBJR_OK;
    case IDOBJP_WORDTAG:
        if (const auto* record = static_cast<tagWordParam*>(value))
            m_wordTag = record->value;
        return OBJR_OK;
    case IDOBJP_SMARTKBRESULT:
        if (const auto* result = SizedRecord<tagSmartKBResult>(value))
            return OnSmartKBResult(result);
        return OBJR_ERROR;
    case IDOBJP_RIGHTSMODE:
        m_rightsMode = reinterpret_cast<ULONG_PTR>(value);
        return OBJR_OK;
    default:
        return OBJR_NOTSUPPORTED;
    }
}

long CFunctionObjEx::GetParam(unsigned long id, void* value) {
    switch (id) {
    case IDOBJP_VISIBLE:
        if (auto* record = static_cast<tagVisibleParam*>(value))
            record->visible = m_shown && m_visibilitySwitch;
        return OBJR_OK;
    case IDOBJP_PARENT:
        if (value)
            *static_cast<CFunctionObj**>(value) = m_parent;
        return OBJR_OK;
    case IDOBJP_ENVIRONMENT:
    case IDOBJP_PARENTQUERY1:
    case IDOBJP_PARENTQUERY2:
    case IDOBJP_PARENTQUERY:
        if (m_parent)
            m_parent->GetParam(id, value);
        return OBJR_OK;
    case IDOBJP_WORDTAG:
        if (auto* record = static_cast<tagWordParam*>(value))
            *record = {.cbSize = record->cbSize, .value = m_wordTag};
        return OBJR_OK;
    case IDOBJP_SMARTKBLIST:
        if (auto* list = SizedRecord<tagSmartKBItemList>(value))
            list->items ? CollectSmartKBItems(*list) : CountSmartKBItems(*list);
        return OBJR_OK;
    case IDOBJP_CHILDCOLLECT:
        if (auto* record = static_cast<tagChildCollectParam*>(value)) {
            ForEachChild([&](CFunctionObj& child) {
                if (record->capacity > record->count)
                    child.GetParam(id, record);
            });
        }
        return OBJR_OK;
    case IDOBJP_WANTEDMARKETS:
        if (auto* record = static_cast<tagWantedMarketsParam*>(value))
            CollectWantedMarkets(*record);
        return OBJR_OK;
    default:
        return OBJR_NOTSUPPORTED;
    }
}

long CFunctionObjEx::DealComboParam(tagComboParam* parameters) {
    if (!parameters)
        return OBJR_BADARG;
    const CComboParamParser items(*parameters);
    const auto alive = WatchLifetime();
    for (int index = 0; alive && index < items.Count(); ++index)
        SetParam(items[index].nID, items[index].pValue);
    return OBJR_OK;
}

LRESULT CFunctionObjEx::YkWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto alive = WatchLifetime();
    const auto passOn = [&](CFunctionObj& child) { child.YkWindowProc(message, wParam, lParam); };
    switch (message) {
    case MSG_CFGCHANGED:
        if (ForEachChild(passOn))
            ApplyChange(wParam, lParam);
        return 0;
    case MSG_REFRESHDATA:
        OnRefreshData();
        if (alive)
            ForEachChild(passOn);
        return 0;
    case MSG_UPDATECOMMAND:
        return OnYkObjUpdateCommand(reinterpret_cast<void*>(wParam));
    case MSG_OBJTIMER:
        OnYkTimer(static_cast<unsigned>(wParam), static_cast<unsigned>(lParam));
        return 0;
    case MSG_NOTIFYPLUGIN:
        OnNotifyPlugin(reinterpret_cast<const wchar_t*>(wParam), static_cast<unsigned>(lParam));
        return 0;
    default:
        return 0;
    }
}

void CFunctionObjEx::Show(void* show) {
    const auto alive = WatchLifetime();
    m_shown = show != nullptr;
    if (!show) {
        m_hidden = TRUE;
        OnHide();
    } else if (m_hidden) {
        OnShow();
        if (alive)
            m_hidden = FALSE;
    }
    if (alive)
        ForEachChild([&](CFunctionObj& child) { child.SetParam(IDOBJP_SHOW, show); });
}

// A hidden object collects the changes, and OnShow applies them.
void CFunctionObjEx::ApplyChange(WPARAM flags, LPARAM data) {
    m_changeFlags = (m_changePending ? m_changeFlags : 0) | static_cast<DWORD>(flags);
    m_changeData = (m_changePending ? m_changeData : 0) | data;
    if (!m_shown && m_hidden) {
        m_changePending = TRUE;
        return;
    }
    const auto alive = WatchLifetime();
    ReInitConf();
    if (alive && (flags & CFGCHANGE_COLORS))
        RefreshView(true);
    if (alive)
        m_changePending = FALSE;
}

void CFunctionObjEx::CollectWantedMarkets(tagWantedMarketsParam& wanted) {
    std::set<BYTE> markets;
    ForEachChild([&](CFunctionObj& child) {
        tagVisibleParam visibility;
        child.GetParam(IDOBJP_VISIBLE, &visibility);
        if (!visibility.visible)
            return;
        tagWantedMarketsParam own;
        child.GetParam(IDOBJP_WANTEDMARKETS, &own);
        markets.insert(own.markets, own.markets + ClampCount(own.count, std::size(own.markets)));
    });
    StoreWantedMarkets(wanted, markets);
}

void CFunctionObjEx::CountSmartKBItems(tagSmartKBItemList& list) {
    list.nItems = 0;
    list.nEntries = 0;
    // Children see the entry count that the one before them left; only the item count starts afresh.
    tagSmartKBItemList counted;
    ForEachChild([&](CFunctionObj& child) {
        counted.nItems = 0;
        child.GetParam(IDOBJP_SMARTKBLIST, &counted);
        list.nItems += counted.nItems;
        // A child that takes no entries ends the entries, not the items of the children after it.
        if (list.nEntries == SMARTKB_NO_ENTRIES)
            return;
        if (counted.nEntries == SMARTKB_NO_ENTRIES)
            list.nEntries = SMARTKB_NO_ENTRIES;
        else
            list.nEntries += std::max(counted.nEntries, 0L);
    });
}

void CFunctionObjEx::CollectSmartKBItems(tagSmartKBItemList& list) {
    const long entryRoom = list.entries ? list.nEntries : 0;
    list.nItems = 0;
    list.nEntries = 0;
    std::vector<tagSmartKBItem> items(kItemsPerChild);
    std::vector<tagSmartKBEntry> entries(kEntriesPerChild);
    ForEachChild([&](CFunctionObj& child) {
        tagSmartKBItemList own{.nMaxItems = kItemsPerChild,
                               .items = items.data(),
                               .nEntries = kEntriesPerChild,
                               .entries = entries.data()};
        child.GetParam(IDOBJP_SMARTKBLIST, &own);
        // The child's counts and pointers are not trusted.
        tagSmartKBItemList offered{.nItems = std::min(own.nItems, kItemsPerChild),
                                   .items = items.data(),
                                   .nEntries = std::min(own.nEntries, kEntriesPerChild),
                                   .entries = entries.data()};
        const bool takesEntries = list.nEntries != SMARTKB_NO_ENTRIES;
        MergeSmartKBSupport(&list, offered, list.nMaxItems, entryRoom);
        const bool filledEntries = takesEntries && offered.nEntries > 0 && list.nEntries >= entryRoom;
        return list.nItems < list.nMaxItems && !filledEntries;
    });
}
