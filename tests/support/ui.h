// Driving real windows from a test, and answering in the user's place.
#pragma once

#include <classlib/file_dialog.h>
#include <classlib/wnd.h>
#include <util/message_box.h>

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

void PrintTo(const CRect& rect, std::ostream* out);

namespace test {

// Delivers the messages that are waiting.
void PumpMessages();
// Delivers messages until the condition holds; false if it still does not after half a minute.
[[nodiscard]] bool PumpUntil(const std::function<bool()>& condition);

// Runs the action from inside the next message loop, which is how a test acts on a modal dialog.
void WhenPumping(std::function<void()> action);

// A press and a release of the left button at a client point.
void Click(const CWnd& window, CPoint point);
// What the window shows at a client point once it has painted.
COLORREF PixelAt(const CWnd& window, CPoint point);

// Puts the pointer at a screen point for a while. The pointer outlives the process, and one left over the place where
// the next test's window appears sends that window mouse moves of its own, which end a drag.
class CursorAt {
public:
    explicit CursorAt(POINT point) {
        ::GetCursorPos(&m_before);
        ::SetCursorPos(point.x, point.y);
    }
    ~CursorAt() { ::SetCursorPos(m_before.x, m_before.y); }
    CursorAt(const CursorAt&) = delete;
    CursorAt& operator=(const CursorAt&) = delete;

private:
    POINT m_before{};
};

// A top-level window without a border, to put the window under test into. Only a *UiTest may show it.
class Frame : public CWnd {
public:
    explicit Frame(DWORD style = 0, const CRect& rect = {100, 100, 700, 500});

    std::vector<NMHDR> notifications;
    std::vector<WPARAM> commands;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

// While it lives, message boxes are recorded instead of shown. They get the answers in turn, and then IDOK.
class MessageBoxes {
public:
    explicit MessageBoxes(std::deque<int> scripted = {});
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;
    ~MessageBoxes();

    std::deque<int> answers;
    std::vector<util::MessageBoxRequest> shown;

private:
    util::MessageBoxPresenter m_previous;
};

// While it lives, file dialogs are recorded instead of shown. The user picks `path`, or cancels when there is none.
class FileChoice {
public:
    explicit FileChoice(std::optional<std::wstring> chosen);
    FileChoice(const FileChoice&) = delete;
    FileChoice& operator=(const FileChoice&) = delete;
    ~FileChoice();

    std::optional<std::wstring> path;
    std::vector<util::FileRequest> asked;

private:
    util::FileChooser m_previous;
};

} // namespace test
