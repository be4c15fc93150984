#include "helpers/commodity_text.h"

#include <plinth/host/block_queries.h>

#include <util/code_page.h>
#include <util/fixed_text.h>

namespace plinth {
namespace {

constexpr size_t kMarketTextSize = TextRooms{}.market + 1;

std::wstring TextOfKey(const _IDataInterface* data, decltype(&_IDataInterface::GetCodeText) slot,
                       const tagYCommodityReference& key) {
    wchar_t text[64] = {};
    HostCall(data, slot, text, std::size(text) - 1, &key);
    return std::wstring(util::FieldText(text));
}

} // namespace

std::optional<BYTE> MarketOfText(const _IDataInterface* data, std::wstring_view text) {
    BYTE market = kNoMarket;
    if (HostCall(data, &_IDataInterface::MarketFromText, &market, std::wstring(text).c_str()) < 0)
        return std::nullopt;
    return market;
}

tagYCommodityReference KeyOfCode(const _IDataInterface* data, BYTE market, std::wstring_view code, CodeForm form,
                                 size_t room) {
    tagYCommodityReference key{.market = market};
    if (form == CodeForm::Wide) {
        HostCall(data, &_IDataInterface::SetCodeTextEx, &key, std::wstring(util::Cut(code, room)).c_str());
    } else {
        std::string narrow(room + 1, '\0');
        T2C(narrow, code);
        HostCall(data, &_IDataInterface::SetCodeText, &key, narrow.c_str());
    }
    return key;
}

tagYCommodityReference KeyOfTexts(const _IDataInterface* data, std::wstring_view market, std::wstring_view code,
                                  CodeForm form, TextRooms rooms, BYTE unknownMarket) {
    // The host leaves the market as it was where it does not know the text.
    BYTE known = unknownMarket;
    HostCall(data, &_IDataInterface::MarketFromText, &known, std::wstring(util::Cut(market, rooms.market)).c_str());
    return KeyOfCode(data, known, code, form, rooms.code);
}

std::optional<tagYCommodityReference> Confirmed(const _IDataInterface* data,
                                                std::optional<tagYCommodityReference> key) {
    return key && HostCall(data, &_IDataInterface::CheckCommodity, &*key) ? key : std::nullopt;
}

std::optional<std::wstring> MarketText(const _IDataInterface* data, BYTE market) {
    wchar_t text[kMarketTextSize] = {};
    if (HostCall(data, &_IDataInterface::MarketToText, text, market) < 0)
        return std::nullopt;
    return std::wstring(util::FieldText(text));
}

std::wstring CodeText(const _IDataInterface* data, const tagYCommodityReference& key) {
    return TextOfKey(data, &_IDataInterface::GetCodeText, key);
}

std::wstring CommodityName(const _IDataInterface* data, const tagYCommodityReference& key) {
    return TextOfKey(data, &_IDataInterface::GetCommodityName, key);
}

std::vector<tagYCommodityReference> BlockMembers(const _IDataInterface* data, BYTE kind, WORD id, Success rule) {
    std::vector<tagYCommodityReference> keys;
    for (const tagBlockMember& member :
         FetchList(data, INFOCMD_BLOCK_MEMBERS, tagBlockMemberCount{.kind = kind, .id = id},
                   tagBlockMemberQuery{.kind = kind, .id = id}, rule))
        keys.push_back(member.key);
    return keys;
}

} // namespace plinth
