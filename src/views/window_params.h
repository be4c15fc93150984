// The parameters that mean the same for every function object with a window. A missing record is never touched.
#pragma once

#include <classlib/wnd.h>

namespace plinth {

// Stores the rectangle of a tagRectParam and moves the window there. A short record does nothing.
void SetRectParam(CWnd& window, RECT& objectRect, void* value);
void SetFocusParam(CWnd& window, void* value);

// Fills a tagRectParam: OBJR_OK, or OBJR_BADARG for a missing or short one.
long GetRectParam(const RECT& rect, void* value);
// Both answer OBJR_OK.
long GetVisibleParam(const CWnd& window, void* value);
long GetHwndParam(const CWnd& window, void* value);

} // namespace plinth
