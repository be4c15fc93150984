#include <plinth/views/rights_obj.h>

#include "frame/settings.h"
#include "helpers/rights_query.h"
#include "views/edge_lines.h"
#include "views/rights_texts.h"

#include <plinth/host/account.h>

#include <util/text.h>

#include <algorithm>
#include <optional>

using namespace plinth;

namespace {

constexpr COLORREF kViewFrameColor = RGB(0, 0xFF, 0xFF);
constexpr COLORREF kTrendFrameColor = RGB(0xA8, 0, 0);

constexpr unsigned long kFormulaNeedsRights = 0x2;

struct FlagLevel {
    unsigned long flag;
    short lowest;
};
constexpr FlagLevel kFlagLevels[] = {{0x40, 3}, {0x20, 2}, {0x10, 1}};

struct FormulaLevel {
    std::wstring_view name;
    short lowest;
};
// This list alone decides: IsLarkenEyeFormula knows all of these but FJX2, which must not go unchecked for that.
constexpr FormulaLevel kFormulaLevels[] = {
    {L"DDX", 1},  {L"DDY", 1},  {L"DDZ", 1},  {L"PV", 1},    {L"PH", 1},    {L"PA", 1},
    {L"HJJT", 2}, {L"FJXD", 2}, {L"FJXC", 2}, {L"ZLYD", 2},  {L"JGCC", 3},  {L"DHCC", 3},
    {L"ZHCC", 3}, {L"SHCC", 3}, {L"FJX2", 3}, {L"ZLZJL", 3}, {L"ZLKPD", 3}, {L"YKTYX", 3},
};

template <class Rows, class Matches>
std::optional<short> LowestLevel(const Rows& rows, Matches matches) {
    const auto row = std::find_if(std::begin(rows), std::end(rows), matches);
    return row == std::end(rows) ? std::nullopt : std::optional(row->lowest);
}

// Read once for the process, as soon as the configuration service answers.
const std::wstring& InfoText() {
    constexpr DWORD kRoom = 256;
    static std::wstring text;
    if (const _IConfigFuncs* config = CFunctionObjEx::m_pIConfig;
        Offers(IniOf(config), &_IIniFuncs::GetLongString) && text.empty())
        text = ReadSettingText(config, L"LarkEye", L"InfoShowStr", CFGTYPE_OEMDEFCONF, kRoom, kNoRightsText);
    return text;
}

} // namespace

CYLarkEyesRightsObj::CYLarkEyesRightsObj() = default;
CYLarkEyesRightsObj::CYLarkEyesRightsObj(CFunctionObj* parent) : CYRightsObj(parent) {}

void CYLarkEyesRightsObj::SetRights(short* levels, int count, int mode) {
    CYRightsObj::SetRights(levels, count, mode);
}

int CYLarkEyesRightsObj::GetLarkEyeRights() {
    return LarkEyeLevel([this](short right) { return CheckRight(right); });
}

bool CYLarkEyesRightsObj::HaveRights() {
    if (m_rightIds.empty())
        return true;
    const int level = GetLarkEyeRights();
    return std::find(m_rightIds.begin(), m_rightIds.end(), level) != m_rightIds.end();
}

void CYLarkEyesRightsObj::RequireLevel(short lowest) {
    short levels[kTopLarkEyeLevel] = {3, 2, 1};
    SetRights(levels, kTopLarkEyeLevel - lowest + 1, RIGHTSMODE_ALL);
}

int CYLarkEyesRightsObj::HaveLarkEyeRights() {
    RequireLevel(1);
    return GetLarkEyeRights();
}

bool CYLarkEyesRightsObj::HaveFormulaExecuteRight(unsigned long flags, bool checkNames, unsigned short kind,
                                                  wchar_t* formula) {
    if (!(flags & kFormulaNeedsRights))
        return true;
    auto lowest = LowestLevel(kFlagLevels, [flags](const FlagLevel& row) { return (flags & row.flag) != 0; });
    if (!lowest && !checkNames)
        return true;
    if (!lowest && kind == 0) {
        lowest = LowestLevel(kFormulaLevels, [formula](const FormulaLevel& row) {
            return util::EqualsNoCase(row.name, util::ViewOf(formula));
        });
    }
    if (lowest)
        RequireLevel(*lowest);
    return HaveRights();
}

void CYLarkEyesRightsObj::DrawRightsView(CDC* dc, RECT* area) {
    if (!dc)
        return;
    PaintNotice(*dc, AreaOrOwn(area), InfoText());
    YKDRAWFUN::DrawRect(*dc, AreaOrOwn(area), kViewFrameColor);
}

void CYLarkEyesRightsObj::DrawRightsView2(CDC* dc, RECT* area) {
    if (dc && area)
        PaintNotice(*dc, *area, InfoText());
}

void CYLarkEyesRightsObj::DrawTechView(HDC dc, RECT* background, RECT* text, RECT* reference) {
    if (!dc || !background || !text)
        return;
    PaintNotice(dc, *background, *text, InfoText());
    PaintDivider(dc, *background, reference);
}

void CYLarkEyesRightsObj::DrawTrechView(HDC dc, RECT* area) {
    if (!dc || !area)
        return;
    PaintNotice(dc, *area, *area, InfoText());
    YKDRAWFUN::DrawRect(dc, *area, kTrendFrameColor);
}

void CYLarkEyesRightsObj::DrawRightView(HDC dc, RECT* area) {
    if (!dc || !area)
        return;
    PaintNotice(dc, *area, *area, InfoText());
    DrawRightAndBottomEdge(dc, *area, m_frameColor);
}
