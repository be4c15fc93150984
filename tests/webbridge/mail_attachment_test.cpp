/*
 * Follows attachments from being added, by the page with S_MSG_ADD_ATTACH or by the host with
 * AddAttachData, through listing and removal to being packed into a saved mail and unpacked again.
 * The bridge holds one mail at a time, and requests name it by seq, so many cases turn on whether
 * that mail is still the one meant after a dialog or a page script has run. The later cases feed
 * it hand-made records and check which ones are dropped without losing their neighbours.
 */
#include "mail_fixture.h"

#include <util/gzip.h>

namespace test {
namespace {

using MailAttachmentTest = MailTest;

// The description goes in as it is, so callers pass it already escaped. Types listed without
// description and command are written out by the tests.
std::wstring Listed(int id, int type, const std::wstring& description, int op, const wchar_t* label) {
    return util::Format(L"<attach id=\"%d\" type=\"%d\"><desc>%s</desc><command op=\"%d\">%s</command></attach>", id,
                        type, description.c_str(), op, label);
}

TEST_F(MailAttachmentTest, EveryTypeIsListedAndSurvivesSaving) {
    // The name has 4 + 124 = 128 characters and comes back with 123 x's, cut to 127. The cut is
    // made before escaping, or the entities would use up part of the room.
    dialogs.chosenFormula->name = L"<均线>" + std::wstring(124, L'x');
    const std::wstring seq = DraftWith({L"1|SH600000", L"2", L"3|SH600000,7", L"4", L"255|note"});
    EXPECT_EQ(TakeNotices(), (Texts{L"6\r\n1,1", L"6\r\n1,2", L"6\r\n1,3", L"6\r\n1,4", L"6\r\n1,255"}));
    EXPECT_EQ(factory.Outstanding(), 0u);

    const std::wstring list = Listed(0, 1, L"SH600000", 0, L"加入自选") + Listed(1, 2, L"银行", 0, L"加入自选") +
                              Listed(2, 3, L"SH600000", 1, L"应用画线") +
                              Listed(3, 4, L"&lt;均线&gt;" + std::wstring(123, L'x'), 1, L"应用公式") +
                              L"<attach id=\"4\" type=\"255\"></attach></mail>";
    EXPECT_TRUE(Call(L"G_MSG_ATTACH", seq).ends_with(L"\">" + list));
    Call(L"S_MSG_SAVE", L"<mail seq=\"1\"><attach id=\"0\"/><attach id=\"1\"/><attach id=\"2\"/><attach id=\"3\"/>"
                        L"<attach id=\"4\"/></mail>");
    EXPECT_TRUE(Read(store.Find(1)->document).ends_with(L"</content>" + list + L"</root>"));
}

TEST_F(MailAttachmentTest, DrawingLinesAreDescribedByTheMarketTextAndThenTheCode) {
    Call(L"S_MSG_NEW");
    const size_t before = CallsAmong({"MarketToText", "GetCodeText"}).size();
    EXPECT_EQ(Call(L"S_MSG_ADD_ATTACH", L"1|3|SH600000,7"), L"1");
    const auto calls = CallsAmong({"MarketToText", "GetCodeText"});
    EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end()),
              (std::vector<std::string>{"MarketToText", "GetCodeText"}));
}

