// Taking stored mails apart, and the documents in which pages get to see the open mail.
#include "helpers/caller_array.h"
#include "webbridge/mail/service.h"
#include "webbridge/mail/stored_document.h"
#include "webbridge/mail/xml.h"

#include <util/fixed_text.h>
#include <util/log.h>

using namespace plinth;

namespace {

// Of the reader's current element. Empty when it does not decode.
std::wstring DecodedText(const CMarkupSTL& reader) {
    std::wstring payload = reader.GetData();
    std::wstring text;
    CWebProcess::DecodeData(payload, text, YK_wtol(reader.GetAttrib(L"compress")),
                            YK_wtol(reader.GetAttrib(L"compresssrclen")));
    return text;
}

// "number;task;text". A text with a semicolon of its own makes a value that gives nothing.
void ReadProductType(std::wstring_view value, tagOpenMailTexts& texts) {
    enum { kNumber, kTask, kText, kPartCount };
    auto parts = splitStringExW(value, L";");
    if (parts.size() != kPartCount)
        return;
    texts.productTypeNumber = std::move(parts[kNumber]);
    texts.productTypeTaskId = std::move(parts[kTask]);
    texts.productTypeText = std::move(parts[kText]);
}

// The reader is inside "content".
void ReadContent(CMarkupSTL& reader, tagOpenMailTexts& texts) {
    texts.fromName = ChildText(reader, L"fromname");
    GoToChild(reader, L"title");
    texts.title = DecodedText(reader);
    texts.titleStyle = reader.GetAttrib(L"style");
    GoToChild(reader, L"text");
    texts.content = DecodedText(reader);

    texts.infoText = ChildText(reader, L"info");
    texts.sourceSeq = static_cast<DWORD>(util::ToInt64(reader.GetAttrib(L"seq")));
    texts.infoType = YK_wtol(reader.GetAttrib(L"type"));
    texts.protype = reader.GetAttrib(L"protype");
    texts.subno = reader.GetAttrib(L"subno");
    texts.larkCode = reader.GetAttrib(L"larkcode");
    ReadProductType(reader.GetAttrib(L"producttype"), texts);
}

// 0 when the service does not know it.
__int64 ServerSeqOf(DWORD seq) {
    tagMailSrvSeq numbers{.seq = seq};
    return MailCommand(MAILCMD_SRVSEQ, numbers) > 0 && numbers.serverSeq > 0 ? numbers.serverSeq : 0;
}

std::wstring AttachmentList(CWebProcess& process) {
    CString list;
    process.AppendAttach(list);
    return list.Str();
}

std::wstring MailElement(const tagMail& header, std::wstring_view children, std::optional<std::wstring> serverSeq = {},
                         std::optional<std::wstring> sourceSeq = {}) {
    return Container(L"mail", children,
                     {{L"seq", std::to_wstring(header.seq)},
                      {L"srvseq", std::move(serverSeq)},
                      {L"sourceseq", std::move(sourceSeq)},
                      {L"timestamp", TimestampText(header.timestamp)},
                      {L"attrib", std::to_wstring(header.attrib)}});
}

std::wstring Addresses(const tagOpenMailTexts& texts) {
    return Element(L"from", texts.from, {{L"name", texts.fromName}}) +
           Element(L"to", texts.to, {{L"name", texts.toName}});
}

std::wstring MailDataElement(const tagOpenMail& mail, const std::wstring& attachments, __int64 serverSeq) {
    const tagOpenMailTexts& texts = mail.texts;
    const std::wstring type = std::to_wstring(texts.infoType);
    std::wstring children = Addresses(texts) + Element(L"title", texts.title, {{L"style", texts.titleStyle}});
    children +=
        Element(L"type", texts.infoText, {{L"no", type}, {L"subno", texts.subno}, {L"prodtype", texts.protype}});
    if (!texts.larkCode.empty() || IsLarkType(type))
        children += Element(L"larkcode", texts.larkCode);
    if (!texts.productTypeText.empty()) {
        children += Element(L"producttype", texts.productTypeText,
                            {{L"no", texts.productTypeNumber}, {L"taskid", texts.productTypeTaskId}});
    }
    children += Element(L"content", texts.content) + attachments;
    return MailElement(mail.header, children, std::to_wstring(serverSeq),
                       OnlyIf(mail.header.attrib & MAILATTRIB_RECEIVED, std::to_wstring(texts.sourceSeq)));
}

std::wstring ForwardElement(const tagMail& header, const tagOpenMailTexts& texts, const std::wstring& attachments) {
    return MailElement(header, Addresses(texts) + Element(L"title", texts.title) + Element(L"content", texts.content) +
                                   attachments);
}

// The texts and the attachments stay, under the header of the new mail.
void TurnIntoDraft(tagOpenMail& mail, const tagMail& created) {
    mail.header = created;
    mail.isDraft = TRUE;
}

} // namespace

