#include <classlib/message_loop.h>

#include <classlib/boundary.h>
#include <classlib/wnd.h>

namespace util {
namespace {

// An owner is not asked: the keys of a pop-up are none of its business.
HWND ParentOfChild(HWND window) {
    return ::GetWindowLongW(window, GWL_STYLE) & WS_CHILD ? ::GetParent(window) : nullptr;
}

bool PreTranslate(MSG& message) {
    for (HWND window = message.hwnd; window; window = ParentOfChild(window)) {
        CWnd* object = CWnd::FromHandlePermanent(window);
        if (object && Guarded(FALSE, [&] { return object->PreTranslateMessage(&message); }))
            return true;
    }
    return false;
}

} // namespace

void DeliverMessage(MSG& message) {
    if (PreTranslate(message))
        return;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

bool NextMessage(MSG& message) {
    const BOOL received = ::GetMessageW(&message, nullptr, 0, 0);
    if (received == 0)
        ::PostQuitMessage(static_cast<int>(message.wParam));
    return received > 0;
}

void RunMessageLoop(const std::function<bool()>& keepRunning) {
    for (MSG message{}; keepRunning() && NextMessage(message);)
        DeliverMessage(message);
}

} // namespace util
