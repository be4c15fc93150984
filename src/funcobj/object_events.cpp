// The events that a function object raises to call-backs and listeners.
#include <plinth/funcobj/function_obj_ex.h>

#include <algorithm>
#include <cstring>
#include <vector>

// Delivery order is the descending order of the entries' bytes; modules may have come to rely on it.
bool CFunctionObjEx::EventEntry::operator<(const EventEntry& other) const {
    return std::memcmp(this, &other, sizeof(EventEntry)) > 0;
}

long CFunctionObjEx::SetCallback(unsigned long eventId, LONG_PTR context, ObjCallbackFunc callback) {
    m_events[eventId].try_emplace({eventId, context, callback, nullptr});
    return OBJR_OK;
}

long CFunctionObjEx::DeleteCallback(unsigned long eventId, LONG_PTR context, ObjCallbackFunc) {
    RemoveRegistration(eventId, context);
    return OBJR_OK;
}

long CFunctionObjEx::RegisterListener(CFunctionObj* listener, unsigned eventId) {
    if (!listener)
        return OBJR_OK;
    if (eventId == OBJEVENT_ALL) {
        m_allEventsListeners.insert(listener);
        return OBJR_OK;
    }
    const EventEntry entry{eventId, reinterpret_cast<LONG_PTR>(listener), nullptr, listener->GetListenerFuncAddr()};
    // A watch rather than a later look into the live set, where another object may have taken the address. Copies are
    // watched too, though they never join that set.
    const auto* watched = dynamic_cast<CFunctionObjEx*>(listener);
    m_events[eventId][entry] = watched ? std::optional(watched->WatchLifetime()) : std::nullopt;
    return OBJR_OK;
}

long CFunctionObjEx::UnRegisterListener(CFunctionObj* listener, unsigned eventId) {
    RemoveRegistration(eventId, reinterpret_cast<LONG_PTR>(listener));
    return OBJR_OK;
}

void CFunctionObjEx::RemoveRegistration(unsigned long eventId, LONG_PTR context) {
    if (eventId == OBJEVENT_ALL) {
        m_allEventsListeners.erase(reinterpret_cast<CFunctionObj*>(context));
        return;
    }
    const auto event = m_events.find(eventId);
    if (event == m_events.end())
        return;
    EventEntries& entries = event->second;
    const auto first = std::ranges::find_if(entries, [&](const auto& entry) { return entry.first.context == context; });
    if (first != entries.end())
        entries.erase(first);
}

void CFunctionObjEx::ClearListener() {
    m_events.clear();
    m_allEventsListeners.clear();
}

void CFunctionObjEx::OnYkObjEvent(unsigned eventId, void* data) {
    // Delivery works on copies, and ends early only when the sender itself is deleted.
    const auto event = m_events.find(eventId);
    const EventEntries entries = event == m_events.end() ? EventEntries() : event->second;
    const std::vector listeners(m_allEventsListeners.begin(), m_allEventsListeners.end());
    const auto alive = WatchLifetime();

    for (const auto& [entry, listenerAlive] : entries) {
        if (!alive)
            return;
        if (entry.callback)
            entry.callback(entry.context, data, this);
        else if (entry.listenerFunc && (!listenerAlive || *listenerAlive))
            entry.listenerFunc(eventId, reinterpret_cast<CFunctionObj*>(entry.context), data, this);
    }
    for (CFunctionObj* listener : listeners) {
        if (!alive)
            return;
        if (const ObjListenerFunc function = IsFuncObj(listener) ? listener->GetListenerFuncAddr() : nullptr)
            function(eventId, listener, data, this);
    }
}

ObjListenerFunc CFunctionObjEx::GetListenerFuncAddr() {
    return _ListenerFunc;
}

long CFunctionObjEx::_ListenerFunc(unsigned eventId, CFunctionObj* listener, void* data, CFunctionObj* sender) {
    return listener ? listener->ListenerFunc(eventId, data, sender) : 0;
}

long CFunctionObjEx::ListenerFunc(unsigned, void*, CFunctionObj*) {
    return 0;
}
