#include "mail_fixture.h"

#include <util/fixed_text.h>

namespace test {
namespace {

class MailWindowTest : public MailTest {
protected:
    host::MailWindows& windows = sample.Get<host::MailWindows>();
};

TEST_F(MailWindowTest, TheMailObjectGetsThePagesText) {
    Call(L"S_MSG_OPEN", L"12|x");
    Call(L"S_MSG_OPENMAINWND");
    Call(L"S_MSG_OPENMSGLISTWND", L"list");
    Call(L"S_MSG_OPENRETURNLISTWND", L"returned");
    factory.Share(CLASSID_MAIL, nullptr);
    Call(L"S_MSG_OPEN", L"nobody there");
    EXPECT_EQ(windows.opened,
              (decltype(windows.opened){{1507, L"12|x"}, {1508, L""}, {1509, L"list"}, {1511, L"returned"}}));
    EXPECT_EQ(sample.CallsTo("ReleaseObj"), 0u);
}

TEST_F(MailWindowTest, AProductWindowNeedsFourFieldsAndAKnownCommodity) {
    store.Receive(L"<mail/>");
    for (const wchar_t* argument : {L"1|SH:600000|5", L"1|SH600000|5|name", L"1|S|5|name"})
        Call(L"S_MSG_OPENLARKWND", argument);
    Call(L"S_MSG_OPENLARKWND", L"1|SZ:000002|5|" + std::wstring(33, L'品'));

    ASSERT_EQ(windows.openedProducts.size(), 1u);
    const tagTempRightParam& product = windows.openedProducts[0];
    EXPECT_EQ(util::FieldText(product.name), std::wstring(32, L'品'));
    EXPECT_EQ(util::Format(L"%lu %I64d %lu", product.mailSeq, product.serverSeq, product.productId), L"1 5000000001 5");
    EXPECT_EQ(TextOf(product.key), L"SZ000002");
}

// The key is made before the server sequence number is asked, and the commodity looked up after it.
TEST_F(MailWindowTest, AProductWindowAsksTheHostInTurn) {
    store.Receive(L"<mail/>");
    NoteKeyTexts();
    feed.commands.clear();
    sample.Calls().clear();
    Call(L"S_MSG_OPENLARKWND", L"1|XX:600000|5|name");
    Call(L"S_MSG_OPENLARKWND", L"1|SH:600000123456789|5|name");
    EXPECT_EQ(keyTexts, (Texts{L"XX", L"600000", L"SH", L"600000123456"}));
    const std::vector<std::string> inTurn{"MarketFromText", "SetCodeTextEx", "DoInfoCmd", "CheckCommodity"};
    std::vector<std::string> twice = inTurn;
    twice.insert(twice.end(), inTurn.begin(), inTurn.end());
    EXPECT_EQ(CallsAmong({"MarketFromText", "SetCodeTextEx", "DoInfoCmd", "CheckCommodity"}), twice);
    EXPECT_EQ(feed.commands, (std::vector<DWORD>{MAILCMD_SRVSEQ, MAILCMD_SRVSEQ}));
    EXPECT_TRUE(windows.openedProducts.empty());
}

TEST_F(MailWindowTest, TheTitleGoesToTheWindowAroundThePage) {
    EXPECT_EQ(Call(L"S_MSG_TITLE", L"写邮件"), L"1");
    EXPECT_EQ(Call(L"S_MSG_TITLE"), L"1");
    EXPECT_EQ(holder.GetWindowText(), L"写邮件");
}

class MailReceiptTest : public MailTest {
protected:
    MailReceiptTest() {
        account.rights.erase(RIGHT_MAIL);
        store.Receive(L"<mail/>");
    }

    // The commands that it caused.
    std::vector<DWORD> Receipt(const std::wstring& argument) {
        feed.commands.clear();
        EXPECT_EQ(Call(L"S_MSG_RECEIPT", argument), L"0");
        return feed.commands;
    }

    const std::vector<DWORD> onlyAsked{MAILCMD_RECEIPTQUERY};
};

TEST_F(MailReceiptTest, EachKindIsReceiptedOnce) {
    store.Find(1)->receiptedKinds = 0b10;
    EXPECT_EQ(Receipt(L"1&|<" + std::wstring(89, L'r') + L"|1,2"),
              (std::vector{MAILCMD_RECEIPTQUERY, MAILCMD_RECEIPTMARK, MAILCMD_NEW, MAILCMD_RECEIPTSAVE}));
    EXPECT_EQ(store.Find(2)->document, L"<mail><from>demo</from><to>&lt;" + std::wstring(88, L'r') +
                                           L"</to><content><title compress=\"0\"></title><text compress=\"0\"></text>"
                                           L"<info seq=\"2\" type=\"1\">1&amp;,4</info></content></mail>");
    EXPECT_EQ(Receipt(L"1|you|1,2"), onlyAsked);

    Receipt(L"1|you|31");
    EXPECT_TRUE(Contains(store.Find(3)->document, L">1,-2147483648</info>"));
}

// Before the argument is looked at, and so before the service is asked about the mail.
TEST_F(MailReceiptTest, TheUserNameIsReadFirst) {
    SettingsWatch watch(L"UserName", [this] { return std::to_wstring(feed.commands.size()); });
    Receipt(L"1|you");
    Receipt(L"1|you|1");
    EXPECT_EQ(watch.notes, (Texts{L"UserName:0", L"UserName:0"}));
    EXPECT_TRUE(Contains(store.Find(2)->document, L"<from>demo</from>"));
}

TEST_F(MailReceiptTest, NothingIsSentWithoutAKindOrWhenAStepFails) {
    EXPECT_EQ(Receipt(L"1|you|32,40,-1"), onlyAsked);
    EXPECT_EQ(Receipt(L"1|you|" + util::Join(Texts(32, L"99"), L",") + L",1"), onlyAsked);
    EXPECT_TRUE(Receipt(L"1|you").empty());
    EXPECT_TRUE(Receipt(L"1|you|1|").empty());
    EXPECT_EQ(Receipt(L"99|you|1").back(), MAILCMD_RECEIPTMARK);
    feed.FailCommand(MAILCMD_NEW, 0);
    EXPECT_EQ(Receipt(L"1|you|1").back(), MAILCMD_NEW);

    account.rights.insert(RIGHT_MAIL);
    EXPECT_TRUE(Receipt(L"1|you|2").empty());
}

// Of the service's receipt records, only an answer of exactly 1 counts.
TEST_F(MailReceiptTest, OnlyAnAnswerOfOneCounts) {
    feed.OnCommand<tagMailReceiptParam>(MAILCMD_RECEIPTQUERY, [](auto& receipt) {
        receipt.kinds = 0b110;
        return 2L;
    });
    Receipt(L"1|you|1,2");
    EXPECT_TRUE(Contains(store.Find(2)->document, L">1,6</info>"));
    feed.OnCommand<tagMailReceiptParam>(MAILCMD_RECEIPTMARK, [](auto&) { return 2L; });
    EXPECT_EQ(Receipt(L"1|you|1,2").back(), MAILCMD_RECEIPTMARK);
}

} // namespace
} // namespace test
