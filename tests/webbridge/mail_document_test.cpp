/*
 * Follows the text of a mail from the page's XML through S_MSG_SAVE into the stored document, on
 * to the inbox by S_MSG_SEND, and back to the page by G_MSG_GET. The stored form differs from the
 * page's: title and text are Base64, compressed when long, and the remaining fields move into an
 * info element. Other cases follow the one mail kept in memory, which answers requests for its seq
 * until another takes its place or it is given up. The last ones watch the settings that a save
 * publishes.
 */
#include "mail_fixture.h"

#include <util/gzip.h>

namespace test {
namespace {

using MailDocumentTest = MailTest;

// Makes two inherited members callable from the tests. Built on a null control, it does its
// parsing and measuring without a page.
class MailBridge : public CWebProcess {
public:
    using CWebProcess::CWebProcess;
    using CWebProcess::GetMailSize;
    using CWebProcess::ParseMailData;
};

const std::wstring kTime = L"timestamp=\"2024-03-15 09:30\"";
const std::wstring kFullMail =
    L"<mail attrib=\"16\"><content>b</content><from name=\"甲\">me</from><to name=\"乙\">you</to><extra>x</extra>"
    L"<title style=\"bold\">t</title><type no=\"4\" prodtype=\"385\" subno=\"s\">kind</type>"
    L"<larkcode>SH600000|SZ000001</larkcode><producttype no=\"1\" taskid=\"2\">a;b</producttype></mail>";

TEST_F(MailDocumentTest, AMailIsSavedSentAndReadInTheInbox) {
    // The encoded texts carry their terminator: "t" is the bytes 74 00 00 00, which gives
    // dAAAAA==. A source length of 0 goes with text that is not compressed.
    const std::wstring stored =
        L"<mail><from>me</from><to name=\"乙\">you</to><extra>x</extra><content><fromname>甲</fromname>"
        L"<title style=\"bold\" compress=\"0\" compresssrclen=\"0\">dAAAAA==</title>"
        L"<text compress=\"0\" compresssrclen=\"0\">YgAAAA==</text><info seq=\"1\" subno=\"s\" type=\"4\" "
        L"protype=\"385\" larkcode=\"SH600000|SZ000001\" producttype=\"1;2;a;b\">kind</info></content></mail>";
    EXPECT_EQ(Call(L"S_MSG_SAVE", kFullMail), L"1|" + std::to_wstring(stored.size()));
    EXPECT_EQ(store.Find(1)->document, stored);
    // The low part is the page's attrib, 16. The top byte is the low byte of prodtype, 385 being
    // 0x181. The inbox copy below shows 2164260882, which is this value with 2 added.
    EXPECT_EQ(store.Find(1)->header.attrib, 0x81000010u);
    EXPECT_EQ(notifier.posted, Messages{ListChanged()});

    EXPECT_EQ(Call(L"S_MSG_SEND", L"1"), L"1");
    // Mail 1 has been sent by now, so a second attempt is refused just like a seq that names
    // nothing.
    for (const wchar_t* refused : {L"1", L"0", L"x"})
        EXPECT_EQ(Call(L"S_MSG_SEND", refused), L"0");

    const std::wstring shown =
        L"<root><mail seq=\"2\" srvseq=\"5000000002\" sourceseq=\"1\" " + kTime +
        L" attrib=\"2164260882\"><from name=\"甲\">me</from><to name=\"乙\">you</to><title style=\"bold\">t</title>"
        L"<type no=\"4\" subno=\"s\" prodtype=\"385\">kind</type><larkcode>SH600000|SZ000001</larkcode>"
        // A product text with a semicolon does not come back: the stored value then has four parts.
        L"<content>b</content></mail></root>";
    EXPECT_EQ(Call(L"G_MSG_GET", L"2"), shown);
    EXPECT_EQ(log.Lines(), (std::vector<util::LogLine>{{1, 16843266, L"邮件[2]:标题:t"}}));
    // This call goes by the server's seq, which here exceeds 32 bits; the local seq 2 finds
    // nothing through it.
    EXPECT_EQ(Call(L"G_MSG_GET_EX", L"5000000002"), shown);
    EXPECT_EQ(Call(L"G_MSG_GET_EX", L"2"), L"");
}

TEST_F(MailDocumentTest, WhatIsMissingOrMisplacedIsLeftOut) {
    // Here extra stands before to, and larkcode before type, the reverse of kFullMail. Both come
    // out empty, so the parts are looked for in a fixed order.
    Call(L"S_MSG_SAVE", L"<mail><extra>early</extra><to/><larkcode>early</larkcode><type no=\"7\"/></mail>");
    EXPECT_EQ(store.Find(1)->document,
              L"<mail><from></from><to name=\"\"></to><extra></extra><content><fromname></fromname>"
              L"<title style=\"\" compress=\"0\" compresssrclen=\"0\"></title><text compress=\"0\" "
              L"compresssrclen=\"0\"></text><info seq=\"1\" type=\"7\" larkcode=\"\"></info></content></mail>");
    // A new draft pushes mail 1 out of memory. Otherwise the next call would be answered with the
    // bare draft and not from the stored document.
    Call(L"S_MSG_NEW");
    EXPECT_EQ(Call(L"G_MSG_GET", L"1"),
              L"<root><mail seq=\"1\" srvseq=\"0\" " + kTime +
                  L" attrib=\"0\"><from name=\"\"></from><to name=\"\"></to><title style=\"\"></title><type no=\"7\" "
                  L"subno=\"\" prodtype=\"\"></type><larkcode></larkcode><content></content></mail></root>");
}

TEST_F(MailDocumentTest, LongTextsAreCompressedAndLineEndsKept) {
    // 5 + 507 makes 512 characters, or 1024 bytes, which the title may have without being
    // compressed. The content's extra "!" makes it 1026 bytes, and it is compressed. The two kinds
    // of line end must both come back as they were.
    const std::wstring plain = L"a\r\nb\n" + std::wstring(507, L'题');
    Call(L"S_MSG_SAVE", L"<mail><title>" + plain + L"</title><content>" + plain + L"!</content></mail>");
    const std::wstring stored = store.Find(1)->document;
    EXPECT_TRUE(Contains(stored, L"<title style=\"\" compress=\"0\" compresssrclen=\"0\">"));
    EXPECT_TRUE(Contains(stored, L"<text compress=\"1\" compresssrclen=\"1026\">"));
    EXPECT_TRUE(Contains(Read(stored), L">" + plain + L"</title>"));
    EXPECT_TRUE(Contains(Read(stored), L"<content>" + plain + L"!</content>"));

    // The sender's length is the room that the text may fill; a text that would not fit is lost, and the rest of the
    // mail is still read.
    const std::pair<std::wstring, bool> lengths[] = {{L"1028", true}, {L"2147483647", true}, {L"1025", false},
                                                     {L"1", false},   {L"0", false},         {L"-1", false}};
    for (const auto& [length, fits] : lengths) {
        // The quotes keep the replacement to the content's length, as the title's is 0, so the
        // title has to survive in all six cases.
        const std::wstring shown = Read(util::ReplaceAll(stored, L"\"1026\"", L"\"" + length + L"\""));
        EXPECT_TRUE(Contains(shown, fits ? L"<content>" + plain + L"!</content>" : L"<content></content>")) << length;
        EXPECT_TRUE(Contains(shown, L">" + plain + L"</title>"));
    }
}

TEST_F(MailDocumentTest, AStoredMailCutShortAnywhereIsNotShown) {
    Call(L"S_MSG_SAVE", util::ReplaceAll(kFullMail, L"</mail>", L"<commodity>600000</commodity></mail>"));
    const std::wstring stored = store.Find(1)->document;
    for (size_t length = 1; length < stored.size(); ++length)
        ASSERT_EQ(Read(stored.substr(0, length)), L"") << length;

    // Nor is an attachment, within a mail that is whole.
    const size_t end = stored.rfind(L"</attach>");
    // Starts right behind the opening tag, with an empty payload, and stops one character short of
    // the whole one. The markup around it stays well formed, so the payload itself has to reveal
    // the damage.
    for (size_t length = stored.rfind(L'>', end) + 1; length < end; ++length)
        ASSERT_FALSE(Contains(Read(stored.substr(0, length) + stored.substr(end)), L"<attach")) << length;
    // The uncut mail does show its attachment, so the loop above does not pass merely for want of
    // one.
    EXPECT_TRUE(Contains(Read(stored), L"<attach"));
}

// A text ends at its first terminator, and a byte that is half a character is no character.
TEST_F(MailDocumentTest, OnlyWholeCharactersAreRead) {
    const auto payload = [](const std::string& bytes, bool packed) {
        return util::Format(L"compress=\"%d\" compresssrclen=\"%d\">", int{packed},
                            packed ? static_cast<int>(bytes.size()) : 0) +
               C2T(Base64Encode(packed ? GZCompress(bytes).value() : bytes));
    };
    // The three title bytes are a whole "t" and half a character. The six text bytes are "b", a
    // terminator and a "c" that must not appear. Both ways of storing have to agree.
    for (const bool packed : {false, true}) {
        const std::wstring shown =
            Read(L"<mail><content><title " + payload(std::string("t\0u", 3), packed) + L"</title><text " +
                 payload(std::string("b\0\0\0c\0", 6), packed) + L"</text></content></mail>");
        EXPECT_TRUE(Contains(shown, L"<title style=\"\">t</title>")) << packed;
        EXPECT_TRUE(Contains(shown, L"<content>b</content>")) << packed;
    }
}

// What a sender escaped stays text: the parts of a mail are found in its markup as it stands.
TEST_F(MailDocumentTest, EscapedMarkupInAStoredMailIsNoElement) {
    // Unescaping before the search would turn the content into a fromname element and forge the
    // sender's name. The quoted "4" does not start with a digit and is shown as type 0.
    const std::wstring shown = Read(L"<mail><from>&lt;x&gt;</from><content>&lt;fromname&gt;forged&lt;/fromname&gt;"
                                    L"<info type=\"&quot;4&quot;\">&lt;b&gt;</info></content></mail>");
    EXPECT_TRUE(Contains(shown, L"<from name=\"\">&lt;x&gt;</from>"));
    EXPECT_TRUE(Contains(shown, L"<type no=\"0\" subno=\"\" prodtype=\"\">&lt;b&gt;</type>"));
    EXPECT_FALSE(Contains(shown, L"forged"));
}

TEST_F(MailDocumentTest, EachMailOfADataTextHasOnlyItsOwnFields) {
    std::wstring text =
        L"<root><mail><from>one</from><content><info type=\"2\" producttype=\"1;2;p\"/></content></mail>"
        L"<mail><content><info producttype=\"1;2\"/></content></mail></root>";
    // The header with seq 0 yields no mail, so 7, 8 and 9 remain, which with the piece in front of
    // the first makes four. Mail 9 is written although the text has just two mails. Mail 8 must
    // show nothing that was read for mail 7.
    tagMail headers[] = {{.seq = 7}, {.seq = 0}, {.seq = 8}, {.seq = 9}};
    tagMailGetMailData data{.headers = headers, .headerCount = 4, .text = text.data(), .length = long(text.size())};
    CString out;
    MailBridge(nullptr).ParseMailData(data, out);

    const Texts mails = splitStringExW(out.Str(), L"<mail seq=");
    ASSERT_EQ(mails.size(), 4u);
    EXPECT_TRUE(Contains(mails[1], L">one</from>") && Contains(mails[1], L">p</producttype>"));
    EXPECT_TRUE(mails[2].starts_with(L"\"8\""));
    EXPECT_FALSE(Contains(mails[2], L"one") || Contains(mails[2], L"no=\"2\"") || Contains(mails[2], L"producttype"));
}

// The product's number, task and text come only from a value of exactly three parts.
TEST_F(MailDocumentTest, TheProductTypeIsReadFromThreePartsOnly) {
    // The first two parts may be empty, but the third may not, as "1;2;" shows.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"1;2;p", L"<producttype no=\"1\" taskid=\"2\">p</producttype>"},
        {L";;p", L"<producttype no=\"\" taskid=\"\">p</producttype>"},
        {L"1;2;p;q", L""},
        {L"1;2;", L""},
        {L"1;2", L""},
        {L"p", L""},
    };
    for (const auto& [value, element] : cases) {
        const std::wstring shown = Read(L"<mail><content><info producttype=\"" + value + L"\"/></content></mail>");
        EXPECT_TRUE(element.empty() ? !Contains(shown, L"<producttype") : Contains(shown, element)) << value;
    }
}

// Only the type numbers 4 and 7 themselves carry a lark code; the product type stands as the page wrote it.
TEST_F(MailDocumentTest, TheInfoElementTakesTheTypeAsWritten) {
    Call(L"S_MSG_SAVE", L"<mail><type no=\"04\" prodtype=\"12x\">k</type><larkcode>SH600000</larkcode>"
                        L"<producttype>t</producttype></mail>");
    EXPECT_TRUE(
        Contains(store.Find(1)->document, L"<info seq=\"1\" type=\"04\" protype=\"12x\" producttype=\";;t\">k</info>"));
    // The prodtype counts by its leading digits, 12, which is 0x0C in the top byte, while the
    // document keeps "12x".
    EXPECT_EQ(store.Find(1)->header.attrib, 0x0C000000u);
    EXPECT_EQ(Setting(L"MailSend", L"Attachcount"), L"0");
}

TEST_F(MailDocumentTest, TheServerSeqIsShownOnlyFromAnAnswerThatGivesOne) {
    Read(L"<mail/>");
    // Both the answer and the seq must be positive: 77 with an answer of 0 is shown as 0, and so
    // is -5 with an answer of 1.
    for (const auto& [answer, serverSeq, shown] : {std::tuple{0L, 77LL, L"0"}, {1L, -5LL, L"0"}, {1L, 77LL, L"77"}}) {
        feed.OnCommand<tagMailSrvSeq>(MAILCMD_SRVSEQ, [answer, serverSeq](auto& query) {
            query.serverSeq = serverSeq;
            return answer;
        });
        EXPECT_TRUE(Contains(Call(L"G_MSG_GET", L"1"), L"srvseq=\"" + std::wstring(shown) + L"\"")) << answer;
    }
}

TEST_F(MailDocumentTest, TheSizeIsThatOfTheReducedDocument) {
    // Names, style, extra, sub-number, lark code and product type are left out and the seq is 0,
    // so this is smaller than what a save of the same mail stores.
    const std::wstring_view reduced =
        L"<mail><from>me</from><to>you</to><content><title compress=\"0\" compresssrclen=\"0\">dAAAAA==</title><text "
        L"compress=\"0\" compresssrclen=\"0\">YgAAAA==</text><info seq=\"0\" type=\"4\">kind</info></content></mail>";
    MailBridge bridge(nullptr);
    EXPECT_EQ(bridge.GetMailSize(std::wstring(kFullMail).data()), std::ssize(reduced));
    EXPECT_EQ(bridge.GetMailSize(std::wstring(L"<mail>").data()), -1);
}

TEST_F(MailDocumentTest, TheDraftIsAnsweredFromMemoryUntilItIsGivenUp) {
    EXPECT_EQ(Call(L"S_MSG_NEW"), L"1");
    const std::wstring draft = L"<mail seq=\"1\" " + kTime + L" attrib=\"0\"></mail>";
    EXPECT_TRUE(Call(L"S_MSG_SAVE", L"<mail seq=\"1\"/>").starts_with(L"1|"));
    EXPECT_EQ(Call(L"G_MSG_GET", L"0"), L"");
    // Saving has not taken the draft out of memory, and neither has the request for seq 0. The
    // answer is therefore still the bare mail, without a root element or the saved fields.
    EXPECT_EQ(Call(L"G_MSG_GET", L"1"), draft);
    EXPECT_EQ(Call(L"S_MSG_DROP", L"2"), L"0");

    // Asking for an unknown seq gives up the draft. Mail 1 then comes from the store, and being a
    // mail that was read, it can be listed but no longer dropped.
    EXPECT_EQ(Call(L"G_MSG_GET", L"99"), L"");
    EXPECT_TRUE(Call(L"G_MSG_GET", L"1").starts_with(L"<root>"));
    EXPECT_EQ(Call(L"S_MSG_DROP", L"1"), L"0");
    EXPECT_EQ(Call(L"G_MSG_ATTACH", L"1"), draft);

    EXPECT_EQ(Call(L"S_MSG_NEW"), L"2");
    EXPECT_EQ(Call(L"S_MSG_DROP", L"2"), L"2");
    EXPECT_EQ(Call(L"G_MSG_ATTACH", L"2"), L"");
    EXPECT_EQ(Call(L"G_MSG_ATTACH", L"0"), L"");
}

// Creating and storing succeed on any answer that is not negative.
TEST_F(MailDocumentTest, AnAnswerOfZeroCreatesAndSaves) {
    feed.OnCommand<tagMailHeadParam>(MAILCMD_NEW, [this](auto& created) {
        created.header = store.Add(host::kNoBox).header;
        return 0L;
    });
    EXPECT_EQ(Call(L"S_MSG_NEW"), L"1");
    EXPECT_EQ(Call(L"S_MSG_ADD_ATTACH", L"1|101|x"), L"1");
    std::wstring saved;
    feed.OnCommand<tagMailSaveParam>(MAILCMD_SAVE, [&saved](auto& record) {
        saved = record.document;
        return 0L;
    });
    // A new mail starts without the attachments of the draft before it.
    EXPECT_TRUE(Call(L"S_MSG_SAVE", L"<mail><attach id=\"0\"/></mail>").starts_with(L"2|"));
    // The save without a seq made mail 2, so id 0 must not reach back to the attachment of mail 1.
    EXPECT_FALSE(Contains(saved, L"<attach"));
    // A seq that is not held is saved under a header of that seq alone.
    EXPECT_TRUE(Call(L"S_MSG_SAVE", L"<mail seq=\"9\"/>").starts_with(L"9|"));
    EXPECT_EQ(notifier.posted, Messages(2, ListChanged()));
}

// By the leading digits, and a seq by at most its first 32 characters.
TEST_F(MailDocumentTest, NumbersInArgumentsAreReadByTheirLeadingDigits) {
    // Saving makes mail 1, sending it puts mail 2 into the inbox, and forwarding that makes mail
    // 3. In the removal further down, the 32nd character is the 3 and the 4 is cut off, so the seq
    // still fits the held mail.
    Call(L"S_MSG_SAVE", L"<mail/>");
    EXPECT_EQ(Call(L"S_MSG_SEND", L"1x"), L"1");
    EXPECT_TRUE(Contains(Call(L"G_MSG_GET", L"2nd"), L"<mail seq=\"2\""));
    EXPECT_TRUE(Call(L"S_MSG_FORWARD", L"2x").starts_with(L"<mail seq=\"3\""));
    EXPECT_TRUE(Call(L"G_MSG_ATTACH", L"3x").starts_with(L"<mail seq=\"3\""));
    EXPECT_EQ(Call(L"S_MSG_ADD_ATTACH", L"3x|101x|a"), L"1");
    EXPECT_EQ(Call(L"S_MSG_DEL_ATTACH", std::wstring(31, L'0') + L"34\r\n0"), L"1");
    EXPECT_FALSE(Contains(Call(L"G_MSG_ATTACH", L"3"), L"<attach"));
    EXPECT_EQ(Call(L"S_MSG_DROP", L"3x"), L"3");
    Call(L"S_MSG_SETATTRIB", L"2x\r\n5x");
    EXPECT_EQ(store.Find(2)->header.attrib, 5u);
}

TEST_F(MailDocumentTest, OnlyASaveThatNeverReachesTheServiceCostsTheDraft) {
    const std::wstring seq = DraftWith({L"1|SH600000"});
    const std::wstring draft = Call(L"G_MSG_ATTACH", seq);
    feed.FailCommand(MAILCMD_SAVE);
    // The service was reached and refused, so the draft stays as it was; not even the commodity
    // list of the failed document has been attached to it.
    EXPECT_EQ(Call(L"S_MSG_SAVE", L"<mail seq=\"1\"><commodity>600036</commodity></mail>"), L"0|0");
    EXPECT_EQ(Call(L"G_MSG_GET", seq), draft);
    EXPECT_EQ(notifier.posted, Messages());

    for (const auto& [document, reply] : {std::pair{L"<mail>", L"0|0"}, {L"", L"0|0"}, {L"<letter/>", L"0"}}) {
        const std::wstring lost = Call(L"S_MSG_NEW");
        EXPECT_EQ(Call(L"S_MSG_SAVE", document), reply);
        EXPECT_EQ(Call(L"G_MSG_ATTACH", lost), L"");
    }

    const std::wstring last = Call(L"S_MSG_NEW");
    feed.FailCommand(MAILCMD_NEW);
    EXPECT_EQ(Call(L"S_MSG_NEW"), L"0");
    EXPECT_NE(Call(L"G_MSG_ATTACH", last), L"");
    // Without a seq the save needs a new mail, which cannot be made. It thus fails before the
    // service is asked to store anything, and the draft is lost, whereas the failed S_MSG_NEW
    // above left it alone.
    EXPECT_EQ(Call(L"S_MSG_SAVE", L"<mail/>"), L"0");
    EXPECT_EQ(Call(L"G_MSG_ATTACH", last), L"");
}

TEST_F(MailDocumentTest, ForwardingKeepsTextsAndAttachmentsUnderANewHeader) {
    Call(L"S_MSG_SAVE", util::ReplaceAll(kFullMail, L"</mail>", L"<commodity>600000</commodity></mail>"));
    DraftWith({L"101|note"});
    store.now.day = 20;
    const std::wstring body = L" attrib=\"0\"><from name=\"甲\">me</from><to name=\"乙\">you</to><title>t</title>"
                              L"<content>b</content><attach id=\"0\" type=\"1\"><desc>SH:600000</desc>"
                              L"<command op=\"0\">加入自选</command></attach></mail>";

    // Mail 1 is not held and comes from the store, with a root element and its own time of day 15.
    // Mail 3 is held by then, so its copy comes from memory under the new header's time, day 20.
    EXPECT_EQ(Call(L"S_MSG_FORWARD", L"1"), L"<root><mail seq=\"3\" " + kTime + body + L"</root>");
    EXPECT_EQ(Call(L"S_MSG_FORWARD", L"3"), L"<mail seq=\"4\" timestamp=\"2024-03-20 09:30\"" + body);

    const std::wstring held = DraftWith({L"101|note"});
    const std::wstring draft = Call(L"G_MSG_GET", held);
    feed.FailCommand(MAILCMD_NEW);
    // A stored mail, the held one, an unknown seq and zero all fail alike, and none of them may
    // cost the held draft its place.
    for (const std::wstring& seq : Texts{L"1", held, L"99", L"0"}) {
        EXPECT_EQ(Call(L"S_MSG_FORWARD", seq), L"");
        EXPECT_EQ(Call(L"G_MSG_GET", held), draft) << seq;
    }
}

TEST_F(MailDocumentTest, SavingPublishesWhatTheMailHolds) {
    const auto published = [this] {
        return util::Join(std::array{L"Attachcount", L"attachinfo0", L"attachinfo1", L"attachinfo2", L"mailtype"}, L" ",
                          [this](const wchar_t* key) { return Setting(L"MailSend", key); });
    };
    const std::wstring opening = L"<mail seq=\"" + DraftWith({L"1|SH600036", L"3|SZ000001,7"}) + L"\">";
    Call(L"S_MSG_SAVE", opening + L"<attach id=\"1\"/><attach/><attach id=\"9\"/><attach id=\"0\"/>"
                                  L"<commodity>600519,600000</commodity><type no=\"2\"/></mail>");
    // The attachments follow the order in which the document names them, 1 before 0; the element
    // without an id and the absent 9 are skipped. The commodity list comes last and makes the
    // count 3.
    EXPECT_EQ(published(), L"3 3,SZ000001 1,SH600036 1 2");

    // The commodity list has become attachment 2.
    Call(L"S_MSG_SAVE", opening + L"<attach id=\"2\"/><type no=\"7\"/><larkcode>??|SH600000</larkcode></mail>");
    // One attachment is saved, so attachinfo0 alone is written anew. The next two values are left
    // from the save before, and the count tells how many hold.
    EXPECT_EQ(published(), L"1 1,SH600519 1,SH600036 1 7");

    Call(L"S_MSG_SAVE",
         opening + L"<attach id=\"0\"/><attach id=\"1\"/><type no=\"4\"/><larkcode>HK00700|x</larkcode></mail>");
    // For type 4 the first lark code, being a stock, takes attachinfo0 and sets the count to 1.
    // The second attachment has still been written to attachinfo1.
    EXPECT_EQ(published(), L"1 1,HK00700 3,SZ000001 1 4");
}

// Each attachment's key is there before the commodity list is looked up.
TEST_F(MailDocumentTest, SavingPublishesEachAttachmentAsItIsEncoded) {
    const std::wstring opening = L"<mail seq=\"" + DraftWith({L"1|SH600036", L"101|note"}) + L"\">";
    sample.Calls().clear();
    // Each note pairs the setting written with the number of commodity lookups so far. Were the
    // settings written together at the end, all three would say 1.
    SettingsWatch watch(L"attach", [this] { return std::to_wstring(sample.CallsTo("CheckCommodity")); });
    Call(L"S_MSG_SAVE", opening + L"<attach id=\"0\"/><attach id=\"1\"/><commodity>600000</commodity></mail>");
    EXPECT_EQ(watch.notes, (Texts{L"attachinfo0:0", L"attachinfo1:0", L"attachinfo2:1"}));
}

} // namespace
} // namespace test
