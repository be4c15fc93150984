// The fields of one commodity, each beside its name.
#pragma once

#include "host/terminal/pane.h"

#include <optional>

namespace host {

class QuoteCard : public Pane {
public:
    using Pane::Pane;

    // What the card needs to show all its fields.
    static int Height();

    void Display(const tagYCommodityReference& key);

protected:
    void OnDraw(CDC* dc) override;

private:
    std::optional<tagYCommodityReference> m_key;
};

} // namespace host
