// The smart keyboard: finds commodities by the start of their code or of their name's pinyin initials.
#pragma once

#include "host/services/market.h"

#include <plinth/host/smart_kb_table.h>

namespace host {

class SmartKeyboard : public Service {
public:
    explicit SmartKeyboard(SampleHost& host);

    std::vector<std::wstring> providers;

private:
    long Search(tagSmartKBSearch& search) const;

    Market& m_market;
};

} // namespace host
