// Drawing lines on their way from the host's service into an attachment, and from there into a chart.
#pragma once

#include <plinth/host/draw_line_table.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plinth {

inline constexpr const wchar_t* kChartViewName = L"TECH";

// The commodities that have lines of the default kind, each once, in the service's order.
std::vector<tagYCommodityReference> CommoditiesWithLines(const _IDrawLineFuncs* service);

// The data of an attachment with the commodity's lines of that kind; nothing when there are none.
std::optional<std::string> PackDrawLines(const tagYCommodityReference& key, WORD kind);

// Imports the lines of such data, which somebody else may have made, and opens their chart.
bool ShowDrawLines(std::string_view data);

} // namespace plinth
