// The life of a draft: made, saved, and then sent or discarded.
#include "helpers/commodity_text.h"
#include "webbridge/mail/service.h"
#include "webbridge/mail/stored_document.h"

using namespace plinth;

namespace {

constexpr const wchar_t* kSaveFailed = L"0|0";
constexpr const wchar_t* kSendSection = L"MailSend";

// Published while the mail is being saved, each key as soon as its attachment is encoded: other modules read here
// what the mail that is being sent holds.
class SendInformation {
public:
    explicit SendInformation(CWebProcess& process) : m_process(process) {}

    void Attachment(const std::wstring& summary) {
        m_process.WriteLongString(kSendSection, util::Format(L"attachinfo%d", m_count++).c_str(), summary.c_str(),
                                  CFGTYPE_TMPMEM);
    }
    void Count() { m_process.WriteLongInt(kSendSection, L"Attachcount", m_count, CFGTYPE_TMPMEM); }

private:
    CWebProcess& m_process;
    int m_count = 0;
};

// Without `published`, only the payloads are made. The host's answers may end the process, which `alive` tells; what
// is made by then is of no use.
std::vector<Payload> EncodeAttachments(CWebProcess& process, PageMail& mail, SendInformation* published,
                                       const util::Lifetime::Watch& alive) {
    std::vector<Payload> payloads;
    Payload payload;
    for (const long id : mail.attachIds) {
        int type = 0;
        tagYCommodityReference commodity{};
        if (process.GetAttachData(id, payload.text, payload.sourceLength, type, commodity) > 0) {
            payloads.push_back(payload);
            if (!published)
                continue;
            const std::wstring summary = std::to_wstring(type) + L"," + CommodityName(DataService(), commodity);
            if (!alive)
                return {};
            published->Attachment(summary);
        }
    }
    const long listed = process.AddCommodityAttach(mail.commodityCodes, payload.text, payload.sourceLength);
    if (!alive)
        return {};
    if (listed > 0) {
        payloads.push_back(payload);
        if (published)
            published->Attachment(std::to_wstring(ATTACHTYPE_STOCKS));
    }
    if (published)
        published->Count();
    return payloads;
}

void PublishType(CWebProcess& process, const PageMail& mail, const util::Lifetime::Watch& alive) {
    if (mail.typeNumber)
        process.WriteLongString(kSendSection, L"mailtype", mail.typeNumber->c_str(), CFGTYPE_TMPMEM);
    // The first commodity of a lark code takes the place of whatever is attached.
    const auto codes = splitStringExW(mail.texts.larkCode, L"|");
    tagYCommodityReference key{};
    if (!codes.empty() &&
        HostCall(DataService(), &_IDataInterface::StrToCommodity, &key, codes[0].c_str()) == OBJR_OK && alive) {
        SendInformation lark(process);
        lark.Attachment(std::to_wstring(ATTACHTYPE_STOCKS) + L"," + codes[0]);
        lark.Count();
    }
}

// The names, the style and the type stay until the next mail is read.
void ClearMainTexts(tagOpenMailTexts& texts) {
    for (std::wstring* text : {&texts.from, &texts.to, &texts.title, &texts.content, &texts.larkCode})
        text->clear();
}

// Only the texts stay.
void Close(tagOpenMail& mail) {
    mail = {.texts = std::move(mail.texts)};
}

} // namespace

bool CWebProcess::StartDraft() {
    const auto alive = WatchLifetime();
    const auto created = CreateMail();
    if (!created || !alive)
        return false;
    ClearAttachMap();
    m_mail.header = *created;
    m_mail.isDraft = TRUE;
    return true;
}

void CWebProcess::OnCreateNewMail(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    if (!StartDraft())
        return call.Reply(L"0");
    ClearMainTexts(m_mail.texts);
    call.ReplyNumber(static_cast<long>(m_mail.header.seq));
}

void CWebProcess::OnMailSave(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto alive = WatchLifetime();
    CMarkupSTL reader(call.Argument());
    auto mail = ReadPageMail(reader);
    const bool held = mail && (mail->seq > 0 || StartDraft());
    if (!alive)
        return;
    if (!held) {
        Close(m_mail);
        ClearMainTexts(m_mail.texts);
        return call.Reply(reader.IsWellFormed() ? L"0" : kSaveFailed);
    }

    const bool isOpenMail = mail->seq <= 0 || Holds(m_mail, mail->seq);
    tagMailSaveParam saved{.header = isOpenMail ? m_mail.header : tagMail{.seq = static_cast<DWORD>(mail->seq)}};
    saved.header.attrib = mail->attrib;
    const int commodityListId = m_mail.nextAttachId;
    SendInformation published(*this);
    const std::vector<Payload> attachments = EncodeAttachments(*this, *mail, &published, alive);
    if (!alive)
        return;
    PublishType(*this, *mail, alive);
    if (!alive)
        return;

    const std::wstring document = StoredDocument(*mail, saved.header.seq, attachments);
    saved.document = document.c_str();
    // The others hear of a saved mail even when this page has gone meanwhile.
    const HWND source = SafeHwnd(Owner());
    if (MailCommand(MAILCMD_SAVE, saved) < 0) {
        if (!alive)
            return;
        // The page will try again with the same codes.
        m_mail.attachments.erase(commodityListId);
        m_mail.nextAttachId = commodityListId;
        return call.Reply(kSaveFailed);
    }
    call.Reply(std::to_wstring(saved.header.seq) + L"|" + std::to_wstring(document.size()));
    AnnounceMailListChange(source);
}

long CWebProcess::GetMailSize(wchar_t* pageDocument) {
    CMarkupSTL reader(util::ViewOf(pageDocument));
    auto mail = ReadPageMail(reader);
    return mail ? static_cast<long>(
                      ReducedDocument(*mail, EncodeAttachments(*this, *mail, nullptr, WatchLifetime())).size())
                : OBJR_ERROR;
}

void CWebProcess::OnMailSend(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const long seq = YK_wtol(call.Argument());
    tagMailHeadParam sent{.header = {.seq = static_cast<DWORD>(seq)}};
    call.ReplyNumber(seq > 0 && MailCommand(MAILCMD_SEND, sent) > 0 ? sent.header.seq : 0);
}

void CWebProcess::OnDropCurMail(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const long seq = YK_wtol(call.Argument());
    if (!IsDraft(m_mail, seq))
        return call.Reply(L"0");
    Close(m_mail);
    call.ReplyNumber(seq);
}
