// The one way from texts to a commodity key and back, and to a block's members, through the host's data table.
#pragma once

#include "frame/host_lists.h"

#include <plinth/host/data_table.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plinth {

// Which of the host's two slots takes the code.
enum class CodeForm { Wide, Narrow };

// Nothing for a text that the host does not know.
std::optional<BYTE> MarketOfText(const _IDataInterface& data, std::wstring_view text);

// Nothing when the host does not know the market or refuses the code. The commodity need not exist.
std::optional<tagYCommodityReference> KeyFromCode(const _IDataInterface& data, BYTE market, std::wstring_view code,
                                                  CodeForm form = CodeForm::Wide);
std::optional<tagYCommodityReference> KeyFromText(const _IDataInterface& data, std::wstring_view market,
                                                  std::wstring_view code, CodeForm form = CodeForm::Wide);

// The key as the host completes it; nothing when the commodity does not exist.
std::optional<tagYCommodityReference> Confirmed(const _IDataInterface& data, std::optional<tagYCommodityReference> key);

// Nothing when the host has no text for the market.
std::optional<std::wstring> MarketText(const _IDataInterface& data, BYTE market);
std::wstring CodeText(const _IDataInterface& data, const tagYCommodityReference& key);
std::wstring CommodityName(const _IDataInterface& data, const tagYCommodityReference& key);

// Empty when the host fails.
std::vector<tagYCommodityReference> BlockMembers(const _IDataInterface& data, BYTE kind, WORD id,
                                                 Success rule = Success::NotNegative);

} // namespace plinth
