// The host's table MODID_HOSTCORE: its main window, version, guide, debug output and plug-in commands.
#pragma once

#include <plinth/frame/module_ids.h>

struct tagClientVersion {
    DWORD major;
    DWORD minor;
    DWORD build;
    BYTE hostData[188];
};
PLINTH_ASSERT_SIZE(tagClientVersion, 200);
PLINTH_ASSERT_OFFSET(tagClientVersion, minor, 4);
PLINTH_ASSERT_OFFSET(tagClientVersion, build, 8);

// What the value of a debug message is.
enum DebugValueKind : int {
    DEBUGVALUE_TEXT = 0,
    DEBUGVALUE_INT_PTR = 1,
    DEBUGVALUE_DOUBLE_PTR = 3,
    DEBUGVALUE_POINT_PTR = 4,
    DEBUGVALUE_RECT_PTR = 5,
    DEBUGVALUE_WINDOW = 6,
    DEBUGVALUE_NUMBER = 7,
};

struct _IHostCore {
    static constexpr DWORD kModuleId = MODID_HOSTCORE;

    ULONG_PTR cbSize;
    long (*GetMainWnd)(HWND* window);
    long (*GetClientVersion)(tagClientVersion* version);
    long (*ShowGuide)(long number, long show);
    // The texts and the value are the caller's and valid only during the call.
    long (*OutputDebugMsg)(const wchar_t* title, const void* value, DebugValueKind kind);
    long (*DoPluginCmd)(const wchar_t* plugin, const wchar_t* command, const wchar_t* parameter);
};
