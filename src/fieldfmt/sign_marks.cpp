/*
 * Draws small signs pixel by pixel from a table of character pictures and reports their sizes. A
 * type and a subtype together pick a picture, and drawing and measuring share FindMark, so they
 * agree on which pairs exist. Inks turns a picture character into a colour. The rectangle variant
 * measures first, works out the top left corner from its flags and then draws from there.
 */
#include <plinth/fieldfmt/sign_marks.h>

#include "fieldfmt/colors.h"
#include "frame/host_services.h"
#include "frame/settings.h"

#include <classlib/boundary.h>
#include <util/draw.h>

#include <algorithm>
#include <string_view>

namespace {

constexpr char kBlank = '.';
constexpr char kRowBreak = ' ';

// X is the caller's colour, U and D the up and down colours, R red and G green.
struct Mark {
    char type;
    char subType;
    // Rows from top to bottom, with one space between them and none after the last, which would
    // add a row to the height. The rows of a picture must be equally long, because the width is
    // taken from the first.
    std::string_view rows;

    // In "...X... .XXXXX. ...X..." the first space is at index 7, so the width is 7, and two
    // spaces make the height 3.
    constexpr LONG Width() const { return static_cast<LONG>(rows.find(kRowBreak)); }
    constexpr LONG Height() const { return static_cast<LONG>(std::ranges::count(rows, kRowBreak)) + 1; }
};

// clang-format off
constexpr Mark kMarks[] = {
    {SIGN_RING,     0, "...X... ..XXX.. .X...X. XX...XX .X...X. ..XXX.. ...X..."},
    {SIGN_CROSS,    0, "...X... ...X... ...X... XXXXXXX ...X... ...X... ...X..."},
    {SIGN_DIAMOND,  0, "...X... .XXXXX. .XXXXX. XXXXXXX .XXXXX. .XXXXX. ...X..."},
    {SIGN_CHEVRONS, 0, "...X... ..XXX.. .XXXXX. XXXXXXX ..XXX.. .XXXXX. XXXXXXX"},
    {SIGN_CHEVRONS, 1, "...X..X ..XX.XX .XXXXXX XXXXXXX .XXXXXX ..XX.XX ...X..X"},
    {SIGN_CHEVRONS, 2, "X..X... XX.XX.. XXXXXX. XXXXXXX XXXXXX. XX.XX.. X..X..."},
    {SIGN_BOX,      0, "XXXXXXX X.....X X.XXX.X X.....X X.XXX.X X.....X XXXXXXX"},
    {SIGN_TREND,    0, "..DDD.. ..DDD.. ..DDD.. DDDDDDD .DDDDD. D.DDD.D DD.D.DD"},
    {SIGN_TREND,    1, "..DDD.. ..D.D.. ..D.D.. DD...DD .D...D. D.D.D.D DD.D.DD"},
    {SIGN_TREND,    2, "UU.U.UU U.UUU.U .UUUUU. UUUUUUU ..UUU.. ..UUU.. ..UUU.."},
    {SIGN_TREND,    3, "UU.U.UU U.U.U.U .U...U. UU...UU ..U.U.. ..U.U.. ..UUU.."},
    {SIGN_TREND,    4, "UU.U.UU U.UUU.U .UUUUU. ..D.U.. .DDDDD. D.DDD.D DD.D.DD"},
    {SIGN_ARROW,    0, "..XXX.. ..XXX.. ..XXX.. XXXXXXX .XXXXX. ..XXX.. ...X..."},
    {SIGN_ARROW,    1, "..XXX.. ..X.X.. ..X.X.. XX...XX .X...X. ..X.X.. ...X..."},
    {SIGN_ARROW,    2, "...X... ..XXX.. .XXXXX. XXXXXXX ..XXX.. ..XXX.. ..XXX.."},
    {SIGN_ARROW,    3, "...X... ..X.X.. .X...X. XX...XX ..X.X.. ..X.X.. ..XXX.."},
    {SIGN_ARROW,    4, "..GGG.. ..GGG.. ..GGG.. GGGGGGG .GGGGG. ..GGG.. ...G... "
                       "...R... ..RRR.. .RRRRR. RRRRRRR ..RRR.. ..RRR.. ..RRR.."},
    {SIGN_EMBLEM,   0, ".....X..... ....X.X.... ..XX.X.XX.. ..X.XXX.X.. .X.XX.XX.X. X.XX...XX.X "
                       ".X.XX.XX.X. ..X.XXX.X.. ..XX.X.XX.. ....X.X.... .....X....."},
};
// clang-format on

const Mark* FindMark(char type, char subType) {
    // Both parts must match: an unknown subtype does not fall back to subtype 0 but gives null.
    const Mark* found =
        std::ranges::find_if(kMarks, [=](const Mark& mark) { return mark.type == type && mark.subType == subType; });
    return found == std::end(kMarks) ? nullptr : found;
}

struct Inks {
    COLORREF given;
    COLORREF up = plinth::fields::kDefaultUpColor;
    COLORREF down = plinth::fields::kDefaultDownColor;

