#include "util/web/task_queue.h"

#include <classlib/boundary.h>

#include <deque>
#include <mutex>
#include <utility>

namespace util::web {
namespace {

constexpr UINT kMsgJobFinished = WM_APP;

} // namespace

struct TaskQueue::Inbox {
    std::mutex mutex;
    HWND window = nullptr; // Null once the queue is gone.
    std::deque<Task> finished;
};

struct TaskQueue::Job {
    std::shared_ptr<Inbox> inbox;
    std::function<Task()> work;
    HMODULE module = nullptr; // Keeps this code loaded while the job runs.
};

TaskQueue::TaskQueue()
    : m_window(CreateWindowExW(0, L"Message", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)),
      m_inbox(std::make_shared<Inbox>()) {
    SetWindowLongPtrW(m_window.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(m_window.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
    m_inbox->window = m_window.get();
}

TaskQueue::~TaskQueue() {
    const std::lock_guard lock(m_inbox->mutex);
    m_inbox->window = nullptr;
}

void TaskQueue::RunInBackground(std::function<Task()> work) {
    auto job = std::make_unique<Job>(Job{m_inbox, std::move(work)});
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&RunJob), &job->module);
    if (!TrySubmitThreadpoolCallback(&RunJob, job.get(), nullptr)) {
        FreeLibrary(job->module);
        throw std::bad_alloc();
    }
    std::ignore = job.release(); // RunJob owns it now.
}

void CALLBACK TaskQueue::RunJob(PTP_CALLBACK_INSTANCE instance, void* context) {
    const std::unique_ptr<Job> job(static_cast<Job*>(context));
    FreeLibraryWhenCallbackReturns(instance, job->module);
    CallbackMayRunLong(instance);
    Guarded([&] {
        Task task = job->work();
        const std::lock_guard lock(job->inbox->mutex);
        if (!job->inbox->window)
            return;
        job->inbox->finished.push_back(std::move(task));
        PostMessageW(job->inbox->window, kMsgJobFinished, 0, 0);
    });
}

UINT_PTR TaskQueue::RunAfter(UINT milliseconds, Task task) {
    m_timers.emplace(++m_lastTimer, std::move(task));
    SetTimer(m_window.get(), m_lastTimer, milliseconds, nullptr);
    return m_lastTimer;
}

void TaskQueue::Cancel(UINT_PTR timer) {
    TakeTimer(timer);
}

void TaskQueue::CancelAll() {
    for (const auto& [timer, task] : std::exchange(m_timers, {}))
        KillTimer(m_window.get(), timer);
}

TaskQueue::Task TaskQueue::TakeTimer(UINT_PTR timer) {
    KillTimer(m_window.get(), timer);
    auto entry = m_timers.extract(timer);
    return entry ? std::move(entry.mapped()) : nullptr;
}

TaskQueue::Task TaskQueue::TakeFinished() {
    const std::lock_guard lock(m_inbox->mutex);
    if (m_inbox->finished.empty())
        return nullptr;
    Task task = std::move(m_inbox->finished.front());
    m_inbox->finished.pop_front();
    return task;
}

LRESULT CALLBACK TaskQueue::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_TIMER && message != kMsgJobFinished)
        return DefWindowProcW(window, message, wParam, lParam);
    Guarded([&] {
        auto& queue = *reinterpret_cast<TaskQueue*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (const Task task = message == WM_TIMER ? queue.TakeTimer(wParam) : queue.TakeFinished())
            task();
    });
    return 0;
}

} // namespace util::web
