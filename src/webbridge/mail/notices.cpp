// The mail service's notices, and which of them a page gets to hear.
#include "webbridge/notices.h"
#include "frame/host_lists.h"
#include "webbridge/page_call.h"

#include <algorithm>

using namespace plinth;

namespace {

constexpr DWORD kAttribSilent = 0x400;
constexpr DWORD kAttribPassedOver = 0x10000;

// The two bytes of a notice's data, the high one first.
std::wstring BytesOf(const tagMailNoticeReply& notice) {
    return util::Format(L"%d|%d", HIBYTE(notice.data), LOBYTE(notice.data));
}

bool NewestMailIsAnnounced() {
    const auto mails = FetchList(DataService(), MAILCMD_LIST, tagMailListQuery{}, tagMailListData{}, Success::Positive);
    const auto newest = std::find_if(mails.rbegin(), mails.rend(), [](const tagMail& mail) {
        return (mail.attrib & MAILATTRIB_RECEIVED) && !(mail.attrib & kAttribPassedOver);
    });
    return newest != mails.rend() && !(newest->attrib & kAttribSilent);
}

} // namespace

void CWebProcess::OnMailNotice(const tagMailNoticeReply& notice) {
    if (notice.kind == MAILNOTICE_SYNCING) {
        m_bInSyncMail = notice.data != 0;
    } else if (notice.kind == MAILNOTICE_SYNCED) {
        m_bInSyncMail = false;
        Notice(NoticeText(NoticeKind::MailsReceived, L"1"));
    } else if (m_bInSyncMail) {
        return;
    } else if (notice.kind == MAILNOTICE_SENT) {
        tagMailSrvSeq numbers{.seq = notice.seq};
        const auto alive = WatchLifetime();
        HostCall(DataService(), &_IDataInterface::DoInfoCmd, MAILCMD_SRVSEQ, &numbers);
        if (alive)
            Notice(NoticeText(NoticeKind::MailSent, BytesOf(notice) + L"|" + std::to_wstring(numbers.serverSeq)));
    } else if (notice.kind == MAILNOTICE_RECEIVED) {
        OnMailsReceived(notice.data);
    } else if (notice.kind == MAILNOTICE_STATE && LOWORD(notice.data) != 0) {
        Notice(NoticeText(NoticeKind::MailState, BytesOf(notice)));
    } else if (notice.kind == MAILNOTICE_MAIL && LOWORD(notice.data) != 0) {
        Notice(NoticeText(NoticeKind::MailEvent, std::to_wstring(static_cast<long>(notice.seq))));
    }
}

// A receive that the page asks for while it hears of this one counts as answered too.
void CWebProcess::OnMailsReceived(DWORD data) {
    const WORD count = LOWORD(data);
    const auto alive = WatchLifetime();
    const bool told = count == 0 ? m_mailReceivePending : data != 1 || NewestMailIsAnnounced();
    if (!alive)
        return;
    if (told) {
        Notice(NoticeText(NoticeKind::MailsReceived, std::to_wstring(count)));
        if (!alive)
            return;
    }
    m_mailReceivePending = false;
}
