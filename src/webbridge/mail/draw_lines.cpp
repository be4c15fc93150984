#include "webbridge/mail/draw_lines.h"

#include "frame/host_services.h"
#include "funcobj/self_blocks.h"
#include "helpers/commodity_text.h"
#include "webbridge/mail/attachment_record.h"
#include "webbridge/page_call.h"

#include <plinth/helpers/commodities.h>

#include <set>

namespace plinth {
namespace {

using Key = tagYCommodityReference;

// Calls one of the service's two pairs of slots; `selection` is what both take first.
template <class Count, class Fetch, class... Selection>
std::vector<tagDrawLineRec> FetchLines(const _IDrawLineFuncs* service, Count count, Fetch fetch,
                                       Selection... selection) {
    int size = 0;
    if (HostCall(service, count, selection..., &size) != OBJR_OK || size <= 0)
        return {};
    std::vector<tagDrawLineRec> lines(size);
    const bool fetched = HostCall(service, fetch, selection..., lines.data(), &size) == OBJR_OK;
    lines.resize(fetched ? ClampCount(size, lines.size()) : 0);
    return lines;
}

// The host walks the entries by their own lengths.
bool EndsWithAnEntry(std::string_view entries) {
    while (const auto entry = RecordAt<tagDrawLineEntry>(entries)) {
        entries.remove_prefix(sizeof(*entry));
        if (entry->textBytes > entries.size())
            return false;
        entries.remove_prefix(entry->textBytes);
    }
    return entries.empty();
}

CFunctionObj* FirstChartOf(CFunctionObj* view) {
    tagFindChildrenParam query{.classId = CLASSID_CHART};
    if (!view || view->GetParam(IDOBJP_FINDCHILDREN, &query) < 0 || query.count <= 0)
        return nullptr;
    std::vector<CFunctionObj*> charts(query.count);
    query.items = charts.data();
    return view->GetParam(IDOBJP_FINDCHILDREN, &query) >= 0 && query.count > 0 ? charts.front() : nullptr;
}

bool OpenChart(const Key& key, tagDrawBlock block) {
    tagCommodityParam commodity{.key = key};
    if (block.cbSize != sizeof(block)) {
        tagDrawLineModeParam mode{.mode = DRAWLINEKIND_DEFAULT};
        OpenView(kChartViewName, {{IDOBJP_COMMODITY, &commodity}, {IDOBJP_DRAWLINEMODE, &mode}});
        return true;
    }
    if (OpenView(kChartViewName, {{IDOBJP_COMMODITY, &commodity}}) < 0)
        return false;
    CFunctionObj* chart = FirstChartOf(ActiveView(CFunctionObjEx::m_pIMainMarket));
    tagDrawLineModeParam mode{.mode = block.mode};
    return chart && chart->SetParam(IDOBJP_DRAWLINES, &block) >= 0 && chart->SetParam(IDOBJP_DRAWLINEMODE, &mode) >= 0;
}

} // namespace

std::vector<Key> CommoditiesWithLines(const _IDrawLineFuncs* service) {
    std::vector<Key> keys;
    std::set<Key> seen;
    for (const tagDrawLineRec& line :
         FetchLines(service, &_IDrawLineFuncs::GetDrawLineCount, &_IDrawLineFuncs::GetDrawLines)) {
        Key key{.market = line.head.market, .codeTail = line.head.codeTail};
        std::ranges::copy(line.head.code, key.code);
        if (line.head.kind == DRAWLINEKIND_DEFAULT && seen.insert(key).second)
            keys.push_back(key);
    }
    return keys;
}

std::optional<std::string> PackDrawLines(const Key& key, WORD kind) {
    const auto* service = HostTable<_IDrawLineFuncs>();
    if (!service)
        return std::nullopt;
    std::string entries;
    for (const tagDrawLineRec& line :
         FetchLines(service, &_IDrawLineFuncs::GetCommDrawLineCount, &_IDrawLineFuncs::GetCommDrawLines, &key)) {
        const std::string_view text = BytesOf(line.text.data(), line.text.size());
        const tagDrawLineEntry entry{line.head, static_cast<DWORD>(text.size())};
        if (line.head.kind == kind)
            entries.append(BytesOf(&entry)).append(text);
    }
    if (entries.empty())
        return std::nullopt;
    const tagDrawLineAttach chart{.key = key};
    return std::string(BytesOf(&chart)) + entries;
}

bool ShowDrawLines(std::string_view data) {
    const auto chart = RecordAt<tagDrawLineAttach>(data);
    if (!chart)
        return false;
    const std::string_view entries = data.substr(sizeof(*chart));
    const auto key = Confirmed(DataService(), chart->key);
    const auto* service = HostTable<_IDrawLineFuncs>();
    if (!key || !service || !EndsWithAnEntry(entries) ||
        HostCall(service, &_IDrawLineFuncs::ImportDrawLines, &*key, entries.data(), static_cast<long>(entries.size())) <
            0 ||
        !OpenChart(*key, chart->block))
        return false;
    PostToHost(CFunctionObjEx::m_pIMainMarket, WM_COMMAND, COMMAND_RELOAD_DRAWLINES);
    return true;
}

} // namespace plinth