bool CWebProcess::ParseOneMailData(tagMail* header, CMarkupSTL& reader) {
    if (!header || header->seq == 0)
        return false;
    ClearAttachMap();
    m_mail.header = *header;
    m_mail.texts = {};
    if (!reader.FindElem(L"mail"))
        return true;

    reader.IntoElem();
    m_mail.texts.from = ChildText(reader, L"from");
    m_mail.texts.to = ChildText(reader, L"to");
    m_mail.texts.toName = reader.GetAttrib(L"name");
    if (GoToChild(reader, L"content")) {
        reader.IntoElem();
        ReadContent(reader, m_mail.texts);
        for (reader.ResetMainPos(); reader.FindElem(L"attach");) {
            std::wstring payload = reader.GetData();
            AddAttachData(payload, YK_wtol(reader.GetAttrib(L"compress")),
                          YK_wtol(reader.GetAttrib(L"compresssrclen")));
        }
        reader.OutOfElem();
    }
    reader.OutOfElem();
    return true;
}

// The server's number of each mail is asked for, and the service's answer may end this object.
void CWebProcess::ParseMailData(tagMailGetMailData& data, CString& out) {
    out.Empty();
    CMarkupSTL reader(util::FieldText(CallerArray(data.text, data.length)));
    if (!EnterRoot(reader, L"root"))
        return;
    const auto alive = WatchLifetime();
    std::wstring mails;
    for (tagMail& header : CallerArray(data.headers, data.headerCount)) {
        if (!ParseOneMailData(&header, reader))
            continue;
        const __int64 serverSeq = ServerSeqOf(m_mail.header.seq);
        if (!alive)
            return;
        mails += MailDataElement(m_mail, AttachmentList(*this), serverSeq);
        YkWriteLogW(LOGLEVEL_INFO, kWebLogCategory, L"邮件[%d]:标题:%s", m_mail.header.seq, m_mail.texts.title.c_str());
    }
    out = Container(L"root", mails);
}

void CWebProcess::ParseNewMail(CString& out) {
    out = MailElement(m_mail.header, AttachmentList(*this));
}

CString CWebProcess::ReadMail(long seq) {
    CString document;
    if (IsDraft(m_mail, seq)) {
        ParseNewMail(document);
    } else if (seq > 0) {
        m_mail.isDraft = FALSE;
        const auto alive = WatchLifetime();
        auto mail = FetchMail(seq);
        if (mail && alive) {
            tagMailGetMailData data{.headers = &mail->header,
                                    .headerCount = 1,
                                    .text = mail->text.data(),
                                    .length = static_cast<long>(mail->text.size())};
            ParseMailData(data, document);
        }
    }
    return document;
}

void CWebProcess::OnGetMailData(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    call.Reply(ReadMail(YK_wtol(call.Argument())).Str());
}

void CWebProcess::OnGetMailDataEx(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    tagMailSrvSeq numbers{.serverSeq = util::ToInt64(call.Argument())};
    const auto alive = WatchLifetime();
    if (MailCommand(MAILCMD_SEQBYSRV, numbers) > 0 && alive)
        call.Reply(ReadMail(static_cast<long>(numbers.seq)).Str());
}

void CWebProcess::OnMailForward(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto alive = WatchLifetime();
    const long seq = YK_wtol(call.Argument());
    if (Holds(m_mail, seq)) {
        const auto created = CreateMail();
        if (!created || !alive)
            return;
        TurnIntoDraft(m_mail, *created);
        call.Reply(ForwardElement(m_mail.header, m_mail.texts, AttachmentList(*this)));
        return;
    }

    auto stored = seq > 0 ? FetchMail(seq) : std::nullopt;
    CMarkupSTL reader;
    if (!alive || !stored || !reader.SetDoc(stored->text) || !EnterRoot(reader, L"root"))
        return;
    tagOpenMail held = m_mail;
    if (!ParseOneMailData(&stored->header, reader))
        return call.Reply(Container(L"root", {}));
    const auto created = CreateMail();
    if (!alive)
        return;
    if (!created) {
        m_mail = std::move(held);
        return;
    }
    TurnIntoDraft(m_mail, *created);
    // The page is shown when the forwarded mail was written.
    tagMail shown = m_mail.header;
    shown.timestamp = stored->header.timestamp;
    call.Reply(Container(L"root", ForwardElement(shown, m_mail.texts, AttachmentList(*this))));
}