TEST_F(MailAttachmentTest, ARequestThatCannotBeMetAddsNothing) {
    const std::wstring seq = Call(L"S_MSG_NEW");
    // Seq 2 is not held, and 257 would pass for type 1 if it were cut to a byte. The last four
    // want drawing lines but give no mode, a mode or stock without lines, or an unknown market.
    for (const wchar_t* argument : {L"", L"1", L"2|101|x", L"1|0", L"1|5", L"1|100", L"1|257|SH600000", L"1|3|SH600000",
                                    L"1|3|SH600000,2", L"1|3|SH600036,7", L"1|3|XX600000,7"})
        EXPECT_EQ(Call(L"S_MSG_ADD_ATTACH", argument), L"-1") << argument;
    // Whatever the host makes of the commodity text, the drawing-line service is asked for its lines.
    EXPECT_EQ(sample.CallsTo("GetCommDrawLineCount"), 3U);
    for (const wchar_t* argument : {L"1\r\n1\r\nSZ600000", L"1|1"})
        EXPECT_EQ(Call(L"S_MSG_ADD_ATTACH", argument), L"0");
    EXPECT_EQ(sample.CallsTo("CheckCommodity"), 2U);

    // No choice and block 3 both reply 0, and the unknown block 99 replies -1; of the three, one
    // brings a box.
    for (const auto& [block, reply] :
         {std::pair<std::optional<WORD>, std::wstring>{{}, L"0"}, {99, L"-1"}, {3, L"0"}}) {
        dialogs.chosenBlock = block;
        EXPECT_EQ(Call(L"S_MSG_ADD_ATTACH", L"1|2"), reply);
    }
    factory.AddClass(CLASSID_SELECT_BLOCK, {});
    EXPECT_EQ(Call(L"S_MSG_ADD_ATTACH", L"1|2"), L"-1");
    dialogs.chosenFormula.reset();
    // The reply is 1 although no formula was chosen; the listing below proves that nothing was
    // added.
    EXPECT_EQ(Call(L"S_MSG_ADD_ATTACH", L"1|4"), L"1");

    const std::wstring wrongCode = L"提示: 您输入的股票代码有误，请查看市场是否选择正确！ 48";
    EXPECT_EQ(BoxesShown(), (Texts{wrongCode, wrongCode, L"提示: 您选择的板块没有样本股，请添加后再试！ 48"}));
    EXPECT_FALSE(Contains(Call(L"G_MSG_ATTACH", seq), L"<attach"));
    EXPECT_EQ(factory.Outstanding(), 0u);

    Read(L"<mail/>");
    EXPECT_EQ(Call(L"S_MSG_ADD_ATTACH", L"2|101|x"), L"-1");
}

TEST_F(MailAttachmentTest, APoolDoesNotGoToAMailThatWasOpenedWhileItWasChosen) {
    Call(L"S_MSG_NEW");
    // The draft becomes mail 2 while the pool is being chosen for mail 1. The pool is refused and
    // not put into whichever mail is held by then.
    dialogs.whileOpen = [this] { Call(L"S_MSG_NEW"); };
    EXPECT_EQ(Call(L"S_MSG_ADD_ATTACH", L"1|2"), L"-1");
    EXPECT_FALSE(Contains(Call(L"G_MSG_ATTACH", L"2"), L"<attach"));
}

TEST_F(MailAttachmentTest, ThePageMayCloseItsWindowWhileItIsAsked) {
    RunScript(L"function C_MSG_EDITABLE() { external.Call('G_GET_POPXML'); return 0; }");
    // AddAttachData asks the page whether its mail is editable, the page's script calls the host,
    // and this handler destroys the control, all before the first call returns. That call must
    // then end with -1, touching nothing of the control and creating no mail.
    holder.onNotify = [this](const NMHDR& header) {
        if (header.code == WEBCODE_GET_POPXML)
            control.reset();
        return 0;
    };
    char formula = 'f';
    EXPECT_EQ(Process().AddAttachData(4, L"", &formula, 1, nullptr), -1);
    EXPECT_FALSE(control);
    EXPECT_TRUE(store.mails.empty());
}

TEST_F(MailAttachmentTest, RemovingNeedsTheHeldMailAndFreesNoId) {
    const std::wstring seq = DraftWith({L"101", L"102"});
    // Of a seq, the first 32 characters are read; adding reads all of it.
    const std::wstring zeros(31, L'0');
    // All of these reply 1, but one removes something. Cut to 32 characters, the seq before "01"
    // ends as zero and names no held mail, while the one before "19" ends in 1, so attachment 1
    // goes. "0x" is not taken for attachment 0, which is still listed below.
    for (const std::wstring& argument :
         Texts{L"2\r\n0", L"1", L"1\r\n7", L"1\r\n", L"1\r\nx", L"1\r\n0x", zeros + L"01\r\n0", zeros + L"19\r\n1"})
        EXPECT_EQ(Call(L"S_MSG_DEL_ATTACH", argument), L"1");
    // The new attachment gets id 2, not the freed 1, so an id that the page still remembers never
    // comes to mean another attachment.
    EXPECT_EQ(Call(L"S_MSG_ADD_ATTACH", zeros + L"01|103"), L"1");
    EXPECT_TRUE(
        Call(L"G_MSG_ATTACH", seq)
            .ends_with(L"\"><attach id=\"0\" type=\"101\"></attach><attach id=\"2\" type=\"103\"></attach></mail>"));
}

