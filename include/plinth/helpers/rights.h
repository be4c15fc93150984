// Questions about the user's rights. Each asks the host's account object afresh; without one, no right is held.
#pragma once

#include <plinth/helpers/commodity_key.h>
#include <plinth/host/account.h>

// `mode` is RIGHTSMODE_ANY or RIGHTSMODE_ALL.
PLINTH_API bool CheckRights(short* ids, short count, char mode);
PLINTH_API bool CheckTempRights(short* ids, short count, char mode);
PLINTH_API bool CheckRight(short id);
PLINTH_API bool CheckTempRights(short id);

// Answers how many rights open the market, and writes them only if all fit. A room of 32 always suffices.
PLINTH_API int GetRightsForExch(unsigned char market, short* ids, short room);
// Whether the user may see any, or all, of the markets.
PLINTH_API bool CheckRightsForExch(unsigned char* markets, short count, char mode);
PLINTH_API bool CheckRightsForExch(unsigned char market);
// Level-2 quotes exist only for the two mainland exchanges, and not for indexes.
PLINTH_API bool CheckL2Right(const tagYCommodityReference* key);

// The highest LarkEye level that the user holds, 0 to 3.
PLINTH_API int GetLarkEyeRights();
PLINTH_API int GetHideFuncObjCflg();
// Without regard to case.
PLINTH_API bool IsLarkenEyeFormula(wchar_t* name);
