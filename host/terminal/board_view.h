// The quote board: one row per commodity, under the fields' names and over their means.
#pragma once

#include "host/terminal/pane.h"

#include <functional>

namespace host {

class BoardView : public Pane {
public:
    using Pane::Pane;

    // Chooses the first of them.
    void List(std::vector<tagYCommodityReference> keys);

    std::function<void(const tagYCommodityReference&)> onChosen;

protected:
    const util::MessageMap* GetMessageMap() const override;
    void OnDraw(CDC* dc) override;

private:
    void OnLButtonDown(UINT flags, CPoint point);
    void Choose(size_t index);
    CRect RowRect(int top) const;
    size_t RowsShown() const;
    void DrawRow(HDC dc, const CRect& row, const QuoteRow& cells) const;

    std::vector<tagYCommodityReference> m_keys;
    size_t m_chosen = 0;
};

} // namespace host
