#include "mail_fixture.h"

namespace test {
namespace {

class MailNoticeTest : public MailTest {
protected:
    // What the page hears of it.
    Texts Notify(MailNoticeKind kind, DWORD data, DWORD seq = 0) {
        feed.ReplyNow(tagMailNoticeReply{.header = {REPLYTYPE_MAIL_NOTICE}, .kind = kind, .data = data, .seq = seq});
        return TakeNotices();
    }

    Texts Receive() {
        Call(L"S_MSG_RECV");
        Deliver();
        return TakeNotices();
    }
};

TEST_F(MailNoticeTest, EachKindHasItsText) {
    const DWORD seq = store.Receive(L"<mail></mail>").header.seq;
    EXPECT_EQ(Notify(MAILNOTICE_SENT, 0x0203, seq), Texts{L"1\r\n2|3|5000000001"});
    EXPECT_EQ(Notify(MAILNOTICE_SENT, 0, 99), Texts{L"1\r\n0|0|0"});
    EXPECT_EQ(Notify(MAILNOTICE_RECEIVED, 7), Texts{L"2\r\n7"});
    EXPECT_EQ(Notify(MAILNOTICE_STATE, 0x0100), Texts{L"3\r\n1|0"});
    EXPECT_EQ(Notify(MAILNOTICE_MAIL, 1, 42), Texts{L"9\r\n42"});
    EXPECT_EQ(Notify(MAILNOTICE_STATE, 0x10000), Texts());
    EXPECT_EQ(Notify(MAILNOTICE_MAIL, 0x10000, 42), Texts());
    EXPECT_EQ(Notify(MailNoticeKind{7}, 1), Texts());
}

TEST_F(MailNoticeTest, OnlyAPageThatAskedHearsThatThereIsNothingNew) {
    EXPECT_EQ(Notify(MAILNOTICE_RECEIVED, 0), Texts());
    EXPECT_EQ(Receive(), Texts{L"2\r\n0"});
    EXPECT_EQ(Notify(MAILNOTICE_RECEIVED, 0), Texts());
}

TEST_F(MailNoticeTest, ASingleNewMailIsAnnouncedUnlessItIsASilentOne) {
    constexpr DWORD kSilent = 0x400;
    constexpr DWORD kPassedOver = 0x10000;
    EXPECT_EQ(Notify(MAILNOTICE_RECEIVED, 1), Texts());
    store.Receive(L"<mail></mail>");
    EXPECT_EQ(Receive(), Texts{L"2\r\n1"});
    store.Receive(L"<mail></mail>").header.attrib |= kSilent | kPassedOver;
    EXPECT_EQ(Receive(), Texts{L"2\r\n1"});
    store.Receive(L"<mail></mail>").header.attrib |= kSilent;
    store.Add(host::kDrafts);
    EXPECT_EQ(Receive(), Texts());
}

TEST_F(MailNoticeTest, SynchronisingMutesTheNotices) {
    EXPECT_EQ(Notify(MAILNOTICE_SYNCING, 1), Texts());
    for (const auto kind : {MAILNOTICE_SENT, MAILNOTICE_RECEIVED, MAILNOTICE_STATE, MAILNOTICE_MAIL})
        EXPECT_EQ(Notify(kind, 2), Texts());
    EXPECT_EQ(Notify(MAILNOTICE_SYNCED, 0), Texts{L"2\r\n1"});
    EXPECT_FALSE(CWebProcess::m_bInSyncMail);

    Notify(MAILNOTICE_SYNCING, 1);
    EXPECT_EQ(Notify(MAILNOTICE_SYNCING, 0), Texts());
    EXPECT_EQ(Notify(MAILNOTICE_RECEIVED, 2), Texts{L"2\r\n2"});
}

} // namespace
} // namespace test
