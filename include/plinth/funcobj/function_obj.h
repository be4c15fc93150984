// The interface through which the host and other modules drive every view, dialog and page bridge of the terminal.
#pragma once

#include <plinth/funcobj/combo_param.h>

class CFunctionObj;

using ObjCallbackFunc = long (*)(LONG_PTR context, void* data, CFunctionObj* sender);
using ObjListenerFunc = long (*)(unsigned eventId, CFunctionObj* listener, void* data, CFunctionObj* sender);

inline constexpr unsigned OBJEVENT_ALL = 0;         // Registers a listener for every event.
inline constexpr unsigned OBJEVENT_RELEASED = 2;    // data: the object itself
inline constexpr unsigned OBJEVENT_BUILDMENU = 3;   // data: tagBuildMenuEvent
inline constexpr unsigned OBJEVENT_MENUCOMMAND = 4; // data: the command ID itself

// A listener appends its items, numbered from nextCommandId, and advances that.
struct tagBuildMenuEvent {
    HMENU menu;
    WORD nextCommandId;
    CFunctionObj* view;
};
PLINTH_ASSERT_SIZE32(tagBuildMenuEvent, 12);
PLINTH_ASSERT_OFFSET32(tagBuildMenuEvent, view, 8);

struct tagObjStartup {
    HWND parentWindow;
    RECT rect;
    BYTE viewFlag;
    tagComboParam parameters;
};
PLINTH_ASSERT_SIZE32(tagObjStartup, 36);
PLINTH_ASSERT_OFFSET32(tagObjStartup, rect, 4);
PLINTH_ASSERT_OFFSET32(tagObjStartup, viewFlag, 20);
PLINTH_ASSERT_OFFSET32(tagObjStartup, parameters, 24);

// It has no virtual destructor: an object is deleted by whoever created it, as what it really is.
class PLINTH_API CFunctionObj {
public:
    virtual long GetFunctionID() = 0;
    // `id` is one of the IDOBJP_ parameters, which says what `value` points at. The record stays the caller's.
    virtual long SetParam(unsigned long id, void* value) = 0;
    virtual long GetParam(unsigned long id, void* value) = 0;
    virtual long StartUp(tagObjStartup* startup) = 0;
    virtual long Execute(wchar_t* command) = 0;
    virtual long OnDataPrepared(const void* reply) = 0;
    virtual long RequestData(void* request) = 0;
    virtual long SetCallback(unsigned long eventId, LONG_PTR context, ObjCallbackFunc callback) = 0;
    virtual long DeleteCallback(unsigned long eventId, LONG_PTR context, ObjCallbackFunc callback) = 0;
    // A plain call from the host, not a window procedure of the system.
    virtual LRESULT YkWindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual long Draw(HDC dc) = 0;
    virtual void RefreshView(bool all) = 0;
    virtual long RegisterListener(CFunctionObj* listener, unsigned eventId) = 0;
    virtual long UnRegisterListener(CFunctionObj* listener, unsigned eventId) = 0;
    virtual long ListenerFunc(unsigned eventId, void* data, CFunctionObj* sender) = 0;
    virtual ObjListenerFunc GetListenerFuncAddr() = 0;
    virtual int PreTranslateMsgHook(CFunctionObj* hooked, MSG* message) = 0;
    virtual int YkObjPreTranslateMsg(MSG* message) = 0;

protected:
    CFunctionObj() = default;
    CFunctionObj(const CFunctionObj&) = default;
    CFunctionObj& operator=(const CFunctionObj&) = default;
    ~CFunctionObj() = default;
};
