#include "mail_fixture.h"

#include <util/fixed_text.h>

#include <algorithm>
#include <random>
#include <tuple>

namespace test {
namespace {

class MailListTest : public MailTest {
protected:
    host::Mail& Add(unsigned day, std::set<std::wstring, std::less<>> labels = {}, BYTE box = host::kInbox) {
        host::Mail& mail = store.Add(box, L"<mail></mail>");
        mail.header.timestamp.day = day;
        mail.labels = std::move(labels);
        return mail;
    }

    // The sequence numbers of the rows.
    std::wstring Listed(const std::wstring& argument) {
        return util::Join(splitStringExW(Call(L"G_MSG_LIST", argument), L"\r\n\r\n"), L" ",
                          [](const std::wstring& row) { return std::to_wstring(YK_wtol(row)); });
    }

    std::wstring Remaining() {
        return util::Join(store.mails, L" ", [](const auto& held) { return std::to_wstring(held.first); });
    }
};

TEST_F(MailListTest, RowsAreSortedByTimeAndSeparatedByEmptyLines) {
    EXPECT_EQ(Call(L"G_MSG_LIST"), L"");
    tagMail& header = Add(9).header;
    header.attrib = 0x80000002;
    // A service that leaves the terminator out.
    util::CopyPadded(header.listText, std::wstring(32, L'%'));
    Add(3, {L"a"});

    const std::wstring second = L"2|2024-03-03 09:30|0|\r\n";
    EXPECT_EQ(Call(L"G_MSG_LIST"), second + L"\r\n1|2024-03-09 09:30|2147483650|" + std::wstring(32, L'%') + L"\r\n");
    EXPECT_EQ(Call(L"G_MSG_LIST", L"a"), second + L"\r\n0|0000-00-00 00:00|0|\r\n");
}

// Years of 2048 and later set the top bit of the packed time: the order is by year all the same, which a signed
// difference of the packed words would not give for years more than 2048 apart.
TEST_F(MailListTest, MailsOrderByYearAcrossTheWholeRangeOfYears) {
    Add(1).header.timestamp.year = 2200;
    Add(1).header.timestamp.year = 100;
    Add(1);
    Add(1).header.timestamp.year = 4095;
    EXPECT_EQ(Listed(L""), L"2 3 1 4");
}

TEST_F(MailListTest, BoxesAreCombinedByMode) {
    Add(5, {L"a", L"b"});
    Add(1, {L"a"});
    Add(5, {L"b", L"c"});
    Add(2, {L"a", L"b", L"c"});
    const std::wstring longBox(31, L'x');
    Add(5, {L"b", longBox});

    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"|1", L"2 4 1 3 5"},
        {L"a;b", L"2 4 1 0 4 1 3 5 0"},
        {L"a;none;c|7", L"2 4 1 0 4 3 0"},
        {L"a;b|1", L"4 1"},
        {L"a;b;c\r\n1", L"4"},
        {L"a;none|1", L""},
        {L"c;a|2", L"2 4 1 3"},
        {L"a;none;b;c|2", L"2 4 1 3 5"},
        {L"a;" + longBox, L"2 4 1 0 5 0"},
        // The record holds 31 characters of a name.
        {L"a;" + longBox + L"yz", L"2 4 1 0 5 0"},
    };
    for (const auto& [argument, expected] : cases)
        EXPECT_EQ(Listed(argument), expected) << argument;
}

