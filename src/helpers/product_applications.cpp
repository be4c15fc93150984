#include <plinth/helpers/product_applications.h>

#include "frame/host_services.h"
#include "frame/load_order.h"
#include "frame/settings.h"
#include "helpers/caller_array.h"
#include "helpers/commodity_text.h"

#include <plinth/frame/messages.h>
#include <plinth/helpers/commodities.h>
#include <plinth/host/mail_records.h>

#include <classlib/boundary.h>
#include <util/fixed_text.h>
#include <util/text.h>

#include <map>

using namespace plinth;

namespace {

constexpr size_t kSettingKeyRoom = 32;
constexpr DWORD kSettingRoom = 512;

[[gnu::init_priority(load_order::kProductApplications)]] std::map<unsigned, std::vector<tagYCommodityReference>>
    g_applications;

std::vector<std::wstring> LinesOf(std::span<const wchar_t> characters) {
    std::wstring text(characters.begin(), characters.end());
    std::ranges::replace_if(
        text, [](wchar_t c) { return c == L'\0' || c == L'\r'; }, L'\n');
    return splitStringExW(text, L"\n");
}

void AddApplication(const _IDataInterface* data, std::wstring_view line) {
    enum Piece { kMarket, kCode, kProduct, kPieceCount };
    const auto halves = util::SplitOnce(line, L"=");
    const std::vector<std::wstring> pieces = splitStringExW(halves ? halves->before : L"", L"_");
    if (pieces.size() != kPieceCount)
        return;
    // This list has no rooms of its own: the host is handed the texts whole.
    constexpr TextRooms kWholeTexts{.market = std::wstring_view::npos, .code = std::wstring_view::npos};
    tagYCommodityReference key = KeyOfTexts(data, pieces[kMarket], pieces[kCode], CodeForm::Wide, kWholeTexts);
    // An application outlasts its commodity, so one that the host no longer lists is kept.
    HostCall(data, &_IDataInterface::CheckCommodity, &key);
    g_applications[YK_wtol(pieces[kProduct])].push_back(key);
}

// "time|name", of the setting "market_code_product".
std::wstring ReadApplication(const _IDataInterface* data, const tagYCommodityReference& key, unsigned long product) {
    wchar_t keyText[COMMODITY_TEXT_ROOM + 1] = {};
    HostCall(data, &_IDataInterface::CommodityToStrW, keyText, COMMODITY_TEXT_ROOM, &key, L'_');
    wchar_t settingKey[kSettingKeyRoom];
    util::CopyCut(settingKey, util::Format(L"%s_%d", keyText, product));
    return ReadSettingText(HostTable<_IConfigFuncs>(), L"ProdApplied", settingKey, CFGTYPE_TMPMEM, kSettingRoom);
}

} // namespace

void ReSetProdApplied(const wchar_t* text, int length) {
    g_applications.clear();
    const auto* data = HostTable<_IDataInterface>();
    if (!Offers(data, &_IDataInterface::MarketFromText))
        return;
    util::Guarded([&] {
        for (const std::wstring& line : LinesOf(CallerArray(text, length)))
            AddApplication(data, line);
    });
    PostToHost(HostTable<_IMarketIntra>(), MSG_CFGCHANGED, CFGCHANGE_PRODAPPLIED);
}

int GetAppliedStklist(unsigned int product, std::vector<tagYCommodityReference>& list) {
    list.clear();
    if (const auto found = g_applications.find(product); found != g_applications.end())
        util::Guarded([&] { list = found->second; });
    return static_cast<int>(list.size());
}

bool GetApplyMailParam(tagYCommodityReference& key, unsigned long product, tagTempRightParam& record) {
    const auto* data = HostTable<_IDataInterface>();
    if (!Offers(data, &_IDataInterface::CommodityToStrW) || !HostTable<_IConfigFuncs>())
        return false;
    return util::Guarded(false, [&] {
        enum Part { kTime, kName, kPartCount };
        const std::vector<std::wstring> parts = splitStringExW(ReadApplication(data, key, product), L"|");
        if (parts.size() < kPartCount)
            return false;
        record = {.serverSeq = util::ToInt64(parts[kTime]), .productId = product, .key = key};
        util::CopyPadded(record.name, parts[kName]);

        tagMailSrvSeq mail{.serverSeq = record.serverSeq};
        if (!Succeeded(HostCall(data, &_IDataInterface::DoInfoCmd, MAILCMD_SEQBYSRV, &mail), Success::Positive))
            return false;
        record.mailSeq = mail.seq;
        return true;
    });
}
