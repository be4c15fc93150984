#include "support/page_fixture.h"

#include "host/services/address_book.h"

#include <util/excel.h>

namespace {

using test::Texts;

struct Exchange {
    const wchar_t* keyword;
    const wchar_t* argument;
    const wchar_t* reply;
};

class Contacts : public test::PageTest {
protected:
    void Expect(std::initializer_list<Exchange> exchanges) {
        for (const auto& [keyword, argument, reply] : exchanges)
            EXPECT_EQ(Call(keyword, argument), reply) << keyword << " " << (argument ? argument : L"(absent)");
    }

    void AddGroups() { Expect({{L"S_MSG_GROUP_ADD", L"客户|重要的", L"1"}, {L"S_MSG_GROUP_ADD", L"同事", L"2"}}); }
    void AddContacts() {
        Expect({{L"S_MSG_CONTACT_ADD", L"007|张三|<😀>|2", L"1"}, {L"S_MSG_CONTACT_ADD", L"li|||", L"1"}});
    }
    std::wstring Listing() { return Call(L"G_MSG_GROUP_LIST") + L" / " + Call(L"G_MSG_CONTACT_LIST"); }

    host::AddressBook& book = sample.Get<host::AddressBook>();
};

TEST_F(Contacts, APageAddsChangesListsAndDeletes) {
    EXPECT_EQ(Listing(), L" / ");
    AddGroups();
    AddContacts();
    EXPECT_EQ(Listing(), L"1|客户|重要的\r\n2|同事| / 007|张三|<😀>|2\r\nli|||0");
    Expect({
        {L"S_MSG_CONTACT_MODIFY", L"li|李四|新|1|surplus", L"1"},
        {L"S_MSG_GROUP_MODIFY", L"2|朋友|老", L"2"},
        {L"S_MSG_CONTACT_DEL", L"007|unknown|", L"2"},
        {L"G_MSG_CONTACT_MANAGER", nullptr, L""},
    });
    EXPECT_EQ(Listing(), L"1|客户|重要的\r\n2|朋友|老 / li|李四|新|1");
    Expect({{L"S_MSG_CONTACT_DEL", L"|li||", L"3"}, {L"S_MSG_ GROUP_DELETE", L"2||257|5th", L"2"}});
    EXPECT_EQ(Listing(), L"1|客户|重要的 / ");
}

TEST_F(Contacts, IncompleteArgumentsAndIdsThatAreNoByteNeverReachTheHost) {
    feed.commands.clear();
    Expect({
        {L"S_MSG_CONTACT_ADD", nullptr, L"-1"},
        {L"S_MSG_CONTACT_ADD", L"a|b|c", L"-1"},
        {L"S_MSG_CONTACT_MODIFY", L"a|b|c", L"-1"},
        {L"S_MSG_CONTACT_MODIFY", L"|b|c|1", L"-1"},
        {L"S_MSG_CONTACT_DEL", nullptr, L"0"},
        {L"S_MSG_GROUP_ADD", nullptr, L"0"},
        {L"S_MSG_GROUP_ADD", L"|description", L"0"},
        {L"S_MSG_GROUP_MODIFY", L"1|name", L"0"},
        {L"S_MSG_GROUP_MODIFY", L"|name|", L"0"},
        {L"S_MSG_GROUP_MODIFY", L"257|name|", L"0"},
        {L"S_MSG_ GROUP_DELETE", nullptr, L"0"},
        {L"S_MSG_ GROUP_DELETE", L"256|abc|x1|-1|4294967297|", L"0"},
    });
    EXPECT_EQ(feed.commands, std::vector<DWORD>());
}

TEST_F(Contacts, AGroupNumberIsReadByItsLeadingDigits) {
    AddGroups();
    Expect({
        {L"S_MSG_CONTACT_ADD", L"a|b|c|2nd", L"1"},
        {L"S_MSG_CONTACT_ADD", L"z|b|c|-1", L"1"},
        {L"S_MSG_GROUP_MODIFY", L"2nd|朋友|", L"2"},
    });
    EXPECT_EQ(Listing(), L"1|客户|重要的\r\n2|朋友| / a|b|c|2\r\nz|b|c|4294967295");
}

TEST_F(Contacts, AHostThatAnswersZeroHasRefused) {
    AddGroups();
    AddContacts();
    sample.Fail<&_IDataInterface::DoInfoCmd>(0);
    EXPECT_EQ(Listing(), L" / ");
    Expect({
        {L"S_MSG_CONTACT_ADD", L"a|b|c|1", L"-1"},
        {L"S_MSG_CONTACT_MODIFY", L"li|b|c|1", L"-1"},
        {L"S_MSG_CONTACT_DEL", L"li", L"0"},
        {L"S_MSG_GROUP_ADD", L"name", L"0"},
        {L"S_MSG_GROUP_MODIFY", L"1|name|", L"0"},
        {L"S_MSG_ GROUP_DELETE", L"1", L"0"},
    });
}

TEST_F(Contacts, TextsAreCutToTheirFieldsAndTheGroupListAt32) {
    const std::wstring text(2000, L'长');
    Call(L"S_MSG_GROUP_ADD", text + L"|" + text);
    Call(L"S_MSG_CONTACT_ADD", text + L"|" + text + L"|" + text + L"|1");
    const std::wstring name = text.substr(0, 31);
    EXPECT_EQ(Listing(), L"1|" + name + L"|" + text.substr(0, 255) + L" / " + name + L"|" + name + L"|" +
                             text.substr(0, 1023) + L"|1");

    book.groups.assign(33, {});
    EXPECT_EQ(std::ranges::count(Call(L"G_MSG_GROUP_LIST"), L'\n'), 31);
}

class ContactsWorkbook : public Contacts {
protected:
    struct Sheet {
        const wchar_t* name;
        std::vector<Texts> rows;
    };

