/*
 * Shows one commodity as a title row and a list of name and text pairs. Display only stores the
 * key and asks for a repaint; OnDraw fetches the texts anew each time, and draws nothing until a
 * first key has come.
 */
#include "host/terminal/quote_card.h"

#include "host/services/market.h"

namespace host {
namespace {

constexpr WORD kTitleFields[] = {kFieldName, kFieldCode};
constexpr WORD kFields[] = {kFieldLast,   kFieldChange, kFieldChangePercent, kFieldPreviousClose,
                            kFieldOpen,   kFieldHigh,   kFieldLow,           kFieldAmplitude,
                            kFieldVolume, kFieldAmount, kFieldTurnover,      kFieldEarningsRatio};
constexpr int kMargin = 6;

} // namespace

int QuoteCard::Height() {
    // One title row and 12 fields make 13 * 22 + 6 = 292 pixels.
    return static_cast<int>(1 + std::size(kFields)) * kRowHeight + kMargin;
}

void QuoteCard::Display(const tagYCommodityReference& key) {
    m_key = key;
    Invalidate();
}

void QuoteCard::OnDraw(CDC* dc) {
    if (!m_key)
        return;
    CRect row(kMargin, 0, GetClientRect().right - kMargin, kRowHeight);
    // Each call writes both ends of one row and then moves the row down, so the order of calls is
    // the order on screen.
    const auto writeRow = [&](const QuoteCell& left, const QuoteCell& right) {
        Write(*dc, left, row, DT_LEFT);
        Write(*dc, right, row, DT_RIGHT);
        row = row.Shifted(0, kRowHeight);
    };

    const QuoteRow title = FieldTexts(*m_key, kTitleFields);
    writeRow(title.front(), title.back());
    const QuoteRow names = FieldNames(*m_key, kFields);
    const QuoteRow texts = FieldTexts(*m_key, kFields);
    for (size_t index = 0; index < names.size(); ++index)
        writeRow(names[index], texts[index]);
    RuleAt(*dc, kRowHeight - 1);
    RuleAt(*dc, Height() - 1);
}

} // namespace host
