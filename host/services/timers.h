// The timers that function objects book.
#pragma once

#include "host/services/message_loop.h"

#include <plinth/host/main_table.h>

namespace host {

class Timers : public Service {
public:
    explicit Timers(SampleHost& host);

    const std::map<UINT, tagYkTimerInfo>& Running() const { return m_running; }
    // Ticks now, if the timer is running.
    void Fire(UINT id);
    void FireAll();
    void StopAllOf(const CFunctionObj* owner);

private:
    long Start(tagYkTimerInfo& timer);
    long Stop(UINT id);

    MessageLoop& m_loop;
    bool m_real;
    std::map<UINT, tagYkTimerInfo> m_running;
    UINT m_nextId = 1000;
};

} // namespace host