    void WriteWorkbook(const std::vector<Sheet>& sheets) {
        LExcel workbook;
        workbook.BeginWriteFile(path);
        for (const Sheet& sheet : sheets) {
            workbook.AddSheet(sheet.name);
            workbook.AddHeaders(sheet.rows.front());
            for (size_t i = 1; i < sheet.rows.size(); ++i)
                workbook.AddRow(sheet.rows[i]);
        }
        ASSERT_TRUE(workbook.EndWriteFile());
    }

    std::wstring Export() { return Call(L"S_MSG_CONTACT_EXPORT"); }
    std::wstring Import() { return Call(L"S_MSG_CONTACT_IMPORT"); }

    void ExpectRoundTrip() {
        const std::wstring before = Listing();
        EXPECT_EQ(Export(), L"1");
        book.groups.clear();
        book.contacts.clear();
        EXPECT_EQ(Import(), L"1");
        EXPECT_EQ(Listing(), before);
    }

    std::wstring path = folder.Path(L"通讯录.xls");
    test::FileChoice choice{path};
};

// Each export goes over the one before, of which nothing may be left.
TEST_F(ContactsWorkbook, AnImportBringsBackWhatWasExportedLast) {
    AddGroups();
    AddContacts();
    ExpectRoundTrip();
    book.contacts.clear();
    ExpectRoundTrip();
    book.groups.clear();
    AddContacts();
    ExpectRoundTrip();
}

// Only a negative answer to the count query is a failure.
TEST_F(ContactsWorkbook, AnAnswerOfZeroStillCountsTheAddressBook) {
    AddGroups();
    feed.OnQuery<tagAddressBookCount>(MAILCMD_EXPORTCONTACTS, [this](auto& counts) {
        counts.groupCount = static_cast<long>(book.groups.size());
        return 0L;
    });
    ExpectRoundTrip();
}

TEST_F(ContactsWorkbook, CancellingAndHavingNothingToExportAreSuccesses) {
    EXPECT_EQ(Export(), L"1");
    EXPECT_TRUE(choice.asked.empty());

    AddGroups();
    choice.path.reset();
    EXPECT_EQ(Export(), L"1");
    EXPECT_EQ(Import(), L"1");
    EXPECT_FALSE(test::Exists(path));
    ASSERT_EQ(choice.asked.size(), 2U);
    const auto describe = [](const util::FileRequest& asked) {
        return std::tuple(asked.open, asked.fileName, asked.flags, asked.owner);
    };
    EXPECT_EQ(describe(choice.asked[0]), std::tuple(false, L"Contacts", 0x80EUL, Browser().m_hWnd));
    EXPECT_EQ(describe(choice.asked[1]), std::tuple(true, L"Contacts.xls", 0x180CUL, Browser().m_hWnd));
}

TEST_F(ContactsWorkbook, AFailedExportSaysSoAndKeepsTheOldFile) {
    AddGroups();
    test::WriteBytes(path, "old");
    {
        const auto inUse =
            util::OwnFile(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_EQ(Export(), L"-1");
    }
    feed.FailCommand(MAILCMD_EXPORTCONTACTS);
    EXPECT_EQ(Export(), L"-1");
    book.groups.clear();
    feed.FailQuery(MAILCMD_EXPORTCONTACTS);
    EXPECT_EQ(Export(), L"-1");
    EXPECT_EQ(test::ReadBytes(path), "old");
}

TEST_F(ContactsWorkbook, AFailedImportSaysSoAndImportsNothing) {
    EXPECT_EQ(Import(), L"-1");
    AddGroups();
    AddContacts();
    Export();
    book.groups.clear();
    book.contacts.clear();

    // Only the last sheet is damaged: it claims another version of the format.
    const std::string good = test::ReadBytes(path);
    std::string damaged = good;
    damaged.at(good.rfind(std::string_view("\x00\x06\x10\x00", 4)) + 1) = '\x07';
    for (const std::string& bytes : {damaged, good.substr(0, good.size() / 2), std::string("帐号,属性,名称")}) {
        test::WriteBytes(path, bytes);
        EXPECT_EQ(Import(), L"-1");
    }
    EXPECT_EQ(Listing(), L" / ");

    test::WriteBytes(path, good);
    feed.FailCommand(MAILCMD_IMPORTCONTACTS);
    EXPECT_EQ(Import(), L"-1");
}

TEST_F(ContactsWorkbook, AnImportFindsColumnsByTheirHeadersAndSkipsWhatLacksItsKey) {
    WriteWorkbook({
        {L"联系人", {{L"名称", L"备注", L"帐号", L"帐号"}, {L"张三", L"x", L"zhang", L"second"}, {L"无帐号"}}},
        {L"分组",
         {{L"描述", L"名称", L"索引"},
          {L"d", L"甲", L"255"},
          {L"d", L"", L"4"},
          {L"d", L"乙"},
          {L"d", L"丙", L"257"},
          {L"d", L"戊", L"3.0"}}},
    });
    EXPECT_EQ(Import(), L"1");
    EXPECT_EQ(Listing(), L"255|甲|d\r\n3|戊|d / zhang|张三||0");

    WriteWorkbook({
        {L"联系人", {{L"帐号", L"名称"}, {L"li", L"李四"}}},
        {L"分组", {{L"编号", L"名称", L"描述"}, {L"1", L"丁"}}},
    });
    feed.commands.clear();
    EXPECT_EQ(Import(), L"1");
    EXPECT_EQ(feed.commands, std::vector<DWORD>());

    // A third column without a header still counts as one of its three.
    WriteWorkbook({{L"联系人", {{L"帐号", L"名称"}, {L"li", L"李四", L"no header"}}}});
    book.groups.clear();
    book.contacts.clear();
    EXPECT_EQ(Import(), L"1");
    EXPECT_EQ(Listing(), L" / li|李四||0");
}

} // namespace
