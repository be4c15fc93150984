// The host's table MODID_MAINMARKET: its notifier, its object factory and its command interpreter.
#pragma once

#include <plinth/frame/module_ids.h>

class CFunctionObj;

// Objects that the factory shares.
inline constexpr DWORD CLASSID_ACCOUNT = 0x100000a;
inline constexpr DWORD CLASSID_MAIL = 0x100000d;
// Objects that it creates.
inline constexpr DWORD CLASSID_CHART = 0x1010403;
inline constexpr DWORD CLASSID_SELECT_BLOCK = 0x1010832;
inline constexpr DWORD CLASSID_ADD_TO_BLOCK = 0x1010835;
inline constexpr DWORD CLASSID_DELETE_FROM_BLOCK = 0x1010845;
inline constexpr DWORD CLASSID_SELECT_FORMULA = 0x10108A0;
inline constexpr DWORD CLASSID_APPLY_FORMULA = 0x10108A9;

struct tagYkTimerInfo {
    DWORD cbSize = sizeof(tagYkTimerInfo);
    UINT id = 0;     // With 0 the host assigns one.
    UINT elapse = 0; // Milliseconds.
    CFunctionObj* owner = nullptr;
    DWORD reserved = 0;
};
PLINTH_ASSERT_SIZE32(tagYkTimerInfo, 20);
PLINTH_ASSERT_OFFSET(tagYkTimerInfo, elapse, 8);
PLINTH_ASSERT_OFFSET32(tagYkTimerInfo, owner, 12);
PLINTH_ASSERT_OFFSET32(tagYkTimerInfo, reserved, 16);

#pragma pack(push, 1)
struct tagViewListItem {
    BYTE flag;
    wchar_t firstText[32];
    wchar_t secondText[56];
};
#pragma pack(pop)
PLINTH_ASSERT_SIZE(tagViewListItem, 177);
PLINTH_ASSERT_OFFSET(tagViewListItem, firstText, 1);
PLINTH_ASSERT_OFFSET(tagViewListItem, secondText, 65);

struct _INotifierFuncs {
    ULONG_PTR cbSize;
    // Carried out before it returns, so the words may point at the caller's data.
    long (*SendComboCmd)(UINT message, WPARAM wParam, LPARAM lParam);
    long (*PostMsg)(UINT message, WPARAM wParam, LPARAM lParam);
    // Ticks reach the owner's YkWindowProc as MSG_OBJTIMER until the timer is killed.
    long (*SetTimer)(tagYkTimerInfo* timer);
    long (*KillTimer)(UINT id);
    long (*ObjReleased)(CFunctionObj* object);
    // The view stays the host's.
    long (*GetActiveView)(CFunctionObj** view);
};

struct _IObjFactoryFuncs {
    ULONG_PTR cbSize;
    // A created object goes back through ReleaseObj; a shared one may.
    long (*CreateObj)(DWORD classId, CFunctionObj** object, CFunctionObj* parent);
    long (*GetSharedObj)(DWORD classId, CFunctionObj** object, long create, long reserved);
    long (*ReleaseObj)(CFunctionObj* object);
    bool (*IsObjAlive)(CFunctionObj* object);
    // Writes at most `room` views from items[first] on and answers how many.
    long (*GetViewList)(long first, tagViewListItem* items, long room);
    bool (*IsOnline)();
    // A registered page bridge is handed the data replies until it is unregistered.
    long (*RegisterWebCtrl)(CFunctionObj* process);
    long (*UnregisterWebCtrl)(CFunctionObj* process);
};

struct _ICommandFuncs {
    ULONG_PTR cbSize;
    long (*ExecCommand)(const wchar_t* command);
};

struct _IMarketIntra {
    static constexpr DWORD kModuleId = MODID_MAINMARKET;

    ULONG_PTR cbSize;
    // Any of the three may be missing.
    _INotifierFuncs* pNotifier;
    _IObjFactoryFuncs* pFactory;
    _ICommandFuncs* pCommand;
};
