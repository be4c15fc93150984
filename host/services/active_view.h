// The chart view, which is active until another takes its place: it shows one commodity, and knows its neighbours.
#pragma once

#include "host/services/market.h"
#include "host/services/notifier.h"

#include <plinth/funcobj/function_obj_ex.h>
#include <plinth/host/mail_objects.h>

namespace host {

// Keeps what it is told, and draws nothing.
class Chart : public CFunctionObjEx {
public:
    using CFunctionObjEx::CFunctionObjEx;

    long SetParam(unsigned long id, void* value) override;

    std::optional<tagDrawBlock> drawBlock;
    WORD drawLineMode = 0;
};

class ActiveView : public Service, public CFunctionObjEx {
public:
    explicit ActiveView(SampleHost& host);

    long GetParam(unsigned long id, void* value) override;
    LRESULT YkWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    tagYCommodityReference shown;
    Chart chart{this};

private:
    void Open(const OpenedView& view);
    long FindChildren(tagFindChildrenParam& query);

    Market& m_market;
};

} // namespace host
