/*
 * Answers the mail commands of the data feed from one map of mails, keyed by sequence number. The
 * constructor registers the handlers, which look mails up with Find and change them in place. A
 * new mail starts in no box, saving makes it a draft, and sending moves it to the sent box and
 * puts a copy into the inbox through Receive. Arrivals are counted until a page asks to receive;
 * that notice and the one for a sent mail leave through Notify.
 */
#include "host/services/mail_store.h"

#include <util/code_page.h>
#include <util/file.h>
#include <util/fixed_text.h>
#include <util/markup.h>
#include <util/text.h>

#include <bit>
#include <chrono>

namespace host {
namespace {

// Indexed by box number, so the order must follow MailBox.
constexpr std::wstring_view kBoxNames[] = {L"", L"inbox", L"sent", L"drafts"};
// The server's numbers do not fit into 32 bits.
constexpr __int64 kFirstServerSeq = 5'000'000'000;
constexpr DWORD kStateDelivered = 1;

// Looks only among the direct children of the root element. A document without a root or without
// that child gives an empty text.
std::wstring ChildText(std::wstring_view document, std::wstring_view name) {
    CMarkupSTL reader(document);
    return reader.FindElem() && reader.IntoElem() && reader.FindElem(name) ? reader.GetData() : L"";
}

bool IsListedUnder(const Mail& mail, std::wstring_view name) {
    // A number is compared with the box alone, so a label made of digits is not found: "2" lists
    // the sent box.
    if (IsIntStrW(name))
        return YK_wtol(name) == mail.box;
    // Add takes any BYTE as the box, so the number is checked against the table before it is used
    // as an index.
    return name.empty() || (mail.box < std::size(kBoxNames) && name == kBoxNames[mail.box]) ||
           mail.labels.contains(name);
}

// Times of one day give the same number. Comparing two results as dates relies on the year lying
// in the highest bits of the packed time, then the month, then the day.
DWORD DayOf(tagYkDateTime time) {
    time.hour = 0;
    time.minute = 0;
    return std::bit_cast<DWORD>(time);
}

// The mail day turns over at 19:00.
std::wstring LogName() {
    using namespace std::chrono;
    constexpr int kTurnOverHour = 19;
    SYSTEMTIME local;
    GetLocalTime(&local);
    const sys_days today = year(local.wYear) / local.wMonth / local.wDay;
    // Adding to a day count carries over the ends of months and years: 31 March 2024 at 19:05
    // gives MAILLOG_20240401.
    const year_month_day date = today + days(local.wHour >= kTurnOverHour ? 1 : 0);
    return util::Format(L"MAILLOG_%04d%02u%02u", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

} // namespace

MailStore::MailStore(SampleHost& host) : m_host(host), m_feed(host.Get<DataFeed>()) {
    OfferWriting();
    OfferReading();
    OfferDeleting();
    OfferReceipts();
    m_feed.OnBareCommand(MAILCMD_MAILLOG, [this] { return WriteLog(); });
    // Taking the count also resets it, so each arrival is announced once. After two arrivals the
    // first request reports 2 and the next one 0.
    m_feed.OnRequest<DWORD>(DATATYPE_RECEIVE_MAIL,
                            [this](DWORD, WORD) { Notify(MAILNOTICE_RECEIVED, std::exchange(m_unannounced, 0)); });
}

void MailStore::OfferWriting() {
    m_feed.OnCommand<tagMailHeadParam>(MAILCMD_NEW, [this](auto& created) {
        // The mail is stored at once, so that the page has a sequence number to save under.
        created.header = Add(kNoBox).header;
        return OBJR_OK;
    });
    m_feed.OnCommand<tagMailSaveParam>(MAILCMD_SAVE, [this](auto& saved) { return Save(saved, kDrafts); });
    m_feed.OnCommand<tagMailHeadParam>(MAILCMD_SEND, [this](auto& sent) { return Send(sent.header.seq); });
    m_feed.OnCommand<tagMailSeqList>(MAILCMD_SETATTRIB, [this](auto& list) {
        // The attributes are replaced, not merged. Unknown numbers are passed over and the result
        // stays OBJR_OK.
        for (const tagMail& header : std::span(list.items, list.count)) {
            if (Mail* mail = Find(header.seq))
                mail->header.attrib = header.attrib;
        }
        return OBJR_OK;
    });
}

void MailStore::OfferReading() {
    // Counting and fetching share this, so both select the same mails. The handlers copy it
    // because it ends with this method.
    const auto listOf = [this](const auto& query) { return List(query.named ? util::FieldText(query.box) : L""); };
    m_feed.OnQuery<tagMailListQuery>(MAILCMD_LIST, [listOf](auto& query) { return AnswerCount(query, listOf(query)); });
    m_feed.OnCommand<tagMailListData>(MAILCMD_LIST, [listOf](auto& data) { return AnswerItems(data, listOf(data)); });

    // A page asks for the length first and then fetches the text into its own buffer. Both steps
    // also complete the headers passed in.
    m_feed.OnQuery<tagMailDataQuery>(MAILCMD_GETDATA, [this](auto& query) {
        query.length = static_cast<long>(Documents(std::span(query.headers, query.headerCount)).size());
        return query.length > 0 ? OBJR_OK : OBJR_ERROR;
    });
    m_feed.OnCommand<tagMailGetMailData>(MAILCMD_GETDATA, [this](auto& data) {
        const std::wstring text = Documents(std::span(data.headers, data.headerCount));
        // The length is the room on entry and the number of characters copied on return. A longer
        // text is cut, and no terminator is added.
        data.length = static_cast<long>(text.copy(data.text, data.length));
        return data.length > 0 ? OBJR_OK : OBJR_ERROR;
    });

    m_feed.OnCommand<tagMailSrvSeq>(MAILCMD_SRVSEQ, [this](auto& query) {
        const Mail* mail = Find(query.seq);
        // 0 stands for a mail without a server number, such as a draft, so it fails like an
        // unknown mail.
        query.serverSeq = mail ? mail->serverSeq : 0;
        return query.serverSeq != 0 ? OBJR_OK : OBJR_ERROR;
    });
    m_feed.OnCommand<tagMailSrvSeq>(MAILCMD_SEQBYSRV, [this](auto& query) {
        for (const auto& [seq, mail] : mails) {
            // Without the test for 0, a query for 0 would find the first mail that has no server
            // number.
            if (mail.serverSeq != 0 && mail.serverSeq == query.serverSeq) {
                query.seq = seq;
                return OBJR_OK;
            }
        }
        return OBJR_ERROR;
    });
}

void MailStore::OfferDeleting() {
    // Shared by the three ways to delete: removes the mails meant, reports how many in the record,
    // and fails when there were none.
    const auto erase = [this](auto& record, auto isMeant) {
        record.count = static_cast<long>(std::erase_if(mails, [&](const auto& held) { return isMeant(held.second); }));
        return record.count > 0 ? OBJR_OK : OBJR_FAILED;
    };
    m_feed.OnCommand<tagMailSeqList>(MAILCMD_DELETE, [erase](auto& list) {
        // The list's count is input here and output in erase, so the span is taken before it is
        // overwritten. Three numbers of which one is unknown come back as 2.
        const std::span<tagMail> headers(list.items, list.count);
        return erase(list, [&](const Mail& mail) {
            return std::ranges::any_of(headers, [&](const tagMail& header) { return header.seq == mail.header.seq; });
        });
    });
    m_feed.OnCommand<tagMailDelTime>(MAILCMD_DELBYTIME, [erase](auto& range) {
        return erase(range, [&](const Mail& mail) {
            // Both ends are included and the times of day are ignored: from 15 March 18:00 to 15
            // March 08:00 still covers the whole day.
            const DWORD day = DayOf(mail.header.timestamp);
            return mail.box == range.box && day >= DayOf(range.from) && day <= DayOf(range.to);
        });
    });
    m_feed.OnCommand<tagMailDelBox>(MAILCMD_DELBOX, [erase](auto& emptied) {
        return erase(emptied, [&](const Mail& mail) { return mail.box == emptied.box; });
    });
}

void MailStore::OfferReceipts() {
    m_feed.OnCommand<tagMailReceiptParam>(MAILCMD_RECEIPTQUERY, [this](auto& receipt) {
        const Mail* mail = Find(receipt.seq);
        receipt.kinds = mail ? mail->receiptedKinds : 0;
        return mail ? OBJR_OK : OBJR_ERROR;
    });
    m_feed.OnCommand<tagMailReceiptParam>(MAILCMD_RECEIPTMARK, [this](auto& receipt) {
        Mail* mail = Find(receipt.seq);
        if (mail)
            mail->receiptedKinds |= receipt.kinds;
        return mail ? OBJR_OK : OBJR_ERROR;
    });
    // Goes straight to the sent box without Send, so the mail gets no server number, no receiver
    // states and no inbox copy.
    m_feed.OnCommand<tagMailSaveParam>(MAILCMD_RECEIPTSAVE, [this](auto& saved) { return Save(saved, kSent); });

    // The argument of both is the sequence number of a sent mail.
    m_feed.OnCommand<tagMailStateKinds>(MAILCMD_STATEKINDS, [this](auto& q) { return AnswerItems(q, stateKinds); });
    m_feed.OnCommand<tagMailStateQuery>(MAILCMD_STATELIST, [this](auto& query) {
        const Mail* mail = Find(query.argument);
        // An unknown mail is answered like one that has no states.
        return AnswerItems(query, mail ? mail->states : std::vector<tagMailStateEntry>());
    });
}

Mail& MailStore::Add(BYTE box, std::wstring document) {
    // Counts up before use, so the first mail is 1. Numbers of deleted mails are not given out
    // again.
    const DWORD seq = ++m_lastSeq;
    return mails[seq] = {.header = {.seq = seq, .timestamp = now}, .box = box, .document = std::move(document)};
}

Mail& MailStore::Receive(std::wstring document) {
    Mail& mail = Add(kInbox, std::move(document));
    mail.header.attrib = MAILATTRIB_RECEIVED;
    mail.serverSeq = kFirstServerSeq + mail.header.seq;
    // Read from the stored mail, because the parameter has been moved from. A received mail is
    // listed by its sender, a saved one by its receivers.
    util::CopyCut(mail.header.listText, ChildText(mail.document, L"from"));
    ++m_unannounced;
    return mail;
}

Mail* MailStore::Find(DWORD seq) {
    const auto found = mails.find(seq);
    return found == mails.end() ? nullptr : &found->second;
}

long MailStore::Save(tagMailSaveParam& saved, MailBox box) {
    Mail* mail = Find(saved.header.seq);
    // Only a new mail or a draft can be written; one that was sent or received stays as it is.
    if (!mail || (mail->box != kNoBox && mail->box != kDrafts))
        return OBJR_ERROR;
    mail->box = box;
    mail->document = saved.document;
    mail->header.attrib = saved.header.attrib;
    util::CopyCut(mail->header.listText, ChildText(mail->document, L"to"));
    // Gives the page the stored header, with the timestamp and list text filled in.
    saved.header = mail->header;
    return OBJR_OK;
}

long MailStore::Send(DWORD seq) {
    Mail* mail = Find(seq);
    // A new mail must be saved before it can be sent, and a second Send fails because the mail is
    // no longer a draft.
    if (!mail || mail->box != kDrafts)
        return OBJR_ERROR;
    mail->box = kSent;
    mail->serverSeq = kFirstServerSeq + seq;
    for (const std::wstring& receiver : splitStringExW(ChildText(mail->document, L"to"), L";")) {
        auto& state = mail->states.emplace_back(tagMailStateEntry{.flags = kStateDelivered, .time = now});
        util::CopyCut(state.name, receiver);
    }
    // Adds to the map while `mail` is in use, which works because std::map keeps its elements in
    // place. However many receivers there are, one copy arrives, with numbers of its own: if draft
    // 3 is the latest mail, it gets 5000000003 and the copy is mail 4 with 5000000004.
    Receive(mail->document).header.attrib |= mail->header.attrib;
    // One mail sent, out of one.
    Notify(MAILNOTICE_SENT, MAKEWORD(1, 1), seq);
    return OBJR_OK;
}

std::vector<tagMail> MailStore::List(std::wstring_view box) const {
    std::vector<tagMail> headers;
    for (const auto& [seq, mail] : mails) {
        // Unsaved mails stay hidden even when box 0 is asked for. The result is in order of
        // sequence number.
        if (mail.box != kNoBox && IsListedUnder(mail, box))
            headers.push_back(mail.header);
    }
    return headers;
}

// Completes the headers. Empty unless every one of them names a saved mail.
std::wstring MailStore::Documents(std::span<tagMail> headers) {
    std::wstring text = L"<root>";
    for (tagMail& header : headers) {
        const Mail* mail = Find(header.seq);
        // One bad number discards the whole text, though the headers before it are already
        // completed. No headers at all give the bare root element, 13 characters, which counts as
        // success.
        if (!mail || mail->box == kNoBox)
            return {};
        header = mail->header;
        text += mail->document;
    }
    return text + L"</root>";
}

long MailStore::WriteLog() const {
    std::wstring log;
    for (const auto& [seq, mail] : mails)
        log += util::Format(L"%lu|%d|%lu|%s\r\n", seq, mail.box, mail.header.attrib, mail.header.listText);
    const std::wstring folder = m_host.UserFolder() + L"mail";
    // The result is ignored because the folder may exist already; if it could not be made, writing
    // the file fails.
    CreateDirectoryW(folder.c_str(), nullptr);
    return util::WriteWholeFile(util::JoinPath(folder, LogName()), T2C(log)) ? OBJR_OK : OBJR_ERROR;
}

void MailStore::Notify(MailNoticeKind kind, DWORD data, DWORD seq) {
    m_feed.ReplyLater(tagMailNoticeReply{.header = {REPLYTYPE_MAIL_NOTICE}, .kind = kind, .data = data, .seq = seq});
}

} // namespace host
