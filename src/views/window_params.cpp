#include "views/window_params.h"

#include "funcobj/param_records.h"

#include <plinth/frame/results.h>

namespace plinth {

void SetRectParam(CWnd& window, RECT& objectRect, void* value) {
    if (const auto* record = SizedRecord<tagRectParam>(value)) {
        objectRect = record->rect;
        window.MoveWindow(record->rect);
    }
}

void SetFocusParam(CWnd& window, void* value) {
    if (const auto* record = static_cast<tagFocusParam*>(value); record && record->focus)
        window.SetFocus();
}

long GetRectParam(const RECT& rect, void* value) {
    auto* record = SizedRecord<tagRectParam>(value);
    if (!record)
        return OBJR_BADARG;
    record->rect = rect;
    return OBJR_OK;
}

long GetVisibleParam(const CWnd& window, void* value) {
    if (auto* record = static_cast<tagVisibleParam*>(value))
        record->visible = window.IsWindowVisible() ? TRUE : FALSE;
    return OBJR_OK;
}

long GetHwndParam(const CWnd& window, void* value) {
    if (value)
        *static_cast<HWND*>(value) = window.m_hWnd;
    return OBJR_OK;
}

} // namespace plinth
