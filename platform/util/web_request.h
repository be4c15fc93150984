// The records of a download through a web control window.
#pragma once

#include <classlib/base.h>

#include <cstddef>

inline constexpr BYTE WEBREQ_WHOLE_URL = 0;
inline constexpr BYTE WEBREQ_SPLIT_URL = 1;

struct tagwrReqMsg {
    WORD reserved;
    HWND notifyWnd; // Gets MSG_WEBREQCOMPLETE; the control's parent when null.
    BYTE mode;
    BYTE secure;            // Split mode: nonzero to use TLS.
    wchar_t function[1024]; // Comes back in the response.
    wchar_t extra[129];     // The caller's own.
    wchar_t url[512];       // The whole address, or in split mode the server.
    // The other parts of a split address: the request goes to directory "/" segment.
    WORD port;
    wchar_t directory[1025];
    const char* segment; // UTF-8; read during ReqWebURL only.
    DWORD segmentSize;   // With its terminator.
};

struct tagwrRspMsg {
    DWORD request;
    long result; // The HTTP status, negated unless it means success; -1 when no whole answer came.
    wchar_t function[130];
    const wchar_t* text; // Never null.
};

#ifndef _WIN64
static_assert(sizeof(tagwrReqMsg) == 5400 && offsetof(tagwrReqMsg, notifyWnd) == 4 &&
              offsetof(tagwrReqMsg, mode) == 8 && offsetof(tagwrReqMsg, function) == 10 &&
              offsetof(tagwrReqMsg, extra) == 2058 && offsetof(tagwrReqMsg, url) == 2316 &&
              offsetof(tagwrReqMsg, port) == 3340 && offsetof(tagwrReqMsg, directory) == 3342 &&
              offsetof(tagwrReqMsg, segment) == 5392 && offsetof(tagwrReqMsg, segmentSize) == 5396);
static_assert(offsetof(tagwrRspMsg, result) == 4 && offsetof(tagwrRspMsg, function) == 8 &&
              offsetof(tagwrRspMsg, text) == 268);
#endif
