// Work that runs later, from the message loop of the thread that made the queue.
#pragma once

#include <classlib/handles.h>

#include <functional>
#include <map>
#include <memory>

namespace util::web {

// Nothing runs once the queue is gone, and a task may destroy the queue that runs it.
class TaskQueue {
public:
    using Task = std::function<void()>;

    TaskQueue();
    TaskQueue(const TaskQueue&) = delete;
    TaskQueue& operator=(const TaskQueue&) = delete;
    ~TaskQueue();

    // Runs `work` on another thread, and here the task that it answers. Nobody waits for `work`, so it must own what
    // it uses.
    void RunInBackground(std::function<Task()> work);

    // Answers a number for Cancel, never 0.
    UINT_PTR RunAfter(UINT milliseconds, Task task);
    void Cancel(UINT_PTR timer);
    void CancelAll();

private:
    struct Inbox;
    struct Job;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static void CALLBACK RunJob(PTP_CALLBACK_INSTANCE instance, void* context);
    Task TakeFinished();
    Task TakeTimer(UINT_PTR timer);

    Unique<HWND, &::DestroyWindow> m_window;
    std::shared_ptr<Inbox> m_inbox;
    std::map<UINT_PTR, Task> m_timers;
    UINT_PTR m_lastTimer = 0;
};

} // namespace util::web
