#include <plinth/helpers/logs.h>

#include "frame/host_services.h"

#include <plinth/host/core_table.h>

namespace {

void Output(const wchar_t* title, const void* value, DebugValueKind kind) {
    plinth::HostCall(plinth::HostTable<_IHostCore>(), &_IHostCore::OutputDebugMsg, title, value, kind);
}

} // namespace

void OutputDebugMsg(const wchar_t* title) {
    OutputDebugMsg(title, L"");
}

void OutputDebugMsg(const wchar_t* title, const wchar_t* text) {
    Output(title, text, DEBUGVALUE_TEXT);
}

void OutputDebugMsg(const wchar_t* title, int value) {
    Output(title, &value, DEBUGVALUE_INT_PTR);
}

void OutputDebugMsg(const wchar_t* title, double value) {
    Output(title, &value, DEBUGVALUE_DOUBLE_PTR);
}

void OutputDebugMsg(const wchar_t* title, tagPOINT point) {
    Output(title, &point, DEBUGVALUE_POINT_PTR);
}

void OutputDebugMsg(const wchar_t* title, tagRECT rect) {
    Output(title, &rect, DEBUGVALUE_RECT_PTR);
}

void OutputDebugMsg(const wchar_t* title, HWND window) {
    Output(title, window, DEBUGVALUE_WINDOW);
}

void OutputDebugMsg(const wchar_t* title, unsigned long value) {
    Output(title, ULongToPtr(value), DEBUGVALUE_NUMBER);
}
