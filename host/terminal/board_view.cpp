/*
 * Paints the board from its keys alone: names, texts, colours and means are asked from the field
 * table again at each paint, and only the keys and the chosen index are kept. A new list and a
 * click both end in Choose, which repaints and passes the key to onChosen. One column table sets
 * the fields, widths and alignments of the header, the rows and the footer.
 */
#include "host/terminal/board_view.h"

#include "host/services/market.h"

#include <util/draw.h>

#include <algorithm>
#include <array>

namespace host {
namespace {

struct Column {
    WORD field;
    int width;
    UINT alignment = DT_RIGHT;
};

constexpr Column kColumns[] = {
    {kFieldCode, 62, DT_LEFT}, {kFieldName, 84, DT_LEFT}, {kFieldLast, 72}, {kFieldChange, 66},
    {kFieldChangePercent, 70}, {kFieldOpen, 72},          {kFieldHigh, 72}, {kFieldLow, 72},
    {kFieldVolume, 80},        {kFieldTurnover, 62},
};

// Derived from the columns at compile time, so that cell n of a row belongs to column n.
constexpr auto kFields = [] {
    std::array<WORD, std::size(kColumns)> fields{};
    std::transform(std::begin(kColumns), std::end(kColumns), fields.begin(),
                   [](Column column) { return column.field; });
    return fields;
}();

constexpr int kMarkWidth = 18;
constexpr COLORREF kChosenRowColor = RGB(32, 32, 72);
constexpr char kDownArrow = 0;
constexpr char kUpArrow = 2;

// An arrow for a rise or a fall, a ring for neither.
void DrawSignMark(HDC dc, const CRect& area, const tagYCommodityReference& key) {
    tagFieldRawValue last{.id = kFieldLast};
    SampleHost::Fields().GetFieldValues(&key, 1, &last, 1);
    const char type = last.direction == 0 ? SIGN_RING : SIGN_ARROW;
    const char subType = last.direction > 0 ? kUpArrow : kDownArrow;
    SIZE size{};
    YKDRAWFUNEX::GetYkSignExSize(type, subType, &size);
    const CPoint centre = area.CenterPoint();
    // The mark takes the colour that the table gives the last price, so the two agree.
    const WORD field = kFieldLast;
    YKDRAWFUNEX::DrawYkSignEx(dc, centre.x - size.cx / 2, centre.y - size.cy / 2, type, subType,
                              FieldTexts(key, {&field, 1}).front().color, 0);
}

} // namespace

void BoardView::List(std::vector<tagYCommodityReference> keys) {
    m_keys = std::move(keys);
    Choose(0);
}

void BoardView::Choose(size_t index) {
    m_chosen = index;
    Invalidate();
    // List chooses index 0 even when it was given no keys; the check keeps that from reading past
    // the end.
    if (onChosen && index < m_keys.size())
        onChosen(m_keys[index]);
}

const util::MessageMap* BoardView::GetMessageMap() const {
    static const util::MessageMap map{Pane::GetMessageMap(),
                                      {util::OnMessage<WM_LBUTTONDOWN>(&BoardView::OnLButtonDown)}};
    return &map;
}

void BoardView::OnLButtonDown(UINT, CPoint point) {
    // Row 0 of the window holds the names, hence the minus one: a click at y = 50 gives 50 / 22 -
    // 1 = 1, the second commodity, and one at y = 10 gives -1 and is ignored.
    if (const int row = point.y / kRowHeight - 1; row >= 0 && static_cast<size_t>(row) < RowsShown())
        Choose(row);
}

CRect BoardView::RowRect(int top) const {
    return {0, top, GetClientRect().right, top + kRowHeight};
}

// The names and the means take a row each.
size_t BoardView::RowsShown() const {
    // A height of 532 gives 532 / 22 - 2 = 22 rows. The floor of 0 matters in a very low window,
    // where a negative number would turn into a huge size_t.
    return std::min<size_t>(m_keys.size(), std::max<LONG>(GetClientRect().bottom / kRowHeight - 2, 0));
}

void BoardView::OnDraw(CDC* dc) {
    if (m_keys.empty())
        return;
    DrawRow(*dc, RowRect(0), FieldNames(m_keys.front(), kFields));
    RuleAt(*dc, kRowHeight - 1);

    for (size_t index = 0; index < RowsShown(); ++index) {
        const CRect row = RowRect(static_cast<int>(index + 1) * kRowHeight);
        if (index == m_chosen)
            YKDRAWFUN::FillSolidRect(*dc, row, kChosenRowColor);
        DrawSignMark(*dc, CRect(row.TopLeft(), {kMarkWidth, kRowHeight}), m_keys[index]);
        DrawRow(*dc, row, FieldTexts(m_keys[index], kFields));
    }

    const CRect footer = RowRect(GetClientRect().bottom - kRowHeight);
    RuleAt(*dc, footer.top - 1);
    DrawRow(*dc, footer, FieldMeans(m_keys, kFields));
}

// Finds the column by the cell's index, so a row must not have more cells than kColumns; asking
// with kFields ensures that.
void BoardView::DrawRow(HDC dc, const CRect& row, const QuoteRow& cells) const {
    int left = kMarkWidth;
    for (size_t index = 0; index < cells.size(); ++index) {
        const Column& column = kColumns[index];
        Write(dc, cells[index], {left, row.top, left + column.width, row.bottom}, column.alignment);
        left += column.width;
    }
}

} // namespace host
