#include "host/services/active_view.h"

#include "host/services/notifier.h"

#include <plinth/host/view_attributes.h>

#include <util/fixed_text.h>

namespace host {

ActiveView::ActiveView(SampleHost& host)
    : CFunctionObjEx(nullptr), shown(host.Get<Market>().At(L"SH600036").key), m_market(host.Get<Market>()) {
    host.Get<Notifier>().activeView = this;
}

// The neighbours are those of the market's list, whose ends meet.
long ActiveView::GetParam(unsigned long id, void* value) {
    if (id != IDOBJP_COMMODITY && id != IDOBJP_PREVCOMMODITY && id != IDOBJP_NEXTCOMMODITY)
        return CFunctionObjEx::GetParam(id, value);
    const auto& listed = m_market.Commodities();
    auto place = listed.find(IdentityOf(shown));
    if (place == listed.end())
        return OBJR_ERROR;
    if (id == IDOBJP_PREVCOMMODITY)
        place = std::prev(place == listed.begin() ? listed.end() : place);
    if (id == IDOBJP_NEXTCOMMODITY && ++place == listed.end())
        place = listed.begin();
    static_cast<tagCommodityParam*>(value)->key = place->second.key;
    return OBJR_OK;
}

LRESULT ActiveView::YkWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != MSG_GETVIEWATTR)
        return CFunctionObjEx::YkWindowProc(message, wParam, lParam);
    auto& attributes = *reinterpret_cast<tagViewAttr*>(lParam);
    util::CopyCut(attributes.typeName, L"TECH");
    attributes.commodity = shown;
    return OBJR_OK;
}

} // namespace host
