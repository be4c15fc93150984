// Helpers over Windows itself: the shell's folders, repainting, and the proxy.
#pragma once

#include <plinth/base.h>

// Replace a leading folder macro such as "$APPDATA\" with that folder. The path stays as it is when it has no known
// macro, or when the result would not fit into `room` characters, the terminator included.
PLINTH_API void YkGetFullPathA(char* path, int room);
PLINTH_API void YkGetFullPathW(wchar_t* path, int room);

// Lets the user choose a folder. 1 when its path was written to `path`, which holds MAX_PATH characters; otherwise 0.
PLINTH_API int BrowseFolder(HWND owner, const wchar_t* title, wchar_t* path);

// Repaints the window and all below it at once, and posts MSG_FORCEREDRAW to those below.
PLINTH_API void ForceRedrawWindow(HWND window);

#pragma pack(push, 1)
struct _tagProxyInfo {
    char host[64];
    long port;
    BYTE authenticate;
    BYTE reserved[4];
    char userName[259];
    char password[259];
};
#pragma pack(pop)
PLINTH_ASSERT_OFFSET(_tagProxyInfo, port, 64);
PLINTH_ASSERT_OFFSET(_tagProxyInfo, authenticate, 68);
PLINTH_ASSERT_OFFSET(_tagProxyInfo, userName, 73);
PLINTH_ASSERT_OFFSET(_tagProxyInfo, password, 332);

// Takes the proxy from the record. Any other mode keeps the system's.
inline constexpr BYTE PROXYMODE_GIVEN = 3;

// Without a record, connections are direct. With authentication, the proxy is proved by fetching the page that the
// global setting Proxy/TestUrl names. 1 on success, otherwise 0.
PLINTH_API int YkSetWinetProxy(unsigned char mode, _tagProxyInfo* info);
