// Debug output, the log of the user's operations, and the upload of logs. None of these reports a failure.
#pragma once

#include <plinth/base.h>

// Hand a title and a value to the host's debug output.
PLINTH_API void OutputDebugMsg(const wchar_t* title);
PLINTH_API void OutputDebugMsg(const wchar_t* title, const wchar_t* text);
PLINTH_API void OutputDebugMsg(const wchar_t* title, int value);
PLINTH_API void OutputDebugMsg(const wchar_t* title, double value);
PLINTH_API void OutputDebugMsg(const wchar_t* title, tagPOINT point);
PLINTH_API void OutputDebugMsg(const wchar_t* title, tagRECT rect);
PLINTH_API void OutputDebugMsg(const wchar_t* title, HWND window);
PLINTH_API void OutputDebugMsg(const wchar_t* title, unsigned long value);

// Appends a line to the user's UserOpLog.log, if the setting SomeCfg/UserOPLog says so. The code is cut to 31 bytes
// and the text to 255.
PLINTH_API void WriteOPLog(const wchar_t* code, const wchar_t* text);

// Despite its name, writes the local time as yyyymmddhhmmss, into 15 characters.
PLINTH_API void CreateUpFileMd5(char* buffer);

// Each packs a log into a zip file beside it, deletes the log and hands the zip file to the host. An empty log is only
// deleted, and one that cannot be packed stays.
PLINTH_API void CheckInUserOpLog();
PLINTH_API void CheckInContactLog();
PLINTH_API void CheckInMailLog();
