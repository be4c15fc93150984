// From the document that a page hands over to the one that the mail service stores.
#pragma once

#include "webbridge/mail/encoding.h"

#include <plinth/webbridge/open_mail.h>

#include <util/markup.h>

#include <vector>

namespace plinth {

// Mails of these two types announce a product for some commodities, their lark code.
inline bool IsLarkType(std::wstring_view typeNumber) {
    return typeNumber == L"4" || typeNumber == L"7";
}

struct PageMail {
    long seq = 0;
    DWORD attrib = 0; // With the product type.
    tagOpenMailTexts texts;
    std::optional<std::wstring> typeNumber;
    std::wstring extra;
    std::vector<long> attachIds;
    std::wstring commodityCodes;
};

// Nothing unless the root is a mail.
std::optional<PageMail> ReadPageMail(CMarkupSTL& reader);

std::wstring StoredDocument(const PageMail& mail, DWORD seq, const std::vector<Payload>& attachments);
// Without the names, the extra text, the title's style and the product's details; good only for its length.
std::wstring ReducedDocument(const PageMail& mail, const std::vector<Payload>& attachments);
// `subject` says which mail, and which kinds of receipt.
std::wstring ReceiptDocument(std::wstring_view from, std::wstring_view to, DWORD seq, std::wstring_view subject);

} // namespace plinth
