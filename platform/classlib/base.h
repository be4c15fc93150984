// What every header of util.dll starts from: the Unicode Windows API and the export mark.
#pragma once

// Windows renames members such as CreateFont and SendMessage by this switch, so all modules must agree on it.
#if defined(_WINDOWS_) && !defined(UNICODE)
#error "Define UNICODE before including <windows.h>"
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>

#ifdef util_EXPORTS
#define UTIL_API __declspec(dllexport)
#else
#define UTIL_API __declspec(dllimport)
#endif
