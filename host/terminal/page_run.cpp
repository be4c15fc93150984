/*
 * Runs one page in a web view under a frame without area and turns what happens into an exit code.
 * The view's notifications, or the watchdog when time runs out, give a verdict to the shared
 * Outcome, whose WM_QUIT ends the message loop in ShowPage. Message boxes and file choosers are
 * answered by code meanwhile. RunPage then unwinds in a fixed order: view and host, watchdog,
 * folder, and last the former presenter and chooser.
 */
#include "host/terminal/page_run.h"

#include "host/services/core.h"
#include "host/services/notifier.h"
#include "host/temp_folder.h"
#include "host/terminal/console.h"

#include <plinth/webbridge.h>

#include <classlib/file_dialog.h>
#include <classlib/message_loop.h>
#include <util/file.h>
#include <util/message_box.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr auto kTimeLimit = 30s;
constexpr auto kTimeToWindUp = 2s;
constexpr CRect kViewArea{0, 0, 800, 600};

// How the run ends; the first verdict stands. Any thread may give one.
class Outcome {
public:
    void Succeed() { Settle(EXIT_SUCCESS); }
    void Fail(const std::wstring& reason) {
        if (Settle(EXIT_FAILURE))
            PrintLine(STD_ERROR_HANDLE, L"plinth-terminal: " + reason);
    }
    // A run that ended without a verdict, still at -1, counts as failed.
    int ExitCode() const { return m_exitCode == EXIT_SUCCESS ? EXIT_SUCCESS : EXIT_FAILURE; }

private:
    static constexpr int kOpen = -1;

    // WM_QUIT also ends any dialog that the page has opened.
    bool Settle(int exitCode) {
        int open = kOpen;
        // The exchange succeeds only while the value is still kOpen, so a later verdict changes
        // nothing and posts no second WM_QUIT.
        return m_exitCode.compare_exchange_strong(open, exitCode) && PostThreadMessageW(m_uiThread, WM_QUIT, 0, 0);
    }

    std::atomic<int> m_exitCode = kOpen;
    // Taken when the object is made, so an Outcome must be constructed on the thread that runs the
    // message loop.
    DWORD m_uiThread = GetCurrentThreadId();
};

// Keeps the time on a thread of its own, because script that loops for ever never returns to the message loop.
class Watchdog {
public:
    // The promise is declared before the future because the thread's start already takes its
    // future from it.
    Watchdog(Outcome& outcome, const std::wstring& folder)
        : m_watch(std::async(std::launch::async, Watch, m_finished.get_future(), std::ref(outcome), folder)) {}
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    // Wakes the thread; then the destructor of m_watch, a future from std::async, blocks until
    // Watch has returned. So the outcome that Watch refers to is not used after this object is
    // gone.
    ~Watchdog() { m_finished.set_value(); }

private:
    static void Watch(const std::future<void>& finished, Outcome& outcome, const std::wstring& folder) {
        if (finished.wait_for(kTimeLimit) == std::future_status::ready)
            return;
        // Does nothing if a verdict stands already, as when the page closed its window in time but
        // the host is slow to wind up.
        outcome.Fail(L"the page did not close its window within " + std::to_wstring(kTimeLimit.count()) + L" seconds");
        // The verdict's WM_QUIT should let the main thread leave its loop. If it is still stuck,
        // say in an endless script, the process is ended about 32 seconds after the start.
        if (finished.wait_for(kTimeToWindUp) == std::future_status::ready)
            return;
        // TerminateProcess runs no destructors, so the folder has to be removed here; files still
        // open may stay.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        TerminateProcess(GetCurrentProcess(), outcome.ExitCode());
    }

    std::promise<void> m_finished;
    std::future<void> m_watch;
};

// As the control's parent it is the notify window, and so sees every page call before the call's handler.
class PageView : public CYBaseWebView {
public:
    explicit PageView(Outcome& outcome) : m_outcome(outcome) {}

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == WEBCODE_WRITE_LOG)
            OnWriteLog(*static_cast<const tagWebCallNMHDR*>(header));
        else if (header->code == WEBCODE_WINDOW_CLOSE)
            m_outcome.Succeed();
        else if (header->code == NM_WEBBROWSEREVENT)
            OnBrowserEvent(*reinterpret_cast<const tagWebEventNMHDR*>(header));
        // The call goes on to the base class whatever was seen here, so watching does not replace
        // the normal handling.
        return CYBaseWebView::OnNotify(wParam, lParam, result);
    }

private:
    // One line for every call, so an absent text makes an empty one.
    static void OnWriteLog(const tagWebCallNMHDR& call) {
        PrintLine(STD_OUTPUT_HANDLE, util::ViewOf(reinterpret_cast<const wchar_t*>(call.p2)));
    }

    void OnBrowserEvent(const tagWebEventNMHDR& event) {
        if (event.event == WEBEVENT_SCRIPTERROR)
            m_outcome.Fail(L"script error: " + event.ScriptErrorText());
        else if (event.event == WEBEVENT_NAVIGATEERROR)
            m_outcome.Fail(L"cannot load " + event.Text(1));
    }

    Outcome& m_outcome;
};

int PressFirstButton(const util::MessageBoxRequest& box) {
    PrintLine(STD_ERROR_HANDLE, L"[" + box.caption + L"] " + box.text);
    // The mask leaves only the button set, without the bits for icon and default button: MB_YESNO
    // | MB_ICONQUESTION is handled as MB_YESNO.
    switch (box.style & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return IDYES;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    case MB_RETRYCANCEL:
        return IDRETRY;
    case MB_CANCELTRYCONTINUE:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

void ShowPage(const std::wstring& path, const std::wstring& folder, Outcome& outcome) {
    // Declared in this order so that the view is destroyed first, then its frame, and the host
    // last.
    SampleHost sample({.folder = folder});
    CWnd frame;
    PageView view(outcome);
    if (!frame.CreateEx(0, nullptr, L"Plinth", WS_POPUP, CRect(), nullptr) ||
        !view.Create(L"", WS_CHILD | WS_VISIBLE, kViewArea, &frame, 0)) {
        outcome.Fail(L"cannot create the web view");
        return;
    }
    // Only a visible page gets the markets that it waits for. Without an area, the frame is in nobody's way.
    frame.ShowWindow(SW_SHOWNOACTIVATE);
    sample.Get<Core>().mainWindow = frame.m_hWnd;
    sample.Get<Notifier>().AddRoot(view);
    view.Navigate(path.c_str());
    // The condition never ends the loop; only the WM_QUIT that comes with a verdict does.
    util::RunMessageLoop([] { return true; });
}

} // namespace

int RunPage(const std::wstring& file) {
    Outcome outcome;
    if (!YKFile::IsExist(file)) {
        outcome.Fail(L"no such file: " + file);
        return outcome.ExitCode();
    }

    const auto presenter = util::SetMessageBoxPresenter(PressFirstButton);
    const auto chooser = util::SetFileChooser([](const util::FileRequest&) { return std::nullopt; });
    // Puts back the presenter and chooser that were set before, on whichever way the function is
    // left.
    const util::ScopeExit attendAgain([&] {
        util::SetMessageBoxPresenter(presenter);
        util::SetFileChooser(chooser);
    });

    // The folder must come before the watchdog: the watchdog's destructor waits for its thread, so
    // the two never remove the folder at the same time.
    const TempFolder folder;
    const Watchdog watchdog(outcome, folder.Path());
    ShowPage(std::filesystem::absolute(file).wstring(), folder.Path(), outcome);
    return outcome.ExitCode();
}

} // namespace host
