#include "support/host_fixture.h"

#include <plinth/helpers/smart_keyboard.h>

namespace {

using SmartKeyboardTest = test::HostTest;

// One letter for each item's key and one digit for each entry; "-" takes no entries.
struct List {
    explicit List(std::string_view text) {
        for (const char c : text) {
            if (c == '-')
                record.nEntries = SMARTKB_NO_ENTRIES;
            else if (c <= '9')
                entries[record.nEntries++].hostData[0] = c;
            else
                items[record.nItems++].key[0] = static_cast<BYTE>(c);
        }
    }

    std::string Text() const {
        std::string text;
        for (long i = 0; i < record.nItems; ++i)
            text += static_cast<char>(items[i].key[0]);
        for (long i = 0; i < record.nEntries; ++i)
            text += static_cast<char>(entries[i].hostData[0]);
        return record.nEntries == SMARTKB_NO_ENTRIES ? text + '-' : text;
    }

    std::vector<tagSmartKBItem> items{500};
    std::vector<tagSmartKBEntry> entries{10};
    tagSmartKBItemList record{.items = items.data(), .entries = entries.data()};
};

TEST(SmartKeyboard, ListsMergeWithinTheirRoom) {
    const std::string tooMany(401, 'z');
    const struct {
        std::string into, from;
        int room;
        std::string appended, prepended;
    } cases[] = {
        {"ab12", "Bc34", 9, "abBc1234", "Bca3412"},
        {"ab12", "cd34", 3, "abc123", "cda312"},
        {"a1", "bcd234", 2, "ab12", "bc21"},
        {"a-", "b1", 9, "ab-", "ba-"},
        {"a1", "-", 9, "a-", "a-"},
        {"a1", tooMany + '2', 2, "az12", "a1"},
        {tooMany + '1', "2", 2, tooMany + "12", tooMany + "21"},
    };
    for (const auto& [into, from, room, appended, prepended] : cases) {
        List back(into), front(into), added(from);
        MergeSmartKBSupport(&back.record, added.record, room, room);
        MergeSmartKBSupportFront(&front.record, added.record, room, room);
        EXPECT_EQ(back.Text(), appended);
        EXPECT_EQ(front.Text(), prepended);
        EXPECT_EQ(front.items[front.record.nItems].key[0], 0) << prepended;
    }
}

TEST_F(SmartKeyboardTest, CommandsReachTheHost) {
    test::Texts commands;
    sample.Replace<&_ISmartKBFuncs::SmartKBCommand>([&](DWORD command, void* record) {
        commands.push_back(std::to_wstring(command));
        if (const auto* provider = static_cast<tagSmartKBProvider*>(record))
            commands.back() += util::Format(L" %s %d", provider->text, provider->size);
        return OBJR_OK;
    });
    ReInitSmartKB();
    RegistSmartKB(L"邮件");
    RegistSmartKB(nullptr);
    EXPECT_EQ(commands, (test::Texts{L"268", L"1508 邮件 3"}));
}

} // namespace
