// The proxy through which WinINet, and so the embedded browser, reaches the internet.
#pragma once

#include <classlib/base.h>

// Sets the proxy ("host:port") in the user's internet settings; a null or empty text means a direct connection. With a
// test URL, that page is fetched through the proxy with the user name and password, which WinINet then remembers.
// Answers 1, or 0 when the setting or the fetch fails.
UTIL_API int SetWinetProxy(const char* proxy, const char* userName, const char* password, const char* testUrl);

// Stores the proxy of the internet settings. Answers 0 when there is none or it does not fit.
UTIL_API int GetWinetProxy(char* proxy, int room);
