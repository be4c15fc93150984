// The mail service: boxes of mails in memory. There is one user, so whatever is sent arrives in the own inbox.
#pragma once

#include "host/services/data_feed.h"

#include <plinth/host/mail_records.h>

namespace host {

// A box is listed by its number or by its name: "inbox", "sent" and "drafts".
enum MailBox : BYTE { kNoBox, kInbox, kSent, kDrafts };

struct Mail {
    tagMail header{};
    BYTE box = kNoBox; // A new mail is in no box until it is saved.
    // Further names under which it is listed.
    std::set<std::wstring, std::less<>> labels;
    std::wstring document;
    __int64 serverSeq = 0;
    DWORD receiptedKinds = 0;
    std::vector<tagMailStateEntry> states;
};

class MailStore : public Service {
public:
    explicit MailStore(SampleHost& host);

    // Under the next sequence number, with the time `now`.
    Mail& Add(BYTE box, std::wstring document = {});
    // Puts a mail into the inbox, to be announced when a page next asks to receive.
    Mail& Receive(std::wstring document);
    Mail* Find(DWORD seq);

    std::map<DWORD, Mail> mails;
    tagYkDateTime now{.minute = 30, .hour = 9, .day = 15, .month = 3, .year = 2024};
    // What can be known of a receiver beyond the delivery: read, and applied.
    std::vector<signed char> stateKinds{1, 2};

private:
    void OfferWriting();
    void OfferReading();
    void OfferDeleting();
    void OfferReceipts();

    long Save(tagMailSaveParam& saved, MailBox box);
    long Send(DWORD seq);
    std::vector<tagMail> List(std::wstring_view box) const;
    std::wstring Documents(std::span<tagMail> headers);
    long WriteLog() const;
    void Notify(MailNoticeKind kind, DWORD data, DWORD seq = 0);

    SampleHost& m_host;
    DataFeed& m_feed;
    DWORD m_lastSeq = 0;
    DWORD m_unannounced = 0;
};

} // namespace host