// Boxes in no order of time, with many equal times, mails that several boxes hold, each box with a header of its own
// for them, and boxes of equal lengths; the lists are combined as written out step by step below, each sorted alone.
TEST_F(MailListTest, CombinedBoxesAgreeWithAPlainReading) {
    std::map<std::wstring, std::vector<tagMail>, std::less<>> boxes;
    feed.OnQuery<tagMailListQuery>(MAILCMD_LIST,
                                   [&](auto& query) { return host::AnswerCount(query, boxes[query.box]); });
    feed.OnCommand<tagMailListData>(MAILCMD_LIST, [&](auto& data) { return host::AnswerItems(data, boxes[data.box]); });

    const auto order = [](const tagMail& mail) {
        const tagYkDateTime& time = mail.timestamp;
        return std::tuple(time.year, time.month, time.day, time.hour, time.minute, mail.seq);
    };
    const auto sorted = [&](std::vector<tagMail> mails) {
        std::ranges::stable_sort(mails, {}, order);
        return mails;
    };
    const auto holds = [](const std::vector<tagMail>& mails, DWORD seq) {
        return std::ranges::find(mails, seq, &tagMail::seq) != mails.end();
    };
    const auto combined = [&](const std::vector<std::vector<tagMail>>& lists, long mode) {
        std::vector<tagMail> result;
        if (mode == 1) {
            const auto shortest = std::ranges::min_element(lists, {}, &std::vector<tagMail>::size);
            for (const tagMail& mail : *shortest) {
                if (std::ranges::all_of(lists, [&](const auto& list) { return holds(list, mail.seq); }))
                    result.push_back(mail);
            }
        } else if (mode == 2) {
            const auto longest = std::ranges::max_element(lists, {}, &std::vector<tagMail>::size);
            result = *longest;
            for (const auto& list : lists) {
                for (const tagMail& mail : list) {
                    if (&list != &*longest && !holds(result, mail.seq))
                        result.push_back(mail);
                }
            }
            result = sorted(result);
        } else {
            for (const auto& list : lists) {
                result.insert(result.end(), list.begin(), list.end());
                result.push_back({});
            }
        }
        return result;
    };
    const auto rows = [](const std::vector<tagMail>& mails) {
        return util::Join(mails, L"\r\n", [](const tagMail& mail) {
            const tagYkDateTime& time = mail.timestamp;
            return util::Format(L"%lu|%04d-%02d-%02d %02d:%02d|%lu|%s\r\n", mail.seq, time.year, time.month, time.day,
                                time.hour, time.minute, mail.attrib,
                                std::wstring(util::FieldText(mail.listText)).c_str());
        });
    };

    std::mt19937 random(4);
    const auto below = [&](unsigned bound) { return static_cast<unsigned>(random() % bound); };
    for (int round = 0; round < 60; ++round) {
        boxes.clear();
        std::vector<std::wstring> names;
        std::vector<std::vector<tagMail>> lists;
        for (unsigned box = 0, count = 1 + below(4); box < count; ++box) {
            names.push_back(L"box" + std::to_wstring(box));
            std::vector<tagMail>& mails = boxes[names.back()];
            std::vector<DWORD> seqs(40);
            std::iota(seqs.begin(), seqs.end(), 0);
            std::ranges::shuffle(seqs, random);
            seqs.resize(below(3) == 0 ? 12 : below(41));
            for (const DWORD seq : seqs) {
                tagMail mail{.seq = seq, .timestamp = {.year = 2024}, .attrib = box};
                mail.timestamp.minute = below(3);
                mail.timestamp.day = 1 + below(3);
                mail.timestamp.month = seq % 2 + 1;
                util::CopyCut(mail.listText, L"from " + std::to_wstring(box));
                mails.push_back(mail);
            }
            if (!mails.empty())
                lists.push_back(sorted(mails));
        }
        for (const long mode : {0L, 1L, 2L}) {
            const std::wstring argument = util::Join(names, L";") + L"|" + std::to_wstring(mode);
            const bool anyMissing = lists.size() != names.size();
            const auto expected = lists.empty() || (mode == 1 && anyMissing) ? L"" : rows(combined(lists, mode));
            ASSERT_EQ(Call(L"G_MSG_LIST", argument), expected) << argument;
        }
    }
}

TEST_F(MailListTest, AFailingBoxDoesNotStopTheOthers) {
    Add(1, {L"a"});
    feed.OnQuery<tagMailListQuery>(MAILCMD_LIST, [](auto& query) {
        query.count = 5;
        return query.box == std::wstring_view(L"a") ? OBJR_OK : OBJR_ERROR;
    });
    EXPECT_EQ(Listed(L"broken;a|2"), L"1");
    EXPECT_EQ(Listed(L"a;broken"), L"1 0");
    // In nothing, nothing is common.
    EXPECT_EQ(Listed(L"broken;a|1"), L"");
    EXPECT_EQ(Listed(L"a;broken|1"), L"");
    EXPECT_EQ(Listed(L"broken|2"), L"");
    feed.FailCommand(MAILCMD_LIST);
    EXPECT_EQ(Listed(L"a"), L"");
}

TEST_F(MailListTest, ABoxThatCountsMailsButGivesNoneStillEndsInASeparator) {
    Add(1, {L"a"});
    feed.OnQuery<tagMailListQuery>(MAILCMD_LIST, [](auto& query) {
        query.count = 5;
        return OBJR_OK;
    });
    EXPECT_EQ(Listed(L"a;empty"), L"1 0 0");
    EXPECT_EQ(Listed(L"a;empty|1"), L"");
    EXPECT_EQ(Listed(L"a;empty|2"), L"1");
}

// The memory of a listing is kept for the next one; what a service leaves unwritten must still read as empty headers.
TEST_F(MailListTest, HeadersThatTheServiceLeavesUnwrittenAreEmptyEvenAfterAnotherListing) {
    Add(1, {L"a"});
    Add(2, {L"a"});
    EXPECT_EQ(Listed(L"a"), L"1 2 0");
    feed.OnCommand<tagMailListData>(MAILCMD_LIST, [](auto&) { return OBJR_OK; });
    const std::wstring empty = L"0|0000-00-00 00:00|0|\r\n";
    EXPECT_EQ(Call(L"G_MSG_LIST", L"a"), util::Join(Texts(3, empty), L"\r\n"));
}