TEST_F(MailAttachmentTest, TheHostAttachesToAReadMailOnlyIfThePageCallsItEditable) {
    std::string data(759, 'f');
    const auto add = [&](unsigned char type, long length) {
        return Process().AddAttachData(type, nullptr, data.data(), length, nullptr);
    };
    EXPECT_EQ(add(50, 1), -7);
    EXPECT_EQ(add(4, 0), -7);
    EXPECT_EQ(add(4, LONG_MAX), -2);
    EXPECT_EQ(CWebProcess(nullptr).AddAttachData(4, L"", data.data(), 1, nullptr), -1);

    Read(MailWith({AttachRecord(101, "x")}));
    RunScript(L"function C_MSG_EDITABLE(seq) { return seq == '1' ? editable : 0; } var editable = 1;");
    EXPECT_EQ(add(4, 759), 1);
    data += 'f';
    EXPECT_EQ(add(4, 760), 1);
    // The header of a record takes 265 bytes. With 759 bytes of data that makes 1024, stored
    // plainly with a source length of 0; one byte more makes 1025, which is compressed and keeps
    // that length.
    for (const auto& [id, expected] : {std::pair{1, 0}, {2, 1025}}) {
        std::wstring payload;
        long sourceLength = -1;
        int type = 0;
        tagYCommodityReference key{};
        EXPECT_EQ(Process().GetAttachData(id, payload, sourceLength, type, key), 1);
        EXPECT_EQ(sourceLength, expected);
    }

    RunScript(L"editable = 0;");
    // Mail 1 may no longer be changed, so the host's data goes into a new mail 2, as the last
    // notice shows. A null description is listed as an empty one.
    EXPECT_EQ(add(4, 1), 1);
    EXPECT_EQ(TakeNotices(), (Texts{L"6\r\n1,4", L"6\r\n1,4", L"6\r\n2,4"}));
    EXPECT_TRUE(Call(L"G_MSG_GET", L"2").ends_with(L"attrib=\"0\">" + Listed(0, 4, L"", 1, L"应用公式") + L"</mail>"));

    Call(L"S_MSG_DROP", L"2");
    feed.FailCommand(MAILCMD_NEW);
    EXPECT_EQ(add(4, 1), -1);
}

// A page that adds another attachment whenever it hears of one hears no more at the eighth nested notice, as a page
// that passes a call on to itself by its id does, and its attachments are all there.
TEST_F(MailAttachmentTest, APageThatAttachesAgainOnEachNoticeStopsHearingAtTheEighth) {
    Call(L"S_MSG_NEW");
    Record(L"notice", L"external.Call('S_MSG_ADD_ATTACH', '1|255|again');");
    EXPECT_EQ(Call(L"S_MSG_ADD_ATTACH", L"1|255|first"), L"1");
    // The first attachment and one from each of the eight notices make nine, with ids 0 to 8; the
    // ninth is added without a notice.
    EXPECT_EQ(TakeCalls(L"notice").size(), 8u);
    const std::wstring listed = Call(L"G_MSG_ATTACH", L"1");
    EXPECT_NE(listed.find(L"<attach id=\"8\""), std::wstring::npos);
    EXPECT_EQ(listed.find(L"<attach id=\"9\""), std::wstring::npos);

    // The bridge goes on telling the page.
    Record(L"notice");
    Call(L"S_MSG_ADD_ATTACH", L"1|255|last");
    EXPECT_EQ(TakeCalls(L"notice"), (PageCalls{{L"6\r\n1,255"}}));
}

