// The keywords with which a page gathers, lists and removes the attachments of its draft.
#include "frame/host_services.h"
#include "helpers/commodity_text.h"
#include "webbridge/mail/attachment_record.h"
#include "webbridge/mail/draw_lines.h"
#include "webbridge/mail/service.h"

#include <classlib/wnd.h>
#include <util/fixed_text.h>
#include <util/message_box.h>

#include <variant>

using namespace plinth;

namespace {

using Key = tagYCommodityReference;

enum class AddReply { Refused = -1, UserKnowsWhy = 0, Done = 1 };
// What is to be attached, or else what the page is told.
using Gathered = std::variant<Attachment, AddReply>;

constexpr size_t kMarketTextLength = 2;
constexpr size_t kCommodityTextLength = 10;
constexpr size_t kChartTextLength = 19;

AddReply Warn(HWND owner, const wchar_t* text) {
    YkMessageBox(owner, text, L"提示", MB_ICONWARNING);
    return AddReply::UserKnowsWhy;
}

// Of a text such as "SH600000".
Key KeyOf(std::wstring_view text) {
    const std::wstring_view market = text.substr(0, kMarketTextLength);
    return KeyOfTexts(DataService(), market, text.substr(market.size(), kCommodityTextLength - market.size()));
}

Gathered GatherStock(std::wstring_view text, HWND owner) {
    const auto key = Confirmed(DataService(), KeyOf(text));
    if (!key)
        return Warn(owner, L"您输入的股票代码有误，请查看市场是否选择正确！");
    return Attachment{ATTACHTYPE_STOCKS, std::wstring(util::Cut(text, kCommodityTextLength)), DataOfKeys({*key})};
}

Gathered GatherPool(CFunctionObj& bridge, HWND owner) {
    const HostObject selector = CreateHostObject(CFunctionObjEx::m_pIMainMarket, CLASSID_SELECT_BLOCK, &bridge);
    if (!selector)
        return AddReply::Refused;
    tagByteParam multiple{.value = FALSE};
    tagLongParam kind{.value = BLOCKKIND_SELF_SELECTED};
    CComboParamParser parameters;
    parameters.AddParam(IDOBJP_SELMULTIPLE, &multiple);
    parameters.AddParam(IDOBJP_SELKIND, &kind);
    tagObjStartup startup{.parameters = *parameters.GetComboParam()};
    if (selector->StartUp(&startup) != OBJR_OK)
        return AddReply::UserKnowsWhy;

    tagYBlockInfo block{};
    tagSelectedBlocksParam chosen{.items = &block, .count = 1};
    selector->GetParam(IDOBJP_SELBLOCK, &chosen);
    if (chosen.count <= 0)
        return AddReply::Refused;
    const std::vector<Key> keys = BlockMembers(DataService(), block.kind, block.id);
    if (keys.empty())
        return Warn(owner, L"您选择的板块没有样本股，请添加后再试！");
    return Attachment{ATTACHTYPE_POOL, std::wstring(util::FieldText(block.name)), DataOfKeys(keys)};
}

Gathered GatherDrawLines(std::wstring_view text) {
    const auto halves = util::SplitOnce(text, L",");
    if (!halves)
        return AddReply::Refused;
    const Key key = KeyOf(halves->before);
    auto data = PackDrawLines(key, static_cast<WORD>(YK_wtol(halves->after)));
    if (!data)
        return AddReply::Refused;
    // The host is asked for the market's text before the code's; one expression would leave the order open.
    std::wstring chart = MarketText(DataService(), key.market).value_or(L"");
    chart += CodeText(DataService(), key);
    return Attachment{ATTACHTYPE_DRAWLINES, std::wstring(util::Cut(chart, kChartTextLength)), std::move(*data)};
}

// The host's object attaches the chosen formula itself, through its parent.
AddReply RunFormulaSelector(CFunctionObj& bridge) {
    tagObjStartup startup{};
    if (const HostObject selector = CreateHostObject(CFunctionObjEx::m_pIMainMarket, CLASSID_SELECT_FORMULA, &bridge))
        selector->StartUp(&startup);
    return AddReply::Done;
}

Gathered Gather(long type, const std::wstring& text, CFunctionObj& bridge, HWND owner) {
    if (!IsAttachType(type))
        return AddReply::Refused;
    switch (type) {
    case ATTACHTYPE_STOCKS:
        return GatherStock(text, owner);
    case ATTACHTYPE_POOL:
        return GatherPool(bridge, owner);
    case ATTACHTYPE_DRAWLINES:
        return GatherDrawLines(text);
    case ATTACHTYPE_FORMULA:
        return RunFormulaSelector(bridge);
    default:
        // A record cannot be without data.
        return Attachment{static_cast<BYTE>(type), text, std::string(1, '\0')};
    }
}

} // namespace

void CWebProcess::OnAddMailAttach(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto reply = [&](AddReply answer) { call.ReplyNumber(static_cast<int>(answer)); };
    reply(AddReply::Refused);

    const auto fields = BarFields(call.Argument());
    const auto alive = WatchLifetime();
    const auto holdsDraft = [&] { return alive && IsDraft(m_mail, YK_wtol(fields[0])); };
    if (fields.size() < 2 || !holdsDraft())
        return;

    Gathered gathered = Gather(YK_wtol(fields[1]), fields.size() > 2 ? fields[2] : L"", *this, SafeHwnd(Owner()));
    auto* made = std::get_if<Attachment>(&gathered);
    if (!made)
        return reply(std::get<AddReply>(gathered));
    // While the user was choosing, the page may have gone on to another mail.
    if (holdsDraft() && AddAttachData(made->type, made->description.c_str(), made->data.data(),
                                      static_cast<long>(made->data.size()), nullptr) > 0)
        reply(AddReply::Done);
}

void CWebProcess::OnDelAttach(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    call.Reply(L"1");
    const auto halves = util::SplitOnce(call.Argument(), kLineBreak);
    const auto id = halves ? ParseId(halves->after) : std::nullopt;
    if (id && Holds(m_mail, ReadSeq(halves->before)))
        m_mail.attachments.erase(*id);
}

void CWebProcess::OnGetMailAttach(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    CString document;
    if (Holds(m_mail, YK_wtol(call.Argument())))
        ParseNewMail(document);
    call.Reply(document.Str());
}

void CWebProcess::OnGetCommDrawLine(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    call.Reply({});
    const auto* service = HostTable<_IDrawLineFuncs>();
    if (!Offers(service, &_IDrawLineFuncs::GetDrawLineCount)) {
        *handled = FALSE;
        return;
    }
    call.Reply(util::Join(CommoditiesWithLines(service), L"|",
                          [](const Key& key) { return CommodityName(DataService(), key); }));
}
