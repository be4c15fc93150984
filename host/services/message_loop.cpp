/*
 * Queues work and runs it on the thread that owns a message-only window, one piece for each posted
 * message. WindowProc finds its object through the window's user data and also passes timer ticks
 * to `onTimer`. RunPending drains the same queue directly, so a message may arrive when nothing is
 * left, and WindowProc then does nothing.
 */
#include "host/services/message_loop.h"

#include <classlib/boundary.h>

namespace host {
namespace {
constexpr UINT kWorkWaiting = WM_APP;
} // namespace

MessageLoop::MessageLoop(SampleHost&) {
    const WNDCLASSW windowClass{
        .lpfnWndProc = WindowProc, .hInstance = GetModuleHandleW(nullptr), .lpszClassName = L"PlinthSampleHost"};
    RegisterClassW(&windowClass);
    m_window.reset(CreateWindowW(windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 windowClass.hInstance, nullptr));
    SetWindowLongPtrW(Window(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void MessageLoop::Later(std::function<void()> work) {
    // One message stands for all that is waiting: a thread's queue holds only so many.
    if (m_pending.empty())
        PostMessageW(Window(), kWorkWaiting, 0, 0);
    m_pending.push_back(std::move(work));
}

void MessageLoop::RunPending() {
    while (!m_pending.empty())
        RunNext();
}

void MessageLoop::RunNext() {
    const auto work = std::move(m_pending.front());
    // The work leaves the queue before it runs, since it may itself call Later, RunPending or
    // DropPending.
    m_pending.pop_front();
    work();
}

LRESULT CALLBACK MessageLoop::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<MessageLoop*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || (message != kWorkWaiting && message != WM_TIMER))
        return DefWindowProcW(window, message, wParam, lParam);
    util::Guarded([&] {
        if (message == WM_TIMER && self->onTimer) {
            self->onTimer(static_cast<UINT>(wParam));
        } else if (message == kWorkWaiting && !self->m_pending.empty()) {
            // Later posts nothing while work waits, so the next message must be posted before this
            // piece runs.
            if (self->m_pending.size() > 1)
                PostMessageW(window, kWorkWaiting, 0, 0);
            self->RunNext();
        }
    });
    return 0;
}

} // namespace host
