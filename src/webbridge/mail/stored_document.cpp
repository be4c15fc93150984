#include "webbridge/mail/stored_document.h"

#include "webbridge/mail/service.h"
#include "webbridge/mail/xml.h"

namespace plinth {
namespace {

constexpr int kProductTypeShift = 24;
constexpr const wchar_t* kReceiptType = L"1";

void ReadType(CMarkupSTL& reader, PageMail& mail) {
    if (!GoToChild(reader, L"type"))
        return;
    mail.typeNumber = reader.GetAttrib(L"no");
    mail.texts.infoText = reader.GetData();
    mail.texts.subno = reader.GetAttrib(L"subno");
    mail.texts.protype = reader.GetAttrib(L"prodtype");
    mail.attrib |= DWORD{LOBYTE(YK_wtol(mail.texts.protype))} << kProductTypeShift;
    // It counts only behind the type.
    if (IsLarkType(*mail.typeNumber) && reader.FindElem(L"larkcode"))
        mail.texts.larkCode = reader.GetData();
}

// An empty text is not encoded.
Payload Encoded(std::wstring text) {
    Payload payload;
    if (!text.empty())
        CWebProcess::EncodeData(text, payload.text, payload.sourceLength);
    return payload;
}

std::wstring PayloadElement(std::wstring_view name, const Payload& payload, std::optional<std::wstring> style = {}) {
    return Element(name, payload.text,
                   {{L"style", std::move(style)},
                    {L"compress", payload.sourceLength != 0 ? L"1" : L"0"},
                    {L"compresssrclen", std::to_wstring(payload.sourceLength)}});
}

std::wstring AttachElements(const std::vector<Payload>& attachments) {
    return util::Join(attachments, L"", [](const Payload& payload) { return PayloadElement(L"attach", payload); });
}

std::wstring InfoElement(const PageMail& mail, DWORD seq) {
    const tagOpenMailTexts& texts = mail.texts;
    const std::wstring productType =
        texts.productTypeNumber + L";" + texts.productTypeTaskId + L";" + texts.productTypeText;
    return Element(L"info", texts.infoText,
                   {{L"seq", std::to_wstring(static_cast<long>(seq))},
                    {L"subno", OnlyIf(!texts.subno.empty(), texts.subno)},
                    {L"type", mail.typeNumber},
                    {L"protype", OnlyIf(!texts.protype.empty(), texts.protype)},
                    {L"larkcode", OnlyIf(IsLarkType(mail.typeNumber.value_or(L"")), texts.larkCode)},
                    {L"producttype", OnlyIf(!texts.productTypeText.empty(), productType)}});
}

// `receivers` and `content` are markup.
std::wstring Envelope(std::wstring_view from, const std::wstring& receivers, const std::wstring& content) {
    return Container(L"mail", Element(L"from", from) + receivers + Container(L"content", content));
}

} // namespace

std::optional<PageMail> ReadPageMail(CMarkupSTL& reader) {
    if (!reader.FindElem(L"mail"))
        return std::nullopt;
    PageMail mail{.seq = YK_wtol(reader.GetAttrib(L"seq")), .attrib = ReadAttrib(reader.GetAttrib(L"attrib"))};
    tagOpenMailTexts& texts = mail.texts;
    reader.IntoElem();

    texts.from = ChildText(reader, L"from");
    texts.fromName = reader.GetAttrib(L"name");
    texts.to = ChildText(reader, L"to");
    texts.toName = reader.GetAttrib(L"name");
    // It counts only behind the receivers.
    if (reader.FindElem(L"extra"))
        mail.extra = reader.GetData();

    for (reader.ResetMainPos(); reader.FindElem(L"attach");)
        mail.attachIds.push_back(YK_wtol(reader.GetAttrib(L"id", L"-1")));
    mail.commodityCodes = ChildText(reader, L"commodity");

    texts.title = ChildText(reader, L"title");
    texts.titleStyle = reader.GetAttrib(L"style");
    ReadType(reader, mail);
    texts.productTypeText = ChildText(reader, L"producttype");
    texts.productTypeNumber = reader.GetAttrib(L"no");
    texts.productTypeTaskId = reader.GetAttrib(L"taskid");
    texts.content = ChildText(reader, L"content");
    return mail;
}

std::wstring StoredDocument(const PageMail& mail, DWORD seq, const std::vector<Payload>& attachments) {
    const tagOpenMailTexts& texts = mail.texts;
    return Envelope(
        texts.from, Element(L"to", texts.to, {{L"name", texts.toName}}) + Element(L"extra", mail.extra),
        Element(L"fromname", texts.fromName) + PayloadElement(L"title", Encoded(texts.title), texts.titleStyle) +
            PayloadElement(L"text", Encoded(texts.content)) + InfoElement(mail, seq) + AttachElements(attachments));
}

std::wstring ReducedDocument(const PageMail& mail, const std::vector<Payload>& attachments) {
    const tagOpenMailTexts& texts = mail.texts;
    return Envelope(texts.from, Element(L"to", texts.to),
                    PayloadElement(L"title", Encoded(texts.title)) + PayloadElement(L"text", Encoded(texts.content)) +
                        Element(L"info", texts.infoText, {{L"seq", L"0"}, {L"type", mail.typeNumber}}) +
                        AttachElements(attachments));
}

std::wstring ReceiptDocument(std::wstring_view from, std::wstring_view to, DWORD seq, std::wstring_view subject) {
    return Envelope(
        from, Element(L"to", to),
        Element(L"title", {}, {{L"compress", L"0"}}) + Element(L"text", {}, {{L"compress", L"0"}}) +
            Element(L"info", subject, {{L"seq", std::to_wstring(static_cast<long>(seq))}, {L"type", kReceiptType}}));
}

} // namespace plinth
