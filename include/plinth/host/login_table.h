// The host's table MODID_LOGINCOMM: logins and speed tests of the broker's servers and the terminal's own.
#pragma once

#include <plinth/frame/module_ids.h>

struct _ILoginCommFuns {
    static constexpr DWORD kModuleId = MODID_LOGINCOMM;

    ULONG_PTR cbSize;
    long (*LoginQSSrv)(HWND window, __int64 value);
    long (*LoginYKSrv)(HWND window, __int64 value);
    long (*DataSpeedYKSrv)(HWND window);
    long (*DataSpeedQSSrv)(HWND window);
};
