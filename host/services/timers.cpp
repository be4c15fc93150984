/*
 * Keeps the timers that function objects book and sends MSG_OBJTIMER to their owners. With real
 * timers the loop's window ticks and calls Fire; without them a tick comes from a direct call to
 * Fire or FireAll.
 */
#include "host/services/timers.h"

#include <plinth/funcobj/function_obj_ex.h>

namespace host {

Timers::Timers(SampleHost& host) : m_loop(host.Get<MessageLoop>()), m_real(host.Options().realTimers) {
    m_loop.onTimer = [this](UINT id) { Fire(id); };
    HOST_OFFER(host, _INotifierFuncs, SetTimer, [this](tagYkTimerInfo* timer) { return Start(*timer); });
    HOST_OFFER(host, _INotifierFuncs, KillTimer, [this](UINT id) { return Stop(id); });
}

long Timers::Start(tagYkTimerInfo& timer) {
    // The chosen number is written back to the caller's record, as it is needed to stop the timer.
    if (timer.id == 0)
        timer.id = m_nextId++;
    m_running[timer.id] = timer;
    if (m_real)
        ::SetTimer(m_loop.Window(), timer.id, timer.elapse, nullptr);
    return OBJR_OK;
}

long Timers::Stop(UINT id) {
    if (m_real)
        ::KillTimer(m_loop.Window(), id);
    return m_running.erase(id) ? OBJR_OK : OBJR_ERROR;
}

void Timers::Fire(UINT id) {
    const auto timer = m_running.find(id);
    if (timer != m_running.end() && CFunctionObjEx::IsFuncObj(timer->second.owner))
        timer->second.owner->YkWindowProc(MSG_OBJTIMER, id, 0);
}

void Timers::FireAll() {
    // A tick may start or stop timers, so the loop walks a copy; Fire ignores those stopped
    // meanwhile.
    for (const auto& timer : std::map(m_running))
        Fire(timer.first);
}

void Timers::StopAllOf(const CFunctionObj* owner) {
    for (const auto& [id, timer] : std::map(m_running)) {
        if (timer.owner == owner)
            Stop(id);
    }
}

} // namespace host
