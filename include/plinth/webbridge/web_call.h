// One call from a page, as the bridge's handlers and its notify window see it.
#pragma once

#include <plinth/base.h>

#include <string>

// Notification codes that matter outside the keyword table. These six have no handler: only a notify window answers.
inline constexpr UINT WEBCODE_CREATE_WORKTABLE = 232;
inline constexpr UINT WEBCODE_WORKTABLE_INIT_ENV = 233;
inline constexpr UINT WEBCODE_GET_POPXML = 253;
inline constexpr UINT WEBCODE_MARKETLIST_CHANGED = 298;
inline constexpr UINT WEBCODE_VIEW_CHANGED = 299;
inline constexpr UINT WEBCODE_BLOCK_CHANGED = 300;
// These three have no keyword: only a derived class raises them.
inline constexpr UINT WEBCODE_BROWSER = 100;
inline constexpr UINT WEBCODE_PREPARE_HOLDINGS = 200;
inline constexpr UINT WEBCODE_GET_HOLDINGS = 201;
// "G_View_PrevNextStock" has one code for each of its arguments.
inline constexpr UINT WEBCODE_PREVIOUS_STOCK = 216;
inline constexpr UINT WEBCODE_NEXT_STOCK = 217;
inline constexpr UINT WEBCODE_CURRENT_STOCK = 218;
inline constexpr UINT WEBCODE_WINDOW_CLOSE = 229;
inline constexpr UINT WEBCODE_WRITE_LOG = 311;

// The WM_NOTIFY code with which the bridge asks the window that holds its page to close.
inline constexpr UINT NM_WEBWINDOWCLOSE = static_cast<UINT>(-97);

// The sizes, in characters, of the two fixed reply buffers.
inline constexpr size_t WEBREPLY_BUFFER_SIZE = 1024;
inline constexpr size_t WEBREPLY_SHORT_BUFFER_SIZE = 16;

// The lParam of the WM_NOTIFY that a notify window gets; a nonzero answer keeps the handler from running.
struct tagWebCallNMHDR : NMHDR {
    // Where the reply goes, fixed for each keyword: a CString, a zeroed buffer or a tagWebReplyBuf.
    ULONG_PTR p1;
    // The first argument, which may be null; for the "C_" keywords a tagWebTextTriple.
    ULONG_PTR p2;
    ULONG_PTR p3;
};
PLINTH_ASSERT_SIZE32(tagWebCallNMHDR, 24);
// A derived record has no offsetof; with the header at 12 bytes the size pins p1 to p3 at 12, 16 and 20.
PLINTH_ASSERT_SIZE32(NMHDR, 12);

// What the bridge sends with NM_WEBWINDOWCLOSE.
struct tagWebCloseNMHDR : NMHDR {
    ULONG_PTR reserved[2];
};
PLINTH_ASSERT_SIZE32(tagWebCloseNMHDR, 20);

struct tagWebTextTriple {
    std::wstring first;
    std::wstring second;
    std::wstring third;
};

// For replies of unbounded size: get a block from `allocate`, and leave it in `buffer` with the terminated text.
struct tagWebReplyBuf {
    wchar_t* buffer;
    void (*allocate)(void** out, int bytes);
};
PLINTH_ASSERT_SIZE32(tagWebReplyBuf, 8);
PLINTH_ASSERT_OFFSET32(tagWebReplyBuf, allocate, 4);
