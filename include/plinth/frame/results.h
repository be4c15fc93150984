// The result codes of operations that cross a module boundary.
#pragma once

inline constexpr long OBJR_OK = 1;
inline constexpr long OBJR_NOTDONE = 2; // The user cancelled, or the operation was not carried out.
inline constexpr long OBJR_FAILED = 0;
inline constexpr long OBJR_ERROR = -1; // Failed, not found, bad mode or bad buffer.
inline constexpr long OBJR_NOMEMORY = -2;
inline constexpr long OBJR_NOCONFIG = -3;     // The configuration service or the host's login service is missing.
inline constexpr long OBJR_NOSERVICE = -5;    // Another host service is missing.
inline constexpr long OBJR_NOTSUPPORTED = -6; // The slot or parameter is not offered.
inline constexpr long OBJR_BADARG = -7;       // An argument is missing, zero or short.
inline constexpr long OBJR_TOOMANYFIELDS = -8;
inline constexpr long OBJR_NOTHANDLED = -10; // The caller falls back to the base class.
inline constexpr long OBJR_BADINDEX = -2100;