TEST_F(MailListTest, StateListsTheFlaggedEntriesWithOneDigitPerKind) {
    store.stateKinds = {};
    EXPECT_EQ(Call(L"G_SYS_MAILSTATE", L"1"), L"0||");

    Add(1).states = {{L"甲", 0b0101, store.now}, {L"unflagged", 0, store.now}, {L"乙", 0b1010, {}}};
    store.stateKinds = {3, -1, 9};
    EXPECT_EQ(Call(L"G_SYS_MAILSTATE", L"1st"), L"2|3,-1,9|甲,1,0,1,0,202403150930|乙,1,1,0,1,000000000000|");

    // More kinds than the record holds; the last one that it does hold has bit 0.
    feed.OnCommand<tagMailStateKinds>(MAILCMD_STATEKINDS, [](auto& kinds) { return kinds.count = 200; });
    const Texts parts = splitStringExW(Call(L"G_SYS_MAILSTATE", L"1"), L"|");
    EXPECT_EQ(splitStringExW(parts.at(1), L",").size(), 32u);
    EXPECT_TRUE(parts.at(2).ends_with(L",0,1,202403150930"));
}

// A refusal is not a list of kinds, whatever count the record still holds; the entries are told all the same.
TEST_F(MailListTest, StateHasNoKindsWhenTheServiceGivesNone) {
    Add(1).states = {{L"甲", 0b0101, store.now}};
    store.stateKinds = {3, -1};
    for (const long refusal : {OBJR_ERROR, 0L}) {
        feed.FailCommand(MAILCMD_STATEKINDS, refusal);
        EXPECT_EQ(Call(L"G_SYS_MAILSTATE", L"1"), L"1||甲,1,202403150930|") << refusal;
    }
    // A data service without mail.
    sample.Fail<&_IDataInterface::DoInfoCmd>();
    EXPECT_EQ(Call(L"G_SYS_MAILSTATE", L"1"), L"0||");
}

TEST_F(MailListTest, MailIsAvailableWithItsRight) {
    EXPECT_EQ(Call(L"G_MSG_VERSION"), L"1");
    account.rights.erase(RIGHT_MAIL);
    EXPECT_EQ(Call(L"G_MSG_VERSION"), L"0");
}

TEST_F(MailListTest, DeletingTakesOnlyWhatIsNamed) {
    Add(1);
    Add(10);
    Add(20);
    Add(10, {}, host::kSent);
    Add(10, {}, host::kNoBox);
    const auto all = store.mails;

    const struct {
        std::wstring argument, reply, remaining = L"1 2 3 4 5";
    } cases[] = {
        {L"1|3", L"2", L"2 4 5"},
        {L"|-1|0|2|x\r\n0", L"1", L"1 3 4 5"},
        {std::wstring(31, L'0') + L"23", L"1", L"1 3 4 5"},
        {L"1|3\n9", L"0"},
        {L"99", L"0"},
        {L"", L"0"},
        {L"1|20240310\r\n1", L"2", L"3 4 5"},
        {L"1|20240305|20240331\r\n1", L"2", L"1 4 5"},
        {L"1|2024035|20240305\r\n1", L"1", L"2 3 4 5"},
        {L"257|20240331\r\n1", L"0"},
        {L"1\r\n1", L"0"},
        {L"1|20240301|20240331|\r\n1", L"0"},
        {L"2\r\n2", L"1", L"1 2 3 5"},
        {L"2nd\r\n2", L"1", L"1 2 3 5"},
        {L"257\r\n2", L"0"},
        {L"abc\r\n2", L"0"},
    };
    for (const auto& [argument, reply, remaining] : cases) {
        SCOPED_TRACE(testing::PrintToString(argument));
        store.mails = all;
        notifier.posted.clear();
        EXPECT_EQ(Call(L"S_MSG_DELETE", argument), reply);
        EXPECT_EQ(Remaining(), remaining);
        EXPECT_EQ(notifier.posted, reply == L"0" ? Messages() : Messages{ListChanged()});
    }
}

TEST_F(MailListTest, AttributesAreAnnouncedMailByMailAndThenSetAtOnce) {
    for (int count = 0; count < 4; ++count)
        Add(1);
    sample.Calls().clear();
    for (const wchar_t* incomplete : {L"1|3", L"1|3\r\n0", L"0|x\r\n4"})
        Call(L"S_MSG_SETATTRIB", incomplete);
    EXPECT_TRUE(sample.Calls().empty());

    // Of a longer piece, the first 32 characters are read.
    EXPECT_EQ(Call(L"S_MSG_SETATTRIB",
                   L"3||1|" + std::wstring(31, L'0') + L"23|" + std::wstring(32, L'0') + L"2\r\n2147484672"),
              L"");
    EXPECT_EQ(sample.Calls(), (std::vector<std::string>{"PostMsg", "PostMsg", "PostMsg", "DoInfoCmd"}));
    EXPECT_EQ(notifier.posted, (Messages{{MSG_CFGCHANGED, CFGCHANGE_MAILATTRIB, 3},
                                         {MSG_CFGCHANGED, CFGCHANGE_MAILATTRIB, 1},
                                         {MSG_CFGCHANGED, CFGCHANGE_MAILATTRIB, 2}}));
    EXPECT_EQ(store.Find(1)->header.attrib, 0x80000400u);
    EXPECT_EQ(store.Find(2)->header.attrib, 0x80000400u);
    EXPECT_EQ(store.Find(4)->header.attrib, 0u);
}

} // namespace
} // namespace test
