// The one way from texts to a commodity key and back, and to a block's members, through the host's data table. Without
// the table, or without the slot, each answers as the host does when it refuses.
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

// Nothing for a text that the host does not know; the host is handed the whole text.
std::optional<BYTE> MarketOfText(const _IDataInterface* data, std::wstring_view text);

// The rooms in which a caller holds a market text and a code. A longer text is cut to its room before the host sees
// it; the room of an 8-bit code counts bytes. A wide text may have no room at all.
struct TextRooms {
    size_t market = 3;
    size_t code = 31;
};
inline constexpr size_t kNoRoomLimit = std::wstring_view::npos;

// No market has this code.
inline constexpr BYTE kNoMarket = 0xFF;

// Hands the texts to the host and goes on whatever it answers: the key holds what the host made of them. A market text
// that the host refuses leaves the key in `unknownMarket`; by default no market, so that no stock of another market is
// taken for it. Whether the commodity exists is for `Confirmed` to say.
tagYCommodityReference KeyOfTexts(const _IDataInterface* data, std::wstring_view market, std::wstring_view code,
                                  CodeForm form = CodeForm::Wide, TextRooms rooms = {}, BYTE unknownMarket = kNoMarket);
// The same for a code in a market that the caller names.
tagYCommodityReference KeyOfCode(const _IDataInterface* data, BYTE market, std::wstring_view code,
                                 CodeForm form = CodeForm::Wide, size_t room = TextRooms{}.code);

// The key as the host completes it; nothing when the commodity does not exist.
std::optional<tagYCommodityReference> Confirmed(const _IDataInterface* data, std::optional<tagYCommodityReference> key);

// Nothing when the host has no text for the market.
std::optional<std::wstring> MarketText(const _IDataInterface* data, BYTE market);
std::wstring CodeText(const _IDataInterface* data, const tagYCommodityReference& key);
std::wstring CommodityName(const _IDataInterface* data, const tagYCommodityReference& key);

// Empty when the host fails.
std::vector<tagYCommodityReference> BlockMembers(const _IDataInterface* data, BYTE kind, WORD id,
                                                 Success rule = Success::NotNegative);

} // namespace plinth
