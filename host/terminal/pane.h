// A view of the sample terminal that lies beside its splitter.
#pragma once

#include "host/terminal/quote_table.h"

#include <plinth/host/account.h>
#include <plinth/views.h>

namespace host {

// Shows nothing but its background, or the placeholder when the user lacks its right.
class Pane : public CYBaseView {
public:
    explicit Pane(CFunctionObj* parent);

    // IDOBJP_RECT is the bare RECT that a splitter uses.
    long SetParam(unsigned long id, void* value) override;
    long GetParam(unsigned long id, void* value) override;
    void RefreshView(bool all) override;

    void Require(short right) { m_rights.SetRights(&right, 1, RIGHTSMODE_ALL); }

protected:
    static constexpr int kRowHeight = 22;

    // One line, centred vertically, clear of the area's left and right edge.
    void Write(HDC dc, const QuoteCell& cell, const CRect& area, UINT alignment) const;
    void RuleAt(HDC dc, int y) const;

private:
    plinth::ConfiguredFont m_font;
};

} // namespace host
