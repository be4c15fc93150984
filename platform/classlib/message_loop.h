// Taking messages from the thread's queue the way window objects expect it.
#pragma once

#include <classlib/base.h>

#include <functional>

namespace util {

// Offers a queued message to PreTranslateMessage of its window's object, then of each parent's, and dispatches it
// unless one of them takes it.
UTIL_API void DeliverMessage(MSG& message);

// Waits for the next message. False for WM_QUIT, which is put back so that every enclosing loop ends too.
UTIL_API bool NextMessage(MSG& message);

// Delivers messages for as long as `keepRunning` holds and nobody asks the program to quit.
UTIL_API void RunMessageLoop(const std::function<bool()>& keepRunning);

} // namespace util
