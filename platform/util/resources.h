// Strings of the current resource module.
#pragma once

#include <classlib/base.h>

#include <string>

// Empty when there is no such string.
UTIL_API std::wstring YkLoadString(UINT id);
