// The view that is active until another takes its place: it shows one commodity, and knows its neighbours.
#pragma once

#include "host/services/market.h"

#include <plinth/funcobj/function_obj_ex.h>

namespace host {

class ActiveView : public Service, public CFunctionObjEx {
public:
    explicit ActiveView(SampleHost& host);

    long GetParam(unsigned long id, void* value) override;
    LRESULT YkWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    tagYCommodityReference shown;

private:
    Market& m_market;
};

} // namespace host
