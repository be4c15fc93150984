#include "helpers/commodity_text.h"

#include <plinth/host/block_queries.h>

#include <util/code_page.h>
#include <util/fixed_text.h>

namespace plinth {
namespace {

constexpr size_t kMarketTextSize = 4;
constexpr size_t kCodeTextSize = 32;

std::wstring TextOfKey(decltype(_IDataInterface::GetCodeText) slot, const tagYCommodityReference& key) {
    wchar_t text[64] = {};
    slot(text, std::size(text) - 1, &key);
    return std::wstring(util::FieldText(text));
}

} // namespace

std::optional<BYTE> MarketOfText(const _IDataInterface& data, std::wstring_view text) {
    wchar_t terminated[kMarketTextSize];
    BYTE market = 0;
    if (!util::CopyWhole(terminated, text) || data.MarketFromText(&market, terminated) < 0)
        return std::nullopt;
    return market;
}

std::optional<tagYCommodityReference> KeyFromCode(const _IDataInterface& data, BYTE market, std::wstring_view code,
                                                  CodeForm form) {
    wchar_t terminated[kCodeTextSize];
    if (!util::CopyWhole(terminated, code))
        return std::nullopt;
    tagYCommodityReference key{.market = market};
    const long answer =
        form == CodeForm::Wide ? data.SetCodeTextEx(&key, terminated) : data.SetCodeText(&key, T2C(code).c_str());
    return answer < 0 ? std::nullopt : std::optional(key);
}

std::optional<tagYCommodityReference> KeyFromText(const _IDataInterface& data, std::wstring_view market,
                                                  std::wstring_view code, CodeForm form) {
    const auto known = MarketOfText(data, market);
    return known ? KeyFromCode(data, *known, code, form) : std::nullopt;
}

std::optional<tagYCommodityReference> Confirmed(const _IDataInterface& data,
                                                std::optional<tagYCommodityReference> key) {
    return key && data.CheckCommodity(&*key) ? key : std::nullopt;
}

std::optional<std::wstring> MarketText(const _IDataInterface& data, BYTE market) {
    wchar_t text[kMarketTextSize] = {};
    if (data.MarketToText(text, market) < 0)
        return std::nullopt;
    return std::wstring(util::FieldText(text));
}

std::wstring CodeText(const _IDataInterface& data, const tagYCommodityReference& key) {
    return TextOfKey(data.GetCodeText, key);
}

std::wstring CommodityName(const _IDataInterface& data, const tagYCommodityReference& key) {
    return TextOfKey(data.GetCommodityName, key);
}

std::vector<tagYCommodityReference> BlockMembers(const _IDataInterface& data, BYTE kind, WORD id, Success rule) {
    std::vector<tagYCommodityReference> keys;
    for (const tagBlockMember& member :
         FetchList(data, INFOCMD_BLOCK_MEMBERS, tagBlockMemberCount{.kind = kind, .id = id},
                   tagBlockMemberQuery{.kind = kind, .id = id}, rule))
        keys.push_back(member.key);
    return keys;
}

} // namespace plinth
