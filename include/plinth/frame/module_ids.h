// The IDs under which service tables are asked for.
#pragma once

#include <plinth/base.h>

// This library's tables.
inline constexpr DWORD MODID_CONFIG = 0x1000001;
inline constexpr DWORD MODID_CALCFIELD = 0x1000005;

// The host's tables.
inline constexpr DWORD MODID_HOSTCORE = 0;
inline constexpr DWORD MODID_MAINMARKET = 0x1000000;
inline constexpr DWORD MODID_DATA = 0x1000002;
inline constexpr DWORD MODID_DYNWARN = 0x1000003;
inline constexpr DWORD MODID_SMARTKB = 0x1000006;
inline constexpr DWORD MODID_EMBEDTRADE = 0x1000008;
inline constexpr DWORD MODID_DRAWLINE = 0x1000009;
inline constexpr DWORD MODID_LOGINCOMM = 0x100000e;
