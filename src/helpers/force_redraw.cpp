#include <plinth/helpers/system.h>

#include <plinth/frame/messages.h>

void ForceRedrawWindow(HWND window) {
    // A null handle would stand for the whole desktop.
    if (!IsWindow(window))
        return;
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        ForceRedrawWindow(child);
        PostMessageW(child, MSG_FORCEREDRAW, 0, 0);
    }
}
