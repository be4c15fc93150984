// Work that the host does later, from the thread's message loop, as it would when a server answers.
#pragma once

#include "host/sample_host.h"

#include <classlib/handles.h>

#include <deque>

namespace host {

class MessageLoop : public Service {
public:
    explicit MessageLoop(SampleHost& host);

    void Later(std::function<void()> work);
    // Does what is waiting, and what that adds, without a message loop.
    void RunPending();
    void DropPending() { m_pending.clear(); }

    // The window whose timers reach `onTimer`.
    HWND Window() const { return m_window.get(); }
    std::function<void(UINT id)> onTimer;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void RunNext();

    util::Unique<HWND, &::DestroyWindow> m_window;
    std::deque<std::function<void()>> m_pending;
};

} // namespace host
