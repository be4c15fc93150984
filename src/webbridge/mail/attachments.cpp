// The open mail's attachments: adding, encoding and listing them.
#include "helpers/commodity_text.h"
#include "webbridge/mail/attachment_record.h"
#include "webbridge/mail/encoding.h"
#include "webbridge/mail/service.h"
#include "webbridge/mail/xml.h"
#include "webbridge/notices.h"

#include <plinth/helpers/commodities.h>

#include <classlib/boundary.h>
#include <util/code_page.h>
#include <util/fixed_text.h>

#include <climits>

using namespace plinth;

namespace {

using Key = tagYCommodityReference;

struct OfferedCommand {
    BYTE type;
    long op;
    std::wstring_view label;
};
constexpr OfferedCommand kCommands[] = {
    {ATTACHTYPE_STOCKS, kOpAddToSelected, L"加入自选"},
    {ATTACHTYPE_POOL, kOpAddToSelected, L"加入自选"},
    {ATTACHTYPE_DRAWLINES, kOpApply, L"应用画线"},
    {ATTACHTYPE_FORMULA, kOpApply, L"应用公式"},
};

std::wstring ListEntry(int id, const Attachment& attachment) {
    std::wstring offer;
    const auto command = std::ranges::find(kCommands, attachment.type, &OfferedCommand::type);
    if (command != std::end(kCommands)) {
        offer = Element(L"desc", attachment.description) +
                Element(L"command", command->label, {{L"op", std::to_wstring(command->op)}});
    }
    return Container(L"attach", offer, {{L"id", std::to_wstring(id)}, {L"type", std::to_wstring(attachment.type)}});
}

// A code such as 000001 names an index in one market and a stock in the next.
std::optional<Key> FindStock(std::wstring_view code) {
    const _IDataInterface* data = DataService();
    for (const BYTE market : {MARKET_SHANGHAI, MARKET_SHENZHEN, MARKET_HONGKONG}) {
        const auto key = Confirmed(data, KeyOfCode(data, market, code, CodeForm::Narrow, sizeof(Key::code)));
        if (key && !IsStockIndex(*key))
            return key;
    }
    return std::nullopt;
}

std::wstring DescribeStocks(const std::vector<Key>& keys) {
    std::wstring description;
    for (const Key& key : keys) {
        const wchar_t* market = key.market == MARKET_SHANGHAI   ? L"SH:"
                                : key.market == MARKET_SHENZHEN ? L"SZ:"
                                                                : L"HK:";
        const std::wstring piece = market + C2T(util::FieldText(key.code)) + (&key == &keys.back() ? L"" : L",");
        if (description.size() + piece.size() > kDescriptionLength)
            break;
        description += piece;
    }
    return description;
}

} // namespace

long CWebProcess::AddAttachData(unsigned char type, const wchar_t* description, char* data, long length, wchar_t*) {
    if (!Control())
        return OBJR_ERROR;
    if (!IsAttachType(type) || !data || length <= 0)
        return OBJR_BADARG;
    if (length > LONG_MAX - long{sizeof(tagMailAttachRec)})
        return OBJR_NOMEMORY;

    return util::Guarded(OBJR_NOMEMORY, [&] {
        // Made first, because the page may free what the arguments point at.
        std::string record = WriteRecord({type, std::wstring(util::ViewOf(description)), std::string(data, length)});
        if (!m_mail.isDraft) {
            const auto alive = WatchLifetime();
            CString editable;
            CallPage(L"C_MSG_EDITABLE", {util::Format(L"%d", m_mail.header.seq)}, &editable);
            if (!alive || !Control() || (YK_wtol(editable.Str()) == 0 && !StartDraft()))
                return OBJR_ERROR;
        }
        Attach(m_mail, std::move(record));
        Notice(NoticeText(NoticeKind::AttachmentAdded, util::Format(L"%d,%d", m_mail.header.seq, type)));
        return OBJR_OK;
    });
}

long CWebProcess::AddAttachData(std::wstring& payload, long compress, long srcLen) {
    auto bytes = DecodePayload(payload, compress != 0, srcLen);
    auto record = bytes ? VetRecord(std::move(*bytes)) : std::nullopt;
    if (!record)
        return OBJR_ERROR;
    Attach(m_mail, std::move(*record));
    return OBJR_OK;
}

long CWebProcess::AddCommodityAttach(std::wstring& codes, std::wstring& payload, long& srcLen) {
    if (codes.empty())
        return OBJR_BADARG;
    const auto alive = WatchLifetime();
    std::vector<Key> keys;
    for (const std::wstring& code : splitStringExW(codes, L",")) {
        const auto key = FindStock(code);
        if (!alive)
            return OBJR_ERROR;
        if (key)
            keys.push_back(*key);
    }
    if (keys.empty())
        return OBJR_FAILED;

    const int id = Attach(m_mail, WriteRecord({ATTACHTYPE_STOCKS, DescribeStocks(keys), DataOfKeys(keys)}));
    int type = 0;
    Key first{};
    return GetAttachData(id, payload, srcLen, type, first);
}

long CWebProcess::GetAttachData(long id, std::wstring& payload, long& srcLen, int& type, Key& commodity) {
    const auto record = m_mail.attachments.find(id);
    const auto attachment = record != m_mail.attachments.end() ? ReadRecord(record->second) : std::nullopt;
    auto encoded = attachment ? EncodePayload(record->second) : std::nullopt;
    if (!encoded)
        return OBJR_ERROR;
    payload = std::move(encoded->text);
    srcLen = encoded->sourceLength;
    type = attachment->type;

    const auto first = RecordAt<Key>(attachment->data);
    if (first && (type == ATTACHTYPE_STOCKS || type == ATTACHTYPE_DRAWLINES)) {
        commodity = *first;
        commodity.kind = 0;
    }
    return OBJR_OK;
}

long CWebProcess::AppendAttach(CString& out) {
    for (const auto& [id, record] : m_mail.attachments) {
        if (const auto attachment = ReadRecord(record))
            out += ListEntry(id, *attachment);
    }
    return OBJR_OK;
}

void CWebProcess::ClearAttachMap() {
    m_mail.attachments.clear();
    m_mail.nextAttachId = 0;
}