TEST_F(MailAttachmentTest, AMailedRecordIsNotTrusted) {
    // Overwrites the total length at offset 0 and the header length at 261 of a record that really
    // has 265 + 35 = 300 bytes. A total of 301 runs past the data, a header of 264 is too short,
    // and a header of 290 exceeds a total of 280.
    const auto withLengths = [](long total, long header) {
        return AttachRecord(4, std::string(35, 'x')).replace(0, 4, Bytes(total)).replace(261, 4, Bytes(header));
    };
    const struct {
        std::string record;
        bool accepted;
    } cases[] = {
        {AttachRecord(1, std::string(22, 'k')), true},
        {AttachRecord(1, std::string(5, 'k')), false},
        {AttachRecord(2, std::string(12, 'k')), false},
        {AttachRecord(3, "x"), true},
        {AttachRecord(4, ""), false},
        {AttachRecord(0, "x"), false},
        {AttachRecord(100, "x"), false},
        {AttachRecord(101, "x"), true},
        {"short", false},
        {withLengths(290, 280), true},
        {withLengths(301, 265), false},
        {withLengths(300, 264), false},
        {withLengths(300, -11), false},
        {withLengths(280, 290), false},
        {withLengths(-1, 265), false},
    };
    for (const auto& tried : cases) {
        // The attachment behind it is read either way.
        const std::wstring shown = Read(MailWith({tried.record, AttachRecord(200, "x")}));
        // An accepted record takes id 0 and pushes its neighbour to 1; a dropped one uses up no
        // id. The flag therefore serves as the expected id.
        EXPECT_TRUE(Contains(shown, util::Format(L"<attach id=\"%d\" type=\"200\">", tried.accepted)))
            << &tried - cases;
    }

    // All 128 characters are filled and no terminator is left, so reading has to stop by itself,
    // after 127.
    const std::wstring unterminated(128, L'名');
    EXPECT_TRUE(
        Contains(Read(MailWith({AttachRecord(4, "x", unterminated)})), L">" + unterminated.substr(1) + L"</desc>"));
}

// A compressed record may fill less of the room that its stored length gives, but no more.
TEST_F(MailAttachmentTest, AStoredLengthIsTheRoomOfItsRecord) {
    const std::string record = AttachRecord(101, "x");
    const std::wstring packed = C2T(Base64Encode(GZCompress(record).value()));
    for (const auto& [length, accepted] :
         {std::pair{record.size(), true}, {record.size() + 100, true}, {record.size() - 1, false}}) {
        const std::wstring shown = Read(L"<mail><content><attach compress=\"1\" compresssrclen=\"" +
                                        std::to_wstring(length) + L"\">" + packed + L"</attach></content></mail>");
        EXPECT_EQ(Contains(shown, L"<attach id=\"0\" type=\"101\">"), accepted) << length;
    }
}

TEST_F(MailAttachmentTest, ACommodityListHoldsTheStocksAmongItsCodes) {
    const auto saved = [this](const std::wstring& codes) {
        // The reply is "seq|size", and reading it as a number stops at the bar, which leaves the
        // seq.
        const std::wstring reply = Call(L"S_MSG_SAVE", L"<mail><commodity>" + codes + L"</commodity></mail>");
        return Read(store.Find(YK_wtol(reply))->document);
    };
    EXPECT_TRUE(Contains(saved(L"600000,999999,000001,000300,00700"), L"<desc>SH:600000,SZ:000001,HK:00700</desc>"));
    EXPECT_FALSE(Contains(saved(L"000300,,x"), L"<attach"));
    // As many pieces as fit into the description's 127 characters.
    EXPECT_TRUE(Contains(saved(util::Join(Texts(20, L"600000"), L",")),
                         L"<desc>" + util::Join(Texts(12, L"SH:600000"), L",") + L",</desc>"));
}

TEST_F(MailAttachmentTest, EachCommodityWithLinesIsNamedOnce) {
    // SH600036 now has a line, but of a kind that is not reported, so it stays out. SH600000 has
    // two lines of the reported kind and is still named once.
    lines.Add(Key(L"SH600036"), 1, L"another kind");
    EXPECT_EQ(Call(L"G_MSG_COMM_DRAWLINE"), L"SH600000|SZ000001");
    sample.Fail<&_IDrawLineFuncs::GetDrawLines>(0);
    EXPECT_EQ(Call(L"G_MSG_COMM_DRAWLINE"), L"");
    sample.Withdraw(MODID_DRAWLINE);
    EXPECT_EQ(Call(L"G_MSG_COMM_DRAWLINE"), L"");
}

} // namespace
} // namespace test
