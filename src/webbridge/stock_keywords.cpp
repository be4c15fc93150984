// The keywords on single stocks: looking one up, its neighbours and relations, orders for it and price warnings.
#include "frame/host_services.h"
#include "webbridge/market_text.h"

#include <plinth/host/quote_requests.h>
#include <plinth/host/trade_requests.h>

#include <util/code_page.h>
#include <util/fixed_text.h>

using namespace plinth;

namespace {

using Key = tagYCommodityReference;

struct OrderSide {
    std::wstring_view word;
    long kind;
    BYTE direction;
};

constexpr OrderSide kOrderSides[] = {{L"Bid", ORDERKIND_BUY, ORDERDIRECTION_BUY},
                                     {L"Ask", ORDERKIND_SELL, ORDERDIRECTION_SELL}};

constexpr size_t kLongestDirectionWord = 31;
constexpr size_t kLongestCommodityPart = 127;

std::wstring NameOf(const Key& key) {
    tagFieldRawValue name{.id = FIELD_NAME};
    HostCall(DataService(), &_IDataInterface::GetFieldRecords, &key, 1, &name, 1);
    return std::wstring(util::FieldText(name.text));
}

// Two statements, so that the host is asked for the commodity text before the name.
std::wstring Introduce(const Key& key) {
    std::wstring text = CommodityName(DataService(), key);
    return text.append(L",").append(NameOf(key));
}

DWORD ViewParameterOf(UINT code) {
    if (code == WEBCODE_NEXT_STOCK)
        return IDOBJP_NEXTCOMMODITY;
    return code == WEBCODE_PREVIOUS_STOCK ? IDOBJP_PREVCOMMODITY : IDOBJP_COMMODITY;
}

// Two characters of market, any one character, and the code; what follows a full code is not read. A code of eight
// characters, such as an option's, is read whole.
std::optional<Key> KeyByPosition(std::wstring_view text) {
    constexpr size_t kMarketLength = 2;
    constexpr size_t kCodeStart = kMarketLength + 1;
    if (text.size() <= kCodeStart)
        return std::nullopt;
    return KeyOfTexts(DataService(), text.substr(0, kMarketLength), text.substr(kCodeStart, sizeof(Key::code)),
                      CodeForm::Wide, {}, kUnnamedMarket);
}

// Without its direction, which is set once the record is filled.
std::optional<tagOrderRecord> OrderFor(const Key& key) {
    constexpr int kShortCodeLength = 6;
    tagOrderRecord order{.market = key.market};
    HostCall(DataService(), &_IDataInterface::GetShortCodeText, order.shortCode, kShortCodeLength, &key);
    tagFieldShowValue name{.id = FIELD_NAME};
    if (!FormatFields(key, {&name, 1}))
        return std::nullopt;
    T2C(order.name, util::FieldText(name.text));
    return order;
}

const _ITradeOrderFuncs* OrderService() {
    return SubTable(CachedTable(CFunctionObjEx::m_pIEmbedTrade), &_IEmbedTradeFuncs::pOrder);
}

} // namespace

void CWebProcess::OnGetSuitedStk(UINT code, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    CFunctionObj* view = ActiveView(CachedTable(m_pIMainMarket));
    tagCommodityParam stock;
    if (view && view->GetParam(ViewParameterOf(code), &stock) == OBJR_OK)
        call.Reply(Introduce(stock.key));
}

void CWebProcess::OnNotifyGetCodeExist(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto key = Confirmed(DataService(), KeyByPosition(call.Argument()));
    call.Reply(key ? NameOf(*key) : L"-1");
}

// Every item ends in a bar, the last one too.
void CWebProcess::OnGetRelateStk(UINT, NMHDR* header, long* handled) {
    enum Field { kMarket, kCode, kFieldCount };
    const PageCall call(header, handled);
    const auto fields = splitStringExW(call.Argument(), L",");
    if (fields.size() < kFieldCount)
        return;
    const Key key =
        KeyOfTexts(DataService(), fields[kMarket], fields[kCode], CodeForm::Wide, kWholeTexts, kUnnamedMarket);

    std::wstring reply;
    for (DWORD relation = 0; relation < RELATION_KIND_COUNT; ++relation) {
        for (const tagRelatedStock& related :
             FetchList(DataService(), INFOCMD_RELATED_STOCKS, tagRelatedStockCount{.key = key, .relation = relation},
                       tagRelatedStockQuery{.key = key, .relation = relation}))
            reply.append(Introduce(related.key)).append(L"|");
    }
    call.Reply(reply);
}

// The record is filled before the direction word is looked at, whatever the word.
void CWebProcess::OnStkBidAsk(UINT, NMHDR* header, long* handled) {
    const auto lines = util::SplitOnce(PageCall(header, handled).Argument(), kLineBreak);
    if (!lines || lines->before.empty())
        return;
    const auto key = FindStock(util::Cut(lines->after, kLongestCommodityPart), CodeForm::Wide, kQuotedStockRooms);
    auto order = key ? OrderFor(*key) : std::nullopt;
    if (!order)
        return;
    const std::wstring_view word = util::Cut(lines->before, kLongestDirectionWord);
    const auto* side =
        std::ranges::find_if(kOrderSides, [&](const OrderSide& each) { return util::EqualsNoCase(each.word, word); });
    const auto* orders = OrderService();
    if (side == std::end(kOrderSides) || !orders)
        return;
    order->direction = side->direction;
    HostCall(orders, &_ITradeOrderFuncs::ShowOrder, side->kind, &*key, &*order, sizeof(*order));
}

// A fund is named by its code alone, and need not be quoted in any market.
void CWebProcess::OnFundBidAsk(UINT, NMHDR* header, long* handled) {
    enum Line { kOrderKind, kCode, kLineCount };
    const auto lines = PageCall(header, handled).Lines();
    if (lines.size() < kLineCount)
        return;
    const Key key = KeyOfCode(DataService(), MARKET_SHANGHAI, lines[kCode], CodeForm::Wide, kNoRoomLimit);
    HostCall(OrderService(), &_ITradeOrderFuncs::FundOrder, YK_wtol(lines[kOrderKind]), &key);
}

void CWebProcess::OnDynWarn(UINT, NMHDR* header, long* handled) {
    const auto alive = WatchLifetime();
    const auto key = FindStock(PageCall(header, handled).Argument(), CodeForm::Wide, kQuotedStockRooms);
    if (key && alive)
        AddToDynWarn(*key);
}