    // Needed for SIGN_TREND alone, as no other type has U or D in its pictures.
    void ReadScheme() {
        const auto* config = plinth::HostTable<_IConfigFuncs>();
        up = plinth::ReadColor(config, COLORID_UP, up);
        down = plinth::ReadColor(config, COLORID_DOWN, down);
    }

    COLORREF Of(char pixel) const {
        switch (pixel) {
        case 'U':
            return up;
        case 'D':
            return down;
        case 'R':
            return RGB(0xFF, 0, 0);
        case 'G':
            return RGB(0, 0xFF, 0);
        default:
            return given;
        }
    }
};

// Slack is the room left on one axis: 20 pixels for a mark of 7 leave 13, which gives 6 when
// centred, 13 at the end and 0 otherwise. Centring wins over the end. A mark larger than its
// rectangle has negative slack and then sticks out.
int Offset(int slack, bool centered, bool atEnd) {
    if (centered)
        return slack / 2;
    return atEnd ? slack : 0;
}

} // namespace

YKDRAWFUNEX::YKDRAWFUNEX() = default;
YKDRAWFUNEX::YKDRAWFUNEX(const YKDRAWFUNEX&) = default;
YKDRAWFUNEX& YKDRAWFUNEX::operator=(const YKDRAWFUNEX&) = default;
YKDRAWFUNEX::~YKDRAWFUNEX() = default;

void YKDRAWFUNEX::DrawYkSignEx(HDC dc, int x, int y, char type, char subType, COLORREF colour, int /*reserved*/) {
    const Mark* mark = FindMark(type, subType);
    if (!mark)
        return;
    Inks inks{colour};
    if (type == SIGN_TREND)
        util::Guarded([&] { inks.ReadScheme(); });

    POINT at{x, y};
    for (const char pixel : mark->rows) {
        if (pixel == kRowBreak) {
            at = {x, at.y + 1};
            continue;
        }
        // A blank is skipped, not painted, so the background shows through, but it still moves the
        // position on.
        if (pixel != kBlank)
            SetPixel(dc, at.x, at.y, inks.Of(pixel));
        ++at.x;
    }
}

void YKDRAWFUNEX::GetYkSignExSize(char type, char subType, SIZE* size) {
    if (!size)
        return;
    const Mark* mark = FindMark(type, subType);
    *size = mark ? SIZE{mark->Width(), mark->Height()} : SIZE{};
}

void YKDRAWFUNEX::DrawYkRptRadSign(HDC dc, const RECT* rect, COLORREF colour, BYTE type, int flags) {
    if (!rect)
        return;
    SIZE size;
    // Fills the size for an unknown type too, with zeros. The subtype must be the one drawn below.
    GetYkSignExSize(static_cast<char>(type), 0, &size);
    // One flag for both axes: it means the right and the bottom edge, except on an axis that is
    // centred.
    const bool atEnd = flags & SIGNPOS_END;
    const int x = rect->left + Offset(YKDRAWFUN::CalcRectWidth(*rect) - size.cx, flags & SIGNPOS_HCENTER, atEnd);
    const int y = rect->top + Offset(YKDRAWFUN::CalcRectHeight(*rect) - size.cy, flags & SIGNPOS_VCENTER, atEnd);
    DrawYkSignEx(dc, x, y, static_cast<char>(type), 0, colour, 1);
}
