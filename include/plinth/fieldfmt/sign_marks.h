// The small pictograms that mark rows and cells of quote lists and reports.
#pragma once

#include <plinth/base.h>

// Types of marks. Those without a comment have only sub-type 0.
inline constexpr char SIGN_RING = 0;
inline constexpr char SIGN_CROSS = 1;
inline constexpr char SIGN_DIAMOND = 2;
inline constexpr char SIGN_CHEVRONS = 3; // 0 up, 1 left, 2 right
inline constexpr char SIGN_BOX = 4;
inline constexpr char SIGN_TREND = 5; // As the arrows, but in the current scheme's up and down colours.
inline constexpr char SIGN_ARROW = 6; // 0 down, 1 its outline, 2 up, 3 its outline, 4 both, in green and red
inline constexpr char SIGN_EMBLEM = 100;

// Where a mark goes in its rectangle; without flags, top left.
inline constexpr int SIGNPOS_HCENTER = 1;
inline constexpr int SIGNPOS_END = 2; // Right and bottom, each unless it is centred that way.
inline constexpr int SIGNPOS_VCENTER = 4;

class PLINTH_API YKDRAWFUNEX {
public:
    YKDRAWFUNEX();
    YKDRAWFUNEX(const YKDRAWFUNEX& other);
    YKDRAWFUNEX& operator=(const YKDRAWFUNEX& other);
    virtual ~YKDRAWFUNEX();

    // (x, y) is the top left pixel. An unknown mark draws nothing and measures 0 x 0.
    static void DrawYkSignEx(HDC dc, int x, int y, char type, char subType, COLORREF colour, int reserved);
    static void GetYkSignExSize(char type, char subType, SIZE* size);
    // Draws sub-type 0, placed by SIGNPOS_ flags.
    static void DrawYkRptRadSign(HDC dc, const RECT* rect, COLORREF colour, BYTE type, int flags);
};
