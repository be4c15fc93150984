// Read receipts: small mails that tell a sender, once for each kind, what has become of a mail.
#include "frame/settings.h"
#include "webbridge/mail/service.h"
#include "webbridge/mail/stored_document.h"

#include <plinth/host/account.h>

#include <util/fixed_text.h>

using namespace plinth;

namespace {

constexpr long kKindCount = 32;
constexpr size_t kReceiverLength = 89;

DWORD ReadKinds(std::wstring_view list) {
    std::vector<long> kinds = splitStringToLongExW(list, L",");
    kinds.resize(std::min<size_t>(kinds.size(), kKindCount));
    DWORD mask = 0;
    for (const long kind : kinds) {
        if (kind >= 0 && kind < kKindCount)
            mask |= 1u << kind;
    }
    return mask;
}

DWORD ReceiptedKinds(DWORD seq) {
    tagMailReceiptParam query{.seq = seq};
    return MailCommand(MAILCMD_RECEIPTQUERY, query) == OBJR_OK ? query.kinds : 0;
}

} // namespace

// "seq|receiver|kind,kind,..."
void CWebProcess::OnSendMailReceipt(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    // Whatever becomes of the receipt.
    call.Reply(L"0");
    if (CheckRight(RIGHT_MAIL) || !Offers(IniOf(m_pIConfig), &_IIniFuncs::GetLongString))
        return;
    // Asked for before the argument is looked at, even when the argument then comes to nothing.
    const std::wstring from = UserName(m_pIConfig);
    const auto fields = splitStringExW(call.Argument(), L"|");
    if (fields.size() != 3)
        return;

    const auto seq = static_cast<DWORD>(YK_wtol(fields[0]));
    const DWORD kinds = ReadKinds(fields[2]) & ~ReceiptedKinds(seq);
    // Marked first: a receipt is rather lost than sent twice.
    tagMailReceiptParam mark{.seq = seq, .kinds = kinds};
    tagMailHeadParam created;
    if (kinds == 0 || MailCommand(MAILCMD_RECEIPTMARK, mark) != OBJR_OK || MailCommand(MAILCMD_NEW, created) != OBJR_OK)
        return;

    const std::wstring document = ReceiptDocument(from, util::Cut(fields[1], kReceiverLength), created.header.seq,
                                                  fields[0] + L"," + std::to_wstring(static_cast<long>(kinds)));
    tagMailSaveParam saved{.header = created.header, .document = document.c_str()};
    MailCommand(MAILCMD_RECEIPTSAVE, saved);
}
