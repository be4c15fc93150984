#include <plinth/views/rights_obj.h>

#include "frame/host_lists.h"
#include "frame/settings.h"
#include "funcobj/param_records.h"
#include "helpers/rights_query.h"
#include "views/edge_lines.h"
#include "views/rights_texts.h"
#include "views/window_params.h"

#include <plinth/helpers/rights.h>

#include <util/draw.h>

#include <array>
#include <climits>

using namespace plinth;

namespace {

constexpr DWORD kTextFontId = 2022;
constexpr COLORREF kTextColor = RGB(0xA8, 0xA8, 0xA8);
constexpr UINT kTextFormat = DT_CENTER | DT_VCENTER | DT_WORDBREAK;
constexpr short kRightsPerExchange = 32;

std::wstring NotSupportedText(const wchar_t* suffix) {
    return std::wstring(kNotSupportedText).append(util::ViewOf(suffix));
}

} // namespace

CYRightsObj::CYRightsObj() = default;
CYRightsObj::CYRightsObj(CFunctionObj* parent) : CFunctionObjEx(parent) {}
CYRightsObj::CYRightsObj(const CYRightsObj&) = default;
CYRightsObj& CYRightsObj::operator=(const CYRightsObj&) = default;
CYRightsObj::~CYRightsObj() {
    AnnounceRelease();
}

long CYRightsObj::SetParam(unsigned long id, void* value) {
    if (id != IDOBJP_RECT)
        return CFunctionObjEx::SetParam(id, value);
    if (const auto* record = SizedRecord<tagRectParam>(value))
        m_objectRect = record->rect;
    return OBJR_OK;
}

long CYRightsObj::GetParam(unsigned long id, void* value) {
    return id == IDOBJP_RECT ? GetRectParam(m_objectRect, value) : CFunctionObjEx::GetParam(id, value);
}

void CYRightsObj::SetRights(short* ids, int count, int mode) {
    // The account object is asked with a 16-bit count.
    m_rightIds = std::vector(ids, ids + (ids ? ClampCount(count, SHRT_MAX) : 0));
    m_checkMode = mode;
}

void CYRightsObj::SetRightsForExch(unsigned char* exchanges, short count, int mode) {
    m_rightIds.clear();
    m_checkMode = mode;
    for (const unsigned char exchange : std::span(exchanges, exchanges ? ClampCount(count, SHRT_MAX) : 0)) {
        if (!IsFreeMarket(exchange)) {
            std::array<short, kRightsPerExchange> ids{};
            const size_t needed = ClampCount(GetRightsForExch(exchange, ids.data(), kRightsPerExchange), ids.size());
            m_rightIds.insert(m_rightIds.end(), ids.data(), ids.data() + needed);
        } else if (mode == RIGHTSMODE_ANY) {
            // Any one exchange will do, and this one is open to all.
            m_rightIds.clear();
            return;
        }
    }
}

bool CYRightsObj::HaveRights() {
    return m_rightIds.empty() || m_checkMode == RIGHTS_UNCHECKED ||
           CheckRights(m_rightIds.data(), static_cast<short>(m_rightIds.size()), static_cast<char>(m_checkMode));
}

void CYRightsObj::Clear() {
    m_rightIds.clear();
    m_checkMode = RIGHTS_UNCHECKED;
}

long CYRightsObj::Navigage() {
    return OBJR_ERROR;
}

void CYRightsObj::DrawRightsView(CDC* dc, RECT* area) {
    if (!dc)
        return;
    PaintNotice(*dc, AreaOrOwn(area), kNoRightsText);
    DrawRightAndBottomEdge(*dc, AreaOrOwn(area), m_frameColor);
}

void CYRightsObj::DrawSupportView(HDC dc, RECT* area, const wchar_t* suffix) {
    if (!dc)
        return;
    PaintNotice(dc, AreaOrOwn(area), NotSupportedText(suffix));
    YKDRAWFUN::DrawRect(dc, AreaOrOwn(area), m_frameColor);
}

void CYRightsObj::DrawSupportTechView(HDC dc, RECT* area, RECT*, RECT* reference, const wchar_t* suffix) {
    if (!dc)
        return;
    PaintNotice(dc, AreaOrOwn(area), NotSupportedText(suffix));
    PaintDivider(dc, AreaOrOwn(area), reference);
}

void CYRightsObj::PaintNotice(HDC dc, const RECT& area, std::wstring_view text) {
    m_backgroundColor = ReadColor(m_pIConfig, COLORID_BACKGROUND, m_backgroundColor);
    const CRect reduced = CRect(area).Deflated(0, 0, 1, 1);
    PaintNotice(dc, reduced, reduced, text);
}

void CYRightsObj::PaintNotice(HDC dc, const RECT& background, const RECT& textArea, std::wstring_view text) {
    if (!m_textFont)
        m_textFont.Make(kTextFontId, kTextFontId, L"宋体");
    YKDRAWFUN::FillSolidRect(dc, background, m_backgroundColor);
    const CRect whole = textArea;
    YKDRAWFUN::DrawTextW(dc, text, whole.Deflated(0, whole.Height() / 2, 0, 0), kTextColor, kTextFormat, m_textFont);
}

void CYRightsObj::PaintDivider(HDC dc, const RECT& area, const RECT* reference) const {
    if (reference)
        YKDRAWFUN::DrawLine(dc, {reference->right, area.top}, {reference->right, area.bottom}, m_frameColor);
}
