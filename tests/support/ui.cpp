#include "support/ui.h"

#include <classlib/message_loop.h>

#include <map>

void PrintTo(const CRect& rect, std::ostream* out) {
    *out << '(' << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ')';
}

namespace test {

void PumpMessages() {
    for (MSG message{}; ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
        util::DeliverMessage(message);
}

bool PumpUntil(const std::function<bool()>& condition) {
    constexpr ULONGLONG kPatienceMs = 30'000;
    constexpr DWORD kPollMs = 10;
    const ULONGLONG deadline = ::GetTickCount64() + kPatienceMs;
    for (PumpMessages(); !condition(); PumpMessages()) {
        if (::GetTickCount64() > deadline)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    }
    return true;
}

namespace {

std::map<UINT_PTR, std::function<void()>>& Waiting() {
    static std::map<UINT_PTR, std::function<void()>> waiting;
    return waiting;
}

// A plain function, not a lambda: on 32 bits a timer procedure is __stdcall, which a lambda cannot be.
void CALLBACK RunWaiting(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    if (const auto entry = Waiting().extract(timer))
        entry.mapped()();
}

} // namespace

void WhenPumping(std::function<void()> action) {
    Waiting()[::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, RunWaiting)] = std::move(action);
}

void Click(const CWnd& window, CPoint point) {
    const HWND handle = window.m_hWnd; // The press may delete the object.
    ::SendMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    ::SendMessageW(handle, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

COLORREF PixelAt(const CWnd& window, CPoint point) {
    ::RedrawWindow(window.m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return ::GetPixel(CClientDC(&window), point.x, point.y);
}

Frame::Frame(DWORD style, const CRect& rect) {
    CreateEx(0, nullptr, L"Frame", style | WS_POPUP, rect, nullptr);
}

BOOL Frame::OnNotify(WPARAM, LPARAM lParam, LRESULT*) {
    notifications.push_back(*reinterpret_cast<const NMHDR*>(lParam));
    return TRUE;
}

BOOL Frame::OnCommand(WPARAM wParam, LPARAM) {
    commands.push_back(wParam);
    return TRUE;
}

MessageBoxes::MessageBoxes(std::deque<int> scripted) : answers(std::move(scripted)) {
    m_previous = util::SetMessageBoxPresenter([this](const util::MessageBoxRequest& box) {
        shown.push_back(box);
        if (answers.empty())
            return IDOK;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    });
}

MessageBoxes::~MessageBoxes() {
    util::SetMessageBoxPresenter(m_previous);
}

FileChoice::FileChoice(std::optional<std::wstring> chosen) : path(std::move(chosen)) {
    m_previous = util::SetFileChooser([this](const util::FileRequest& request) {
        asked.push_back(request);
        return path;
    });
}

FileChoice::~FileChoice() {
    util::SetFileChooser(m_previous);
}

} // namespace test
