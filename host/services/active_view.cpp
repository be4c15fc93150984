#include "host/services/active_view.h"

#include <plinth/host/view_attributes.h>

#include <util/fixed_text.h>

namespace host {

long Chart::SetParam(unsigned long id, void* value) {
    if (id == IDOBJP_DRAWLINES)
        drawBlock = *static_cast<tagDrawBlock*>(value);
    else if (id == IDOBJP_DRAWLINEMODE)
        drawLineMode = static_cast<tagDrawLineModeParam*>(value)->mode;
    else
        return CFunctionObjEx::SetParam(id, value);
    return OBJR_OK;
}

ActiveView::ActiveView(SampleHost& host)
    : CFunctionObjEx(nullptr), shown(host.Get<Market>().At(L"SH600036").key), m_market(host.Get<Market>()) {
    auto& notifier = host.Get<Notifier>();
    notifier.activeView = this;
    notifier.onViewOpened = [this, &notifier](const OpenedView& view) {
        if (view.name == L"TECH") {
            Open(view);
            notifier.activeView = this;
        }
    };
}

void ActiveView::Open(const OpenedView& view) {
    if (view.parameters.contains(IDOBJP_COMMODITY))
        shown = view.Parameter<tagCommodityParam>(IDOBJP_COMMODITY).key;
    if (view.parameters.contains(IDOBJP_DRAWLINEMODE))
        chart.drawLineMode = view.Parameter<tagDrawLineModeParam>(IDOBJP_DRAWLINEMODE).mode;
}

long ActiveView::FindChildren(tagFindChildrenParam& query) {
    const bool found = query.classId == CLASSID_CHART && (!query.items || query.count > 0);
    if (found && query.items)
        query.items[0] = &chart;
    query.count = found ? 1 : 0;
    return OBJR_OK;
}

// The neighbours are those of the market's list, whose ends meet.
long ActiveView::GetParam(unsigned long id, void* value) {
    if (id == IDOBJP_FINDCHILDREN)
        return FindChildren(*static_cast<tagFindChildrenParam*>(value));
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
    constexpr std::wstring_view kTypeName = L"TECH";
    util::CopyCut(attributes.typeName, kTypeName);
    attributes.commodity = shown;
    return OBJR_OK;
}

} // namespace host
